#include "core/store.h"
#include "foundation/savedKeys.h"
#include "support/headlessHost.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>

// The real program, killed at random moments while it opens and writes its save, always starts again with
// every write that it or anyone else finished. LODESTONE_KILL_ROUNDS sets how many kills (a dozen by
// default).

using namespace std::chrono;
using namespace support;
using namespace testing;

namespace {

/// The game in a process of its own, with its output kept.
class Program {
public:
    Program(const std::filesystem::path& home, const std::string& saveFolder)
    {
        int channel[2];
        if (pipe(channel) != 0)
            throw std::runtime_error("no pipe");
        process_ = fork();
        if (process_ == 0) {
            dup2(channel[1], STDOUT_FILENO);
            dup2(channel[1], STDERR_FILENO);
            close(channel[0]);
            if (chdir(home.c_str()) != 0)
                _exit(EXIT_FAILURE);
            const std::string homeVariable = "HOME=" + home.string();
            const std::string runtimeVariable = "XDG_RUNTIME_DIR=" + home.string();
            const char* environment[] = {homeVariable.c_str(), runtimeVariable.c_str(),
                                         "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", nullptr};
            execle(LODESTONE_PROGRAM, LODESTONE_PROGRAM, "--verbose", "--size", "320x180", "--save-dir",
                   saveFolder.c_str(), nullptr, environment);
            _exit(EXIT_FAILURE);
        }
        close(channel[1]);
        output_ = channel[0];
    }

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { end(SIGKILL); }

    /// Reads what it says until it says the text or the time runs out. Returns whether it said it.
    bool listen(milliseconds time, std::string_view text = "\n\n")
    {
        const auto deadline = steady_clock::now() + time;
        while (!says(text)) {
            const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
            pollfd waiting{.fd = output_, .events = POLLIN};
            if (left <= 0 || poll(&waiting, 1, static_cast<int>(left)) <= 0)
                return false;
            char bytes[4096];
            const ssize_t read = ::read(output_, bytes, sizeof bytes);
            if (read <= 0)
                return false;
            output.append(bytes, static_cast<std::size_t>(read));
        }
        return true;
    }

    bool says(std::string_view text) const { return output.find(text) != std::string::npos; }

    /// The exit status, or -1 if the signal ended it.
    int end(int signal)
    {
        if (process_ <= 0)
            return -1;
        kill(process_, signal);
        while (listen(seconds(10))) {
        }
        int status = -1;
        waitpid(std::exchange(process_, 0), &status, 0);
        close(output_);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;

private:
    pid_t process_ = 0;
    int output_ = -1;
};

constexpr const char* loading = "set scene Loading";
constexpr const char* comic = "set scene carManga";

/// Said just after the first car is given its level.
constexpr const char* firstCarGiven = "start game center login";

/// A save holding plenty, left by a writer that was killed before its log was folded into the file.
void fillSave(const std::string& folder, int values)
{
    const pid_t writer = fork();
    if (writer == 0) {
        engine::Store saved(folder);
        for (int value = 0; value < values; ++value)
            saved.setInt(fmt::format("value_{}", value), value);
        saved.setString("long", std::string(50'000, 'x'));
        kill(getpid(), SIGKILL);
    }
    waitpid(writer, nullptr, 0);
}

TEST(KilledProgram, StartsAgainWithEveryFinishedWrite)
{
    const char* roundsText = std::getenv("LODESTONE_KILL_ROUNDS");
    const int rounds = roundsText && *roundsText ? std::stoi(roundsText) : 12;
    const TemporaryFolder home;
    const std::string saves = home.path() / "saves";
    const std::string firstCar = saved::carLevel("Bolvane");
    constexpr int values = 900;
    fillSave(saves, values);

    // How long a launch takes here, and its loading scene, which writes; so that the kills fall all over
    // both.
    const auto started = steady_clock::now();
    milliseconds launch{};
    milliseconds loadingTime{};
    {
        Program program(home.path(), saves);
        ASSERT_TRUE(program.listen(seconds(60), loading)) << program.output;
        const auto loaded = steady_clock::now();
        ASSERT_TRUE(program.listen(seconds(60), comic)) << program.output;
        launch = duration_cast<milliseconds>(steady_clock::now() - started);
        loadingTime = duration_cast<milliseconds>(steady_clock::now() - loaded);
    }
    auto someTimeIn = [random = std::mt19937(7)](milliseconds span) mutable {
        return milliseconds(std::uniform_int_distribution<long>(0, span.count() * 3 / 2)(random));
    };

    for (int round = 1; round <= rounds; ++round) {
        {
            // Finished writes of another process, and a first car for the program to give again.
            engine::Store saved(saves);
            saved.setInt("round", round);
            saved.setInt(firstCar, -1);
        }
        Program program(home.path(), saves);
        if (round % 2 == 0)
            program.listen(someTimeIn(launch));
        else if (program.listen(seconds(60), loading))
            program.listen(someTimeIn(loadingTime));
        const bool gaveFirstCar = program.says(firstCarGiven);
        program.end(SIGKILL);

        const LogRecorder log;
        engine::Store saved(saves);
        EXPECT_EQ(saved.getInt("round"), round);
        EXPECT_THAT(saved.getInt(firstCar), AnyOf(gaveFirstCar ? 1 : -1, 1)) << "round " << round;
        EXPECT_THAT(log.problems(), IsEmpty()) << "round " << round;
    }

    Program program(home.path(), saves);
    ASSERT_TRUE(program.listen(seconds(60), comic)) << program.output;
    EXPECT_EQ(program.end(SIGTERM), 0);
    EXPECT_THAT("\n" + program.output, Not(AnyOf(HasSubstr("\nwarning"), HasSubstr("\nerror"))))
        << program.output;

    const engine::Store saved(saves);
    for (int value = 0; value < values; ++value)
        ASSERT_EQ(saved.getInt(fmt::format("value_{}", value), -1), value);
    EXPECT_EQ(saved.getString("long"), std::string(50'000, 'x'));
    EXPECT_EQ(saved.getInt(firstCar), 1);
    for (const auto& entry : std::filesystem::directory_iterator(saves))
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("damaged")));
}

} // namespace
