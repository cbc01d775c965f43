/*
 * Runs the built program as a child process and judges it by its output, its exit status and its
 * save file. Program starts it through a shell and reads its lines through a pipe; awaitLine
 * follows them up to a given text, and finish sends a signal, reads the rest and collects the
 * status. Lines gather in one list, so checks on the whole output come after finish.
 */
#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "support/headlessHost.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>

namespace {

using namespace support;
using namespace testing;
using engine::Language;

/// The real program, run from a fresh folder with none of this process's locale or display.
class Program {
public:
    static constexpr const char* hiddenDisplay = "SDL_VIDEODRIVER=offscreen";

    explicit Program(std::string_view arguments, std::string_view environment = hiddenDisplay)
    {
        // The shell prints its process number and then becomes the program through exec, so that
        // number is the one to signal. The folder is entered first, which puts relative paths in
        // the fresh home.
        const std::string command =
            fmt::format("echo $$; cd '{0}'; exec env -i HOME='{0}' XDG_RUNTIME_DIR='{0}' "
                        "SDL_AUDIODRIVER=dummy {1} '{2}' {3} 2>&1",
                        home.path().string(), environment, LODESTONE_PROGRAM, arguments);
        output_ = popen(command.c_str(), "r");
        process_ = std::stoi(readLine());
    }

    /// False if the program ended without saying it.
    bool awaitLine(std::string_view text)
    {
        // A blank line still holds its line break, so only the end of the output reads as empty.
        for (std::string line; !(line = readLine()).empty();) {
            if (lines.emplace_back(line).find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    /// The exit status, or -1 if it was killed.
    int finish(int signal = 0)
    {
        // Signal 0 sends nothing. A program that has already ended keeps its number until pclose
        // collects it, so no other process can be hit.
        kill(process_, signal);
        // Empty text is found in every line, so this reads up to the end of the output. Closing
        // the pipe earlier would lose the program's last lines.
        while (awaitLine("")) {
        }
        const int status = pclose(output_);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TemporaryFolder home;
    std::vector<std::string> lines;

private:
    std::string readLine()
    {
        char line[4096];
        return std::fgets(line, sizeof line, output_) ? line : "";
    }

    FILE* output_ = nullptr;
    pid_t process_ = 0;
};

/// What the game's own text table says, read as the screens read it.
std::string anotherCopyIn(Language language, const std::filesystem::path& saves)
{
    const HeadlessHost host({.language = language});
    return fillFormat(CommonFuncs::getString("Start_Up", "Another_Copy"), {saves.string()});
}

TEST(Program, RefusesWhatItCannotDoInOneLine)
{
    // Assets whose settings are a link to themselves.
    const TemporaryFolder looped;
    create_directory(looped.path() / "settings");
    create_symlink("settings.plist", looped.path() / "settings/settings.plist");

    struct Case {
        std::string arguments;
        std::string complaint;
        const char* environment = Program::hiddenDisplay;
    };
    // A case's environment comes after the fixed one in the command, so the last case replaces
    // XDG_RUNTIME_DIR.
    for (const Case& bad : {Case{"--turbo", "--turbo"},
                            {"--size 1280", "--size"},
                            {"--size 0x720", "--size"},
                            {"--size 1280x720x3", "--size"},
                            {"--language fr", "--language"},
                            {"--assets .", "assets are not in"},
                            {fmt::format("--assets '{}'", looped.path().string()),
                             (looped.path() / "settings/settings.plist").string()},
                            {"", "no display", ""},
                            {"", "no display", "XDG_RUNTIME_DIR="}}) {
        Program program(bad.arguments, bad.environment);
        // Above zero rules out success and also the -1 of a killed program.
        EXPECT_GT(program.finish(), 0) << bad.arguments;
        EXPECT_THAT(program.lines, ElementsAre(HasSubstr(bad.complaint)));
    }

    Program help("--help", "");
    EXPECT_EQ(help.finish(), 0);
    EXPECT_THAT(help.lines, Contains(HasSubstr("--save-dir")));
}

TEST(Program, FindsItsAssetsPlaysAndEndsCleanlyOnASignal)
{
    struct Case {
        int signal;
        const char* arguments;
        const char* saveFile;
    };
    // With no folder named, the save goes under HOME; a relative one starts from the folder the
    // program runs in.
    for (const Case& run :
         {Case{SIGTERM, "", ".local/share/lodestone/save.db"}, {SIGINT, "--save-dir here", "here/save.db"}}) {
        Program program(fmt::format("--verbose --size 320x180 {}", run.arguments));
        EXPECT_TRUE(program.awaitLine("set scene carManga"));
        EXPECT_EQ(program.finish(run.signal), 0);
        EXPECT_THAT(program.lines, Contains(HasSubstr("activity destroyed")));
        EXPECT_THAT(program.lines, Each(Not(AnyOf(StartsWith("warning"), StartsWith("error")))));
        EXPECT_TRUE(exists(program.home.path() / run.saveFile));
    }
}

TEST(Program, PlaysAloneOnASaveFolderUntilItEndsHoweverItEnds)
{
    const TemporaryFolder saves;
    const std::string arguments =
        fmt::format("--verbose --size 320x180 --save-dir '{}'", saves.path().string());
    const auto playsOn = [](Program& program) { return program.awaitLine("set scene carManga"); };

    Program first(arguments);
    ASSERT_TRUE(playsOn(first));
    Program second(arguments);
    // If the second copy did play, it would run on, and finish would need a real signal to end it.
    const bool secondPlayed = playsOn(second);
    EXPECT_FALSE(secondPlayed);
    EXPECT_GT(second.finish(secondPlayed ? SIGTERM : 0), 0);
    EXPECT_THAT(second.lines,
                ElementsAre(HasSubstr("Another copy of the game is playing on the save folder")));
    Program japanese(arguments + " --language ja");
    EXPECT_EQ(japanese.finish(), 1);
    EXPECT_THAT(japanese.lines, ElementsAre(HasSubstr(anotherCopyIn(Language::Japanese, saves.path()))));
    EXPECT_EQ(first.finish(SIGTERM), 0);
    EXPECT_THAT(first.lines, Each(Not(AnyOf(StartsWith("warning"), StartsWith("error")))));

    Program killed(arguments);
    ASSERT_TRUE(playsOn(killed));
    // SIGKILL leaves the program no chance to tidy up, so its hold on the folder must go with the
    // process.
    EXPECT_EQ(killed.finish(SIGKILL), -1);
    Program next(arguments);
    EXPECT_TRUE(playsOn(next));
    EXPECT_EQ(next.finish(SIGTERM), 0);
}

} // namespace
