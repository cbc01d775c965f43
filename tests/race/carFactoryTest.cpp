/*
 * Builds player and enemy cars and checks their pictures, child pieces, collision bodies and
 * animations. Cars swaps one built car at a time into the running scene, with looks and numbers
 * from the car record in commonData. The EnemyShapes tests change the record of a kind before they
 * put an enemy of it on the road, so that the enemy is made from the new values. Points given to
 * hasBodyAt are offsets from the car's centre, and pairs just inside and outside an outline fix
 * its size.
 */
#include "stillRoad.h"

#include "foundation/records.h"
#include "race/carFactory.h"
#include "render/spriteFrameCache.h"
#include "scene/particleSystem.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

class Cars : public StillRoad {
protected:
    /// Builds a race car on a stretch of road of its own, in place of the one built before.
    Sprite& build(std::string_view driver, int level)
    {
        // The record is read at level 1 and then just its level is replaced, so hp and toughness
        // stay those of level 1 while the pieces follow the level.
        commonData().car = readCarRecord(driver, 1);
        commonData().car.level = level;
        spriteFrames().addSheet(commonData().car.spriteName);
        if (built_)
            built_->removeFromParent();
        race->parts.paused = true;
        built_ = CarFactory::makeCar(race->parts);
        built_->setPosition({1104, 2000});
        stage().runningScene()->addChild(built_);
        return *built_;
    }

private:
    // Borrowed: the scene holds the car, so a reference returned by build should not be used after
    // the next build.
    Sprite* built_ = nullptr;
};

TEST_F(Cars, AreWholeAtEveryLevel)
{
    start();
    // Cleared after start, so that the check at the end sees what building the cars has logged.
    host->log.clear();
    const std::map<std::string, std::array<std::size_t, highestCarLevel>> pieces{
        {"Bolvane", {6, 6, 7, 7, 8}}, {"Varno", {6, 6, 6, 6, 6}},  {"Quillet", {3, 3, 3, 3, 3}},
        {"Pelko", {5, 5, 5, 5, 5}},   {"Taveri", {1, 2, 3, 4, 5}}, {"Vostrel", {5, 5, 5, 3, 3}},
        {"Kestra", {2, 2, 2, 2, 2}}};
    for (const auto& [driver, counts] : pieces) {
        for (int level = 1; level <= highestCarLevel; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", driver, level));
            const Sprite& built = build(driver, level);
            // Levels count from 1, the array from 0. Kestra's part and wheel come on top of the 2
            // listed, at levels whose frames are in the sheet.
            std::size_t expected = counts[level - 1];
            for (const char* extra : {"part", "wheel"}) {
                if (driver == "Kestra" &&
                    spriteFrames().find(fmt::format("kestra_car_lv{}_{}.png", level, extra)))
                    ++expected;
            }
            EXPECT_EQ(built.children().size(), expected);
            EXPECT_EQ(dataOf(built).hp, commonData().car.hp);
            EXPECT_EQ(dataOf(built).toughness, commonData().car.toughness);
            EXPECT_TRUE(hasBodyAt(built, {}));
            EXPECT_FALSE(hasBodyAt(built, {0, built.scaledSize().height / 2 + 1}));
        }
    }
    EXPECT_THAT(host->log.problems(), testing::IsEmpty());
}

TEST_F(Cars, CollideWithTheirScaledOutlines)
{
    start();
    const Sprite& pelko = build("Pelko", 1);
    EXPECT_TRUE(hasBodyAt(pelko, {-105, 0}));
    EXPECT_FALSE(hasBodyAt(pelko, {-110, 0}));

    // The wing at the front is a second shape, with a notch behind it that one hull around both would fill.
    const Sprite& kestra = build("Kestra", 5);
    EXPECT_TRUE(hasBodyAt(kestra, {100, 145}));
    EXPECT_FALSE(hasBodyAt(kestra, {90, 110}));
    EXPECT_TRUE(hasBodyAt(kestra, {0, -150}));
    // An impulse of one weight giving a speed of 1 shows that the body's mass is the record's
    // weight.
    kestra.body()->applyImpulse({0, commonData().car.weight}, {});
    EXPECT_TRUE(isAt(kestra.body()->velocity(), {0, 1}));
}

