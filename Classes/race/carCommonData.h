#pragma once

#include "race/carsRun.h"

/// The state of one car, the player's or an enemy's. The car's node owns it as its user object.
class CarsRun::CarCommonData final : public engine::Counted {
public:
    /// What `crossDistance` holds when it is not a distance.
    static constexpr float neverCrosses = -1;
    static constexpr float crossingNow = -999'999;
    static constexpr float crossedOver = -8'888'888;

    static CarCommonData* create() { return engine::make<CarCommonData>(); }

    /// Null for a node that is not a car.
    static CarCommonData* of(const engine::Node& node)
    {
        return dynamic_cast<CarCommonData*>(node.userObject());
    }

    bool isSummoned() const { return recordIndex >= CommonData::firstSummonedIndex; }

    /// Counts the enemies of a race from 0. The player's car has 0 too.
    int id = 0;
    float hp = 0;
    float maxHp = 0;
    int toughness = 0;
    int truckLevel = 0;

    /// Cars of one group are never on the road together.
    int uniqueGroup = 0;
    bool hitByPlayer = false;

    /// The lane that the car was put in.
    int lane = 0;

    /// The speed over the ground that the car returns to after a hit.
    float speedY = 0;
    float speedX = 0;

    /// How far ahead of the player the car starts to cross the road.
    float crossDistance = 0;
    float resetTime = 0;

    /// See CommonData::enemyRecord.
    int recordIndex = 0;

    /// Either may be empty. They may point into the car's own nodes, so they are called only while it lives.
    std::function<void()> onHit;
    std::function<void()> restartIdle;
};
