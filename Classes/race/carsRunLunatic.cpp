// The lunatic phase of hard races: the summoner clears the road and sends waves of one kind of car.

#include "race/carsRun.h"

#include "core/log.h"
#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "online/configuration.h"
#include "race/carCommonData.h"
#include "scene/stage.h"

using namespace engine;

namespace {

// Runs the lunatic phase from its rising chance to its bonus. growLunaRate raises the chance with
// distance, and rollForLunatic draws on it and calls runIntoLunaMode, which clears the road and
// flies the summoner in and out. endLunaticEntrance then starts the timer that ends the phase.
// sendLunaticWave supplies the cars, and payLunaticBonus waits until the last of them has gone.
constexpr int summonerZOrder = 5;
constexpr int mostFlightPoints = 64;
constexpr int largestWave = 64;

/// One wave in this many is as large as it can be.
constexpr int fullWavePeriod = 4;

/// A list that is too short ends in its last point, repeated.
std::vector<Vec2> readFlight(std::string_view key)
{
    const int count = CommonFuncs::getSettingInt("Zendo_Move_Point_CNT", 1, mostFlightPoints);
    std::vector<Vec2> points = parsePoints(CommonFuncs::getSettingString(key));
    const Vec2 last = points.empty() ? Vec2{} : points.back();
    // With a count of 4, two points A and B become A, B, B, B, and a longer list is cut to four.
    // An empty list becomes a row of zero points.
    points.resize(count, last);
    return points;
}

} // namespace

void CarsRun::setUpSummoner()
{
    // Returning here leaves summonerSprite null, so rollForLunatic never starts the phase and no
    // index is drawn from an empty list.
    if (commonData().summonedEnemies.empty()) {
        log::warning("Zendo_Shoukan_CNT leaves the summoner nothing to summon");
        return;
    }
    summonerAnimation = loadAnimes(
        CommonFuncs::getSettingString("Zendo_Sprite"), CommonFuncs::getSettingString("Zendo_Spirte_Format"),
        CommonFuncs::getSettingString("Zendo_Order"), CommonFuncs::getSettingNumber("Zendo_Ani_Time"));
    summonerInPoints = readFlight("Zendo_In_Points");
    summonerOutPoints = readFlight("Zendo_Out_Points");

    summonerSprite = firstFrameSprite(*summonerAnimation);
    summonerSprite->setVisible(false);
    setProportionalScale(*summonerSprite, 1);
    addChild(summonerSprite, summonerZOrder);
}

void CarsRun::growLunaRate(float distance)
{
    if (!commonData().stage.hardMode || lunaticActive)
        return;
    const float spacing = CommonFuncs::getSettingDivisor("Lunatic_Plus_Dist");
    // result.distance must still hold the value from before this step. With marks every 500, going
    // from 990 to 1003 passes 1000 and raises the rate; the next step starts beyond the mark and
    // does not.
    const bool passedMark = toInt(std::trunc(distance / spacing) * spacing) > toInt(result.distance);
    const auto rate = static_cast<float>(lunaRate);
    // The last rise may overshoot: with a maximum of 50 and steps of 5, 48 becomes 53 and stays
    // there.
    if (passedMark && rate < CommonFuncs::getSettingNumber("Lunatic_Max_Rate"))
        lunaRate = toInt(rate + CommonFuncs::getSettingNumber("Lunatic_Plus"));
}

void CarsRun::rollForLunatic(int& roll, float distance)
{
    if (!summonerSprite || blackoutActive || distance <= CommonFuncs::getSettingNumber("Lunatic_Dist"))
        return;
    if (!winsRoll(roll, static_cast<float>(lunaRate)))
        return;

    // The summoner waits for unique cars to leave, and then comes at once.
    if (anyEnemy([](const Node& car) { return CarCommonData::of(car)->uniqueGroup != 0; })) {
        // The highest rate is kept for the next roll.
        lunaRate = CommonFuncs::getSettingInt("Max_Rate");
        return;
    }
    runIntoLunaMode();
    // Nothing raises the rate while the phase is active, so it stays at zero until
    // endLunaticEntrance's timer sets the minimum.
    lunaRate = 0;
}

void CarsRun::runIntoLunaMode()
{
    if (lunaticActive)
        return;
    lunaticEntrance = lunaticActive = true;
    lunaticEnemyIndex =
        stage().random().integer(0, static_cast<int>(commonData().summonedEnemies.size()) - 1);
    meet("Zendo_No");

    for (const NodeList& lane : laneCars) {
        // blowUpEnemy erases the car from this very list, which would upset an iterator, so the
        // loop takes the front car until none is left. The bananas below go the same way.
        while (!lane.empty())
            blowUpEnemy(*lane.front());
    }
    while (!bananas.empty()) {
        explode(bananas.front()->position(), false);
        removeBanana(*bananas.front());
    }

    const float flightTime = CommonFuncs::getSettingNumber("Zendo_Move_Time");
    summonerSprite->setPosition(summonerInPoints.front());
    summonerSprite->setVisible(true);
    summonerSprite->run(act::sequence(
        act::splineThrough(flightTime, summonerInPoints), act::animate(summonerAnimation),
        act::splineThrough(flightTime, summonerOutPoints), act::call([this] { endLunaticEntrance(); })));
}

void CarsRun::endLunaticEntrance()
{
    lunaticEntrance = false;
    summonerSprite->setVisible(false);
    // Lunatic_Time starts to run when the summoner has left, not when the phase begins.
    root->scheduleOnce("endLunatic", CommonFuncs::getSettingNumber("Lunatic_Time"), [this] {
        lunaticActive = false;
        lunaticBonusPending = true;
        lunaRate = CommonFuncs::getSettingInt("Lunatic_Min_Rate");
    });
}

void CarsRun::sendLunaticWave(float distance)
{
    // A summoned kind's rate is the distance between its waves, and its two distances are their sizes.
    const CommonData::aiCarData& kind = commonData().summonedEnemies[lunaticEnemyIndex];
    // With a rate of 100 and the last wave at 1000, the next one comes just beyond 1100.
    if (distance - lastWaveDistance <= static_cast<float>(kind.produceRate))
        return;
    lastWaveDistance = distance;

    // Counts 0, 4 and 8 give full waves; the others draw a size between the two limits.
    const bool isFull = lunaticWaveCount++ % fullWavePeriod == 0;
    const int size =
        isFull ? kind.produceMaxDist : stage().random().integer(kind.produceMinDist, kind.produceMaxDist);
    if (size > largestWave)
        log::warning("Produce_Max_Dist of {} makes too large a wave", kind.name.view());
    // The size is cut to largestWave, and the wave breaks off if the race stops meanwhile.
    for (int car = 0; car < std::min(size, largestWave) && !stopped; ++car)
        createAiAutoWithIdx(lunaticEnemyIndex, 0);
}

void CarsRun::payLunaticBonus()
{
    if (!lunaticBonusPending ||
        anyEnemy([](const Node& car) { return CarCommonData::of(car)->isSummoned(); }))
        return;
    // Cleared before paying, so each phase pays once.
    lunaticBonusPending = false;
    result.bonus += CommonFuncs::getSettingNumber("Lunatic_Bonus");
    commonData().addAchieve(configuration::achievements::lunaticSurvived);
}
