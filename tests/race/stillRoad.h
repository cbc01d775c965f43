#pragma once

#include "race/carCommonData.h"
#include "support/gameHost.h"

#include <gtest/gtest.h>

/// A race in which nothing moves or comes by itself: the road stands, the magnets have no pull, and the car
/// is in the middle of the screen. A test adds the one thing that it is about.
class StillRoad : public testing::Test {
protected:
    static constexpr engine::Vec2 middle{1104, 621};

    /// `numbers` replace values of the race's settings.
    void start(const std::map<std::string, double>& numbers = {}, std::string_view driver = "Quillet",
               int level = 1);

    /// To be changed before the kind is put on the road.
    CommonData::aiCarData& kind(std::string_view name);

    /// Has the race spawn an enemy, which takes one frame, and moves it to a place where it stands still.
    engine::Sprite& put(std::string_view name, engine::Vec2 place, int lane = 2);

    engine::Node& car() { return *race->myCar; }
    static CarsRun::CarCommonData& dataOf(const engine::Node& node)
    {
        return *CarsRun::CarCommonData::of(node);
    }
    static float damageTo(const engine::Node& node) { return dataOf(node).maxHp - dataOf(node).hp; }
    bool hasBodyAt(const engine::Node& node, engine::Vec2 offset);

    /// The shown sprite at or below `root` that has this frame, or null.
    static engine::Sprite* showing(engine::Node& root, std::string_view frame);
    static bool hasAchieved(std::string_view id);

    std::optional<support::GameHost> host;
    CarsRun* race = nullptr;
};

testing::AssertionResult isAt(engine::Vec2 actual, engine::Vec2 expected, float tolerance = 0.01F);
