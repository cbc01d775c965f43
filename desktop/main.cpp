/*
 * Starts the game from the command line and runs it to its end. The arguments become either
 * options or an exit code. With options, play checks for the assets and the save folder's lock,
 * then builds the stage, activity and view, and hands over to the frame loop. A check that fails
 * ends play with a failure code before the later steps begin.
 */
#include "core/log.h"
#include "host/activity.h"
#include "host/frameLoop.h"
#include "host/options.h"
#include "host/saveFolderLock.h"
#include "host/startRefusal.h"
#include "scene/application.h"

#include <SDL.h>

#include <filesystem>

using namespace desktop;
using namespace engine;

namespace {

/// Whether the folder holds the game's assets, which it does if it has their settings; a settings file that
/// is there but cannot be looked at is named.
bool holdsContent(const std::filesystem::path& folder)
{
    const std::filesystem::path settings = folder / "settings/settings.plist";
    std::error_code problem;
    if (std::filesystem::exists(settings, problem))
        return true;
    // A file that is simply absent leaves the error code clear; it is set when the lookup itself
    // fails, for instance in a folder without search permission.
    if (!problem)
        log::error("The game's assets are not in {} (./play makes them)", folder.string());
    else
        log::error("The game's settings {} cannot be read: {}", settings.string(), problem.message());
    return false;
}

void openInBrowser(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0)
        log::warning("Cannot open {} in a browser: {}", url, SDL_GetError());
}

void copyToClipboard(const std::string& /*title*/, const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        log::warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

int play(Options options)
{
    log::setVerbose(options.verbose);
    if (!holdsContent(options.host.assetFolder))
        return EXIT_FAILURE;
    // Declared before the stage, so the lock object outlives it and everything else built below.
    const SaveFolderLock lock(options.host.saveFolder);
    if (lock.heldByAnother()) {
        refuseToStart(anotherCopyLine(options.host));
        return EXIT_FAILURE;
    }

    Stage stage(options.host);
    Activity activity;
    activity.onOpenUrl = openInBrowser;
    activity.onShare = copyToClipboard;
    activity.create();

    options.view.context = Application::instance().contextAttributes();
    std::unique_ptr<View> view = View::create(options.view);
    if (!view)
        return EXIT_FAILURE;
    stage.setView(std::move(view));

    activity.launch();
    FrameLoop(activity).run();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    FrameLoop::catchSignals();
    const std::variant<Options, int> request = readOptions(argc, argv);
    // Null when reading the options already settled the exit code, which is then returned as it
    // is.
    const auto* options = std::get_if<Options>(&request);
    return options ? play(*options) : std::get<int>(request);
}
