#pragma once

#include "race/carCommonData.h"
#include "race/dabbinParts.h"

struct DabbinParts::Enemy {
    engine::Node& car;
    CarsRun::CarCommonData& data;
    const CommonData::aiCarData& record;

    /// The record's place in its table, and so in the race's tables of animations.
    std::size_t slot() const
    {
        return static_cast<std::size_t>(data.recordIndex % CommonData::firstSummonedIndex);
    }
};
