/*
 * Checks which contacts collide, which are reported to listeners, and what handlers may do in the
 * middle of a step. A ContactListener takes a begin handler, whose result accepts or refuses the
 * contact, and a solved handler, which sees the resulting impulse. The later tests use these
 * reports and the bodies' speeds to check that impacts stay bounded, independent of the frame rate
 * and repeatable. A force lasts for one step, so tests with a steady pull set it again before each
 * step.
 */
#include "road.h"

#include "core/random.h"

#include <cmath>

using namespace engine;

namespace {

using Contacts = Road;

/// Both magnets together, with one of them against its wall.
constexpr float fullPull = 150'000;

TEST_F(Contacts, MasksDecideCollidingAndReportingApart)
{
    // The mover has {1, 1, 1}. A 2 in the second place shares no bit with it and ends the
    // colliding; a 2 in the third ends the reporting. A 2 in the first place ends both, even with
    // all bits set in the others.
    const struct {
        BodyMasks other;
        bool collides;
        bool isReported;
    } cases[] = {{{1, 1, 1}, true, true},
                 {{1, 1, 2}, true, false},
                 {{1, 2, 1}, false, true},
                 {{1, 2, 2}, false, false},
                 {{2, allBits, allBits}, false, false}};

    for (const auto& [other, collides, isReported] : cases) {
        int began = 0;
        int solved = 0;
        // The begin handler counts and then returns true, as the count is above 0 by then, so
        // counting does not refuse the contact.
        const ContactListener listener(
            world(), scene, {[&](const Contact&) { return ++began > 0; }, [&](const Contact&) { ++solved; }});
        Body& mover = addBox({0, 0});
        mover.setMasks({1, 1, 1});
        mover.setVelocity({300, 0});
        Body& target = addBox({150, 0});
        target.setMasks(other);
        run(1);

        EXPECT_EQ(target.velocity().x > 0, collides);
        EXPECT_EQ(began, isReported ? 1 : 0);
        EXPECT_EQ(solved > 0, collides && isReported);
        clearRoad();
    }
}

TEST_F(Contacts, ARefusedContactLetsTheBodiesPassAndAPausedListenerHasNoSay)
{
    Vec2 point;
    const ContactListener listener(world(), scene, {[&](const Contact& contact) {
                                       point = contact.point;
                                       return false;
                                   }});
    addWall(200);
    Body& car = addCar({0, 0});
    car.setVelocity({400, 0});
    run(1);
    // Full travel, 400 for one second, shows that the refused wall did not slow the car at all.
    EXPECT_NEAR(car.position().x, 400, 0.01);
    EXPECT_NEAR(point.x, 190, 4);

    // The paused listener is no longer asked, so its refusal does not apply and the wall throws
    // the returning car back.
    scene.setPaused(true);
    car.setVelocity({-400, 0});
    run(1);
    EXPECT_GT(car.velocity().x, 0);
}

TEST_F(Contacts, ABodyRemovedInAHandlerReportsNoNodeFromThenOn)
{
    addBox({-90, 0});
    addBox({90, 0});
    Node* banana = addBox({0, 0}).node();
    std::vector<int> nodesReported;
    const auto count = [&](const Contact& contact) {
        nodesReported.push_back((contact.a ? 1 : 0) + (contact.b ? 1 : 0));
        banana->removeFromParent();
        return true;
    };
    const ContactListener listener(world(), scene, {count, count});
    run(frame);

    // The middle box touches both neighbours, and two contacts with two handlers make four calls.
    // The first sees both nodes and removes the middle one; the remaining three must find just the
    // neighbour.
    EXPECT_EQ(nodesReported, (std::vector{2, 1, 1, 1}));
    EXPECT_EQ(world().bodyCount(), 2U);
}

TEST_F(Contacts, AHandlerMayAddQueryStepAndDestroyItsListener)
{
    addBox({0, 0});
    addBox({90, 0});
    Body* added = nullptr;
    std::optional<ContactListener> listener;
    listener.emplace(world(), scene, ContactHandlers{[&](const Contact&) {
                         // The handler goes on using its captures after this, so they have to
                         // outlive the listener until the call returns.
                         listener.reset();
                         added = &addBox({1000, 0});
                         EXPECT_EQ(nodesAt({1000, 0}).size(), 1U);
                         added->setVelocity({60, 0});
                         world().step(1);
                         return true;
                     }});
    run(1);

    ASSERT_TRUE(added);
    // 1000 + 60 * 1 = 1060: the step of one second asked for inside the handler must not advance
    // the world, or the body would be near 1120.
    EXPECT_NEAR(added->position().x, 1060, 1);
}

TEST_F(Contacts, AWallHitAtFullPullGivesTheSameImpulseAtAnyFrameRate)
{
    for (const float step : {1.0F / 144, frame, 1.0F / 15}) {
        std::vector<float> blows;
        const ContactListener listener(world(), scene, {.solved = [&](const Contact& contact) {
                                           // Leaning on the wall under the pull alone gives about
                                           // force times step, 10,000 at 1/15 s. The limit of 1.5
                                           // times that, 15,000, leaves out resting contacts and
                                           // keeps real blows.
                                           if (contact.impulse.length() > fullPull * step * 1.5F)
                                               blows.push_back(contact.impulse.length());
                                       }});
        addWall(552);
        Body& car = addCar({1104, 0});
        for (long tick = 0; tick < std::lround(1.2F / step); ++tick) {
            car.setForce({-fullPull, 0});
            world().step(step);
        }

        ASSERT_EQ(blows.size(), 1U) << step;
        EXPECT_NEAR(blows.front(), 210'000, 15'000) << step;
        clearRoad();
    }
}

TEST_F(Contacts, NothingJumpsAWallOrTheEdgeEvenInSlowFrames)
{
    addWall(-500);
    addBody({0, 0}).addEdgeBox({1400, 1400}, 1, {});
    Body& car = addCar({0, 0});
    // The car is not put back between directions, so each run starts where the last one ended.
    for (const Vec2 direction : {Vec2{-1, 0}, Vec2{0, 1}, Vec2{-0.8F, -0.6F}}) {
        car.setVelocity(direction * Body::topSpeed);
        for (int step = 0; step < 60; ++step) {
            car.setForce(direction * fullPull);
            world().step(1.0F / 15);
            // The wall's near face is at -490 and the edges are at 700 either way, so the car's
            // centre may range over 1190 by 1400.
            ASSERT_TRUE((Rect{{-490, -700}, {1190, 1400}}.contains(car.position())));
        }
    }
}

TEST_F(Contacts, AFeatherweightBouncesSanelyAndMovesNoCar)
{
    addWall(-300);
    Body& car = addCar({300, 0});
    Body& banana = addBox({0, 0}, {60, 60});
    banana.setMass(0.00001F);
    banana.setVelocity({-500, 0});
    run(3);
    EXPECT_GT(banana.position().x, -300);
    EXPECT_LT(banana.velocity().length(), 1000);
    // The light body may hit the car on its way back from the wall, but must pass on next to no
    // speed.
    EXPECT_LT(car.velocity().length(), 0.01);

    // Squeezed between the two, it must not hurl the car back.
    banana.node()->setPosition({-260, 0});
    banana.setVelocity({});
    car.setVelocity({-600, 0});
    run(2);
    EXPECT_TRUE(banana.position().isFinite());
    // The car should rebound as from the bare wall, with about 0.8 of its speed: 600 * 0.8 = 480.
    EXPECT_NEAR(car.velocity().x, 480, 50);
}

TEST_F(Contacts, APileUpPlaysTheSameWhereverItLiesInMemory)
{
    const auto pileUp = [this] {
        scene.addPhysicsWorld();
        addBody({0, 0}).addEdgeBox({1500, 1500}, 1, {});
        // The fixed seed gives both runs the same cars and speeds, leaving where the objects lie
        // in memory free to differ.
        Random random(7);
        std::vector<Body*> cars;
        for (int count = 0; count < 12; ++count) {
            cars.push_back(&addCar({random.real(-500, 500), random.real(-500, 500)}));
            cars.back()->setVelocity({random.real(-900, 900), random.real(-900, 900)});
        }
        std::vector<Vec2> history;
        const ContactListener listener(world(), scene, {.solved = [&](const Contact& contact) {
                                           // Adding the position of the first node makes the
                                           // record depend on which body is named first, not on
                                           // the impulse alone.
                                           history.push_back(contact.impulse + contact.a->position());
                                       }});
        run(1);
        // Taking a car out midway also checks that removal leaves the order of the remaining
        // contacts repeatable.
        cars.front()->node()->removeFromParent();
        run(2);
        return history;
    };

    const std::vector<Vec2> first = pileUp();
    // Guards against a comparison that passes because hardly anything collided. The histories must
    // then match exactly, without tolerance.
    EXPECT_GT(first.size(), 50U);
    EXPECT_EQ(pileUp(), first);
}

} // namespace
