/*
 * Lets the player's car, enemies, walls, bananas and items meet in a running race and checks
 * damage, pushes, counts and achievements. Settings and kind records come first, then bodies are
 * set in motion and the host runs until the contact shows. Explode_Impulse decides what a crash
 * does: with a few thousand a hit hurts, while at 1e9 bodies touch and push without harm, so that
 * setDamage alone decides who is wrecked.
 */
#include "openRoad.h"

#include "online/configuration.h"
#include "render/textureCache.h"

#include <cfenv>
#include <gmock/gmock.h>

using namespace engine;
using testing::IsEmpty;

using Collisions = OpenRoad;

TEST_F(Collisions, ShareTheDamageByToughness)
{
    start({{"Explode_Impulse", 5000}});
    dataOf(car()).maxHp = 1000;
    kind("Boulder").hp = 1000;

    // The player's toughness, the enemy's, and how many times the player's damage the enemy takes.
    const std::vector<std::tuple<int, int, float>> cases{{3, 1, 9}, {4, 4, 1}, {1, 2, 0.25F}};
    // The ratios fit a factor of 1 plus the difference in toughness, which divides the damage of
    // the tougher side and multiplies that of the weaker. 3 against 1 gives 1/3 and 3, hence 9; 1
    // against 2 gives 2 and 1/2, hence 0.25.
    for (const auto& [mine, theirs, ratio] : cases) {
        dataOf(car()).hp = 1000;
        dataOf(car()).toughness = mine;
        kind("Boulder").toughness = theirs;
        Node& enemy = crashInto("Boulder", 600);
        ASSERT_GT(damageTo(car()), 0);
        EXPECT_NEAR(damageTo(enemy) / damageTo(car()), ratio, 0.01);
        race->removeAICar(enemy);
    }
}

TEST_F(Collisions, WithASummonedCarCountOnlyItsToughness)
{
    start({{"Explode_Impulse", 5000}});
    dataOf(car()).toughness = 9;
    kind("Boulder").toughness = 2;
    kind("Boulder").hp = 1000;
    Node& enemy = put("Boulder", middle + Vec2{0, 300});
    // With this index the enemy's 2 has no part in the result: the player takes 9 times what the
    // enemy takes, where an ordinary pair of 9 and 2 would leave the player the smaller share.
    dataOf(enemy).recordIndex = CommonData::firstSummonedIndex;
    enemy.body()->setVelocity({0, -300});
    ASSERT_TRUE(host->runUntil([&] { return damageTo(enemy) > 0; }));
    EXPECT_NEAR(damageTo(car()) / damageTo(enemy), 9, 0.01);
}

TEST_F(Collisions, LeaveAnEnemyToRecoverItsSpeedAfterTheLastOne)
{
    start({{"Explode_Impulse", 1e9}, {"Hit_End_Time", 0.3}});
    Node& enemy = crashInto("Boulder", 300);
    // 0.25 s lies within the Hit_End_Time of 0.3, so the push still shows. 0.35 s is past it, and
    // the enemy is back at its own speed, here 0.
    host->run(0.25F);
    EXPECT_FALSE(isAt(enemy.body()->velocity(), {}));
    host->run(0.1F);
    EXPECT_TRUE(isAt(enemy.body()->velocity(), {}));
    EXPECT_EQ(damageTo(car()), 0);
}

TEST_F(Collisions, WithAMagnetWallHurtAndSpark)
{
    start({{"Explode_Impulse", 5000}, {"Effective_Impulse", 4000}, {"Wall_Shield_Time", 0.3}});
    // Searches anew at each call, because sparks leave the race when their time is up.
    const auto sparks = [this, picture = textures().load("imgs/shield.png")] {
        return support::findNodes(*race, [&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite && picture == sprite->texture();
        });
    };
    car().body()->setVelocity({-400, 0});
    ASSERT_TRUE(host->runUntil([this] { return damageTo(car()) > 0; }));
    ASSERT_EQ(sparks().size(), 2U);
    EXPECT_EQ(sparks()[0]->position().x, race->childNamed("charge_bar_1")->position().x);
    host->run(0.5F);
    EXPECT_THAT(sparks(), IsEmpty());
}

TEST_F(Collisions, WithAWallCountItsToughnessFromTheSettings)
{
    start({{"Explode_Impulse", 5000}, {"Default_Tough", 5}});
    const auto hitWall = [this](int toughness) {
        // The restart comes first so that damage begins at 0 and the toughness lands on the car
        // that is about to drive.
        restart();
        dataOf(car()).toughness = toughness;
        car().body()->setVelocity({-400, 0});
        EXPECT_TRUE(host->runUntil([this] { return damageTo(car()) > 0; }));
        return damageTo(car());
    };
    const float even = hitWall(5);
    // The same factor as between cars: a wall of 5 against 3 gives 1 + 2 = 3, and against 7 it
    // gives 1/3. A plain quotient would give 5/3.
    EXPECT_NEAR(hitWall(3) / even, 3, 0.01);
    EXPECT_NEAR(hitWall(7) / even, 1.0 / 3, 0.01);
}

