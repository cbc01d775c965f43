#pragma once

#include "core/service.h"

#include <functional>
#include <memory>

namespace engine {

/// Carries work to a background thread and its results back to the main thread.
class Worker : public Service<Worker> {
public:
    Worker();

    /// Waits for the job in hand; whatever else is pending is dropped.
    ~Worker();

    /// Runs `work` in the background, after the jobs before it, and then `done` on a later frame of the
    /// main thread. `done` is never copied or destroyed off the main thread, so it may hold handles.
    void run(std::function<void()> work, std::function<void()> done);

    /// Runs a function on the main thread's next frame. Any thread may call this.
    void runOnMainThread(std::function<void()> function);

    /// Runs what was ready for the main thread when the call began. The stage calls it every frame.
    void deliver();

    /// Blocks until the background is idle, which lets a host make loading take the same frames each time.
    void waitUntilIdle();

private:
    struct State;
    std::unique_ptr<State> state_;
};

inline Worker& worker()
{
    return Worker::instance();
}

} // namespace engine
