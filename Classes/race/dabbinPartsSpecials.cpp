// What enemies do to the player without a collision.

#include "race/dabbinPartsEnemy.h"
#include "race/raceAssets.h"

#include "audio/audio.h"
#include "core/log.h"
#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "foundation/widgets.h"
#include "online/configuration.h"
#include "race/carKit.h"
#include "render/spriteFrameCache.h"
#include "scene/particleSystem.h"

using namespace engine;

namespace {

constexpr int openTrapFrame = 2;
constexpr int trapLidFrame = 3;
constexpr float trapLidDelay = 0.75F;
constexpr float swallowedScale = 0.01F;

/// The two ends of one sweep of the sword and the point between them, from left to right, in the world.
using Sweep = std::array<Vec2, 3>;

// The points are laid out in the car's own space and then taken to the world, so its rotation and
// scale count. For a car of 100 by 200 with an inset of 10, a reach of 50 gives (10, 250), (50,
// 250) and (90, 250) before the transform. A reach of 0 gives the front edge itself.
Sweep sweepAhead(const Node& car, float reach)
{
    const auto [width, height] = car.contentSize();
    const float inset = CommonFuncs::getSettingNumber("Ardley_Cut_Left");
    const Transform toWorld = car.toWorldTransform();
    const float y = height + reach;
    return {toWorld.apply({inset, y}), toWorld.apply({width / 2, y}), toWorld.apply({width - inset, y})};
}

void collectCars(PhysicsWorld& world, const Sweep& sweep, std::vector<Node*>& cars)
{
    for (const Vec2 point : sweep) {
        world.queryPoint(point, [&cars](Node& node) {
            // Nodes without a user object are passed over. A car found at several points, or by an
            // earlier sweep into the same list, is kept once and so is hurt once per cut.
            if (node.userObject() && std::ranges::find(cars, &node) == cars.end())
                cars.push_back(&node);
            return true;
        });
    }
}

Node* makeSwordTrail(const Sweep& sweep, float wait, float seconds)
{
    constexpr float lingering = 0.5F;
    Node* trail = ParticleSystem::create(ParticlePreset::Galaxy);
    trail->setPosition(sweep.back());
    // A sweep runs from left to right, so the trail starts at its right end and cuts to the left.
    trail->run(act::sequence(act::delay(wait), act::moveTo(seconds, sweep.front()), act::delay(lingering),
                             act::removeSelf()));
    return trail;
}

} // namespace

// Returns false only when a trap has closed. Of the specials, only Attraction adds to the force;
// the others act on the player or on other cars directly.
bool DabbinParts::checkAiCarArea(const Enemy& enemy, Vec2& force)
{
    switch (enemy.record.special) {
    case EnemySpecial::Trap:
        if (distanceToPlayer(enemy.car.position()) <= CommonFuncs::getSettingNumber("Trap_Radius")) {
            closeTrap(enemy);
            return false;
        }
        break;
    case EnemySpecial::DollPush:
        pushWithDoll(enemy.car);
        break;
    case EnemySpecial::Attraction:
        force += pullOfSpinner(enemy.car);
        break;
    case EnemySpecial::SwordCut:
        cutWithSword(enemy);
        break;
    case EnemySpecial::Closeness:
        hurtByCloseness(enemy.car);
        break;
    case EnemySpecial::None:
        break;
    }
    return true;
}

void DabbinParts::closeTrap(const Enemy& trap)
{
    const Vec2 place = trap.car.position();
    const float seconds = CommonFuncs::getSettingNumber("Trap_Time");
    if (auto* sprite = dynamic_cast<Sprite*>(&trap.car))
        sprite->setFrame(spriteFrames().require(fillFormat(trap.record.spriteFormat, {openTrapFrame})));

    stopped = true;
    audio().playEffect(raceAssets::trapSound);
    commonData().addAchieve(configuration::achievements::trapped);
    showPlayerHit();
    // The missing body is also what undoTrap looks for to tell that the car is still being
    // swallowed.
    playerCar->removeBody();

    trapOverlay_ = frameSprite(fillFormat(trap.record.spriteFormat, {trapLidFrame}));
    trapOverlay_->setPosition(place);
    trapOverlay_->setScale(swallowedScale);
    // The lid waits at a hundredth of its size, then grows for as long as the car takes to shrink.
    // It starts 0.75 seconds after the car does and so is full-sized that much later.
    trapOverlay_->run(act::sequence(act::delay(trapLidDelay), act::scaleTo(seconds, 1)));
    layer->addChild(trapOverlay_.get());

    playerCar->run(
        act::sequence(act::together(act::scaleTo(seconds, swallowedScale), act::moveTo(seconds, place)),
                      act::call([this] { onTrapped(false); })));

    // Last, because it may undo all of this and clear the road.
    onTrapped(true);
}

