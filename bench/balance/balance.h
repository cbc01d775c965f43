#pragma once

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

/// One race and what came of it.
struct Race {
    std::string car;
    int level = 1;
    std::string stage;
    bool hard = false;
    std::uint64_t seed = 1;

    /// Whether the autopilot drives; otherwise nothing touches the screen.
    bool piloted = true;

    bool finished = false;
    bool cleared = false;
    float seconds = 0;
    float metres = 0;
    int points = 0;

    /// As the save keeps them: the achievements' identifiers, and a 0 or 1 for each handbook entry.
    std::string achievements;
    std::string drivers;
    std::string enemies;
};

/// What the shipped content asks for each level of each car, with -1 where a car has no such level.
struct Prices {
    std::vector<std::string> cars;
    std::vector<std::vector<int>> levels;
    float clearLength = 0;
};

Prices readPrices();
std::vector<Race> raceEverything(const Options& options);

/// Prints the report. Returns whether every target holds.
bool report(const std::vector<Race>& races, const Options& options);

} // namespace balance
