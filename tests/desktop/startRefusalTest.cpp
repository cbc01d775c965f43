/*
 * Checks that a refusal to start is logged, that it is shown in a box where the video driver has a
 * display, and that the box does not outlive the game. The first test runs driver names through
 * replaced desktop callbacks and counts the calls. The second forks a game that shows the real box
 * on an X server that never answers, kills the game, and watches a pipe to learn whether a process
 * forked from it is still alive.
 */
#include "host/startRefusal.h"
#include "support/headlessHost.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstring>

namespace {

using namespace desktop;
using testing::ElementsAre;

TEST(StartRefusal, ShowsItsLineInABoxWhereThereIsADisplayAndWaitsForNothingElsewhere)
{
    struct Case {
        const char* driver;
        bool hasDisplay;
    };
    for (const Case& video :
         {Case{"x11", true}, {"wayland", true}, {"offscreen", false}, {"dummy", false}, {"", false}}) {
        const support::LogRecorder log;
        std::vector<std::string> boxes;
        int stopped = 0;
        refuseToStart("Nobody home",
                      {.startVideo = [&] { return std::string(video.driver); },
                       .showBox = [&](const std::string& title,
                                      const std::string& text) { boxes.push_back(title + ": " + text); },
                       .stopVideo = [&] { ++stopped; }});
        EXPECT_THAT(log.problems(), ElementsAre("Nobody home")) << video.driver;
        EXPECT_EQ(boxes, video.hasDisplay ? std::vector<std::string>{"Lodestone Rally: Nobody home"}
                                          : std::vector<std::string>{})
            << video.driver;
        // An empty driver name expects no stop; any other name, with a display or without, expects
        // exactly one.
        EXPECT_EQ(stopped, *video.driver ? 1 : 0) << video.driver;
    }
}

/// An X server that takes connections and never answers them, so that a box waits on it as it would wait for
/// its player. It listens on the abstract socket of the first free display number.
class SilentXServer {
public:
    SilentXServer()
    {
        constexpr int firstNumber = 600;
        constexpr int lastNumber = 999;
        for (int number = firstNumber; number <= lastNumber && display.empty(); ++number) {
            // Close-on-exec keeps the listener out of a program that the forked game might
            // execute.
            listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The first byte of sun_path stays zero, which on Linux marks an abstract name: no
            // file is made, and the name goes with its socket.
            std::memcpy(address.sun_path + 1, path.data(), path.size());
            // Each byte within the length belongs to an abstract name, so no terminator is
            // counted. For 600 the path has 19 characters, and the length is the offset of
            // sun_path plus 20.
            const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                listen(listener, 4) == 0)
                display = ":" + std::to_string(number);
            else
                close(listener);
        }
    }
    SilentXServer(const SilentXServer&) = delete;
    SilentXServer& operator=(const SilentXServer&) = delete;

    ~SilentXServer()
    {
        for (const int client : clients)
            close(client);
        // After a failed bind the constructor has already closed the listener, and display is
        // still empty.
        if (!display.empty())
            close(listener);
    }

    /// The process that connects within the time, or 0.
    pid_t awaitClient(int milliseconds)
    {
        pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, milliseconds) != 1)
            return 0;
        const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return 0;
        // Kept open until the server goes, so that the client waits for an answer and does not see
        // a hang-up.
        clients.push_back(client);
        ucred peer{};
        socklen_t size = sizeof peer;
        return getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 ? peer.pid : 0;
    }

    std::string display;

private:
    int listener = -1;
    std::vector<int> clients;
};

TEST(StartRefusal, TheBoxEndsWithTheGame)
{
    SilentXServer server;
    ASSERT_FALSE(server.display.empty());
    // Held open by the game and by every process forked from it while they live.
    int gameLife[2];
    ASSERT_EQ(pipe(gameLife), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        close(gameLife[0]);
        setenv("DISPLAY", server.display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        Desktop desktop = sdlDesktop();
        desktop.startVideo = [] { return std::string("x11"); };
        desktop.stopVideo = [] {};
        refuseToStart("Nobody home", desktop);
        _exit(EXIT_SUCCESS);
    }
    // The parent's own writing end would keep the pipe open, and the wait for its end below could
    // not succeed.
    close(gameLife[1]);
    constexpr int longestWaitInMilliseconds = 10'000;
    const pid_t box = server.awaitClient(longestWaitInMilliseconds);
    EXPECT_GT(box, 0) << "no box reached the display";
    kill(game, SIGTERM);
    waitpid(game, nullptr, 0);

    pollfd ended{.fd = gameLife[0], .events = POLLIN, .revents = 0};
    // Nothing is written to the pipe, so poll returns 1 when the last writing end closes. The game
    // is already reaped, which leaves the box as the one that could hold it.
    const bool boxEnded = poll(&ended, 1, longestWaitInMilliseconds) == 1;
    EXPECT_TRUE(boxEnded);
    if (!boxEnded && box > 0)
        kill(box, SIGKILL);
    close(gameLife[0]);
}

} // namespace