bool DabbinParts::undoTrap()
{
    // The overlay doubles as the record that a trap has closed: without one there is nothing to
    // undo.
    if (!trapOverlay_)
        return false;
    std::exchange(trapOverlay_, nullptr)->removeFromParent();
    // Stopping the actions halts the shrinking and also drops the onTrapped(false) that waits at
    // its end.
    if (playerCar && !playerCar->body())
        playerCar->stopAllActions();
    stopped = false;
    return true;
}

void DabbinParts::pushWithDoll(const Node& doll)
{
    const auto [width, height] = doll.contentSize();
    int shapesTouched = 0;
    // The two front corners are tried from left to right, and the first that touches the player
    // settles it. If two of the player's shapes lie under the left corner, there are two pushes
    // and two points of damage, and the right corner is not tried.
    for (const float x : {0.0F, width}) {
        world->queryPoint(doll.toWorld({x, height}), [this, &shapesTouched](Node& node) {
            if (playerCar == &node)
                ++shapesTouched;
            return true;
        });
        if (shapesTouched > 0)
            break;
    }

    // The pushes wait until the query is over, so that its callback does not change the world
    // while it is being searched.
    for (; shapesTouched > 0; --shapesTouched) {
        // Rotation is in degrees and clockwise from straight up: 0 gives (0, 1) and 90 gives (1,
        // 0).
        const Vec2 facing = Vec2::fromAngle(pi / 2 - toRadians(doll.rotation()));
        const Vec2 rear{0, -playerCar->scaledSize().height / 2};
        playerBody()->applyImpulse(facing * CommonFuncs::getSettingNumber("Ningyo_Push_Impulse"), rear);
        run->setDamage(playerCar.get(), 1, false);
        showPlayerHit();
    }
}

Vec2 DabbinParts::pullOfSpinner(const Node& spinner) const
{
    const Vec2 toSpinner = spinner.position() - playerCar->position();
    // The distance is never taken as less than the spinner's width, so the pull stops growing
    // close by. With a width of 80, a car 20 away is pulled as strongly as one 80 away. Exactly on
    // the spinner there is no direction, and attraction returns zero.
    return attraction(toSpinner, CommonFuncs::getSettingNumber("Gorra_Force_Arg"),
                      std::max(toSpinner.length(), spinner.scaledSize().width));
}

void DabbinParts::cutWithSword(const Enemy& swordsman)
{
    Node& car = swordsman.car;
    // The timer's name carries the car's id, and while it is pending the car does not cut again.
    // The same timer puts the driving animation back.
    const std::string restTimer = fmt::format("ArdleyCut{}", swordsman.data.id);
    if (car.isScheduled(restTimer))
        return;

    const Sweep tip = sweepAhead(car, CommonFuncs::getSettingNumber("Ardley_Cut_Dist"));
    const Sweep hilt = sweepAhead(car, 0);
    std::vector<Node*> victims;
    collectCars(*world, tip, victims);
    collectCars(*world, hilt, victims);
    // A miss starts no timer, so the swordsman looks again at the next call.
    if (victims.empty())
        return;

    audio().playEffect(raceAssets::swordSound);
    // The trail at the tip lasts 0.1 + 0.2 + 0.5 = 0.8 seconds, the one at the hilt 0 + 0.35 + 0.5
    // = 0.85.
    run->root->addChild(makeSwordTrail(tip, 0.1F, 0.2F));
    run->root->addChild(makeSwordTrail(hilt, 0, 0.35F));
    for (Node* victim : victims) {
        run->setDamage(victim, CommonFuncs::getSettingNumber("Ardley_Cut_Life"), false);
        if (playerCar == victim)
            awardIfWrecked(configuration::achievements::cutDown);
    }

    switchTo(car, act::animate(run->crossAnimations[swordsman.slot()]));
    car.scheduleOnce(
        restTimer, CommonFuncs::getSettingNumber("Ardley_Cut_Stop"),
        [&car, driving = run->enemyAnimations[swordsman.slot()]] { switchTo(car, looped(driving)); });
}

void DabbinParts::hurtByCloseness(const Node& car)
{
    // The distance runs from the middle of the enemy. With a scaled width of 100 and a judgeRadius
    // of 30, the player is hurt at up to and including 80. No timer holds this back, so each call
    // in range costs another point.
    if (distanceToPlayer(car.position()) > car.scaledSize().width / 2 + commonData().car.judgeRadius)
        return;
    run->setDamage(playerCar.get(), 1, true);
    awardIfWrecked(configuration::achievements::tooClose);
}
