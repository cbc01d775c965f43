/*
 * Checks what happens at the roadside at multiples of a stage distance: newspaper volleys,
 * blackouts and bullet fans. Every test starts a race with its own settings, writes the distances
 * into the shared stage data and restarts, and only then drives into a pass by its number. The
 * outcome is read from the race's sprites and lists, and from a screen pixel for the blackouts.
 */
#include "openRoad.h"

#include "core/numbers.h"
#include "foundation/textFormats.h"

#include <gmock/gmock.h>

#include <set>

using namespace engine;
using testing::IsEmpty;
using testing::SizeIs;

class Roadside : public OpenRoad {
protected:
    static constexpr float spacing = 100;

    /// Skips to just before a pass, drives into it, and stops the road again.
    void reachPass(int pass)
    {
        // Pass 3 starts at 299.5 and drives to 300, so just one multiple of 100 is crossed.
        // Setting the distance directly also lets a test jump from pass 3 to pass 20, or back
        // again.
        race->result.distance = spacing * static_cast<float>(pass) - 0.5F;
        driveTo(spacing * static_cast<float>(pass));
        commonData().car.speed = 0;
    }

    static float headingOf(const Node& bullet)
    {
        return toDegrees(std::atan2(bullet.body()->velocity().y, bullet.body()->velocity().x));
    }

    static float turnBetween(const Node& a, const Node& b)
    {
        // Folds the difference into -180 to 180: turning from 170 to -170 gives 20, not -340.
        return std::remainder(headingOf(b) - headingOf(a), 360.0F);
    }
};

TEST_F(Roadside, ThrowersTakeTurnsAndThrowMoreEachTimeButLeaveALaneOpen)
{
    start({{"Ombe_Time", 0.5}, {"Tessiv_Time", 0.5}, {"News_Max", 6}});
    commonData().stage.ombeDistance = spacing;
    commonData().stage.tessivAppears = 1;
    restart();
    const std::vector<int> range = parseIntegers(CommonFuncs::getSettingString("News_CNT"));

    // The extra is the pass number less one, capped by News_Max: 0, 2, and then 6 instead of 19.
    for (const auto& [pass, extra] : {std::pair(1, 0), {3, 2}, {20, 6}}) {
        reachPass(pass);
        // Turns go by the passes met, not by odd and even numbers: 1 and 3 have different
        // throwers.
        EXPECT_EQ(race->ombeSprite->isVisible(), pass != 3);
        EXPECT_EQ(race->tessivSprite->isVisible(), pass == 3);
        EXPECT_EQ(hasMet("Tessiv_No"), pass > 1);

        int thrown = 0;
        std::set<float> lanes;
        for (int frame = 0; frame < 120; ++frame) {
            host->step();
            // Loops over a copy, since removeBanana changes the list. Removing a newspaper at once
            // also keeps it from being counted again in the next frame.
            for (const Ref<Node>& newspaper : CarsRun::NodeList(race->bananas)) {
                ++thrown;
                lanes.insert(newspaper->position().x);
                race->removeBanana(*newspaper);
            }
        }
        EXPECT_GE(thrown, range.at(0) + extra);
        EXPECT_LE(thrown, range.at(1) + extra);
        EXPECT_LT(lanes.size(), 5U);
        EXPECT_FALSE(race->ombeSprite->isVisible() || race->tessivSprite->isVisible());
    }
}

TEST_F(Roadside, AVolleyWaitsForThePauseAndForRoom)
{
    start({{"Ombe_Time", 0}, {"News_Max", 20}, {"Banana_Speed", 0}});
    commonData().stage.ombeDistance = spacing;
    restart();
    reachPass(20);
    ASSERT_TRUE(host->runUntil([this] { return !race->bananas.empty(); }));
    openPauseSheet();
    EXPECT_THAT(race->bananas, SizeIs(1));
    closePauseSheet();
    host->run(2);
    // Banana_Speed 0 leaves the newspapers where they were thrown, so the volley runs out of room
    // at four, although pass 20 allows 19 extra.
    EXPECT_THAT(race->bananas, SizeIs(4));
}

TEST_F(Roadside, ALunaticPhaseHoldsThePassesBack)
{
    start({{"Ombe_Time", 0.5}, {"News_Max", 20}, {"Banana_Speed", 0}});
    commonData().stage.ombeDistance = spacing;
    commonData().stage.talvineDistance = 3 * spacing;
    restart();
    for (CommonData::aiCarData& summoned : commonData().summonedEnemies)
        summoned.produceRate = 1'000'000;
    const Vec2 throwingPlace{setting("Ombe_X"), setting("Produce_Y")};

    // Begun during the flight: the thrower arrives, stays in sight and throws nothing.
    reachPass(1);
    // The flight takes 0.5 seconds: the phase begins at 0.2 and the check comes at 0.8, after the
    // arrival.
    host->run(0.2F);
    race->lunaticActive = true;
    host->run(0.6F);
    EXPECT_TRUE(race->ombeSprite->isVisible());
    EXPECT_TRUE(isAt(race->ombeSprite->position(), throwingPlace));
    EXPECT_THAT(race->bananas, IsEmpty());

    // Begun during the volley: it stops at the next newspaper.
    race->lunaticActive = false;
    reachPass(2);
    ASSERT_TRUE(host->runUntil([this] { return !race->bananas.empty(); }));
    race->lunaticActive = true;
    host->run(0.5F);
    EXPECT_THAT(race->bananas, SizeIs(1));

    // And no pass begins.
    reachPass(3);
    // The phase is still on. Distance 300 is a multiple for both the thrower and the blackout, so
    // either could have begun here.
    host->run(0.5F);
    EXPECT_FALSE(race->blackoutActive || race->talvineSprite->isVisible() || race->ombeSprite->isVisible());
    EXPECT_FALSE(hasMet("Talvine_No"));
}

