/*
 * Exercises how traffic gets onto the road: a roll picks a kind, its number can wait in the spawn
 * queue, and it enters when lanes, its group and warnings allow. Tests either raise a kind's
 * produceRate or queue it directly, run some frames, and then look at the lane lists, the queue
 * and the explosions.
 */
#include "openRoad.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Traffic = OpenRoad;

TEST_F(Traffic, ComesAtItsRateWithinItsStretchAtAnyFrameRate)
{
    start({{"Max_Rate", 1000}, {"Standard_DT", 1.0 / 60}});
    const auto spawnsIn = [this](int frames, float frameTime) {
        int count = 0;
        for (int frame = 0; frame < frames; ++frame) {
            host->step(frameTime);
            for (Node* enemy : enemies()) {
                race->removeAICar(*enemy);
                ++count;
            }
        }
        return count;
    };
    CommonData::aiCarData& tuffet = kind("Tuffet");
    tuffet.produceRate = 200;
    // A rate of 200 in 1000 gives 0.2 a frame, or 0.4 when a frame lasts twice as long, so both
    // runs expect 200. The standard deviation is about 13 at most, which makes 45 a margin of more
    // than three of them.
    EXPECT_NEAR(spawnsIn(1000, 1.0F / 60), 200, 45);
    EXPECT_NEAR(spawnsIn(500, 1.0F / 30), 200, 45);
    EXPECT_TRUE(commonData().isEnemyHandbookOpen(tuffet.enemyNumber - 1));

    // Two kinds that would both win share one roll.
    tuffet.produceRate = kind("Boulder").produceRate = 2000;
    // Both rates exceed Max_Rate, so each roll is won, yet ten frames bring ten cars and not
    // twenty.
    EXPECT_EQ(spawnsIn(10, 1.0F / 60), 10);
    kind("Boulder").produceRate = 0;

    race->result.distance = 100;
    // At distance 100, -1 sets no bound. The start is inclusive, so 100 spawns and 101 does not;
    // the end is exclusive, so 100 does not spawn and 101 does.
    const std::vector<std::tuple<int, int, int>> stretches{
        {-1, -1, 0}, {101, -1, 0}, {100, -1, 1}, {0, 100, 0}, {0, 101, 1}};
    for (const auto& [from, to, spawns] : stretches) {
        tuffet.produceMinDist = from;
        tuffet.produceMaxDist = to;
        EXPECT_EQ(spawnsIn(1, 1.0F / 60), spawns) << from << " to " << to;
    }
}

TEST_F(Traffic, FillsTheFreeLanesAndQueuesTheRest)
{
    start({{"Max_Rate", 1000}});
    // Lanes 0, 1 and 3. Five frames win five spawns: three find a free lane and two stay queued.
    kind("Boulder").produceRow = 0b01011;
    kind("Boulder").produceRate = 2000;
    host->run(5.0F / 60);
    kind("Boulder").produceRate = 0;

    EXPECT_THAT(race->laneCars, ElementsAre(SizeIs(1), SizeIs(1), IsEmpty(), SizeIs(1), IsEmpty()));
    EXPECT_EQ(race->laneCars[3][0]->position(), (Vec2{CarsRun::laneX(3), setting("Produce_Y")}));
    EXPECT_THAT(race->spawnQueue, SizeIs(2));

    race->removeAICar(*race->laneCars[1][0]);
    host->run(0.1F);
    EXPECT_THAT(race->laneCars[1], SizeIs(1));
    EXPECT_THAT(race->spawnQueue, SizeIs(1));
}

TEST_F(Traffic, EntersFromBehindIfFasterAndTurnedRoundIfOncoming)
{
    start();
    kind("Tuffet").speed = 100;
    kind("Boulder").speed = -100;
    queue("Tuffet", 0b00001);
    queue("Boulder", 0b10000);
    host->run(0.1F);
    // The screen runs from 0 to 1242, twice the middle's 621, so after 0.1 seconds both are still
    // outside it.
    EXPECT_LT(race->laneCars[0].at(0)->position().y, 0);
    EXPECT_GT(race->laneCars[4].at(0)->position().y, 1242);
    EXPECT_NEAR(race->laneCars[4].at(0)->rotation(), 180, 1);

    host->runUntil([this] { return enemies().empty(); }, 20);
    EXPECT_THAT(race->allCars, SizeIs(1));
    EXPECT_EQ(explosions(), 0);
}

TEST_F(Traffic, KeepsToOneCarOfAGroup)
{
    start();
    kind("Tuffet").unique = kind("Boulder").unique = 3;
    Node& first = put("Tuffet", {700, 300});
    queue("Boulder");
    host->run(0.1F);
    EXPECT_THAT(enemies(), SizeIs(1));

    // Without a rate, a kind waits only for itself.
    kind("Boulder").produceRate = -1;
    queue("Boulder");
    host->run(0.1F);
    EXPECT_THAT(enemies(), SizeIs(2));
    EXPECT_THAT(race->spawnQueue, SizeIs(1));

    // A Boulder and a Tuffet of the same group are now waiting. With both cars gone, a single step
    // lets in just one.
    queue("Tuffet");
    race->removeAICar(first);
    race->removeAICar(*enemies().at(0));
    host->step();
    EXPECT_THAT(enemies(), SizeIs(1));
}

