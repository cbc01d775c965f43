/*
 * Runs part of a test in a forked child and passes the result back as its exit status, so that
 * state kept for the life of a process is not shared between parts. The parent waits for the
 * child, with or without a time limit.
 */
#include "support/ownProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <thread>

namespace support {
namespace {

pid_t startLife(const std::function<void()>& life)
{
    // Output still in the buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The child inherits what the test has recorded so far: only what this life adds is its own.
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        const int inherited = result.total_part_count();
        try {
            life();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        bool failed = false;
        // With two parts inherited and none added the loop does not run, and the child exits with
        // success.
        for (int part = inherited; part < result.total_part_count(); ++part)
            failed = failed || result.GetTestPartResult(part).failed();
        // Leaving here keeps the child from returning into the test runner and going on with the
        // tests.
        std::exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    return child;
}

} // namespace

bool inOwnProcess(const std::function<void()>& life)
{
    int status = -1;
    waitpid(startLife(life), &status, 0);
    // A child ended by a signal gives a status other than zero, and a failed wait leaves the -1.
    return status == 0;
}

bool inOwnProcess(const std::function<void()>& life, std::chrono::milliseconds time)
{
    constexpr std::chrono::milliseconds checkEvery{10};
    const pid_t child = startLife(life);
    const auto deadline = std::chrono::steady_clock::now() + time;
    int status = -1;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // The killed child must still be waited for, or it stays behind as a zombie.
            waitpid(child, &status, 0);
            ADD_FAILURE() << "the life was still running after " << time.count() << " ms";
            return false;
        }
        std::this_thread::sleep_for(checkEvery);
    }
    return status == 0;
}

} // namespace support
