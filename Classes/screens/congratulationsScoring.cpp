// What a race earns, and what it changes in the saved progress.

#include "core/numbers.h"
#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "foundation/savedKeys.h"
#include "online/configuration.h"
#include "online/gameCenterController.h"
#include "screens/congratulations.h"

using namespace engine;

namespace {

constexpr int openEndedTier = -1;
constexpr int metresPerAward = 100;

/// A score below this one earns an achievement of its own.
constexpr int lowestRespectableScore = -99;

/// Saves and submits a value if it beats the saved one, and says whether it did.
bool beatBest(std::string_view savedKey, int value, const char* leaderboard)
{
    if (value <= store().getInt(savedKey))
        return false;
    store().setInt(savedKey, value);
    if (leaderboard)
        GameCenterController_CPP::setLeaderboard(leaderboard, value);
    return true;
}

bool beatDistanceRecord(int metres)
{
    const CommonData& data = commonData();
    const auto* online = configuration::findStage(data.stage.name);
    if (!beatBest(saved::record(data.car.name, data.stage.name), metres,
                  online ? online->leaderboard : nullptr))
        return false;
    beatBest(saved::bestDistance, metres, configuration::leaderboards::bestDistance);
    return true;
}

bool isEveryStageCleared()
{
    const int count = CommonFuncs::getSettingInt("Scene_CNT", 0, CommonData::tableSize);
    for (int number = 1; number <= count; ++number) {
        const std::string name = CommonFuncs::getSettingString(fmt::format("Scene_Name_{}", number));
        if (store().getInt(saved::hardCleared(name)) == 0)
            return false;
    }
    return true;
}

/// Says whether this clear was the last hard one, which ends the game.
bool saveClear(const CommonData::StageData& stage)
{
    std::string_view name = stage.name;
    if (!stage.hardMode) {
        if (name.ends_with(easySuffix))
            name.remove_suffix(easySuffix.size());
        store().setInt(saved::hardUnlocked(name), 1);
        return false;
    }

    store().setInt(saved::hardCleared(name), 1);
    if (const auto* online = configuration::findStage(name))
        commonData().addAchieve(online->hardClearAchievement);
    if (store().getBool(saved::staffRollSeen) || !isEveryStageCleared())
        return false;
    commonData().addAchieve(configuration::achievements::allStages);
    return true;
}

} // namespace

/// Each tier pays for its whole hundreds of metres; what is left over in a tier is lost.
float CongratulationsLayer::getDistPoint(int metres)
{
    float sum = 0;
    std::int64_t tierStart = 0;
    const int tierCount = CommonFuncs::getSettingInt("Point_Lv_CNT", 0, CommonData::tableSize);
    for (int tier = 1; tier <= tierCount; ++tier) {
        const int bound = CommonFuncs::getSettingInt(fmt::format("Point_Lv_{}", tier));
        const bool endsHere = bound == openEndedTier || metres <= bound;
        const std::int64_t awards = ((endsHere ? metres : bound) - tierStart) / metresPerAward;
        sum += static_cast<float>(awards) *
               CommonFuncs::getSettingNumber(fmt::format("Point_Lv_{}_Point", tier));
        if (endsHere)
            break;
        tierStart = bound;
    }
    return sum;
}

CongratulationsLayer::Score CongratulationsLayer::scoreRace(const _LevelCompleteData& result)
{
    const CommonData::myCarData& car = commonData().car;
    const bool easy = !commonData().stage.hardMode;

    Score score{.distancePoints = getDistPoint(toInt(result.distance)),
                .crashPoints = static_cast<float>(result.destroyedCars) * car.crashBonus,
                .itemPoints = static_cast<float>(result.items) * car.itemBonus,
                .factor = easy ? CommonFuncs::getSettingNumber("Easy_Point_Arg") : 1};
    if (car.pointFactor != 0)
        score.factor *= car.pointFactor;

    score.total =
        (score.distancePoints + score.crashPoints - result.penalty + result.bonus + score.itemPoints) *
        score.factor;
    if (easy)
        score.total = std::min(score.total, CommonFuncs::getSettingNumber("Easy_Point_Max"));
    return score;
}

/// Scores are submitted at once. Achievements are stored with the clear, so that a game closed during the
/// reveal keeps them, but the service hears of them only when the rows have been shown.
CongratulationsLayer::Honours CongratulationsLayer::saveProgress(float distance, int points)
{
    CommonData& data = commonData();
    data.setPoint(std::max(toInt(static_cast<double>(data.getPoint()) + points), 0));
    data.saveEnemyHandbook();

    Honours honours;
    honours.newRecord = data.stage.hardMode && beatDistanceRecord(toInt(distance));
    beatBest(saved::bestPoint, points, configuration::leaderboards::bestPoints);
    if (points < lowestRespectableScore)
        data.addAchieve(configuration::achievements::lowScore);

    honours.cleared = distance > CommonFuncs::getSettingNumber("Clear_Stage_Length");
    honours.gameCleared = honours.cleared && saveClear(data.stage);
    data.keepAchieve();
    return honours;
}
