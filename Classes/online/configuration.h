/*
 * Holds web pages, ad units and service identifiers as compile-time constants, and looks up a
 * stage's own identifiers by its name. The constants are inline, so the source files that include
 * them share one definition.
 */
#pragma once

#include <array>
#include <string_view>

/// What the game service, the ad network and the web know this game by.
namespace configuration {

inline constexpr const char* makerPage = "https://vintrel.example.org/";
inline constexpr const char* musicPage = "https://sonavee.example.org/";

inline constexpr const char* bannerAdUnit = "lodestone-banner";
inline constexpr const char* fullScreenAdUnit = "lodestone-full-screen";

namespace leaderboards {

inline constexpr const char* bestDistance = "board_distance";
inline constexpr const char* bestPoints = "board_points";

} // namespace leaderboards

/// At most 31 bytes each.
namespace achievements {

inline constexpr const char* lowScore = "low_score";
inline constexpr const char* allStages = "all_stages";
inline constexpr const char* carCollection = "car_collection";
inline constexpr const char* lunaticSurvived = "lunatic_survived";
inline constexpr const char* wreckedByGroup1 = "wrecked_by_fire_engine";
inline constexpr const char* wreckedByGroup4 = "wrecked_by_spinner";
inline constexpr const char* wreckedByGroup7 = "wrecked_by_digger";
inline constexpr const char* wreckedByFairy = "wrecked_by_fairy";
inline constexpr const char* pelkoShot = "pelko_shot";
inline constexpr const char* trapped = "trapped";
inline constexpr const char* cutDown = "cut_down";
inline constexpr const char* tooClose = "too_close";

} // namespace achievements

// Ties a stage's name, the key that findStage compares, to its two identifiers at the service.
struct StageIdentifiers {
    std::string_view stage;
    const char* leaderboard;
    const char* hardClearAchievement;
};

// The size is written out: a sixth stage needs a 6 here, and a row removed without lowering it
// would leave an entry with an empty name and null identifiers.
inline constexpr std::array<StageIdentifiers, 5> stages{{
    {"Ostrevant", "board_ostrevant", "clear_ostrevant"},
    {"Belkarra", "board_belkarra", "clear_belkarra"},
    {"Calbrenn", "board_calbrenn", "clear_calbrenn"},
    {"Dulmaro", "board_dulmaro", "clear_dulmaro"},
    {"Ezzelby", "board_ezzelby", "clear_ezzelby"},
}};

/// Null for a stage that the service doesn't know.
constexpr const StageIdentifiers* findStage(std::string_view name)
{
    for (const StageIdentifiers& entry : stages) {
        // The whole name has to match, case included: "Dulmaro" finds the fourth row, "dulmaro"
        // finds none. The pointer leads into the constant table, so it stays valid and must not be
        // freed.
        if (entry.stage == name)
            return &entry;
    }
    return nullptr;
}

} // namespace configuration
