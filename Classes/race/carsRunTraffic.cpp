// Putting an enemy on the road, at once or after a warning.

#include "race/carsRun.h"

#include "audio/audio.h"
#include "core/log.h"
#include "foundation/commonFuncs.h"
#include "foundation/widgets.h"
#include "race/carCommonData.h"
#include "race/raceAssets.h"
#include "scene/stage.h"

using namespace engine;

namespace {

/// The kind of follower that keeps to its leader's lane.
constexpr int followsInLane = 2;

// Degrees clockwise, with 0 facing up. DabbinParts::anchorFor expects these quarter turns when it
// chooses a car's spring.
constexpr float facingRight = 90;
constexpr float facingDown = 180;
constexpr float facingLeft = 270;

Sprite* makeWarningSign(float width, float blinkTime, bool fromBehind)
{
    Sprite* sign = frameSprite("warning1.png");
    sign->setScale(scaleForWidth(*sign, width));
    sign->run(pulse(0.4F, 1.2F, 1));

    Sprite* mark = frameSprite("warning2.png");
    // A child is placed in its parent's unscaled coordinates, hence the content size and not the
    // scaled one.
    mark->setPosition(sign->contentSize().centre());
    mark->setScale(0.75F);
    // One round of both colours lasts blinkTime, so the countdown in warnOf covers whole rounds.
    mark->run(act::forever(
        act::sequence(act::tintTo(blinkTime / 2, {255, 0, 0}), act::tintTo(blinkTime / 2, {155, 0, 155}))));
    sign->addChild(mark);

    // The sign points the way the car will go; turned twice, the mark stays upright.
    if (fromBehind) {
        sign->setRotation(facingDown);
        mark->setRotation(facingDown);
    }
    return sign;
}

} // namespace

// A kind held back by its group is queued without its lane wish, while one that only lacked room
// keeps it. The other two outcomes need nothing more.
void CarsRun::createAiAutoWithIdx(int type, unsigned lanes)
{
    const Placement placement = placeEnemy(type, lanes);
    if (placement == Placement::GroupOnRoad)
        queueEnemy(type, 0);
    else if (placement == Placement::NoRoom)
        queueEnemy(type, lanes);
}

// Packs both values into one number, so the type must stay below queueLaneUnit or it would spill
// into the lanes.
void CarsRun::queueEnemy(int type, unsigned lanes)
{
    spawnQueue.push_back(static_cast<int>(lanes) * queueLaneUnit + type);
}

// All refusals come before the follower is queued, the handbook opened or a sprite made. A caller
// can therefore try the same enemy again without doing any of these twice.
CarsRun::Placement CarsRun::placeEnemy(int type, unsigned lanes)
{
    const int recordIndex = lunaticActive ? CommonData::firstSummonedIndex + type : type;
    const CommonData::aiCarData* record = commonData().enemyRecord(recordIndex);
    if (!record)
        return Placement::NoSuchKind;

    // A kind without a rate of its own is a follower: it waits for its own kind, not for its leader.
    const auto isInTheWay = [record, type](const Node& car) {
        const CarCommonData& data = *CarCommonData::of(car);
        return record->produceRate >= 0 ? data.uniqueGroup == record->unique : data.recordIndex == type;
    };
    if (record->unique > 0 && anyEnemy(isInTheWay))
        return Placement::GroupOnRoad;

    const int lane = chooseLane(recordIndex, lanes);
    if (lane == noLane)
        return Placement::NoRoom;

    // The follower is the next kind in the list and enters through the queue. Only the value 2
    // ties it to this lane; other positive values leave the mask at 0.
    if (record->nextEnemy > 0)
        queueEnemy(type + 1, record->nextEnemy == followsInLane ? laneBit(lane) : 0);
    // Turns a number counted from 1 into an index: 5 gives 4, while 0 and negative numbers all
    // give -1.
    commonData().openEnemyHandbook(std::max(record->enemyNumber, 0) - 1);

    Sprite& car = *makeEnemy(recordIndex, lane);
    // The place must be set before driveIn, which looks for overlaps there and gives the car its
    // body.
    car.setPosition({laneX(lane), entryY(*record)});
    root->addChild(&car);
    if (record->needWarning == 1)
        warnOf(car, *record, lane);
    else
        driveIn(car, *record, lane);
    // A car under warning is listed here as well, and the end of the countdown looks for it here.
    // It joins allCars only when it drives in.
    laneCars[lane].emplace_back(&car);
    return Placement::Placed;
}

