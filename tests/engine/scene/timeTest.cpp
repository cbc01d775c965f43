/*
 * Checks timers and actions against simulated time. The fixture puts one node on a shown scene,
 * the tests give it timers and actions, and the host then runs for a number of seconds at 60
 * frames a second. Expected values are therefore frame counts or distances that follow from the
 * elapsed time.
 */
#include "support/headlessHost.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Time : testing::Test {
    Time() { host.show().addChild(node.get()); }

    // The host must come before the node: members are built in this order and destroyed in
    // reverse, so the node's reference is given up while the host still exists.
    support::HeadlessHost host;
    Ref<Node> node = makeRef<Node>();
};

} // namespace

TEST_F(Time, ARunningTimerKeepsItsCallbackAndTakesANewIntervalEvenFromInside)
{
    const std::uint64_t start = stage().frameNumber();
    std::vector<std::uint64_t> frames;
    node->schedule("tick", 0.5F, [&] {
        frames.push_back(stage().frameNumber() - start);
        node->schedule("tick", 1, [] { ADD_FAILURE(); });
    });
    host.run(2.6F);
    // Half a second is 30 frames. From then on the interval is a whole second, which gives 90 and
    // 150, and the callback passed on rescheduling is ignored.
    EXPECT_THAT(frames, ElementsAre(30, 90, 150));
}

TEST_F(Time, AFiredOneShotIsUnscheduledAndMayCancelOthersOrComeAgain)
{
    std::string order;
    node->scheduleOnce("a", 0.1F, [&] {
        order += 'a';
        EXPECT_FALSE(node->isScheduled("a"));
        // Both timers are due in the same frame, so this has to stop one that is about to fire.
        node->unschedule("b");
        node->scheduleOnce("a", 0, [&] { order += 'c'; });
    });
    node->scheduleOnce("b", 0.1F, [&] { order += 'b'; });
    host.run(0.1F);
    EXPECT_EQ(order, "a");
    host.run(1);
    EXPECT_EQ(order, "ac");
}

TEST_F(Time, PausingIsOneFlagThatLeavesTheChildrenRunning)
{
    Node* child = Node::create();
    node->addChild(child);
    node->run(act::moveBy(1, {60, 0}));
    child->run(act::moveBy(1, {60, 0}));
    node->scheduleOnce("due", 0.1F, [] {});
    node->setPaused(true);
    // Pausing twice is undone by the one resume below, because pauses are not counted.
    node->setPaused(true);
    host.run(0.5F);
    EXPECT_EQ(node->position().x, 0);
    EXPECT_TRUE(node->isScheduled("due"));
    EXPECT_NEAR(child->position().x, 30, 0.01);

    node->setPaused(false);
    host.run(1);
    EXPECT_EQ(node->position().x, 60);
}

TEST_F(Time, AStallIsCappedAndTheTimeScaleSpeedsEverythingUp)
{
    node->run(act::moveBy(10, {10, 0}));
    host.step(5);
    // The move covers one unit a second, so the position reads as the seconds that the node was
    // given: the cap, not 5.
    EXPECT_NEAR(node->position().x, Stage::longestFrame, 1e-4);
    stage().setTimeScale(2);
    host.run(1);
    EXPECT_NEAR(node->position().x, Stage::longestFrame + 2, 1e-4);
}

TEST_F(Time, RepeatsCarryLeftOverTimeAndRoundsOfNoTimeDoNotHang)
{
    int rounds = 0;
    // A round lasts as long as its longer half, 0.025 s, which makes 40 in a second. If each round
    // waited for a new frame it would take two frames, and there would be only 30.
    node->run(act::repeat(100, act::sequence(act::together(act::delay(0.01F), act::moveBy(0.025F, {1, 0})),
                                             act::call([&] { ++rounds; }))));
    // A round without duration never uses up the frame's time, so repeating until the time is
    // spent would loop without end.
    node->run(act::forever(act::delay(0)));
    host.run(1);
    EXPECT_EQ(rounds, 40);
    host.run(2);
    EXPECT_EQ(rounds, 100);
    EXPECT_NEAR(node->position().x, 100, 0.01);
}

TEST_F(Time, ACallbackMayRemoveItsNodeAndItsSequenceGoesOn)
{
    bool wentOn = false;
    Node* doomed = Node::create();
    node->addChild(doomed);
    doomed->run(act::sequence(act::delay(0.1F), act::call([doomed] { doomed->stopAllActions(); }),
                              act::removeSelf(), act::call([&] { wentOn = true; })));
    // Due in the frame in which the sequence removes the node, and so it must not fire any more.
    doomed->scheduleOnce("never", 0.1F, [] { ADD_FAILURE(); });
    host.run(0.5F);
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(node->children().empty());
}

TEST_F(Time, ASplinePassesItsPointsAndATurnGoesTheShorterWay)
{
    node->setRotation(350);
    node->run(act::rotateTo(2, 10));
    node->run(act::splineThrough(3, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}));
    host.run(1);
    // Half of the 20 degrees from 350 up to 10 ends at 360. The long way round would be at 180
    // now.
    EXPECT_NEAR(std::remainder(node->rotation(), 360), 0, 0.01);
    EXPECT_NEAR((node->position() - Vec2{100, 0}).length(), 0, 0.01);
    host.run(0.5F);
    // Three stretches share three seconds, so this is the middle of the second one. The curve
    // swings out past x = 100 there: (9 * 100 + 9 * 100 - 0 - 0) / 16 = 112.5.
    EXPECT_NEAR((node->position() - Vec2{112.5F, 50}).length(), 0, 0.01);
    host.run(2);
    EXPECT_EQ(node->position(), (Vec2{0, 100}));
}

TEST_F(Time, WhatStartsOrArrivesDeepInABranchThatHadNothingToDoGetsItsTime)
{
    struct Counting : Node {
        int updates = 0;
        void update(float /*seconds*/) override { ++updates; }
    };
    Node* branch = Node::create();
    Node* leaf = Node::create();
    const auto counting = makeRef<Counting>();
    node->addChild(branch);
    branch->addChild(leaf);
    branch->addChild(counting.get());
    host.step();

    leaf->run(act::moveBy(0.5F, {60, 0}));
    counting->scheduleUpdate();
    host.run(1);
    EXPECT_EQ(leaf->position().x, 60);
    EXPECT_EQ(counting->updates, 60);

    // The branch has been quiet again since the move ended; a node that brings a timer along still gets it.
    counting->unscheduleAll();
    host.run(1);
    bool fired = false;
    Node* arriving = Node::create();
    // The timer is set before the node joins the tree, so joining has to be enough to wake the
    // idle branch.
    arriving->scheduleOnce("due", 0, [&] { fired = true; });
    leaf->addChild(arriving);
    host.step();
    EXPECT_TRUE(fired);
}
