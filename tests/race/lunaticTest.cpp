/*
 * Plays out the phase in which a summoner sends waves of cars, from the conditions that hold it
 * back to the bonus at its end. The fixture sets up a hard stage with one summoned kind, building
 * the race twice: start() creates it, then the changed CommonData takes effect through restart().
 * Tests either write lunaRate to make the phase due at once, or drive and watch the rate grow.
 */
#include "openRoad.h"

#include "online/configuration.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

class Lunatic : public OpenRoad {
protected:
    // Above the Max_Rate of 1000 that startHard() sets, so the race cuts it down to that limit.
    static constexpr int certain = 5000;
    static constexpr int leastRate = 0;

    /// A hard stage whose summoner has one kind, which comes in waves of up to three every 50 m.
    void startHard(std::map<std::string, double> numbers = {})
    {
        // insert() leaves keys alone that are already there, so a test's own numbers win over
        // these defaults: a Lunatic_Dist of 150 passed in is not replaced by 0.
        numbers.insert({{"Max_Rate", 1000},
                        {"Dist_Rate", distRate},
                        {"Lunatic_Dist", 0},
                        {"Lunatic_Plus", 0},
                        {"Lunatic_Min_Rate", leastRate},
                        {"Lunatic_Time", 1},
                        {"Lunatic_Bonus", 200},
                        {"Zendo_Move_Time", 0.1},
                        {"Zendo_Ani_Time", 0.05}});
        start(numbers);
        commonData().stage.hardMode = true;
        commonData().stage.noLunaMode = 0;
        commonData().summonedEnemies.resize(1);
        CommonData::aiCarData& summoned = commonData().summonedEnemies[0];
        summoned.produceRate = 50;
        summoned.produceMinDist = 1;
        summoned.produceMaxDist = 3;
        summoned.produceRow = 0b11111;
        summoned.speed = 0;
        restart();
        // Set after restart(), because it belongs to the new race. 100 lies beyond the default
        // Lunatic_Dist of 0, but short of the 150 that one test asks for.
        race->result.distance = 100;
    }
};

TEST_F(Lunatic, ClearsTheRoadSendsItsWavesAndPaysWhenTheyHaveGone)
{
    startHard();
    dataOf(put("Tuffet", {700, 300})).hitByPlayer = true;
    car().setPosition({CarsRun::laneX(3), middle.y});
    race->lunaRate = certain;
    host->step();
    ASSERT_TRUE(race->lunaticEntrance);
    EXPECT_THAT(enemies(), IsEmpty());
    EXPECT_EQ(explosions(), 1);
    EXPECT_EQ(race->lunaRate, 0);
    EXPECT_TRUE(hasMet("Zendo_No"));

    // A copy, so that the comparison after 0.3 s shows whether any part of the result moved on
    // during the entrance.
    const _LevelCompleteData frozen = race->result;
    host->run(0.3F);
    EXPECT_TRUE(race->summonerSprite->isVisible());
    EXPECT_EQ(race->result, frozen);
    // The Tuffet counted as hit by the player, yet clearing it away adds no wreck.
    EXPECT_EQ(frozen.destroyedCars, 0);

    ASSERT_TRUE(host->runUntil([this] { return !race->lunaticEntrance; }));
    ASSERT_THAT(enemies(), SizeIs(3));
    EXPECT_EQ(dataOf(*race->laneCars[3].at(0)).id, 1);
    EXPECT_EQ(dataOf(*enemies()[0]).recordIndex, CommonData::firstSummonedIndex);

    // The queued car has to wait for the phase to end. The open sheet takes longer than the
    // Lunatic_Time of 1 s, but paused time does not count: 0.5 s after closing the phase still
    // runs, and at 1.1 s it is over and the fourth car arrives.
    queue("Tuffet");
    openPauseSheet();
    closePauseSheet();
    host->run(0.5F);
    EXPECT_TRUE(race->lunaticActive);
    EXPECT_THAT(enemies(), SizeIs(3));
    host->run(0.6F);
    EXPECT_FALSE(race->lunaticActive);
    EXPECT_THAT(enemies(), SizeIs(4));
    EXPECT_EQ(race->result.bonus, 0);

    // Only the summoned cars go below the screen. The Tuffet stays, so the bonus depends on the
    // summoned ones alone.
    for (Node* enemy : enemies()) {
        if (dataOf(*enemy).isSummoned())
            enemy->setPosition({700, -999});
    }
    host->run(0.1F);
    EXPECT_EQ(race->result.bonus, 200);
    EXPECT_TRUE(hasAchieved(configuration::achievements::lunaticSurvived));
}

TEST_F(Lunatic, WaitsForItsDistanceForABlackoutAndForUniqueCars)
{
    // Not 0, so that the 0 stored at the end is told from it.
    constexpr int leastHere = 7;
    startHard({{"Lunatic_Dist", 150}, {"Lunatic_Min_Rate", leastHere}});
    const auto startsSoon = [this] { return host->runUntil([this] { return race->lunaticActive; }, 0.2F); };
    race->lunaRate = certain;
    // One obstacle stands at a time: here the distance, 100 of 150, then the blackout, then the
    // unique car. Each refusal therefore has a single cause.
    EXPECT_FALSE(startsSoon());

    race->result.distance = 151;
    race->blackoutActive = true;
    EXPECT_FALSE(startsSoon());

    kind("Tuffet").unique = 2;
    Node& unique = put("Tuffet", {700, 300});
    race->blackoutActive = false;
    EXPECT_FALSE(startsSoon());
    // The 5000 was cut to Max_Rate, and the refused starts have not used it up.
    EXPECT_EQ(race->lunaRate, 1000);

    race->removeAICar(unique);
    EXPECT_TRUE(startsSoon());

    // Ended inside the phase, the race leaves the next one nothing to start from.
    host->show();
    restart();
    EXPECT_EQ(race->lunaRate, 0);
}

TEST_F(Lunatic, GrowsLikelierOnHardStagesOnlyAndFromRaceToRace)
{
    startHard(
        {{"Lunatic_Dist", 1e6}, {"Lunatic_Plus", 10}, {"Lunatic_Plus_Dist", 20}, {"Lunatic_Max_Rate", 35}});
    driveTo(145);
    // From 100 m to 145 m the race passes two steps of 20 m, each worth 10. The huge Lunatic_Dist
    // keeps the phase itself from starting and resetting the rate.
    EXPECT_EQ(race->lunaRate, leastRate + 20);

    // The result screen stands between two races.
    host->show();
    commonData().stage.hardMode = false;
    restart();
    driveTo(50);
    EXPECT_EQ(race->lunaRate, leastRate + 20);

    // A stage without the phase still makes it likelier for the next.
    commonData().stage.hardMode = true;
    commonData().stage.noLunaMode = 1;
    driveTo(150);
    // Growth stops once the rate has reached 35, without being cut back to it: 20 becomes 30,
    // which is still below, then 40, and the remaining steps add nothing.
    EXPECT_EQ(race->lunaRate, leastRate + 40);
}

TEST_F(Lunatic, NeverComesWithNothingToSummon)
{
    startHard();
    // Emptied after startHard() has filled it. Rate and distance would both allow the phase, so
    // only the empty list can hold it back.
    commonData().summonedEnemies.clear();
    restart();
    race->lunaRate = certain;
    driveTo(10);
    EXPECT_FALSE(race->lunaticActive);
    EXPECT_TRUE(host->log.contains("Zendo_Shoukan_CNT leaves"));
}
