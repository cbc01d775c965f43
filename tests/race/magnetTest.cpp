/*
 * Checks how the two magnets are dragged, where they stop, which walls they light and how they
 * pull the car. Magnets are moved through presses, drags and releases of the host, the way a
 * player's fingers would move them, and the pull is read from the velocity that the car gains in a
 * single frame. The last test covers touches that are meant for the car's ability or the pause
 * button instead.
 */
#include "stillRoad.h"

#include "foundation/designSpace.h"

using namespace engine;

namespace {

class Magnets : public StillRoad {
protected:
    Node& left() { return *race->magnet1; }
    Node& right() { return *race->magnet2; }
    Node& wall(int number) { return *race->childNamed(fmt::format("charge_bar_{}", number)); }

    void move(Node& magnet, Vec2 target)
    {
        // Pressing the exact centre leaves no offset between finger and magnet, so the magnet's
        // centre ends on the target unless a limit stops it.
        host->press(magnet.position());
        host->drag(target);
        host->release(target);
    }

    /// What one frame of the magnets' pull does to a car at rest.
    Vec2 accelerationAt(Vec2 place)
    {
        car().setPosition(place);
        host->step();
        // Wipes what the first step added, so the velocity read after the second was gained from
        // rest in one frame. Divided by the frame time, it is the acceleration.
        car().body()->setVelocity({});
        host->step();
        return car().body()->velocity() / support::HeadlessHost::frameTime;
    }
};

TEST_F(Magnets, FollowTwoFingersAndStayWhereTheyAreLeft)
{
    start();
    const Vec2 leftStart = left().position();
    const Vec2 rightStart = right().position();
    // Pressed off centre, the magnet keeps its offset from the finger instead of jumping to it:
    // from (20, 10) to (70, -20) the finger moves by (50, -30), and so does the magnet. The drags
    // are interleaved to show that each finger moves its own magnet.
    host->press(leftStart + Vec2{20, 10}, 7);
    host->press(rightStart, 3);
    host->drag(rightStart + Vec2{-30, 40}, 3);
    host->drag(leftStart + Vec2{70, -20}, 7);
    EXPECT_TRUE(isAt(left().position(), leftStart + Vec2{50, -30}));
    EXPECT_TRUE(isAt(right().position(), rightStart + Vec2{-30, 40}));

    // Lifting a finger and having its touch cancelled must both free the magnet. The lift is
    // reported at the starting point, which must not pull the magnet back. Afterwards the same
    // finger numbers, pressed elsewhere, drag nothing.
    host->release(leftStart, 7);
    stage().touchCancelled(3);
    for (const int finger : {7, 3}) {
        host->press(middle, finger);
        host->drag(middle + Vec2{5, 5}, finger);
    }
    EXPECT_TRUE(isAt(left().position(), leftStart + Vec2{50, -30}));
    EXPECT_TRUE(isAt(right().position(), rightStart + Vec2{-30, 40}));
}

TEST_F(Magnets, KeepToTheirCorners)
{
    start();
    const Vec2 half = left().scaledSize().centre();
    // The targets lie far outside, so each magnet stops with its edges, not its centre, on its
    // limits: the walls on the inner and upper sides, the screen's edges on the others. Hence the
    // half size in each expectation.
    move(left(), {3000, 3000});
    move(right(), {-3000, 3000});
    EXPECT_TRUE(isAt(left().position(), Vec2{wall(1).position().x, wall(3).position().y} - half));
    EXPECT_TRUE(isAt(right().position(), {wall(2).position().x + half.x, wall(4).position().y - half.y}));

    move(left(), {-3000, -3000});
    move(right(), {3000, -3000});
    EXPECT_TRUE(isAt(left().position(), half));
    EXPECT_TRUE(isAt(right().position(), {designSize.width - half.x, half.y}));
}

TEST_F(Magnets, ForgiveANearMiss)
{
    start();
    const Vec2 home = left().position();
    const Vec2 edge = home + Vec2{left().scaledSize().width / 2, 0};
    // Distances are measured to the right of the magnet's edge. A finger 10 beside it grabs, one
    // 14 beside it does not. One that lands 70 away may still slide onto the magnet and catch it,
    // but not from 80.
    const struct {
        float downBeside;
        float slidesTo;
        bool grabs;
    } cases[] = {{10, 10, true}, {14, 14, false}, {70, -5, true}, {80, -5, false}};
    for (const auto& [downBeside, slidesTo, grabs] : cases) {
        left().setPosition(home);
        host->press(edge + Vec2{downBeside, 0});
        host->drag(edge + Vec2{slidesTo, 0});
        // The grab happens where the finger has slid to, so this last stretch of 30 upwards is all
        // that a caught magnet moves.
        host->drag(edge + Vec2{slidesTo, 30});
        host->release(edge);
        EXPECT_TRUE(isAt(left().position(), home + Vec2{0, grabs ? 30.0F : 0})) << downBeside;
    }
}

TEST_F(Magnets, IgnoreAFifthFinger)
{
    start();
    // Four fingers rest away from the magnet, which is therefore free. Only their number keeps the
    // fifth from taking it.
    for (int finger = 0; finger < 4; ++finger)
        host->press({1104, 1100}, finger);
    const Vec2 home = left().position();
    host->press(home, 4);
    host->drag(home + Vec2{30, 0}, 4);
    EXPECT_TRUE(isAt(left().position(), home));
}

TEST_F(Magnets, LightUpTheWallThatTheyComeNear)
{
    start({{"Wall_Apear_Gap", 20}, {"Wall_Apear_Rate", 30}, {"Wall_Apear_Max", 100}});
    move(left(), {3000, 300});
    host->step();
    // The wall gains Wall_Apear_Rate in each frame and stops at Wall_Apear_Max: 30, 60, 90, then
    // 100 instead of 120.
    EXPECT_EQ(wall(1).opacity(), 30);
    host->run(0.2F);
    EXPECT_EQ(wall(1).opacity(), 100);
    EXPECT_EQ(wall(2).opacity(), 0);

    move(left(), {0, 300});
    move(right(), {0, 300});
    host->run(0.2F);
    EXPECT_EQ(wall(1).opacity(), 0);
    EXPECT_EQ(wall(2).opacity(), 100);
}

TEST_F(Magnets, PullByTheirDistanceFromTheirColumns)
{
    start({{"Left_Pos", 700}, {"Right_Pos", 1500}, {"Magnet_Dist_Mult", 0.01}});
    // Scaled by the weight, so that the weight cancels out and the expected accelerations are
    // plain numbers.
    commonData().car.magnetForce = 1600 * commonData().car.weight;
    move(left(), {300, 300});
    move(right(), {2000, 300});
    // The pull falls with the square of the scaled distance between magnet and column. Left: 400 *
    // 0.01 = 4, so 1600 / 16 = 100 to the left. Right: 500 * 0.01 = 5, so 1600 / 25 = 64 to the
    // right. Together that is -36.
    EXPECT_TRUE(isAt(accelerationAt({1100, 300}), {1600.0F / 25 - 1600.0F / 16, 0}, 0.5F));

    // Both are now 500 from their column at the car's height, and pull along (-8, -3) and (8, -3).
    move(right(), {1900, 300});
    // The sideways parts cancel out, which leaves about 45 downwards.
    EXPECT_TRUE(isAt(accelerationAt({1100, 600}), {0, 2 * 64 * -3 / std::sqrt(73.0F)}, 0.5F));
}

TEST_F(Magnets, LetGoOnTheirColumnInsteadOfPullingWithoutBounds)
{
    start({{"Left_Pos", 300}, {"Right_Pos", 1500}, {"Magnet_Dist_Mult", 0.01}});
    commonData().car.magnetForce = 1600 * commonData().car.weight;
    move(left(), {300, 300});
    move(right(), {1900, 300});
    // The left magnet stands on its column, where the square of the distance would be a division
    // by zero, and adds nothing. The right one, 400 from its column, gives the whole 100.
    EXPECT_TRUE(isAt(accelerationAt({1100, 300}), {100, 0}, 0.5F));
}

TEST_F(Magnets, CannotPullTheCarThroughAWallOrOffTheScreen)
{
    start({{"Explode_Impulse", 1e12}});
    for (const Vec2 velocity : {Vec2{1500, 0}, {-1500, 0}, {0, 1500}, {0, -1500}}) {
        car().setPosition(middle);
        car().body()->setVelocity(velocity);
        // Unhindered, 1500 for 0.8 s would carry the car 1200 from the middle, past the edge of
        // the screen whichever way it goes.
        host->run(0.8F);
        const Vec2 place = car().position();
        EXPECT_TRUE(place.x > wall(1).position().x && place.x < wall(2).position().x) << place.x;
        EXPECT_TRUE(place.y > 0 && place.y < designSize.height) << place.y;
    }
}

TEST_F(Magnets, LeaveTheAbilityToAThirdFingerOrOneOnTheCar)
{
    start({{"Car_Special_Radius", 100}});
    // Tells whether a press reached the ability, by the point that this leaves in the log. The
    // finger is not lifted, so the fingers add up from call to call.
    const auto asks = [this](Vec2 point, int finger) {
        host->log.clear();
        host->press(point, finger);
        return host->log.contains(fmt::format("({},{})", point.x, point.y));
    };
    // The radius itself is already outside: 100 from the car does not count, 99 does. The second
    // finger succeeds by being on the car, the third by being the third.
    EXPECT_FALSE(asks(middle + Vec2{100, 0}, 0));
    EXPECT_TRUE(asks(middle + Vec2{99, 0}, 1));
    EXPECT_TRUE(asks({900, 1100}, 2));

    const Vec2 pauseButton = race->childNamed("pause")->position();
    EXPECT_FALSE(asks(pauseButton, 3));
    EXPECT_TRUE(race->parts.paused);
}

} // namespace