// The index must have a record, which placeEnemy has checked, as the result is used without a
// test.
Sprite* CarsRun::makeEnemy(int recordIndex, int lane)
{
    const CommonData::aiCarData& record = *commonData().enemyRecord(recordIndex);
    CarCommonData* data = CarCommonData::create();
    Sprite* car = makeEnemySprite(recordIndex, data);
    car->setUserObject(data);

    data->id = nextCarId++;
    data->hp = data->maxHp = record.hp;
    data->toughness = record.toughness;
    data->truckLevel = record.truckLevel;
    data->uniqueGroup = record.unique;
    data->lane = lane;
    data->speedY = record.speed;
    data->resetTime = record.resetTime;
    data->recordIndex = recordIndex;
    data->crossDistance = CarCommonData::neverCrosses;
    if (record.crossRoad > 0) {
        data->crossDistance = stage().random().real(record.crossDistMin, record.crossDistMax);
        // A crosser that has no speed of its own waits side-on: in lane 0 it faces right, in the
        // others left. driveIn leaves this rotation alone, because it turns only cars with a
        // negative speed.
        if (record.speed == 0)
            car->setRotation(lane == 0 ? facingRight : facingLeft);
    }
    return car;
}

// Until the countdown ends the car is hidden and has no body, so nothing can run into it. The
// record is captured by reference and must outlive the countdown.
void CarsRun::warnOf(Sprite& car, const CommonData::aiCarData& record, int lane)
{
    audio().playEffect(raceAssets::warningSound);
    car.setVisible(false);
    warningLanes |= laneBit(lane);

    const float blinkTime = CommonFuncs::getSettingNumber("Warning_Blink_Time");
    const auto blinks = static_cast<float>(CommonFuncs::getSettingInt("Warning_Blink_CNT"));
    const float y = CommonFuncs::getSettingNumber("Warning_Y");
    Sprite* sign = makeWarningSign(laneWidth(), blinkTime, comesFromBehind(record));
    // Warning_Y counts from the bottom, or from the top for a car from behind: with 150 and a
    // height of 1000, the sign stands at 150 or 850.
    sign->setPosition({laneX(lane), comesFromBehind(record) ? designSize.height - y : y});
    addChild(sign);

    // The countdown runs on the sign itself, which the pause sheet stops.
    const auto endWarning = [this, waiting = Ref<Sprite>(&car), &record, lane] {
        warningLanes &= ~laneBit(lane);
        // The captured reference keeps the sprite alive but not in the race, so a car that has
        // left its lane list meanwhile is not driven in. The lane's warning bit is cleared in
        // either case.
        if (!stopped && holds(laneCars[lane], waiting.get()))
            driveIn(*waiting, record, lane);
    };
    sign->run(act::sequence(act::delay(blinkTime * blinks), act::call(endWarning), act::removeSelf()));
}

// The overlap is cleared before setAiCar attaches a body, so the query cannot find the new car
// itself. The rotation is also set before, since setAiCar takes the body's offset and the spring's
// anchor from it.
void CarsRun::driveIn(Sprite& car, const CommonData::aiCarData& record, int lane)
{
    log::debug("new car in {}", lane);
    car.setVisible(true);
    clearOverlap(car);
    if (record.speed < 0)
        car.setRotation(facingDown);
    parts.setAiCar(car, roadSpeed, record);
    allCars.emplace_back(&car);
}

// Victims are gathered first and wrecked after the query, so that no car is taken off the road
// while the world is still going through its bodies. Walls, bananas and items carry no car data
// and are passed over.
void CarsRun::clearOverlap(const Node& car)
{
    // A car may have several shapes, and is wrecked once.
    NodeList victims;
    world->queryRect(Rect::around(car.position(), car.scaledSize()), [&victims](Node& node) {
        if (CarCommonData::of(node) && !holds(victims, &node))
            victims.emplace_back(&node);
        return true;
    });
    for (const Ref<Node>& victim : victims) {
        if (victim == myCar)
            wreckMyCar();
        else
            blowUpEnemy(*victim);
    }
}
