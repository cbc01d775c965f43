/*
 * Builds the catalogue of achievements and leaderboards from the configured identifiers and the
 * "Game_Service" texts. The two overall leaderboards come first, then each stage adds one
 * achievement and one leaderboard, and the remaining achievements close the list.
 */
#include "host/serviceCatalogue.h"

#include "foundation/commonFuncs.h"
#include "online/configuration.h"

namespace desktop {
namespace {

using namespace configuration;

/// In the order in which they are listed, after the stages' own.
constexpr std::array otherAchievements{
    achievements::allStages,       achievements::carCollection,   achievements::lunaticSurvived,
    achievements::lowScore,        achievements::wreckedByFairy,  achievements::wreckedByGroup1,
    achievements::wreckedByGroup4, achievements::wreckedByGroup7, achievements::trapped,
    achievements::cutDown,         achievements::tooClose,        achievements::pelkoShot,
};

std::string text(const std::string& key)
{
    return CommonFuncs::getString("Game_Service", key);
}

gpg::Catalogue::Entry entry(const std::string& id, std::string unit = {})
{
    // The identifier is also the stem of the text keys, so a new one needs both a "_Name" and a
    // "_Detail" text. Achievements leave the unit empty.
    return {id, text(id + "_Name"), text(id + "_Detail"), std::move(unit)};
}

} // namespace

gpg::Catalogue readServiceCatalogue()
{
    // Looked up once and copied into each distance entry.
    const std::string metres = text("Distance_Unit");
    gpg::Catalogue catalogue{
        .font = CommonFuncs::getDefaultFont(),
        .closingHint = text("Closing_Hint"),
        .achievements = {text("Achievements")},
        .leaderboards = {text("Leaderboards"),
                         {entry(leaderboards::bestPoints, text("Point_Unit")),
                          entry(leaderboards::bestDistance, metres)}},
    };
    // The order of the stages sets the order of their entries in both lists.
    for (const StageIdentifiers& stage : stages) {
        catalogue.achievements.entries.push_back(entry(stage.hardClearAchievement));
        catalogue.leaderboards.entries.push_back(entry(stage.leaderboard, metres));
    }
    // This has to follow the loop over the stages, because entries are appended in listing order.
    for (const char* id : otherAchievements)
        catalogue.achievements.entries.push_back(entry(id));
    return catalogue;
}

} // namespace desktop
