#include "support/gameHost.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace {

using support::inOwnProcess;

/// A test that has already failed must not make the lives it forks after that look failed too.
TEST(OwnProcess, JudgesALifeByWhatFailsInItAlone)
{
    std::fflush(nullptr);
    const pid_t test = fork();
    if (test == 0) {
        // Recorded in this process only, as an earlier case of the test that failed.
        ADD_FAILURE() << "an earlier case, failed on purpose";
        const bool passes = inOwnProcess([] {});
        const bool fails = !inOwnProcess([] { ADD_FAILURE() << "a later case, failed on purpose"; });
        std::_Exit(passes && fails ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = -1;
    waitpid(test, &status, 0);
    EXPECT_EQ(status, 0);
}

} // namespace
