/*
 * Puts special enemies or bullets near a standing player's car and checks their effect frame by
 * frame: capture, shove, pull, cut, contact damage and crossing. The three suite names are aliases
 * of one fixture, so they only group the tests. Settings go in through start, and changes to a
 * kind come before put. The enemy is then moved, often to places just inside and just outside the
 * limit under test.
 */
#include "stillRoad.h"

#include "online/configuration.h"
#include "scene/particleSystem.h"
#include "screens/congratulations.h"

using namespace engine;
namespace achievements = configuration::achievements;

namespace {

using Specials = StillRoad;
using Crossings = StillRoad;
using Bullets = StillRoad;

TEST_F(Specials, OneTrapSwallowsTheCarAndEndsTheRace)
{
    start({{"Trap_Radius", 90}, {"Trap_Time", 1}, {"Game_Over_Time", 1}});
    Sprite& first = put("Gullet", middle + Vec2{91, 0});
    Sprite& second = put("Gullet", middle + Vec2{-91, 0});
    host->step();
    EXPECT_FALSE(race->stopped);

    // Trap_Radius is 90: at 91 nothing happened, at 90 the trap takes the car. The second trap is
    // nearer, yet the first one put on the road wins and the other stays idle.
    first.setPosition(middle + Vec2{90, 0});
    second.setPosition(middle);
    host->step();
    EXPECT_TRUE(race->stopped);
    EXPECT_FALSE(car().body());
    EXPECT_TRUE(showing(first, "gullet_2.png"));
    EXPECT_TRUE(showing(second, "gullet_1.png"));
    EXPECT_TRUE(hasAchieved(achievements::trapped));

    host->run(0.95F);
    EXPECT_TRUE(isAt(car().position(), first.position(), 10));
    EXPECT_LT(car().scaleX(), 0.1F);
    host->run(0.9F);
    EXPECT_FALSE(race->myCar);
    EXPECT_FLOAT_EQ(showing(*race, "gullet_3.png")->scaleX(), 1);
    host->await<CongratulationsLayer>();
}

TEST_F(Specials, AnUndoneTrapLeavesNothingBehind)
{
    start({{"Trap_Time", 0.5}});
    EXPECT_FALSE(race->parts.undoTrap());
    put("Gullet", middle);
    host->step();
    ASSERT_TRUE(showing(*race, "gullet_3.png"));

    EXPECT_TRUE(race->parts.undoTrap());
    // Twice the trap's time, so an animation left running would have finished and removed the car.
    host->run(1);
    EXPECT_FALSE(showing(*race, "gullet_3.png"));
    EXPECT_TRUE(race->myCar);
}

TEST_F(Specials, ADollShovesTheWayItFacesOnceAFrame)
{
    start({{"Ningyo_Push_Impulse", 5000}});
    // Since start sets the speeds to zero, which has no direction, the doll needs a speed of -1 to
    // face down the screen.
    CommonData::aiCarData& record = kind("Tinka");
    record.width = 40;
    record.speed = -1; // It faces the way it drives.
    record.shape = EnemyShape::Flat;
    Sprite& doll = put("Tinka", middle + Vec2{0, 400});
    host->step();
    EXPECT_EQ(damageTo(car()), 0);

    // Both of its front corners are inside the car.
    doll.setPosition(middle);
    host->step();
    // Two corners inside still count once: 1 damage and one impulse of 5000, not 10000.
    EXPECT_EQ(damageTo(car()), 1);
    EXPECT_TRUE(isAt(car().body()->velocity(), {0, -5000 / commonData().car.weight}, 0.1F));
    host->step();
    EXPECT_TRUE(showing(car(), "quillet_pb1.png"));
}

TEST_F(Specials, ASpinnerAddsToTheMagnetsPullButNoMoreThanFromItsOwnWidthAndNothingFromOnTop)
{
    start({{"Magnet_Dist_Mult", 0.01}, {"Gorra_Force_Arg", 3600}});
    kind("Gorra").width = 200;
    kind("Gorra").shape = EnemyShape::Flat;
    // The magnets pull too, so that a spinner right on the car can be seen to leave their pull whole.
    commonData().car.magnetForce = 100 * commonData().car.weight;
    // Turns velocity back into force: weight times velocity over one frame time. Two steps run,
    // but the velocity holds one frame's pull. The car is reset first so that the cases do not add
    // up.
    const auto forceOnCar = [this] {
        car().body()->setForce({});
        car().body()->setVelocity({});
        car().setPosition(middle);
        host->step();
        host->step();
        return car().body()->velocity() * (commonData().car.weight / support::HeadlessHost::frameTime);
    };
    const Vec2 magnets = forceOnCar();
    ASSERT_GT(magnets.length(), 100);

    Sprite& spinner = put("Gorra", {700, 1100});
    // The pull is 3600 divided by the square of 0.01 * distance: 300 away gives 3600 / 9 = 400,
    // and 400 away gives 3600 / 16 = 225. Below the width of 200 the distance counts as 200, so 50
    // away gives 3600 / 4 = 900. At zero there is no direction, hence no pull.
    const struct {
        Vec2 offset;
        Vec2 force;
    } cases[] = {{{300, 0}, {400, 0}}, {{0, -400}, {0, -225}}, {{-50, 0}, {-900, 0}}, {{}, {}}};
    for (const auto& [offset, force] : cases) {
        spinner.setPosition(middle + offset);
        EXPECT_TRUE(isAt(forceOnCar(), magnets + force, 2));
    }
}

TEST_F(Specials, TheSwordCutsEachCarAheadOnceAndThenRests)
{
    start({{"Ardley_Cut_Dist", 200}, {"Ardley_Cut_Life", 7}, {"Ardley_Cut_Stop", 1}});
    Sprite& ardley = put("Ardley", {700, 100});
    host->run(0.2F);
    EXPECT_FALSE(support::findInScene<ParticleSystem>());

    // Puts the front edge 200 of the sprite's own scaled units below the car's centre, which is
    // the limit set by Ardley_Cut_Dist.
    ardley.setPosition(middle - Vec2{0, ardley.scaledSize().height / 2 + 200 * ardley.scaleY()});
    host->run(0.05F);
    EXPECT_EQ(damageTo(car()), 7);
    EXPECT_EQ(damageTo(ardley), 0);
    EXPECT_TRUE(showing(ardley, "ardley_cross_1.png"));
    EXPECT_TRUE(support::findInScene<ParticleSystem>());

    // At 0.95 seconds the rest of one second is not over, so the damage stays at 7.
    host->run(0.9F);
    EXPECT_EQ(damageTo(car()), 7);
    EXPECT_FALSE(support::findInScene<ParticleSystem>());
    EXPECT_FALSE(hasAchieved(achievements::cutDown));

    // Exactly one cut's worth, so the next cut is fatal.
    dataOf(car()).hp = 7;
    host->run(0.2F);
    EXPECT_TRUE(race->stopped);
    EXPECT_TRUE(hasAchieved(achievements::cutDown));
    host->run(1);
    EXPECT_TRUE(showing(ardley, "ardley_1.png") || showing(ardley, "ardley_2.png"));
}

TEST_F(Specials, ClosenessHurtsEveryFrameAndThroughTheShield)
{
    start({{"Shade_Blocked_Damage", 5}});
    commonData().car.ability = Ability::Shield;
    // Contact begins at half the ghost's width plus the car's judge radius; one unit to either
    // side tests it.
    const float reach = kind("Shimmer").width / 2 + commonData().car.judgeRadius;
    Sprite& ghost = put("Shimmer", middle + Vec2{reach + 1, 0});
    host->step();
    EXPECT_EQ(damageTo(car()), 0);

    ghost.setPosition(middle + Vec2{reach - 1, 0});
    host->step();
    host->step();
    EXPECT_EQ(damageTo(car()), 2);
    EXPECT_FALSE(hasAchieved(achievements::tooClose));

    dataOf(car()).hp = 1;
    host->step();
    EXPECT_TRUE(hasAchieved(achievements::tooClose));
}

TEST_F(Crossings, StartAtTheirDistanceAndEndInAFadingPicture)
{
    start({{"Fake_Car_Time", 0.5}});
    car().setPosition({1104, 200});
    // The car is at y 200 and the crossing distance is fixed at 600, so the limit lies at 800.
    // Dabble crosses once it is nearer than that, Skitter once it is farther.
    const struct {
        const char* name;
        const char* frames;
        int lane;
        float waitsAt;
        float crossesAt;
    } cases[] = {{"Dabble", "dabble", 0, 801, 799}, {"Skitter", "skitter", 4, 799, 801}};
    for (const auto& [name, frames, lane, waitsAt, crossesAt] : cases) {
        SCOPED_TRACE(name);
        CommonData::aiCarData& record = kind(name);
        record.crossDistMin = record.crossDistMax = 600;
        record.crossRoad = 900;
        record.crossToughness = 17;
        const float x = CarsRun::laneX(lane);
        // The Ref keeps the walker alive after the race drops it, since its parent is still asked
        // for below.
        const Ref<Sprite> walker = &put(name, {x, waitsAt}, lane);
        host->run(0.1F);
        EXPECT_TRUE(isAt(walker->position(), {x, waitsAt}));

        walker->setPosition({x, crossesAt});
        host->run(0.05F);
        const float heading = lane == 0 ? 1 : -1;
        EXPECT_TRUE(isAt(walker->body()->velocity(), {900 * heading, 0}));
        EXPECT_EQ(dataOf(*walker).toughness, 17);
        EXPECT_TRUE(showing(*walker, fmt::format("{}_cross_1.png", frames)));

        ASSERT_TRUE(host->runUntil([&] { return !walker->parent(); }, 2));
        EXPECT_EQ(race->allCars.size(), 1U);
        const std::string still = fmt::format("{}_1.png", frames);
        const Sprite* ghost = showing(*race->root, still);
        ASSERT_TRUE(ghost);
        // The picture is left 50 short of the far lane. At 900 a second one frame covers 15 units,
        // hence the tolerance of 16.
        EXPECT_NEAR(ghost->position().x, CarsRun::laneX(4 - lane) - 50 * heading, 16);
        host->run(0.6F);
        EXPECT_FALSE(showing(*race->root, still));
    }
}

TEST_F(Bullets, TakeAShareOfTheCarsHitPointsButNoLessThanTheMinimum)
{
    start({{"Wispel_Bullet_Damage_Rate", 0.05}, {"Wispel_Bullet_Damage_Min", 1}}, "Pelko");
    const auto shoot = [this](float beyondReach) {
        Node* bullet = Node::create();
        bullet->setContentSize({10, 10});
        bullet->setScale(4);
        bullet->setPosition(middle + Vec2{commonData().car.judgeRadius + 20 + beyondReach, 0});
        race->root->addChild(bullet);
        race->bullets.emplace_back(bullet);
    };
    commonData().car.hp = 40;
    // Reach is the judge radius plus 20, half of 10 * 4. The shots at 0 and -30 hit, and the one
    // at 1 stays on the road. Each hit takes 5 percent of 40, which is 2, so 4 together.
    for (const float beyondReach : {0.0F, 1.0F, -30.0F})
        shoot(beyondReach);
    host->step();
    EXPECT_FLOAT_EQ(damageTo(car()), 4);
    EXPECT_EQ(race->bullets.size(), 1U);
    EXPECT_TRUE(showing(car(), "pelko_laugh.png"));

    // 5 percent of 10 is 0.5, raised to the minimum of 1, so the total goes from 4 to 5.
    commonData().car.hp = 10;
    shoot(0);
    host->step();
    EXPECT_FLOAT_EQ(damageTo(car()), 5);
    EXPECT_FALSE(hasAchieved(achievements::pelkoShot));

    dataOf(car()).hp = 1;
    shoot(0);
    host->step();
    EXPECT_TRUE(hasAchieved(achievements::pelkoShot));
}

} // namespace
