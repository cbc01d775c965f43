#pragma once

#include "race/carCommonData.h"

/// Assembles cars from the frames of sheets that the caller has loaded. A missing frame is logged and left
/// out.
class CarFactory {
public:
    CarFactory() = delete;

    /// The current car for a race: it has its hit points and its body, and is the play field's car from now
    /// on.
    static engine::Sprite* makeCar(DabbinParts& parts);

    /// A car to look at. An unknown driver gets Bolvane's.
    static engine::Sprite* makeCar(std::string_view name, int level);

    /// Null for the shapes that are a plain sprite. The animation and the data may be null; the data gets the
    /// car's reaction to a hit, if it has one, and is not attached.
    static engine::Sprite* makeAiCar(const CommonData::aiCarData& record,
                                     const engine::Ref<engine::Animation>& animation,
                                     CarsRun::CarCommonData* data);

private:
    struct Driver {
        std::string_view name;
        engine::Sprite* (*build)(int level);
    };
    static const Driver& findDriver(std::string_view name);

    static engine::Sprite* makeCarBolvane(int level);
    static engine::Sprite* makeCarVarno(int level);
    static engine::Sprite* makeCarQuillet(int level);
    static engine::Sprite* makeCarPelko(int level);
    static engine::Sprite* makeCarTaveri(int level);
    static engine::Sprite* makeCarVostrel(int level);
    static engine::Sprite* makeCarKestra(int level);
};
