/*
 * Steps a physics world and checks how bodies follow their nodes, react to forces and bad values,
 * are held by rotary springs and are found by queries. The three suites share one fixture under
 * different aliases. Tests add bodies through its helpers, advance time with run() or
 * world().step(), then read positions, speeds or nodesAt(). Rotation is in degrees and angular
 * velocity in radians per second with the opposite sign, so a velocity of 1 for one second gives
 * -57.296. Loops that reuse the road call clearRoad() between cases.
 */
#include "road.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Bodies = Road;
using Springs = Road;
using Queries = Road;

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

TEST_F(Bodies, ShapesCentreOnTheirNodeAndIgnoreItsScale)
{
    // The centre of the content is at 50, times the scale of 3 gives 150. The box keeps its
    // unscaled half width of 20 and so ends at 170, between the two probes at 169 and 171.
    Node* node = addBox({0, 0}, {40, 40}).node();
    node->setContentSize({100, 100});
    node->setScale(3);

    EXPECT_EQ(node->body()->position(), (Vec2{150, 150}));
    EXPECT_THAT(nodesAt({169, 169}), ElementsAre(node));
    EXPECT_THAT(nodesAt({171, 150}), IsEmpty());
}

TEST_F(Bodies, NodeAndBodyMoveEachOtherUnderATurnedParent)
{
    // A quarter turn maps the parent's y axis to the world's x axis: local (0, 100) lands at 1000
    // + 100 = 1100. On the way back, 60 along world x becomes 60 along local y, giving 160.
    Node* parent = Node::create();
    parent->setPosition({1000, 0});
    parent->setRotation(90);
    scene.addChild(parent);
    Node* node = Node::create();
    Body& body = world().attachBody(*node);
    parent->addChild(node);

    node->setPosition({0, 100});
    EXPECT_NEAR(body.position().x, 1100, 0.01);
    EXPECT_NEAR(body.rotation(), 90, 0.01);

    body.setVelocity({60, 0});
    body.setAngularVelocity(1);
    run(1);
    EXPECT_NEAR(node->position().x, 0, 0.01);
    EXPECT_NEAR(node->position().y, 160, 0.01);
    EXPECT_NEAR(node->rotation(), -57.296, 0.01);
}

TEST_F(Bodies, AMovedWallStopsCarsWhereItNowStands)
{
    Body& wall = addWall(5000);
    Body& car = addCar({0, 0});
    run(frame);
    wall.node()->setPosition({300, 0});
    car.setVelocity({600, 0});
    run(0.5);
    EXPECT_LT(car.velocity().x, 0);
}

TEST_F(Bodies, AForceActsForTheWholeOfTheNextStepOnly)
{
    Body& car = addCar({0, 0});
    car.setForce({1, 1});
    // Replaces the force set just before, which is why no y velocity may appear. Over one step of
    // 1/15 s it gives 15 / 15 = 1; acting in the second step too, it would give 2.
    car.setForce({15 * carWeight, 0});
    run(2.0F / 15, 1.0F / 15);
    EXPECT_NEAR(car.velocity().x, 1, 1e-4);
    EXPECT_EQ(car.velocity().y, 0);
}

TEST_F(Bodies, AnImpulseOffCentrePushesByTheMassAndTurnsByTheShapesMoment)
{
    Body& box = addBox({0, 0}, {100, 100});
    box.setMass(50);
    box.applyImpulse({500, 0}, {0, -2});
    run(1);

    // The mass of 50 set above has no part in this moment. The impulse's torque is 2 * 500 = 1000,
    // and 1000 / 3333.3 = 0.3 rad, or about -17.2 degrees after one second. The mass decides only
    // the push: 500 / 50 = 10.
    const double moment = 2 * (100 * 100 + 100 * 100) / 12.0;
    EXPECT_NEAR(box.position().x, 10, 0.01);
    EXPECT_NEAR(box.rotation(), -1000 / moment * 57.296, 0.01);
}

TEST_F(Bodies, InfiniteMassPushesAndIsNotPushed)
{
    Body& truck = addBox({0, 0});
    truck.setMass(physicsInfinity);
    truck.setVelocity({300, 0});
    Body& parked = addBox({-300, 0});
    parked.setMass(physicsInfinity);
    parked.setVelocity({900, 0});
    addWall(100);
    Body& car = addCar({400, 0});
    run(1);

    EXPECT_NEAR(truck.position().x, 300, 0.1);
    EXPECT_NEAR(parked.velocity().x, 900, 0.1);
    // The truck moves at just 300, so a speed above 900 shows that the body behind it went through
    // both the truck and the wall, undiminished, to reach the car.
    EXPECT_GT(car.velocity().x, 900);
}

