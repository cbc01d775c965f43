#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that runs jobs in the order they were added. It starts with the first job.
class JobThread {
public:
    /// Waits for the job in hand, and drops the others.
    ~JobThread();

    void add(std::function<void()> job);
    void waitUntilIdle();

private:
    void runJobs();

    std::mutex mutex_;
    std::condition_variable changed_;

    /// The job in hand stays at the front until it is done.
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace engine
