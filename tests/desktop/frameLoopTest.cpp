#include "host/frameLoop.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

TEST(FrameLoop, AGameThatIsStillStartingEndsOnASignal)
{
    // Whatever it waits for while it starts, a signal ends it there and then.
    constexpr int outlived = 3;
    for (const int signal : {SIGTERM, SIGINT}) {
        const pid_t game = fork();
        if (game == 0) {
            desktop::FrameLoop::catchSignals();
            raise(signal);
            _exit(outlived);
        }
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        const bool endedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == signal;
        EXPECT_TRUE(endedBySignal) << "signal " << signal << ", exit status " << WEXITSTATUS(status);
    }
}

} // namespace
