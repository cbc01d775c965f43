#pragma once

#include "measure.h"

#include <algorithm>

namespace bench {

/// How long the cases run.
struct Lengths {
    int frames = 600;
    float raceMinutes = 30;
    int screenChanges = 200;

    /// The long race's whole minutes.
    int longRaceMinutes() const { return std::max(1, static_cast<int>(raceMinutes)); }
};

// Each runs in a process of its own and adds its figures, with times in seconds and sizes in bytes.

/// One full-screen blended layer by bare OpenGL.
void measureFloor(Figures& figures, const Lengths& lengths);

/// The same, in the context that is current.
double measureFloorHere(const Lengths& lengths);

/// Moving sprites through the engine, and the same quads in one bare draw call.
void measureSprites(Figures& figures, const Lengths& lengths);

/// A race crowded on purpose: lunatic waves, bullets and explosions all the time.
void measureBusiestRace(Figures& figures, const Lengths& lengths);

/// Ordinary races by day and by night, from their first frame.
void measureRaceFrames(Figures& figures, const Lengths& lengths, const std::string& stageName);

/// From an empty process to the first frame drawn.
void measureLaunch(Figures& figures, const Lengths& lengths);

/// Every screen once, then many changes between them.
void measureScreenChanges(Figures& figures, const Lengths& lengths);

/// One race for a long time, with the car kept whole.
void measureLongRace(Figures& figures, const Lengths& lengths);

} // namespace bench