TEST_F(Roadside, ABlackoutLastsLongerEachTimeUpToItsLimitAndOutlastsTheRace)
{
    start(
        {{"Talvine_Min_Black_Time", 0.5}, {"Talvine_Step_Black_Time", 0.25}, {"Talvine_Max_Black_Time", 1}});
    commonData().stage.talvineDistance = spacing;
    commonData().stage.blackoutColour = "(0,0,80,255)";
    restart();
    const auto isDark = [this] { return support::isNear(host->pixel({900, 900}), {0, 0, 80}); };

    // One step on 0.5 makes 0.75; eight steps would make 2.5, which is held at 1. Looking 0.05
    // seconds before and after brackets each end.
    for (const auto& [pass, seconds] : {std::pair(1, 0.5F), {2, 0.75F}, {9, 1.0F}}) {
        reachPass(pass);
        host->run(seconds - 0.05F);
        EXPECT_TRUE(isDark()) << pass;
        host->run(0.1F);
        EXPECT_FALSE(isDark()) << pass;
    }
    EXPECT_TRUE(hasMet("Talvine_No"));

    reachPass(1);
    race->gameOver(true);
    // One second is as long as the longest blackout allowed here, so it would have ended had the
    // race gone on.
    host->run(1);
    EXPECT_TRUE(isDark());
}

TEST_F(Roadside, TheWhiteWispelFiresFansAcrossTheRoad)
{
    start({{"Wispel_Time", 2},
           {"Wispel_Bullet_Times", 2},
           {"Wispel_Bullet_Min", 1},
           {"Wispel_Bullet_Max", 3},
           {"Wispel_Bullet_Angle", 60},
           {"Wispel_Bullet_Mid_Range", 0},
           {"Wispel_Bullet_Speed", 10}});
    commonData().stage.wispelDistance = spacing;
    restart();

    reachPass(1);
    const bool onLeft = race->wispelSprite->position().x < middle.x;
    host->run(2.1F);
    ASSERT_THAT(race->bullets, SizeIs(2));
    EXPECT_TRUE(isAt(race->bullets[0]->body()->velocity(), {onLeft ? 10.0F : -10.0F, 0}));
    EXPECT_FALSE(race->wispelSprite->isVisible());
    EXPECT_TRUE(hasMet("Wispel_No"));

    reachPass(9);
    host->run(2.1F);
    // Two bullets are left from pass 1, and two volleys of three join them. A fan of 60 degrees
    // over three bullets leaves 30 between neighbours.
    ASSERT_THAT(race->bullets, SizeIs(2 + 2 * 3));
    EXPECT_NEAR(turnBetween(*race->bullets[2], *race->bullets[3]), 30, 0.1);

    for (const Ref<Node>& bullet : race->bullets)
        bullet->body()->setVelocity({0, 3000});
    // At 3000 a second they travel 1800 units, more than the height of the screen.
    host->run(0.6F);
    EXPECT_THAT(race->bullets, IsEmpty());
}

TEST_F(Roadside, TheBlackWispelLaysASpiral)
{
    start({{"Wispel_Time_B", 1},
           {"Wispel_Bullet_Times_B", 2},
           {"Wispel_Bullet_Min_B", 4},
           {"Wispel_Bullet_Step_B", 2},
           {"Wispel_Bullet_Max_B", 50},
           {"Wispel_Bullet_Speed_B", 1},
           {"Wispel_Width", 10}});
    commonData().stage.wispelDistance = spacing;
    commonData().stage.wispelIsBlack = 1;
    restart();

    reachPass(3);
    host->run(1.1F);
    // Pass 3 gives 4 + 2 * 2 = 8 bullets. Two full turns shared by eight make 90 degrees from one
    // to the next, in either direction.
    ASSERT_THAT(race->bullets, SizeIs(8));
    for (std::size_t i = 1; i < race->bullets.size(); ++i)
        EXPECT_NEAR(std::abs(turnBetween(*race->bullets[i - 1], *race->bullets[i])), 90, 0.1);
    EXPECT_TRUE(hasMet("Wispel_No_B"));
    EXPECT_FALSE(hasMet("Wispel_No"));
}
