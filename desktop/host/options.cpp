/*
 * Builds the game's settings from the environment and the command line. Defaults are filled in
 * first, and parsing then overwrites those that the player names. A bad value throws while
 * parsing, which ends in one logged line and an exit status in place of the options.
 */
#include "host/options.h"

#include "core/log.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <chrono>
#include <filesystem>

namespace desktop {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int usageError = 2;
constexpr int smallestSide = 100;
constexpr int largestSide = 8192;

constexpr const char* controls =
    "In a race, drag the magnets, or move them with W A S D and the arrow keys.\n"
    "Space taps the car.";

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Takes "ja" as well as "ja_JP.UTF-8".
Language languageOf(std::string_view locale)
{
    // Without a separator the whole text is the code, so the plain values of --language pass
    // through here too. "C" matches neither code and gives English.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    return code == "ja" ? Language::Japanese : code == "zh" ? Language::Chinese : Language::English;
}

std::string currentLocale()
{
    // The first variable that is set and not empty wins, so LC_ALL overrides the others.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = environment(name); !locale.empty())
            return locale;
    }
    return {};
}

std::string defaultSaveFolder()
{
    // An unset variable gives an empty path, which is not absolute, so it falls back to the home
    // folder just as a relative one does.
    const fs::path dataHome = environment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : fs::path(environment("HOME")) / ".local/share") / "lodestone";
}

/// The content is baked into a folder beside the one that the program is built in.
std::string defaultAssetFolder()
{
    std::error_code unknown;
    // A program at /build/desktop/game gives /build/assets. If the link cannot be read the path is
    // empty, which leaves "assets" in the current folder.
    return fs::read_symlink("/proc/self/exe", unknown).parent_path().parent_path() / "assets";
}

int readSide(std::string_view text)
{
    int side = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not part of a number, so "12px" fails the test
    // against the end. Empty text and a number too large for an int both leave side at 0, which
    // the range refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < smallestSide || side > largestSide) {
        throw CLI::ValidationError("--size",
                                   fmt::format("give a width and a height from {} to {}, as in 1920x1080",
                                               smallestSide, largestSide));
    }
    return side;
}

void readSize(std::string_view text, ViewSettings& view)
{
    const std::size_t cross = text.find('x');
    view.width = readSide(text.substr(0, cross));
    // Without an "x" the width is read from the whole text, and the empty height is then refused.
    // In "800x600x2" the height is "600x2", which is refused as well.
    view.height = readSide(cross == std::string_view::npos ? "" : text.substr(cross + 1));
}

std::uint64_t seedFromClock()
{
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

std::variant<Options, int> readOptions(int argc, const char* const* argv)
{
    // The seed is handed over as a function; the clock is not read here.
    Options options{
        .host{.assetFolder = defaultAssetFolder(), .saveFolder = defaultSaveFolder(), .seed = seedFromClock}};
    std::string locale = currentLocale();

    CLI::App app(gameTitle, "lodestone");
    app.footer(controls);
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { readSize(text, options.view); },
           "The window's size (1280x720)")
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.view.fullscreen, "Fill the screen");
    app.add_option("--language", locale, "The language (that of the locale)")
        ->check(CLI::IsMember({"en", "ja", "zh"}))
        ->option_text("en|ja|zh");
    app.add_option("--save-dir", options.host.saveFolder, "Where progress is kept ($XDG_DATA_HOME/lodestone)")
        ->option_text("DIR");
    app.add_option("--assets", options.host.assetFolder, "The baked content (build/assets)")
        ->option_text("DIR");
    app.add_flag("--verbose", options.verbose, "Print the debug log");

    try {
        // A request for help is itself a ParseError, so it has to be caught first, or it would be
        // logged as a mistake and return 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& mistake) {
        log::error("{} (see --help)", mistake.what());
        return usageError;
    }
    // Only now is the locale final, since --language writes over the one from the environment.
    options.host.language = languageOf(locale);
    return options;
}

} // namespace desktop
