// The enemies' share of a frame, and those of them that cross the road.

#include "race/dabbinPartsEnemy.h"

#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "race/carKit.h"

using namespace engine;

namespace {

using CarData = CarsRun::CarCommonData;

/// Every crossing distance from here down is a marker, not a distance.
constexpr float highestMarker = -100000;

/// A crossing ends this far short of the middle of the outer lane.
constexpr float kerbMargin = 50;

// Only the kerb a car is heading for counts, so a car that starts out beside the other one is not
// finished at once. A speedX of 0 gives false.
bool hasReachedKerb(const Node& car, float speedX)
{
    const float x = car.position().x;
    return (speedX < 0 && x - kerbMargin <= CarsRun::laneX(0)) ||
           (speedX > 0 && x + kerbMargin >= CarsRun::laneX(CarsRun::laneCount - 1));
}

} // namespace

bool DabbinParts::updateEnemies(Vec2& force)
{
    if (!playerBody())
        return true;

    // Cars that are over the road are gathered here and removed after the loop, so that
    // removeAICar cannot disturb the walk over aiCars.
    std::vector<Ref<Node>> crossed;
    bool goesOn = true;
    for (const Ref<Node>& car : aiCars) {
        CarData* data = CarData::of(*car);
        const CommonData::aiCarData* record = data ? commonData().enemyRecord(data->recordIndex) : nullptr;
        if (!record)
            continue;

        const Enemy enemy{*car, *data, *record};
        // A closed trap ends the walk at once. By then closeTrap has taken the player's body away
        // and may have cleared the road, so neither the remaining cars nor the loop's own position
        // can be relied on.
        goesOn = checkAiCarArea(enemy, force);
        if (!goesOn)
            break;

        if (isDueToCross(enemy)) {
            startCrossing(enemy);
        } else if (data->crossDistance == CarData::crossingNow && hasReachedKerb(*car, data->speedX)) {
            leaveGhost(enemy);
            data->crossDistance = CarData::crossedOver;
            crossed.push_back(car);
        }
    }
    for (const Ref<Node>& car : crossed)
        run->removeAICar(*car);
    return goesOn;
}

bool DabbinParts::isDueToCross(const Enemy& enemy) const
{
    const float due = enemy.data.crossDistance;
    // The marker test keeps a crossing that has begun from being started again.
    if (enemy.record.crossRoad <= 0 || due <= highestMarker)
        return false;
    // With a crossDistance of 300 and the player at y 600, a car with crossReverseLine 0 sets off
    // once its y is 900 or less, and one with 1 once its y is 900 or more. Other values of
    // crossReverseLine never set off.
    const float lead = enemy.car.position().y - playerCar->position().y;
    const int reversed = enemy.record.crossReverseLine;
    return (reversed == 0 && lead <= due) || (reversed == 1 && lead >= due);
}

void DabbinParts::startCrossing(const Enemy& enemy)
{
    CarData& data = enemy.data;
    // From lane 0 the car goes right, from any other lane left. The sign also tells hasReachedKerb
    // which kerb to test.
    data.speedX = data.lane == 0 ? enemy.record.crossRoad : -enemy.record.crossRoad;
    data.speedY = 0;
    data.crossDistance = CarData::crossingNow;
    data.toughness = enemy.record.crossToughness;
    if (Body* body = enemy.car.body())
        body->setVelocity({data.speedX, -commonData().car.speed});

    if (const Ref<Animation>& animation = run->crossAnimations[enemy.slot()])
        switchTo(enemy.car, looped(animation));
}

void DabbinParts::leaveGhost(const Enemy& enemy)
{
    // The ghost copies the car's scale, place and rotation and hangs on the root by itself, so it
    // can fade out after updateEnemies has removed the car.
    Sprite* ghost = frameSprite(fillFormat(enemy.record.spriteFormat, {1}));
    ghost->setScale(enemy.car.scaleX(), enemy.car.scaleY());
    ghost->setPosition(enemy.car.position());
    ghost->setRotation(enemy.car.rotation());
    ghost->run(
        act::sequence(act::fadeOut(CommonFuncs::getSettingNumber("Fake_Car_Time")), act::removeSelf()));
    run->root->addChild(ghost);
}