TEST_F(Cars, FallBackToBolvaneAndToALevelThatExists)
{
    start({}, "Bolvane");
    Sprite* unknown = CarFactory::makeCar("bolvane", 99);
    // Level 99 is brought down to 5, and -3 below is raised to 1. A car made from a name and a
    // level has no body, unlike one made from parts.
    EXPECT_TRUE(showing(*unknown, "bolvane_light_lv5.png"));
    EXPECT_FALSE(unknown->body());
    EXPECT_TRUE(showing(*CarFactory::makeCar("", -3), "bolvane_part_lv1.png"));
}

TEST_F(Cars, ReactToAHitAndRecover)
{
    start();
    // rider is the picture prefix of the figure, seconds the length of its reaction, and mark a
    // picture seen while it lasts; null means there is none to check.
    const struct {
        const char* driver;
        std::string rider;
        float seconds;
        const char* mark = nullptr;
    } cases[] = {{"Bolvane", "bolvane", 2.4F, "bolvane_cap.png"},
                 {"Varno", "varno", 2, "varno_angry.png"},
                 {"Quillet", "quillet", 2.4F},
                 {"Pelko", "pelko", 2.4F, "pelko_laugh.png"},
                 {"Taveri", "taveri1", 2.4F},
                 {"Vostrel", "vost1", 1.8F},
                 {"Kestra", "qvo", 1.8F}};
    for (const auto& [driver, rider, seconds, mark] : cases) {
        SCOPED_TRACE(driver);
        Sprite& built = build(driver, 1);
        const Sprite* figure = showing(built, rider + "_p1.png");
        ASSERT_TRUE(figure);
        const auto isCalm = [&, prefix = rider] {
            return std::ranges::any_of(std::array{1, 2, 3}, [&](int number) {
                return figure->frame() == spriteFrames().find(fmt::format("{}_p{}.png", prefix, number));
            });
        };

        // The second hit starts the reaction afresh.
        dataOf(built).onHit();
        host->run(1);
        dataOf(built).onHit();
        // With 2.4 s, the second hit at 1 s moves the end from 2.4 to 3.4, so the figure is still
        // upset at 3.3 and calm at 3.5.
        host->run(seconds - 0.1F);
        EXPECT_FALSE(isCalm());
        EXPECT_TRUE(!mark || showing(built, mark));
        host->run(0.2F);
        EXPECT_TRUE(isCalm());
        EXPECT_FALSE(mark && showing(built, mark));

        dataOf(built).onHit();
        host->run(0.1F);
        // restartIdle cuts the reaction short: calm is back 0.2 s after the hit.
        dataOf(built).restartIdle();
        host->run(0.1F);
        EXPECT_TRUE(isCalm());
    }
}

using EnemyShapes = StillRoad;

