#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace balance {

struct Options {
    int seeds = 20;
    int firstSeed = 1;
    int jobs = 8;

    /// Whether each car is raced at its first level as well as at its last.
    bool firstLevels = true;
};

/// Who drives a race.
enum class Driver {
    Autopilot,
    /// Nothing touches the screen.
    Nobody,
    /// The autopilot, from a while after the start, as a player who is slow to begin.
    LateAutopilot,
    /// One short press that sends the car toward a wall, and nothing after it.
    Nudged,
};

/// The wall that a nudge sends the car toward.
enum class Side { Left, Right };

/// How a race came to its end.
enum class Ending {
    /// The result screen came.
    Finished,
    /// The race went on past the longest a race may take.
    TimedOut,
    /// The race's process failed or died before it said how it went.
    Crashed,
};

/// One race and what came of it.
struct Race {
    std::string car;
    int level = 1;
    std::string stage;
    bool hard = false;
    std::uint64_t seed = 1;
    Driver driver = Driver::Autopilot;
    Side nudgedToward = Side::Left;
    float nudgedAt = 0;

    Ending ending = Ending::Crashed;
    bool cleared = false;
    /// Until the result screen came, and until the race stopped, which is below 0 if it never did.
    float seconds = 0;
    float stoppedAfter = -1;
    float metres = 0;
    int points = 0;

    /// As the save keeps them: the achievements' identifiers, and a 0 or 1 for each handbook entry.
    std::string achievements;
    std::string drivers;
    std::string enemies;
};

/// The cars as the game lists them, and what the shipped content asks for each of their levels, up to each
/// car's last.
struct Prices {
    std::vector<std::string> cars;
    std::vector<std::vector<int>> levels;
    float clearLength = 0;

    int lastLevel(std::size_t car) const { return static_cast<int>(levels[car].size()); }
};

/// A late autopilot first touches the screen this long after the race has started.
constexpr float lateStart = 2;

/// A nudged car is nudged once, this long after the start: as one press of a key, its magnet is held and
/// slid this far toward the road in this time, and back.
inline constexpr std::array nudgeTimes{1.0F, 2.0F};
constexpr float nudgeLength = 150;
constexpr float nudgeSeconds = 0.1F;

Prices readPrices();
std::vector<Race> raceEverything(const Prices& prices, const Options& options);

/// Prints the report. Returns whether every target raced holds and every race finished.
bool report(const std::vector<Race>& races, const Prices& prices, const Options& options);

} // namespace balance