TEST_F(Collisions, BetweenTrucksWreckTheLighterOrBoth)
{
    start();
    for (const int level : {3, 2}) {
        kind("Tuffet").truckLevel = level;
        kind("Boulder").truckLevel = 2;
        put("Boulder", {750, 300}, 0);
        // Held by a Ref because a wrecked truck leaves the road, yet its hp is read afterwards.
        const Ref<Node> rammer = &put("Tuffet", {750, 600}, 4);
        rammer->body()->setVelocity({0, -300});
        ASSERT_TRUE(host->runUntil([this] { return enemies().size() < 2; }));
        EXPECT_EQ(enemies().size(), level == 3 ? 1U : 0U);
        EXPECT_EQ(dataOf(*rammer).hp > 0, level == 3);
        race->removeAICar(*rammer);
    }
    EXPECT_EQ(race->result.destroyedCars, 0);
}

TEST_F(Collisions, CountAWreckAndItsPenaltyOnceAndOnlyIfThePlayerTouchedIt)
{
    start({{"Explode_Impulse", 1e9}});
    kind("Boulder").penalty = 40;
    // This wreck has not met the player and must add nothing. The second one gets a further blow
    // after its end, which must not count again.
    race->setDamage(&put("Boulder", {700, 300}), 1e6F, false);
    host->step();
    Node& touched = crashInto("Boulder", 300);
    race->setDamage(&touched, 1e6F, false);
    race->setDamage(&touched, 1, false);
    host->step();
    EXPECT_EQ(race->result.destroyedCars, 1);
    EXPECT_EQ(race->result.penalty, 40);
    EXPECT_THAT(enemies(), IsEmpty());
    EXPECT_GT(explosions(), 0);
}

TEST_F(Collisions, ThatWreckThePlayerEarnTheAchievementOfTheCulprit)
{
    namespace achievements = configuration::achievements;
    start({{"Explode_Impulse", 100}});
    CommonData::aiCarData& culprit = kind("Boulder");
    culprit.hp = 1e6F;
    culprit.namelessFairy = 1;

    // Within group 7 toughness decides: at 16 the group's achievement is due, at 15 the fairy's.
    // The check before each crash shows that no earlier case has given it.
    const std::vector<std::tuple<int, int, const char*>> cases{{4, 5, achievements::wreckedByGroup4},
                                                               {1, 5, achievements::wreckedByGroup1},
                                                               {7, 16, achievements::wreckedByGroup7},
                                                               {7, 15, achievements::wreckedByFairy}};
    for (const auto& [group, toughness, achievement] : cases) {
        restart();
        culprit.unique = group;
        culprit.toughness = toughness;
        EXPECT_FALSE(hasAchieved(achievement)) << achievement;
        crashInto("Boulder", 900);
        EXPECT_TRUE(race->stopped);
        EXPECT_TRUE(hasAchieved(achievement)) << achievement;
    }
}

TEST_F(Collisions, WithABananaTugTheCarTowardsItOrNotAtAllFromRightUnderIt)
{
    start({{"Max_Rate", 1000}, {"Banana_Rate", 2000}, {"Banana_Impulse", 200}, {"Banana_Speed", 0}});
    const struct {
        Vec2 offset;
        Vec2 velocity;
    } cases[] = {{{40, 0}, {200, 0}}, {{}, {}}};
    for (const auto& [offset, velocity] : cases) {
        car().body()->setVelocity({});
        // The Ref keeps the banana readable after the step has taken it off the road.
        const Ref<Node> banana = race->bananas.back();
        banana->body()->setVelocity({});
        banana->setPosition(car().position() + offset);
        // The physics would drop a pull that is not a number: only these flags show one worked out.
        std::feclearexcept(FE_ALL_EXCEPT);
        host->step();
        // In the second case both are at one place, so the direction has length 0, and dividing by
        // that would raise these flags.
        EXPECT_FALSE(std::fetestexcept(FE_INVALID | FE_DIVBYZERO));
        EXPECT_EQ(banana->parent(), nullptr);
        EXPECT_TRUE(isAt(car().body()->velocity(), velocity, 1));
    }
    EXPECT_EQ(damageTo(car()), 0);
}

TEST_F(Collisions, WithAnItemHealTwiceOverAndEveryThirdPaysExtra)
{
    start({{"Max_Rate", 1000}, {"Item_Speed", 0}});
    commonData().stage.itemLevels = {{2000, -1}};
    CommonData::myCarData& record = commonData().car;
    record.itemRecovery = 5;
    record.itemExtraCount = 3;
    record.itemExtraBonus = 25;
    record.itemExtraRecovery = 2;
    race->setDamage(&car(), 40 - damageTo(car()), true);
    host->run(0.1F);

    // An item heals twice 5: 40 to 30, then to 20. The third adds the extra 2 and leaves 8, and
    // the fourth stops at 0 instead of -2. With one third item among four, the 25 is paid once.
    for (const float damageLeft : {30.0F, 20.0F, 8.0F, 0.0F}) {
        race->items.at(0)->setPosition(middle);
        host->step();
        EXPECT_FLOAT_EQ(damageTo(car()), damageLeft);
    }
    EXPECT_EQ(race->result.items, 4);
    EXPECT_EQ(race->result.bonus, 25);
}
