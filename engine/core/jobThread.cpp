/*
 * Runs queued jobs one by one on a thread that the first add starts. One condition variable serves
 * both the worker and those waiting for idleness, hence notify_all throughout.
 */
#include "core/jobThread.h"

#include <SDL_thread.h>

namespace engine {

JobThread::~JobThread()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

void JobThread::add(std::function<void()> job)
{
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable() && !stopping_)
        thread_ = std::thread(&JobThread::runJobs, this);
    changed_.notify_all();
}

// Must not be called from a job: its own entry stays in the queue until it returns, so the wait
// would never end.
void JobThread::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty(); });
}

void JobThread::runJobs()
{
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            break;
        std::function<void()> job = std::move(jobs_.front());
        // Unlocked while the job runs, so that others, and the job itself, can add more. Clearing
        // it before locking again also destroys its captures outside the mutex.
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        jobs_.pop_front();
        changed_.notify_all();
    }

    // SDL keeps each thread's last error, and frees it by itself only for the threads that it started.
    SDL_TLSCleanup();
}

} // namespace engine
