#pragma once

#include "support/gameHost.h"

#include <optional>
#include <random>

// A monkey that plays the whole game: up to five fingers at random places, some of them cancelled, trips to
// the background at any moment and uneven frames.

namespace support {

class Monkey {
public:
    static constexpr int fingerCount = 5;
    static constexpr int screenCount = 13;

    /// `shufflesProgress` hands out points, cars and clears now and then, so that purchases, unlocks and the
    /// game's end happen.
    Monkey(GameHost& game, std::uint64_t seed, bool shufflesProgress = true);

    /// Game time so far, in seconds.
    double played() const { return played_; }

    /// Opens one of the screens, from the launch to the staff roll, as the game would.
    void openScreen(int which);

    /// One frame of input and one uneven step of time.
    void act();

    void liftAll();

private:
    void shuffleProgress();
    void touch();
    void visitBackground();
    engine::Vec2 target();

    bool chance(double probability) { return std::bernoulli_distribution(probability)(random_); }
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    int pick(std::size_t low, std::size_t high)
    {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(low, high)(random_));
    }

    GameHost& game_;
    std::mt19937_64 random_;
    bool shufflesProgress_;
    std::array<std::optional<engine::Vec2>, fingerCount> down_;
    double played_ = 0;
};

/// What a screen is called in a report: the types of the running scene's layers.
std::string screenName();

/// Opens every screen in turn and plays each for the time given.
void playEveryScreen(Monkey& monkey, double secondsEach);

} // namespace support
