// The five lanes, and finding room in them.

#include "race/carsRun.h"

#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "race/carCommonData.h"
#include "scene/stage.h"

using namespace engine;

namespace {

// Decides which lane a new car enters and whether there is room for it. chooseLane picks the set
// of lanes to try, berthOf works out the space the car needs, and randomPutRow draws among the
// lanes that canRowPutAuto finds free. Lanes count from 0 to 4 and travel as bit masks, and noLane
// means that none was found.
constexpr float fastTruckSpeed = 300;
constexpr int middleLane = 2;
constexpr int laneWithoutCar = 3;

/// How many gaps a truck keeps from a fast one, ahead and behind, on top of the usual gap.
constexpr float truckGaps = 5;

float wholeSetting(std::string_view key)
{
    return static_cast<float>(CommonFuncs::getSettingInt(key));
}

// Grows on both sides, so the width gains twice the sideways amount.
Rect grown(const Rect& rect, float sideways, float lengthways)
{
    return Rect::around(rect.centre(), {rect.size.width + 2 * sideways, rect.size.height + 2 * lengthways});
}

bool isEmpty(const Rect& rect)
{
    return rect.size.width == 0 || rect.size.height == 0;
}

} // namespace

float CarsRun::laneWidth()
{
    return wholeSetting("Track_Width");
}

float CarsRun::laneX(int lane)
{
    // With a Track_Width of 80 and a First_Track_X of 100, lane 2 lies at 260.
    return static_cast<float>(lane) * laneWidth() + wholeSetting("First_Track_X");
}

float CarsRun::spawnY()
{
    return wholeSetting("Produce_Y");
}

bool CarsRun::comesFromBehind(const CommonData::aiCarData& record) const
{
    return record.speed > roadSpeed;
}

float CarsRun::entryY(const CommonData::aiCarData& record) const
{
    // With a screen 800 high and a spawn line at 900, a car from behind enters at -100.
    return comesFromBehind(record) ? designSize.height - spawnY() : spawnY();
}

int CarsRun::getMycarRow() const
{
    if (stopped || !myCar)
        return laneWithoutCar;
    const float reach = std::trunc(laneWidth() / 2);
    for (int lane = 0; lane < laneCount; ++lane) {
        const float offset = myCar->position().x - laneX(lane);
        // Only one end is included, so a car midway between two lanes 80 apart counts for the left
        // one alone. A car that fits no lane is put in the middle one.
        if (offset > -reach && offset <= reach)
            return lane;
    }
    return middleLane;
}

int CarsRun::chooseLane(int recordIndex, unsigned lanes)
{
    const CommonData::aiCarData& record = *commonData().enemyRecord(recordIndex);
    const auto ownLanes = static_cast<unsigned>(record.produceRow);

    if (!firstTruckPlaced && record.truckLevel > 0) {
        const int lane = CommonFuncs::getSettingInt("First_Truck_Row", 0, laneCount - 1);
        // If the truck may not use the configured lane, the flag stays false and the next truck
        // tries again. A truck placed here skips the check for room.
        firstTruckPlaced = (ownLanes & laneBit(lane)) != 0;
        if (firstTruckPlaced)
            return lane;
    }
    // Lanes given by the caller replace the record's own. Without them, the lunatic phase prefers
    // the player's lane.
    if (lanes != 0)
        return randomPutRow(lanes, berthOf(recordIndex));
    return randomPutRow(ownLanes, berthOf(recordIndex), lunaticActive ? getMycarRow() : noLane);
}

CarsRun::Berth CarsRun::berthOf(int recordIndex) const
{
    // A car that is announced makes its own room.
    const CommonData::aiCarData& record = *commonData().enemyRecord(recordIndex);
    if (record.needWarning == 1)
        return {};

    const float gap = CommonFuncs::getSettingNumber("Produce_Gap");
    // The x of 0 is a placeholder: canRowPutAuto centres the area on each lane it tests.
    const Rect clear = grown(Rect::around({0, entryY(record)}, enemySizes_.at(recordIndex)), 0, gap);
    if (record.truckLevel <= 0)
        return {clear, clear};

    const float speed =
        std::max(record.speed, static_cast<float>(record.relativeSpeed) + commonData().car.speed);
    const float lanesEachSide = !isLesson && speed > fastTruckSpeed ? 2 : 1;
    // With lanes of 80 and a gap of 10, a truck of 60 by 120 needs 60 by 140 clear of everything,
    // and if fast, 380 by 240 clear of fast trucks.
    return {clear, grown(clear, lanesEachSide * laneWidth(), truckGaps * gap)};
}

int CarsRun::randomPutRow(unsigned lanes, const Berth& berth, int preferred) const
{
    std::array<int, laneCount> free{};
    int count = 0;
    for (int lane = 0; lane < laneCount; ++lane) {
        if ((lanes & laneBit(lane)) == 0 || !canRowPutAuto(lane, berth))
            continue;
        if (lane == preferred)
            return lane;
        free[count++] = lane;
    }
    // The test for zero also keeps the random range from ending at -1.
    return count == 0 ? noLane : free[stage().random().integer(0, count - 1)];
}

bool CarsRun::canRowPutAuto(int lane, const Berth& berth) const
{
    // Lanes under a warning are refused even to a car with an empty berth.
    if ((warningLanes & laneBit(lane)) != 0)
        return false;
    if (isEmpty(berth.clear))
        return true;

    const auto isFree = [this, lane](const Rect& area, const auto& isHarmless) {
        bool free = true;
        // The search has to end at the first node that returns false, since a harmless one after
        // it would set free back to true.
        world->queryRect(Rect::around({laneX(lane), area.centre().y}, area.size),
                         [&](Node& node) { return free = isHarmless(node); });
        return free;
    };
    const auto isScenery = [this](const Node& node) {
        return &node == roadEdge || &node == magnetWall1 || &node == magnetWall2;
    };
    const auto isNoFastTruck = [](const Node& node) {
        const CarCommonData* data = CarCommonData::of(node);
        return !data || data->truckLevel <= 0 || data->speedY < fastTruckSpeed;
    };
    return isFree(berth.clear, isScenery) &&
           (isEmpty(berth.fastClear) || isFree(berth.fastClear, isNoFastTruck));
}