TEST_F(Traffic, BringsFollowersAndDropsThoseThatDoNotExist)
{
    start();
    kind("Tuffet").nextEnemy = 2;
    put("Tuffet", {700, 300}, 3);
    // The follower is queued as its leader enters and comes a frame later, in the same lane.
    EXPECT_THAT(race->spawnQueue, ElementsAre(8001));
    host->step();
    EXPECT_THAT(race->laneCars[3], SizeIs(2));

    // Neither this follower nor the number 31 adds a car: the two in lane 3 and the last kind make
    // three.
    commonData().stage.enemies.back().nextEnemy = 1;
    put(commonData().stage.enemies.back().name, {1500, 300}, 0);
    race->spawnQueue.push_back(31);
    host->step();
    EXPECT_THAT(race->spawnQueue, IsEmpty());
    EXPECT_THAT(enemies(), SizeIs(3));
}

TEST_F(Traffic, PutsTheFirstTruckInItsLaneRegardlessAndKeepsLaterOnesFromFastTrucks)
{
    start({{"First_Truck_Row", 0}});
    commonData().car.speed = 500;
    kind("Tuffet").truckLevel = 1;
    kind("Tuffet").speed = 490;
    queue("Boulder", 0b00001);
    queue("Tuffet");
    host->run(2.0F / 60);
    ASSERT_THAT(race->laneCars[0], SizeIs(1));
    EXPECT_EQ(dataOf(*race->laneCars[0][0]).truckLevel, 1);
    // The truck enters lane 0 although the Boulder is there and wrecks it, which does not count as
    // the player's doing.
    EXPECT_EQ(explosions(), 1);
    EXPECT_EQ(race->result.destroyedCars, 0);

    // With a truck in lane 0, lanes 1 and 2 are refused and the queue waits; once lane 3 is
    // allowed, a truck enters there.
    queue("Tuffet", 0b00110);
    host->run(0.1F);
    EXPECT_THAT(enemies(), SizeIs(1));
    queue("Tuffet", 0b01110);
    host->run(0.1F);
    EXPECT_THAT(race->laneCars[3], SizeIs(1));
}

TEST_F(Traffic, WaitsBehindAWarningThatBlocksItsLaneAndStandsStillInAPause)
{
    start({{"Warning_Blink_Time", 0.25}, {"Warning_Blink_CNT", 4}});
    kind("Tuffet").needWarning = 1;
    queue("Tuffet", 0b00010);
    queue("Boulder", 0b00010);
    host->run(0.5F);
    ASSERT_THAT(enemies(), SizeIs(1));
    Node& announced = *enemies()[0];
    EXPECT_EQ(showing(*race, "warning1.png")->position(), (Vec2{CarsRun::laneX(1), setting("Warning_Y")}));

    openPauseSheet();
    closePauseSheet();
    // Four blinks of 0.25 make one second: at 0.9 the car is still hidden and has no body, at 1.1
    // it has both. The pause between does not count.
    host->run(0.4F);
    EXPECT_FALSE(announced.isVisible());
    EXPECT_EQ(announced.body(), nullptr);

    host->run(0.2F);
    EXPECT_TRUE(announced.isVisible());
    EXPECT_NE(announced.body(), nullptr);
    EXPECT_EQ(race->warningLanes, 0U);
    EXPECT_EQ(showing(*race, "warning1.png"), nullptr);
}

TEST_F(Traffic, WrecksOnceAPlayerOfTwoShapesThatItLandsOn)
{
    // Only the last level's lorry has two shapes.
    start({{"Produce_Y", middle.y + 300}, {"First_Truck_Row", 2}}, "Kestra", 5);
    car().setPosition({CarsRun::laneX(2), setting("Produce_Y")});
    kind("Pincer").produceRow = 0b00100;
    queue("Pincer");
    // The enemy appears right where the car stands. However many shapes touch, there must be one
    // wreck and one explosion.
    host->step();
    EXPECT_TRUE(race->stopped);
    EXPECT_EQ(race->myCar, nullptr);
    EXPECT_EQ(explosions(), 1);
    EXPECT_THAT(race->allCars, SizeIs(1));
}

TEST_F(Traffic, BringsItemsByLevelsAndClearsThemAway)
{
    start({{"Max_Rate", 1000}, {"Dist_Rate", distRate}, {"Item_Speed", 0}});
    commonData().stage.itemSpawnRow = 0b00001;
    // Each pair is a rate and the distance where it ends: nothing until 30, then 2000 until 60.
    commonData().stage.itemLevels = {{0, 30}, {2000, 60}};
    driveTo(30);
    EXPECT_THAT(race->items, IsEmpty());

    driveTo(62);
    const std::size_t count = race->items.size();
    ASSERT_GT(count, 1U);
    EXPECT_EQ(race->items[0]->position().x, CarsRun::laneX(0));
    EXPECT_FLOAT_EQ(race->items[0]->scaledSize().width, commonData().car.itemWidth);

    // Past the last level there are no more.
    driveTo(300);
    EXPECT_THAT(race->items, IsEmpty());
    // Equal to the earlier count, so each item was removed once and no more came.
    EXPECT_EQ(host->log.count("remove item"), count);
}