TEST_F(EnemyShapes, GiveEachKindItsBodyAndItsExtras)
{
    start();
    // The points follow from the sizes set in the loop. With 40 x 60 to judge by, a circle of
    // radius 20 holds (0, 19) but not (15, 15), which is 21.2 out, and a box reaches (19, 29).
    // Gorra goes by its width of 200: (72, 72) is 101.8 out, past 100. No inside point means no
    // body, so even the centre must miss.
    const struct {
        const char* name;
        std::optional<Vec2> inside;
        Vec2 outside;
        std::size_t extras;
    } cases[] = {{"Boulder", {{0, 19}}, {15, 15}, 0}, {"Tuffet", {{19, 29}}, {21, 0}, 0},
                 {"Gullet", {}, {0, 0}, 0},           {"Gorra", {{0, 99}}, {72, 72}, 2},
                 {"Fumo", {{19, 0}}, {21, 0}, 1},     {"Pincer", {{-85, 55}}, {85, -85}, 1},
                 {"Lumen", {{19, 0}}, {21, 0}, 1},    {"Shimmer", {}, {0, 0}, 0},
                 {"Mossback", {{19, 0}}, {21, 0}, 0}, {"Cinder", {{19, 0}}, {21, 0}, 1}};
    host->log.clear();
    for (const auto& [name, inside, outside, extras] : cases) {
        SCOPED_TRACE(name);
        CommonData::aiCarData& record = kind(name);
        record.width = 200;
        record.judgeWidth = 40;
        record.judgeHeight = 60;
        Sprite& enemy = put(name, {800, 1000});
        EXPECT_TRUE(!inside || hasBodyAt(enemy, *inside));
        EXPECT_FALSE(hasBodyAt(enemy, outside));
        EXPECT_EQ(enemy.children().size(), extras);

        const SpriteFrame* first = enemy.frame();
        // Ends early once the picture changes; a kind with a single entry in animeOrder runs the
        // full 0.5 s.
        const bool animates = host->runUntil([&] { return enemy.frame() != first; }, 0.5F);
        EXPECT_EQ(animates, record.animeOrder.view().size() > 1);
        EXPECT_EQ(enemy.rotation() != 0, record.shape == EnemyShape::Spinning);
        race->removeAICar(enemy);
    }
    EXPECT_THAT(host->log.problems(), testing::IsEmpty());
}

TEST_F(EnemyShapes, AShyOneHidesFromItsFirstHitOn)
{
    start({{"Explode_Impulse", 1e12}});
    Sprite& shy = put("Mossback", middle + Vec2{0, 350});
    host->run(0.1F);
    EXPECT_FALSE(showing(shy, "mossback_5.png"));

    car().body()->setVelocity({0, 400});
    ASSERT_TRUE(host->runUntil([&] { return dataOf(shy).hitByPlayer; }, 1));
    host->step();
    // The condition is turned round: false means that the hidden picture stayed for the whole
    // second.
    EXPECT_FALSE(host->runUntil([&] { return !showing(shy, "mossback_5.png"); }, 1));
}

TEST_F(EnemyShapes, AGhostAimsAtThePlayerUnlessThereIsNoWayThere)
{
    start();
    const auto velocityFrom = [this](Vec2 offset) {
        Node* ghost = Node::create();
        ghost->setPosition(middle + offset);
        race->parts.setAiCar(*ghost, 500, kind("Shimmer"));
        return ghost->body()->velocity();
    };
    // The fall of 500 is kept and a sideways speed added: over 400 down it must cover 200 to the
    // left, so 500 * 200 / 400 = 250. Level with the player there is no height to divide by, and
    // once the game is over it does not aim, so in both cases it goes straight down.
    EXPECT_TRUE(isAt(velocityFrom({200, 400}), {-250, -500}));
    EXPECT_TRUE(isAt(velocityFrom({200, 0}), {0, -500}));
    race->parts.carGameOver(false);
    EXPECT_TRUE(isAt(velocityFrom({200, 400}), {0, -500}));
}

TEST_F(EnemyShapes, SpringsKeepACarFacingTheWayItCameUnlessItCannotBeMovedAtAll)
{
    start({{"Explode_Impulse", 1e12}});
    // A negative speed makes it an oncoming car, which faces 180 degrees.
    kind("Tuffet").speed = -1;
    Sprite& oncoming = put("Tuffet", {800, 1000});
    oncoming.body()->setAngularVelocity(5);
    host->run(0.05F);
    EXPECT_GT(std::abs(oncoming.rotation() - 180), 1);
    host->run(2);
    EXPECT_NEAR(oncoming.rotation(), 180, 1);

    CommonData::aiCarData& rock = kind("Boulder");
    // With -1 in these the body cannot be moved, so the car bounces back off it.
    rock.weight = rock.springStiffness = rock.springDamping = -1;
    Sprite& boulder = put("Boulder", middle + Vec2{30, 300});
    car().body()->setVelocity({0, 400});
    host->run(0.7F);
    EXPECT_TRUE(isAt(boulder.position(), middle + Vec2{30, 300}));
    EXPECT_LT(car().body()->velocity().y, 0);
}

} // namespace
