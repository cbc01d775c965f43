// The drivers' special abilities. The shield and the heal are part of taking damage.

#include "race/carsRun.h"

#include "core/log.h"
#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "race/carCommonData.h"
#include "scene/particleSystem.h"

using namespace engine;

namespace {

// Takes a fired ability through its cycle: setSpecialCD clears the readiness and starts the
// cooldown, showSkillReady ends it, and a tap in thirdFinger spends it and sets off the delayed
// fairy purge. Drain runs on a repeating timer instead, while Ram and Overtake are tests made when
// a contact or a car is handed in. Here `skillReady` and the tagged glow on the car change
// together, in setSpecialCD and showSkillReady.
constexpr int readyEffectTag = 1111;
constexpr int readyEffectZOrder = 5;
constexpr int blizzardZOrder = 1;

/// The time that the blizzard takes to fill the screen.
constexpr float purgeDelay = 1;
constexpr float purgeDamage = 9999;

Node* makeReadyEffect()
{
    ParticleSystem* effect = ParticleSystem::create(ParticlePreset::Flower);
    effect->settings.life = 2;
    effect->settings.endColour = {0, 1, 1, 0.5F};
    effect->settings.speed = 200;
    effect->settings.tangentialAcceleration = -180;
    effect->settings.radialAcceleration = -280;
    effect->setScale(3);
    effect->setOpacity(155);
    effect->setTag(readyEffectTag);
    return effect;
}

Node* makeBlizzard()
{
    ParticleSystem* snow = ParticleSystem::create(ParticlePreset::Snow);
    snow->settings.speed = 900;
    snow->settings.life = 4;
    snow->settings.emissionRate = 800;
    snow->settings.startSize = 20;
    // Room for 800 flakes a second that live 4 seconds each: 800 * 4 = 3200.
    snow->settings.totalParticles = 3200;
    snow->settings.duration = 2;
    snow->settings.removeWhenFinished = true;
    return snow;
}

} // namespace

bool CarsRun::isBelowScreen(const Node& node)
{
    // The position is taken as the picture's middle: at y = -20 a picture 40 high has its top edge
    // at 0 and counts as gone.
    return node.position().y + node.scaledSize().height / 2 <= 0;
}

bool CarsRun::isAboveScreen(const Node& node)
{
    return node.position().y - node.scaledSize().height / 2 >= designSize.height;
}

void CarsRun::startAbility()
{
    setSpecialCD();
    if (commonData().car.ability == Ability::Drain && commonData().stage.isNight == 0)
        clock->schedule("VampireTimer", 1, [this] { setDamage(myCar, 1, false); });
}

void CarsRun::setSpecialCD()
{
    if (stopped || !myCar)
        return;
    skillReady = false;
    if (Node* effect = myCar->childTagged(readyEffectTag))
        effect->removeFromParent();

    const float cooldown = commonData().car.abilityCooldown;
    if (cooldown > 0) {
        // Dropping a running timer first makes a second call start the full wait again. With a
        // cooldown of 0 or less no timer starts, so the ability is not made ready from here.
        root->unschedule("skillCD");
        root->scheduleOnce("skillCD", cooldown, [this] { showSkillReady(); });
    }
}

void CarsRun::showSkillReady()
{
    if (stopped || !myCar)
        return;
    skillReady = true;
    Node* effect = makeReadyEffect();
    effect->setPosition(myCar->contentSize().centre());
    myCar->addChild(effect, readyEffectZOrder);
}

void CarsRun::thirdFinger(Vec2 location)
{
    log::debug("({},{})", toInt(location.x), toInt(location.y));
    if (commonData().car.ability != Ability::FairyPurge || !skillReady)
        return;
    // The cooldown starts at the tap, not when the purge lands, so another tap during the delay
    // finds `skillReady` false.
    setSpecialCD();
    addChild(makeBlizzard(), blizzardZOrder);
    clock->scheduleOnce(purgeTimer, purgeDelay, [this] { killFairies(); });
}

void CarsRun::killFairies()
{
    forEachEnemy([this](Node& car) {
        const CommonData::aiCarData* record = commonData().enemyRecord(CarCommonData::of(car)->recordIndex);
        if (record && record->isFairy() && !isBelowScreen(car) && !isAboveScreen(car)) {
            ++fairiesKilled;
            setDamage(&car, purgeDamage, false);
        }
    });
}

bool CarsRun::isRamming(const Contact& contact) const
{
    if (commonData().car.ability != Ability::Ram || stopped)
        return false;
    const Node* victim = touchedByPlayer(contact);
    const CarCommonData* data = victim ? CarCommonData::of(*victim) : nullptr;
    // Equal toughness is no ram. A victim is found only if `myCar` is one of the two nodes, so
    // `myCar` can be dereferenced as long as the contact's nodes are not null.
    return data && data->toughness < CarCommonData::of(*myCar)->toughness;
}

void CarsRun::rewardOvertaking(const Node& car, float line)
{
    const CarCommonData& data = *CarCommonData::of(car);
    if (commonData().car.ability == Ability::Overtake && !data.hitByPlayer && data.speedY > 0 &&
        car.position().y < line)
        result.bonus += CommonFuncs::getSettingNumber("Overtake_Bonus");
}
