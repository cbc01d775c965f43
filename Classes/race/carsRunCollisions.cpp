// What happens when two bodies meet.

#include "race/carsRun.h"

#include "audio/audio.h"
#include "core/log.h"
#include "foundation/commonFuncs.h"
#include "foundation/widgets.h"
#include "race/carCommonData.h"
#include "race/raceAssets.h"

using namespace engine;

namespace {

/// How far from the car's middle towards the point of contact a banana tugs.
constexpr float slipLeverage = 2.0F / 3;

/// A ram does damage with this share of the usual impulse.
constexpr float ramShare = 1.0F / 3;

} // namespace

// Connects the physics world to the two stages of a contact. beginContact deals with pick-ups,
// slips and trucks as bodies first touch, and solveContact turns the strength of the impact into
// damage, sound and sparks. `Explode_Impulse` is read once here and kept for as long as the
// listener lives, unlike the other settings, which are read at each contact. The handlers hold
// `this`, so the listener must not outlive the race.
void CarsRun::setCollisionFuncs()
{
    const float explodeImpulse = CommonFuncs::getSettingNumber("Explode_Impulse");
    ContactHandlers handlers{
        .began = [this](const Contact& contact) { return beginContact(contact); },
        .solved = [this, explodeImpulse](const Contact& contact) { solveContact(contact, explodeImpulse); },
    };
    contacts_.emplace(*world, *root, std::move(handlers));
}

bool CarsRun::beginContact(const Contact& contact)
{
    if (!contact.a || !contact.b)
        return false;

    for (const auto& [node, other] : {std::pair(contact.a, contact.b), std::pair(contact.b, contact.a)}) {
        const CarCommonData* data = CarCommonData::of(*node);
        // Both sides get their turn, before any case below can return early. Touching an item does
        // not count as a hit.
        if (data && data->onHit && !holds(items, other))
            data->onHit();
    }

    if (Node* touched = touchedByPlayer(contact)) {
        if (holds(bananas, touched)) {
            slipOn(*touched, contact.point);
            return false;
        }
        if (holds(items, touched)) {
            pickUp(*touched);
            return false;
        }
        if (CarCommonData* data = CarCommonData::of(*touched))
            data->hitByPlayer = true;
    }
    restartRecovery(*contact.a);
    restartRecovery(*contact.b);
    return !settleTrucks(*contact.a, *contact.b);
}

// Null means that the player's car took no part. The contact's nodes must be checked for null
// first, or a null `myCar` after the race would match one.
Node* CarsRun::touchedByPlayer(const Contact& contact) const
{
    if (contact.a == myCar)
        return contact.b;
    return contact.b == myCar ? contact.a : nullptr;
}

void CarsRun::slipOn(Node& banana, Vec2 point)
{
    audio().playEffect(raceAssets::slipSound);
    const Vec2 towards = banana.position() - myCar->position();
    // A banana exactly at the car's middle gives no direction, and dividing by its zero length
    // would spoil the impulse. It is still used up.
    if (towards.length() > 0) {
        const float strength = CommonFuncs::getSettingNumber("Banana_Impulse") * commonData().car.weight;
        // The impulse acts off the car's middle, so it can turn the car as well as pull it. A
        // contact 30 to the right and 60 up is applied at (20, 40).
        myCar->body()->applyImpulse(towards / towards.length() * strength,
                                    (point - myCar->position()) * slipLeverage);
    }
    removeBanana(banana);
}

void CarsRun::pickUp(Node& item)
{
    // An item is worth twice its recovery.
    const CommonData::myCarData& car = commonData().car;
    // Negative damage heals: a recovery of 5 gives back 10.
    setDamage(myCar, -2 * car.itemRecovery, false);
    audio().playEffect(raceAssets::pickUpSound);
    removeItem(item);

    ++result.items;
    // With a count of 3, the 3rd, 6th and 9th items pay extra. The test for zero comes first
    // because the remainder by zero is undefined.
    if (car.itemExtraCount > 0 && result.items % car.itemExtraCount == 0) {
        result.bonus += car.itemExtraBonus;
        setDamage(myCar, -car.itemExtraRecovery, false);
    }
}

