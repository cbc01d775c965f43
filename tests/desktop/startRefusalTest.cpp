#include "host/startRefusal.h"
#include "support/headlessHost.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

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
        EXPECT_EQ(stopped, *video.driver ? 1 : 0) << video.driver;
    }
}

TEST(StartRefusal, TheProcessThatShowsTheBoxEndsWithTheGame)
{
    // As SDL does for the box, the game forks a process that waits, and is then ended by a signal.
    int boxNumber[2];
    int boxLife[2];
    ASSERT_EQ(pipe(boxNumber), 0);
    ASSERT_EQ(pipe(boxLife), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        endForksWithThisProcess();
        const pid_t box = fork();
        if (box == 0) {
            // Holds its end of the pipe while it lives.
            pause();
            _exit(EXIT_SUCCESS);
        }
        if (write(boxNumber[1], &box, sizeof box) != sizeof box)
            _exit(EXIT_FAILURE);
        raise(SIGTERM);
    }
    close(boxNumber[1]);
    close(boxLife[1]);
    pid_t box = 0;
    EXPECT_EQ(read(boxNumber[0], &box, sizeof box), static_cast<ssize_t>(sizeof box));
    waitpid(game, nullptr, 0);

    constexpr int longestWaitInMilliseconds = 10'000;
    pollfd ended{.fd = boxLife[0], .events = POLLIN, .revents = 0};
    const bool boxEnded = poll(&ended, 1, longestWaitInMilliseconds) == 1;
    EXPECT_TRUE(boxEnded);
    if (!boxEnded && box > 0)
        kill(box, SIGKILL);
    close(boxNumber[0]);
    close(boxLife[0]);
}

} // namespace
