#include "host/framePacer.h"

#include "core/numbers.h"

namespace desktop {
namespace {

// In shares of the interval.

/// How much slower than the clock a display may be and still set the pace. 59.94 Hz may be reported as 59.
constexpr double tolerance = 0.02;

/// How far the clock runs ahead of such a display, so that it only steps in if presenting doesn't wait.
constexpr double lead = 0.0025;

/// The lateness that earns another step. Below 1, so that one missed refresh counts whatever the jitter.
constexpr double lateEnough = 0.75;

} // namespace

int FramePacer::refreshesInFrame(int refreshRate) const
{
    const double refreshes = refreshRate * interval_;
    const double whole = std::round(refreshes);
    return std::abs(refreshes - whole) <= whole * tolerance ? engine::toInt(whole) : 0;
}

FramePacer::Frame FramePacer::next(double now)
{
    const double late = (now - due_) / interval_;
    const double steps = 1 + std::max(0.0, std::floor(late + 1 - lateEnough));
    const Frame frame{std::max(0.0, due_ - now), std::min(engine::toInt(steps), mostSteps)};

    due_ += steps * interval_;
    if (pacedByDisplay_)
        due_ += (std::clamp(late - (steps - 1), 0.0, tolerance) - lead) * interval_;
    return frame;
}

} // namespace desktop