void CarsRun::restartRecovery(Node& car)
{
    const CarCommonData* data = CarCommonData::of(car);
    if (!data)
        return;
    const std::string timer = fmt::format("hitEnd_{}", data->id);
    const float delay = data->resetTime > 0 ? data->resetTime : CommonFuncs::getSettingNumber("Hit_End_Time");
    // Each new contact restarts the wait: with a delay of 1 second and hits at 0 and 0.5, the car
    // recovers at 1.5.
    car.unschedule(timer);
    car.scheduleOnce(timer, delay, [this, &car] { recover(car); });
}

void CarsRun::recover(Node& car)
{
    const CarCommonData& data = *CarCommonData::of(car);
    // The car may have been wrecked or taken off its lane during the wait. The player's car is in
    // no lane list, so it is never set straight here.
    if (stopped || !car.body() || !holds(laneCars[data.lane], &car))
        return;
    // Speeds are relative to the road: a car at 100 on a road at 300 moves down the screen at 200.
    car.body()->setVelocity({data.speedX, data.speedY - roadSpeed});
    if (data.uniqueGroup == spinnerGroup)
        car.body()->setAngularVelocity(CommonFuncs::getSettingNumber("Gorra_Ang_V"));
}

bool CarsRun::settleTrucks(Node& a, Node& b)
{
    const CarCommonData* first = CarCommonData::of(a);
    const CarCommonData* second = CarCommonData::of(b);
    if (!first || !second || first->truckLevel <= 0 || second->truckLevel <= 0)
        return false;
    // Damage equal to the remaining hp is meant to wreck. Levels 1 and 2 hit only the first truck,
    // while 2 and 2 pass both tests.
    if (first->truckLevel <= second->truckLevel)
        setDamage(&a, first->hp, false);
    if (second->truckLevel <= first->truckLevel)
        setDamage(&b, second->hp, false);
    return true;
}

void CarsRun::solveContact(const Contact& contact, float explodeImpulse)
{
    if (!contact.a || !contact.b)
        return;
    log::debug("impulse = ({:f}, {:f})", contact.impulse.x, contact.impulse.y);
    const float impulse = contact.impulse.length();
    const bool effective = impulse > CommonFuncs::getSettingNumber("Effective_Impulse");

    // A ram needs only a third of the impulse: 100 where an ordinary crash needs 300.
    if (impulse > (isRamming(contact) ? explodeImpulse * ramShare : explodeImpulse)) {
        const bool hurtA = processImpulseWithNode(*contact.a, *contact.b, impulse);
        const bool hurtB = processImpulseWithNode(*contact.b, *contact.a, impulse);
        // Both sides are processed before this test, so one being hurt does not spare the other.
        // The plain crash sound is left for impacts that hurt neither.
        if (!hurtA && !hurtB)
            audio().playEffect(raceAssets::crashSound);
    } else if (effective) {
        audio().playEffect(raceAssets::crashSound);
    }

    for (const Node* wall : {magnetWall1, magnetWall2}) {
        // A wall that is null matches nothing, since both nodes were checked above.
        if (effective && (contact.a == wall || contact.b == wall))
            sparkAt({wall->position().x, contact.point.y});
    }
}

void CarsRun::sparkAt(Vec2 position)
{
    const float seconds = CommonFuncs::getSettingNumber("Wall_Shield_Time");
    const float travel = CommonFuncs::getSettingNumber("Wall_Shield_Move");
    // Two sparks part from the same point, one up and one down, and each removes itself once it
    // has faded.
    for (const float rise : {travel, -travel}) {
        Sprite* spark = pictureSprite(raceAssets::sparkPicture);
        spark->setPosition(position);
        spark->run(act::sequence(act::together(act::fadeOut(seconds), act::moveBy(seconds, {0, rise})),
                                 act::call([] { log::debug("remove shield"); }), act::removeSelf()));
        addChild(spark);
    }
}
