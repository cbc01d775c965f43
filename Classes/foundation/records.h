#pragma once

#include "foundation/commonData.h"
#include "systemLog/assertion.h"

// Reading the game's records from the settings. Each function leaves the section that it read in force.

inline constexpr int highestCarLevel = 5;
inline constexpr std::string_view easySuffix = "_Easy";

/// The level after which the car's settings offer no other. Keeps the section in force.
int lastCarLevel(std::string_view car);

/// A car's saved level, 0 while it is locked. A saved value beyond the car's levels is logged and limited.
/// Keeps the section in force.
int savedCarLevel(std::string_view car);

void selectCarSection(std::string_view car, int level);
CommonData::myCarData readCarRecord(std::string_view car, int level);

/// Only what the enemy's picture is built from.
CommonData::aiCarData readEnemyLooks(std::string_view enemy);

/// Only the fields that a summoned kind has.
CommonData::aiCarData readSummonedRecord(std::string_view enemy);

/// How a stage, which is tuned for a standard car, is fitted to the car that races it.
struct SpeedRules {
    float minRelativeSpeed = 0;
    float standardSpeed = 0;
    bool scalesItemRates = true;

    /// Where an enemy that the rules cannot fit is reported from.
    platform::SourcePlace reporter;

    /// Takes the two speeds from the section in force.
    static SpeedRules read(platform::SourcePlace reporter);
};

/// Reads a stage and its enemies, with their speeds, rates and warnings fitted to the car.
CommonData::StageData readStage(std::string_view name, bool hardMode, const CommonData::myCarData& car,
                                const SpeedRules& rules);
