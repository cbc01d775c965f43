/*
 * Chooses the function that builds a driver's car and readies the result for a race. Names and
 * levels arrive unchecked, so both are brought into range before a builder sees them.
 */
#include "race/carFactory.h"

#include "foundation/records.h"
#include "race/carOutlines.h"

#include <algorithm>

using namespace engine;

namespace {

// Builders put the level into frame names and index a table with it, so 0 becomes 1 and anything
// too high becomes the top level.
int builtLevel(int level)
{
    return std::clamp(level, 1, highestCarLevel);
}

} // namespace

const CarFactory::Driver& CarFactory::findDriver(std::string_view name)
{
    // The first entry is also the fallback for unknown names, so its place matters.
    static constexpr auto drivers = std::to_array<Driver>({
        {"Bolvane", makeCarBolvane},
        {"Varno", makeCarVarno},
        {"Quillet", makeCarQuillet},
        {"Pelko", makeCarPelko},
        {"Taveri", makeCarTaveri},
        {"Vostrel", makeCarVostrel},
        {"Kestra", makeCarKestra},
    });
    const auto found = std::ranges::find(drivers, name, &Driver::name);
    return found == drivers.end() ? drivers.front() : *found;
}

Sprite* CarFactory::makeCar(std::string_view name, int level)
{
    return findDriver(name).build(builtLevel(level));
}

Sprite* CarFactory::makeCar(DabbinParts& parts)
{
    const CommonData::myCarData& record = commonData().car;
    Sprite* car = makeCar(record.name, record.level);
    // The outlines go by the name that findDriver settled on, not the record's, so a fallback car
    // gets the outlines that fit it.
    for (const Outline& outline : carOutlines(findDriver(record.name).name, builtLevel(record.level)))
        parts.setMyCar(*car, outline);

    // The data is there because every driver's builder ends in finish, which attaches it.
    CarsRun::CarCommonData& data = *CarsRun::CarCommonData::of(*car);
    data.hp = data.maxHp = static_cast<float>(record.hp);
    data.toughness = record.toughness;
    return car;
}
