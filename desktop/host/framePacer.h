#pragma once

namespace desktop {

/// Decides when the next frame is due and how many steps of the game it holds. Every step is one interval
/// long, so the physics never sees the jitter of a clock. Times are in seconds.
///
/// A display that refreshes at about a multiple of the frame rate sets the pace itself, because a clock that
/// nearly agreed with it would double or drop a frame every few seconds. Any other leaves it to the clock.
class FramePacer {
public:
    /// Whatever a stall takes beyond this many steps is lost.
    static constexpr int mostSteps = 4;

    explicit FramePacer(double interval) : interval_(interval) {}

    /// For how many refreshes such a display should show each frame; 0 if it cannot set the pace.
    int refreshesInFrame(int refreshRate) const;

    /// Whether presenting a frame waits for that many refreshes.
    void setPacedByDisplay(bool paced) { pacedByDisplay_ = paced; }

    /// Forgets the time since the last frame.
    void restart(double now) { due_ = now; }

    struct Frame {
        double wait = 0;
        int steps = 1;
    };
    Frame next(double now);

private:
    double interval_;
    double due_ = 0;
    bool pacedByDisplay_ = false;
};

} // namespace desktop
