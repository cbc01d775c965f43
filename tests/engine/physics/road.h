/*
 * Builds a scene with a physics world and fills it with boxes, walls and cars for the tests that
 * derive from it. Each body comes from addBody, on a new node that the scene holds, and the other
 * builders then give it a shape. A test places its bodies, lets time pass with run, and can ask
 * nodesAt what lies at a point.
 */
#pragma once

#include "support/headlessHost.h"

#include <gtest/gtest.h>

/// A running scene with a physics world, and the kinds of body that a race puts in it.
class Road : public testing::Test {
protected:
    static constexpr float frame = support::HeadlessHost::frameTime;
    static constexpr float carWeight = 100;

    Road() { scene.addPhysicsWorld(); }

    engine::PhysicsWorld& world() { return *scene.physicsWorld(); }

    engine::Body& addBody(engine::Vec2 place, engine::BodyType type = engine::BodyType::Dynamic)
    {
        engine::Node* node = engine::Node::create();
        node->setPosition(place);
        scene.addChild(node);
        return world().attachBody(*node, type);
    }

    engine::Body& addBox(engine::Vec2 place, engine::Size size = {100, 100})
    {
        engine::Body& box = addBody(place);
        box.addBox(size, {0.0002F, 1.2F, 0.8F});
        box.setMasks({.contactTest = engine::allBits});
        return box;
    }

    /// Upright, and 20 points thick.
    engine::Body& addWall(float x)
    {
        engine::Body& wall = addBody({x, 0}, engine::BodyType::Static);
        wall.addBox({20, 4000}, {0.01F, 0.8F, 0.5F});
        wall.setMasks({.contactTest = engine::allBits});
        return wall;
    }

    // A fixed body for a spring to hold on to. Its circle has no radius, and it stands at -5000,
    // -5000 to be out of the way of what the tests place.
    engine::Body& addAnchor(float rotationOffset = 0)
    {
        engine::Body& anchor = addBody({-5000, -5000}, engine::BodyType::Static);
        anchor.addCircle(0, {});
        anchor.setRotationOffset(rotationOffset);
        return anchor;
    }

    /// With a clockwise outline, and held upright.
    engine::Body& addCar(engine::Vec2 place, float stiffness = 6e7F, float damping = 8e6F)
    {
        // Spans 174 points across and 306 up, slightly off centre: x runs from -87.5 to 86.5, y
        // from -153.5 to 152.5.
        static constexpr engine::Vec2 outline[] = {
            {-22.5, -153.5}, {-69.5, -146.5}, {-87.5, -98.5}, {-87.5, 76.5},  {-78.5, 151.5}, {-77.5, 152.5},
            {76.5, 152.5},   {86.5, 76.5},    {86.5, -98.5},  {65.5, -146.5}, {16.5, -153.5}};
        engine::Body& car = addBody(place);
        car.addPolygon(outline, {0.0003F, 1, 0.8F});
        car.setMass(carWeight);
        car.setMasks({.contactTest = engine::allBits});
        world().addRotarySpring(addAnchor(), car, stiffness, damping);
        return car;
    }

    void run(float seconds, float step = frame)
    {
        // Rounded, since a division that gives 2.9999 would otherwise lose a step. Less than half
        // a step runs none.
        for (long steps = std::lround(seconds / step); steps > 0; --steps)
            world().step(step);
    }

    std::vector<engine::Node*> nodesAt(engine::Vec2 point)
    {
        std::vector<engine::Node*> found;
        world().queryPoint(point, [&found](engine::Node& node) {
            found.push_back(&node);
            return true;
        });
        return found;
    }

    void clearRoad()
    {
        scene.removeAllChildren();
        host.step();
    }

    support::HeadlessHost host;
    engine::Scene& scene = host.show();
};
