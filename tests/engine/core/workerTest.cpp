/*
 * Checks the hand-over between a background thread and the main one: jobs run in the background,
 * while their completions wait in order until the main thread calls deliver().
 */
#include "core/worker.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

using namespace engine;

TEST(Worker, ResultsArriveInOrderAndOnlyWhenDelivered)
{
    Worker background;
    std::string worked;
    std::string done;
    for (const char job : {'a', 'b', 'c'})
        background.run([&worked, job] { worked += job; }, [&done, job] { done += job; });
    background.waitUntilIdle();
    // The inner call is queued during the first deliver(), so its '!' must wait for the second.
    background.runOnMainThread([&] { background.runOnMainThread([&done] { done += '!'; }); });
    EXPECT_EQ(worked, "abc");
    EXPECT_EQ(done, "");

    background.deliver();
    EXPECT_EQ(done, "abc");
    background.deliver();
    EXPECT_EQ(done, "abc!");
}

TEST(Worker, ClosingFinishesTheJobInHandAndDropsItsCompletionOnTheMainThread)
{
    bool hasFinished = false;
    std::thread::id droppedOn;
    std::latch started(1);
    {
        Worker background;
        // A shared_ptr with a deleter runs it even for a null pointer, so this records the thread
        // that releases the last owner.
        std::shared_ptr<void> handle(nullptr, [&](void*) { droppedOn = std::this_thread::get_id(); });
        const auto work = [&] {
            started.count_down();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            hasFinished = true;
        };
        background.run(work, [handle = std::move(handle)] { ADD_FAILURE(); });
        // Without this wait the worker could be closed before the job had begun.
        started.wait();
    }
    EXPECT_TRUE(hasFinished);
    EXPECT_EQ(droppedOn, std::this_thread::get_id());
}
