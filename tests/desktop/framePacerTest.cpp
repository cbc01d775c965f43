/*
 * Plays the pacer against a simulated display, where time is a number that the loop moves on by
 * the pacer's wait and some random work. Two tests compare the steps and frames of that minute
 * with what the display allows; the third drives the pacer directly through a stall and a restart.
 */
#include "host/framePacer.h"
#include "core/random.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using desktop::FramePacer;

constexpr double interval = 1.0 / 60;

struct Display {
    double rate;

    /// As the system reports it.
    int reportedRate;
    bool makesFramesWait = true;
};

struct Outcome {
    int frames = 0;
    int steps = 0;

    /// Frames that stayed on the screen for another number of refreshes than the one before.
    int changesOfRhythm = 0;
};

/// A minute of play on a virtual clock, with jitter in the sleeping and in the work.
Outcome playMinute(const Display& display)
{
    FramePacer pacer(interval);
    const int refreshes = pacer.refreshesInFrame(display.reportedRate);
    pacer.setPacedByDisplay(refreshes > 0);

    engine::Random random(1);
    Outcome outcome;
    double shownAt = 0;
    double lastLength = 0;
    for (double now = 0; now < 60; ++outcome.frames) {
        const FramePacer::Frame frame = pacer.next(now);
        outcome.steps += frame.steps;
        now += frame.wait + random.real(0.001F, 0.006F);
        if (!display.makesFramesWait)
            continue;
        // Counted in refreshes: a frame appears at the first refresh after its work, but no sooner
        // than its share after the last one. At 60 Hz, work done at 0.02 s rounds up from 1.2 to
        // refresh 2.
        const double length =
            std::max<double>(std::ceil(now * display.rate) - shownAt, std::max(refreshes, 1));
        outcome.changesOfRhythm += outcome.frames > 0 && length != lastLength;
        lastLength = length;
        shownAt += length;
        now = shownAt / display.rate + random.real(0, 0.002F);
    }
    return outcome;
}

TEST(FramePacer, FollowsADisplayNearAMultipleOfTheFrameRateWithoutABeat)
{
    // With one step to a frame the display sets the speed: 59.94 Hz gives about 3596 steps, within
    // the 5 allowed.
    for (const Display& display : {Display{60, 60}, {59.94, 59}, {60.05, 60}, {119.88, 120}, {240, 240}}) {
        const Outcome outcome = playMinute(display);
        EXPECT_EQ(outcome.steps, outcome.frames) << display.rate;
        EXPECT_EQ(outcome.changesOfRhythm, 0) << display.rate;
        EXPECT_NEAR(outcome.steps, 3600, 5) << display.rate;
    }
}

TEST(FramePacer, KeepsTheGamesSpeedOnAnyOtherDisplay)
{
    for (const Display& display :
         {Display{30, 30}, {50, 50}, {75, 75}, {144, 144}, {60, 0, false}, {60, 60, false}}) {
        const Outcome outcome = playMinute(display);
        // At 30 Hz that is two steps to a frame, 1800 frames in all.
        EXPECT_NEAR(outcome.steps, 3600, 12) << display.rate;
        EXPECT_NEAR(outcome.frames, 60 * std::min(display.rate, 60.0), 12) << display.rate;
    }
}

TEST(FramePacer, CapsAStallAndForgetsTimeInTheBackground)
{
    FramePacer pacer(interval);
    // Five seconds are worth 300 steps. The same time asked again yields one step, so the rest of
    // the stall was dropped.
    EXPECT_EQ(pacer.next(5).steps, FramePacer::mostSteps);
    const FramePacer::Frame afterStall = pacer.next(5);
    EXPECT_EQ(afterStall.steps, 1);
    EXPECT_NEAR(afterStall.wait, interval, interval / 2);

    pacer.restart(100);
    EXPECT_EQ(pacer.next(100).steps, 1);
}

} // namespace