TEST_F(Bodies, NonsenseNeverEntersTheWorld)
{
    addWall(60);
    // 3e38 is finite but close to the largest float, so doubling or squaring it overflows; a plain
    // finiteness check on the input would let it through. Bodies from earlier rounds stay in the
    // world and must not upset later ones.
    for (const float bad : {notANumber, physicsInfinity, -physicsInfinity, 3e38F, -1.0F, 0.0F}) {
        Body& body = addBox({0, 0});
        body.addCircle(bad, {bad, bad, bad});
        body.addBox({bad, 10}, {bad, bad, bad});
        body.addPolygon({}, {});
        body.setMass(bad);
        body.setRotationOffset(bad);
        body.setVelocity({bad, bad});
        body.setAngularVelocity(bad);
        body.setForce({bad, bad});
        body.applyImpulse({bad, bad}, {bad, 1});
        body.node()->setPosition({bad, 0});
        body.node()->setRotation(bad);
        world().addRotarySpring(addAnchor(), body, bad, bad);
        // An ordinary car close by shows whether a bad value spreads to others through contacts.
        Body& neighbour = addCar({0, 10});
        world().step(bad);
        run(0.2F);

        for (const Body* checked : {&body, &neighbour}) {
            EXPECT_TRUE(checked->position().isFinite() && checked->velocity().isFinite()) << bad;
            EXPECT_TRUE(std::isfinite(checked->rotation())) << bad;
        }
    }
    EXPECT_TRUE(host.log.contains("weight of -1"));
}

TEST_F(Bodies, EverythingMayGoInAnyOrder)
{
    // The references keep the body and the node alive after the host has moved on. From then on
    // the body has no node, yet calls on it must still work and give finite results.
    Ref<Body> car = &addCar({0, 0});
    Ref<Node> survivor = addBox({50, 0}).node();
    auto listener = std::make_unique<ContactListener>(world(), *survivor, ContactHandlers{});
    run(frame);

    host.show();
    host.step();
    EXPECT_EQ(car->node(), nullptr);
    car->applyImpulse({1, 1}, {});
    listener.reset();
    survivor = nullptr;
    EXPECT_TRUE(car->position().isFinite());
}

TEST_F(Springs, TurnedCarsRestAgainstTheirAnchorsAndCollideAsDrawn)
{
    for (const float rotation : {0.0F, 90.0F, 180.0F, 270.0F}) {
        Body& car = addBox({0, 0}, {100, 300});
        Node& node = *car.node();
        node.setRotation(rotation);
        car.setRotationOffset(rotation);
        world().addRotarySpring(addAnchor(rotation), car, 6e7F, 8e6F);
        run(0.2F);
        EXPECT_NEAR(node.rotation(), rotation, 0.001);
        // The box reaches 150 along the node's y axis and 50 along its x axis. A shape lying a
        // quarter turn away from the drawn node would fail both probes.
        EXPECT_THAT(nodesAt(node.toWorld({0, 140})), ElementsAre(&node));
        EXPECT_THAT(nodesAt(node.toWorld({140, 0})), IsEmpty());

        node.setRotation(rotation + 30);
        run(1.5);
        EXPECT_NEAR(node.rotation(), rotation, 0.1);
        clearRoad();
    }
}

TEST_F(Springs, AreStableWhateverTheirValuesAndTheFrameRate)
{
    // Pairs are stiffness, then damping. Even undamped and infinite springs must settle within
    // four seconds without ever swinging beyond the 40 degrees they start from.
    const std::pair<float, float> springs[] = {{6e7F, 8e6F},         {6e7F, 0},
                                               {1e13F, 0},           {1e13F, 1e12F},
                                               {physicsInfinity, 0}, {physicsInfinity, physicsInfinity}};
    for (const float step : {frame, 1.0F / 15}) {
        for (const auto& [stiffness, damping] : springs) {
            Body& car = addCar({0, 0}, stiffness, damping);
            car.node()->setRotation(40);
            // Rounding matters because the float quotient may fall just short of a whole number; 4
            // / (1/15) has to give 60 steps.
            for (long tick = 0; tick < std::lround(4 / step); ++tick) {
                world().step(step);
                ASSERT_LE(std::abs(car.rotation()), 40) << stiffness << ' ' << damping;
            }
            EXPECT_NEAR(car.rotation(), 0, 0.2) << stiffness << ' ' << damping;
            clearRoad();
        }
    }
}

TEST_F(Springs, GoWithTheirAnchor)
{
    Body& anchor = addAnchor();
    Body& box = addBox({0, 0});
    world().addRotarySpring(anchor, box, physicsInfinity, physicsInfinity);
    box.setAngularVelocity(-1);
    run(frame);
    EXPECT_NEAR(box.rotation(), 0, 0.001);

    // Removing the anchor must end the spring as well: the same velocity that was held at 0
    // degrees now turns the box freely.
    anchor.node()->removeFromParent();
    box.setAngularVelocity(-1);
    run(1);
    EXPECT_NEAR(box.rotation(), 57.296, 0.01);
}

TEST_F(Queries, SeeNewBodiesWhateverTheirMasksAndMayRemoveThem)
{
    Node* first = addBox({0, 0}).node();
    first->body()->setMasks({0, 0, 0});
    Node* second = addBox({100, 0}).node();
    Node* third = addBox({200, 0}).node();
    addBox({200, 200});
    addBox({300, 0});
    addBody({0, 0}).addEdgeBox({2000, 2000}, 1, {});

    std::vector<Node*> visited;
    // No step has run since the bodies were added. The first visit removes the second box, so it
    // must be skipped, and returning false at the third ends the query before the box at 300. The
    // edge box surrounds the area without touching it and is not reported.
    world().queryRect({{0, 0}, {400, 100}}, [&](Node& node) {
        visited.push_back(&node);
        second->removeFromParent();
        return &node != third;
    });
    EXPECT_THAT(visited, ElementsAre(first, third));
    EXPECT_THAT(nodesAt({100, 0}), IsEmpty());
    // Six bodies were added and one was removed during the query.
    EXPECT_EQ(world().bodyCount(), 5U);
}

} // namespace
