// The spawn roll. One number is drawn each frame and offered to every candidate in turn: the stage's enemies,
// a banana, an item and the lunatic phase.

#include "race/carsRun.h"

#include "core/log.h"
#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/widgets.h"
#include "race/raceAssets.h"

using namespace engine;

namespace {

/// Lifts the roll out of the reach of the candidates that come later.
constexpr double winnersLift = 1'000'000;

/// In place of a distance at which something starts or ends.
constexpr int never = -1;

constexpr int litterZOrder = -1;

bool isInSeason(const CommonData::aiCarData& record, float distance)
{
    return record.produceMinDist != never && static_cast<float>(record.produceMinDist) <= distance &&
           (record.produceMaxDist == never || static_cast<float>(record.produceMaxDist) > distance);
}

} // namespace

// Each candidate owns a band of the roll as wide as its weight, and a loser takes its band off
// before the next one looks. At a frameFactor of 1, a roll of 40 fails against rate 30 and becomes
// 10, which then wins against rate 50 and becomes 1000010. The same variable must therefore go
// through the whole frame's candidates, and their weights must add up to far less than the lift.
bool CarsRun::winsRoll(int& roll, float rate) const
{
    const double weight = toInt(rate * frameFactor);
    const bool wins = roll < weight;
    roll = toInt(wins ? roll + winnersLift : roll - weight);
    return wins;
}

void CarsRun::randomCreateAuto(int& roll, float distance)
{
    // The lunatic phase replaces both the queue and the roll.
    if (lunaticActive) {
        sendLunaticWave(distance);
        return;
    }
    // A car that was put off goes before a new one. If it finds its place, the roll stays
    // untouched for whatever is offered it next.
    if (replayQueue())
        return;

    const std::vector<CommonData::aiCarData>& kinds = commonData().stage.enemies;
    for (int type = 0; type < std::ssize(kinds) && !stopped; ++type) {
        const CommonData::aiCarData& kind = kinds[type];
        if (isInSeason(kind, result.distance) && winsRoll(roll, static_cast<float>(kind.produceRate)))
            createAiAutoWithIdx(type, 0);
    }
}

// Makes one pass and places at most one car. What is refused stays in the queue, in its old order,
// for a later pass.
bool CarsRun::replayQueue()
{
    // By index, because placing a car may queue its follower.
    for (std::ptrdiff_t i = 0; i < std::ssize(spawnQueue);) {
        // Undoes the packing of queueEnemy. If the unit were 1000, 4007 would be type 7 with lane
        // mask 4.
        const int entry = spawnQueue[i];
        const auto waiting = spawnQueue.begin() + i;
        // An equal entry further forward was refused in this same pass, or it would be gone, so
        // the search for a lane is not repeated. The iterator must not be used after placeEnemy,
        // which may make the vector grow.
        const bool refusedAlready = std::find(spawnQueue.begin(), waiting, entry) != waiting;
        const Placement placement =
            refusedAlready ? Placement::NoRoom : placeEnemy(entry % queueLaneUnit, entry / queueLaneUnit);

        // An entry without a record is dropped too, since it would otherwise wait for good.
        if (placement == Placement::Placed || placement == Placement::NoSuchKind)
            spawnQueue.erase(spawnQueue.begin() + i);
        else
            ++i;
        if (placement == Placement::Placed)
            return true;
    }
    return false;
}

void CarsRun::randomCreateOther(int& roll, float distance)
{
    if (stopped)
        return;
    if (winsRoll(roll, CommonFuncs::getSettingNumber("Banana_Rate")))
        dropBanana(*pictureSprite(raceAssets::bananaPicture), allLanes);
    else if (winsRoll(roll, itemRate()))
        dropItem();
    else
        rollForLunatic(roll, distance);
}

// Moves on by at most one level a call, once the distance has passed the level's end. With an end
// of 500, a distance of 500 still belongs to the level. Beyond the last level, or without levels,
// the rate is 0.
float CarsRun::itemRate()
{
    const std::vector<CommonData::StageData::ItemLevel>& levels = commonData().stage.itemLevels;
    if (itemLevel < std::ssize(levels)) {
        const int end = levels[itemLevel].distance;
        if (end != never && result.distance > static_cast<float>(end))
            ++itemLevel;
    }
    if (itemLevel == std::ssize(levels))
        return 0;
    return static_cast<float>(levels[itemLevel].rate) * commonData().car.itemRateFactor;
}

bool CarsRun::dropBanana(Sprite& banana, unsigned lanes)
{
    const int lane = putOnSpawnLine(banana, lanes);
    if (lane == noLane)
        return false;
    log::debug("new banana in {}", lane);
    bananas.emplace_back(&banana);
    parts.setBanana(banana, CommonFuncs::getSettingNumber("Banana_Speed") - roadSpeed);
    return true;
}

void CarsRun::dropItem()
{
    Sprite& item = *pictureSprite(commonData().car.itemName);
    // Scaled first, because both the search for a clear lane and the body's box use the scaled
    // size.
    item.setScale(scaleForWidth(item, commonData().car.itemWidth));
    if (putOnSpawnLine(item, commonData().stage.itemSpawnRow) == noLane)
        return;
    items.emplace_back(&item);
    parts.setItem(item, CommonFuncs::getSettingNumber("Item_Speed") - roadSpeed);
}

// Leaves the node unplaced and without a parent when no lane is clear, so callers give it a body
// only after success.
int CarsRun::putOnSpawnLine(Node& litter, unsigned lanes)
{
    const int lane = randomPutRow(lanes, {.clear = Rect::around({0, spawnY()}, litter.scaledSize())});
    if (lane != noLane) {
        litter.setPosition({laneX(lane), spawnY()});
        root->addChild(&litter, litterZOrder);
    }
    return lane;
}
