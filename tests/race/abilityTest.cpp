/*
 * Drives single abilities of the player's car through a race and checks the damage, kills or bonus
 * that come of them. Abilities builds on the OpenRoad fixture: startWith begins a race with one
 * ability, then a test hits cars, taps, moves enemies or lets time run. Damage and bonus add up
 * within a race, so an expected total depends on the steps before it.
 */
#include "openRoad.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::SizeIs;

class Abilities : public OpenRoad {
protected:
    void startWith(Ability ability, const std::map<std::string, double>& numbers = {}, float cooldown = 0)
    {
        start(numbers);
        // The car record is written between start and restart: start sets up the shared data, and
        // the restart begins a race that runs with the new ability.
        commonData().car.ability = ability;
        commonData().car.abilityCooldown = cooldown;
        restart();
    }
};

TEST_F(Abilities, TheShieldTakesTheEdgeOffEveryHitThatItCan)
{
    startWith(Ability::Shield, {{"Shade_Blocked_Damage", 2}});
    // Totals are cumulative. The shield takes 2 off: 1.5 gives 0 rather than -0.5, 3 gives 1, 3
    // past the shield brings 4, and -1 heals to 3 unaltered.
    const std::vector<std::tuple<float, bool, float>> hits{
        {1.5F, false, 0}, {3, false, 1}, {3, true, 4}, {-1, false, 3}};
    for (const auto& [damage, ignoresShield, total] : hits) {
        race->setDamage(&car(), damage, ignoresShield);
        EXPECT_EQ(damageTo(car()), total);
    }
    Node& enemy = put("Boulder", {700, 300});
    race->setDamage(&enemy, 1, false);
    EXPECT_EQ(damageTo(enemy), 1);
}

TEST_F(Abilities, ThePurgeTakesTheFairiesOnScreenASecondAfterItIsFired)
{
    startWith(Ability::FairyPurge, {}, 3);
    kind("Tuffet").namelessFairy = 1;
    put("Tuffet", {700, 1242}, 0);
    put("Tuffet", {1500, 1400}, 4);
    put("Boulder", {700, 300});

    host->tap(middle);
    host->run(1.5F);
    EXPECT_EQ(race->fairiesKilled, 0);
    // A pause halfway must neither finish the cooldown nor start it over: 1.5 s before and 1.6 s
    // after it make 3.1, just past the 3.
    openPauseSheet();
    closePauseSheet();
    EXPECT_FALSE(race->skillReady);

    const std::size_t parts = car().children().size();
    host->run(1.6F);
    ASSERT_TRUE(race->skillReady);
    EXPECT_THAT(car().children(), SizeIs(parts + 1));

    host->tap(middle);
    EXPECT_THAT(car().children(), SizeIs(parts));
    openPauseSheet();
    closePauseSheet();
    EXPECT_EQ(race->fairiesKilled, 0);
    host->run(1.1F);
    EXPECT_EQ(race->fairiesKilled, 1);
    // The fairy at y 1242 is taken. The one at 1400 and the Boulder, which is no fairy, stay.
    EXPECT_THAT(enemies(), SizeIs(2));
    EXPECT_EQ(race->result.destroyedCars, 0);
    EXPECT_FALSE(race->skillReady);

    // Without a cooldown it is never ready.
    commonData().car.abilityCooldown = 0;
    restart();
    host->run(2);
    EXPECT_FALSE(race->skillReady);
}

TEST_F(Abilities, OvertakingPaysForMovingCarsLeftBehindUntouched)
{
    startWith(Ability::Overtake, {{"Overtake_Bonus", 8}});
    const auto leave = [this](Vec2 place, float speed, bool touched) {
        CarsRun::CarCommonData& data = dataOf(put("Tuffet", place));
        data.speedY = speed;
        data.hitByPlayer = touched;
        host->step();
    };
    // These break one condition at a time: touched by the player, standing still, and far above
    // the road instead of below it.
    leave({700, -999}, 100, true);
    leave({700, -999}, 0, false);
    leave({700, 2999}, 100, false);
    EXPECT_EQ(race->result.bonus, 0);
    leave({700, -999}, 100, false);
    EXPECT_EQ(race->result.bonus, 8);

    leave({700, 50}, 100, false);
    leave({1500, middle.y - 10}, 100, false);
    // Of the two cars still on the road one pays 8, and the second gameOver adds nothing: 8 + 8 =
    // 16.
    race->gameOver(false);
    race->gameOver(false);
    EXPECT_EQ(race->result.bonus, 16);
}

TEST_F(Abilities, TheDrainTakesAPointASecondByDayAndNoneInAPause)
{
    startWith(Ability::Drain);
    host->run(2.5F);
    EXPECT_EQ(damageTo(car()), 2);
    openPauseSheet();
    closePauseSheet();
    EXPECT_EQ(damageTo(car()), 2);

    commonData().stage.isNight = 1;
    restart();
    host->run(1.5F);
    EXPECT_EQ(damageTo(car()), 0);
}

TEST_F(Abilities, AWreckHealsUnlessItCostsAPenalty)
{
    // The huge Explode_Impulse keeps the crash itself from doing damage, so 10 - 1 = 9 comes from
    // the wreck. The second blow must not heal again, and the round with a penalty of 50 leaves
    // the 9 as it was.
    startWith(Ability::Heal, {{"Explode_Impulse", 1e9}});
    race->setDamage(&car(), 10, true);
    for (const float penalty : {0.0F, 50.0F}) {
        kind("Boulder").penalty = penalty;
        Node& enemy = crashInto("Boulder", 300);
        race->setDamage(&enemy, 1e6F, false);
        race->setDamage(&enemy, 1e6F, false);
        EXPECT_EQ(damageTo(car()), 9);
        host->step();
    }
}

TEST_F(Abilities, TheRamHurtsWeakerCarsWithAGentlerHit)
{
    // The hit is about 17,000: above a third of this, and below all of it.
    startWith(Ability::Ram, {{"Explode_Impulse", 30'000}});
    car().body()->setMass(100);
    kind("Boulder").weight = 100;
    kind("Boulder").hp = 1000;
    for (const int lead : {0, 1}) {
        // At equal toughness the full 30,000 holds and the hit does nothing. One point less lowers
        // the limit to a third, 10,000, which 17,000 passes.
        kind("Boulder").toughness = dataOf(car()).toughness - lead;
        Node& enemy = crashInto("Boulder", 160);
        EXPECT_EQ(damageTo(enemy) > 0, lead > 0);
        race->removeAICar(enemy);
    }
}
