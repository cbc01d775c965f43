/*
 * Hands jobs to a background thread and their completions back through lists under one mutex. Each
 * completion waits in a queue until its job ends, moves to the ready list, and runs when deliver
 * empties that list.
 */
#include "core/worker.h"

#include "core/jobThread.h"

#include <vector>

namespace engine {

struct Worker::State {
    std::mutex mutex;
    std::vector<std::function<void()>> ready;

    /// One for each job that has not finished, in the jobs' order.
    std::deque<std::function<void()>> completions;

    // Last, so that it has stopped before the rest goes.
    JobThread thread;

    void finishJob()
    {
        const std::lock_guard lock(mutex);
        ready.push_back(std::move(completions.front()));
        completions.pop_front();
    }
};

Worker::Worker() : state_(std::make_unique<State>()) {}

Worker::~Worker() = default;

void Worker::run(std::function<void()> work, std::function<void()> done)
{
    State& state = *state_;
    // One lock covers both additions, so that completions keep the order of the jobs: finishJob
    // takes the front one without knowing which job ended.
    const std::lock_guard lock(state.mutex);
    state.completions.push_back(std::move(done));
    state.thread.add([&state, work = std::move(work)] {
        work();
        state.finishJob();
    });
}

void Worker::runOnMainThread(std::function<void()> function)
{
    const std::lock_guard lock(state_->mutex);
    state_->ready.push_back(std::move(function));
}

void Worker::deliver()
{
    std::vector<std::function<void()>> due;
    {
        // The functions run after the lock is released, so they can call run or runOnMainThread;
        // what they add waits for the next call.
        const std::lock_guard lock(state_->mutex);
        due.swap(state_->ready);
    }
    for (const auto& function : due) {
        if (function)
            function();
    }
}

void Worker::waitUntilIdle()
{
    state_->thread.waitUntilIdle();
}

} // namespace engine
