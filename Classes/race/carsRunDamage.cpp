// Hit points, explosions, and taking things off the road.

#include "race/carsRun.h"

#include "audio/audio.h"
#include "core/log.h"
#include "foundation/commonFuncs.h"
#include "online/configuration.h"
#include "race/carCommonData.h"
#include "race/raceAssets.h"
#include "render/textureCache.h"
#include "scene/particleSystem.h"

using namespace engine;

namespace {

// Turns collisions into lost hit points and takes cars, bananas, bullets and items off the road. A
// hit enters at processImpulseWithNode, which weighs it by the toughness of both sides and passes
// it to setDamage. An enemy whose points run out there goes on to countDestroyed if the player had
// hit it. Reaching zero takes nothing off the road by itself: wreckMyCar and blowUpEnemy do that,
// and show an explosion first.
constexpr int fireEngineGroup = 1;
constexpr int diggerGroup = 7;

/// A digger has this toughness or less until it starts to cross.
constexpr int restingDiggerToughness = 15;

/// A tougher car takes a share of a hit, and a weaker one a multiple. Against a summoned car, no toughness
/// counts but its own.
float damageFactor(const CarsRun::CarCommonData& car, const CarsRun::CarCommonData* other)
{
    const auto own = static_cast<float>(car.toughness);
    const auto theirs =
        static_cast<float>(other ? other->toughness : CommonFuncs::getSettingInt("Default_Tough"));
    // Toughness 3 against 1 gives a lead of 2 and a third of the damage; 1 against 3 gives -2 and
    // three times the damage. Equal cars get a factor of 1.
    float lead = own - theirs;
    if (other && other->isSummoned())
        lead = -theirs;
    else if (car.isSummoned())
        lead = own;
    return lead > 0 ? 1 / (lead + 1) : 1 - lead;
}

void awardWreckBy(const CarsRun::CarCommonData& enemy)
{
    namespace achievements = configuration::achievements;
    const CommonData::aiCarData* record = commonData().enemyRecord(enemy.recordIndex);
    if (!record || enemy.isSummoned())
        return;
    // The kinds are tested in turn, so one call gives at most one achievement.
    if (record->unique == CarsRun::spinnerGroup)
        commonData().addAchieve(achievements::wreckedByGroup4);
    else if (record->unique == fireEngineGroup)
        commonData().addAchieve(achievements::wreckedByGroup1);
    else if (record->unique == diggerGroup && enemy.toughness > restingDiggerToughness)
        commonData().addAchieve(achievements::wreckedByGroup7);
    else if (record->isFairy())
        commonData().addAchieve(achievements::wreckedByFairy);
}

void takeOff(Node& node, CarsRun::NodeList& list)
{
    node.removeFromParent();
    std::erase(list, &node);
}

} // namespace

bool CarsRun::processImpulseWithNode(Node& car, const Node& other, float impulse)
{
    // A node without car data, or a car already out of allCars, takes no damage.
    const CarCommonData* data = CarCommonData::of(car);
    if (!data || !holds(allCars, &car))
        return false;

    // Null when the car hit something other than a car; Default_Tough then stands in for the
    // missing toughness.
    const CarCommonData* otherData = CarCommonData::of(other);
    const float units = impulse / CommonFuncs::getSettingDivisor("Explode_Impulse");
    setDamage(&car, std::abs(units * damageFactor(*data, otherData)), false);
    if (&car == myCar && data->hp <= 0 && otherData)
        awardWreckBy(*otherData);
    return true;
}

// Negative damage heals, up to maxHp: 95 points of 100 with a damage of -10 become 100.
void CarsRun::setDamage(Node* car, float damage, bool ignoreShield)
{
    CarCommonData* data = car ? CarCommonData::of(*car) : nullptr;
    if (!data)
        return;
    if (car == myCar && damage > 0 && !ignoreShield && commonData().car.ability == Ability::Shield)
        damage = std::max(damage - CommonFuncs::getSettingNumber("Shade_Blocked_Damage"), 0.0F);

    // Only the hit that brings the points from above zero down to zero is counted, so later hits
    // on the same car add nothing.
    const bool wasWhole = data->hp > 0;
    data->hp = std::max(std::min(data->hp - damage, data->maxHp), 0.0F);
    if (wasWhole && data->hp <= 0 && car != myCar && data->hitByPlayer)
        countDestroyed(*data);
}

void CarsRun::countDestroyed(const CarCommonData& data)
{
    ++result.destroyedCars;
    const CommonData::aiCarData* record = commonData().enemyRecord(data.recordIndex);
    // A car with a penalty never heals the player. The call back into setDamage goes no deeper,
    // because the player's own car is not counted.
    if (record && record->penalty > 0)
        result.penalty += record->penalty;
    else if (commonData().car.ability == Ability::Heal)
        setDamage(myCar, -1, false);
}

void CarsRun::explode(Vec2 position, bool big)
{
    ParticleSystem* explosion = ParticleSystem::create(ParticlePreset::Explosion);
    ParticleSettings& debris = explosion->settings;
    debris.texture = textures().load(raceAssets::debrisPicture);
    debris.totalParticles = big ? 99 : 49;
    debris.startSize = debris.endSize = big ? 64 : 32;
    debris.speed = 100;
    debris.emissionRate = 1000;
    debris.life = 1;
    debris.startColour = {1, 1, 1, 1};
    debris.endColour = {0.6F, 0.6F, 0.6F, 0.4F};
    debris.startColourVariance = debris.endColourVariance = {};
    debris.removeWhenFinished = true;

    explosion->setName(explosionName);
    explosion->setPosition(position);
    root->addChild(explosion);
    audio().playEffect(raceAssets::explosionSound, big ? 1 : 0.2F);
}

void CarsRun::wreckMyCar()
{
    // The explosion needs the car's position, and gameOver(false) clears myCar.
    explode(myCar->position(), true);
    gameOver(false);
}

void CarsRun::blowUpEnemy(Node& car)
{
    explode(car.position(), false);
    removeAICar(car);
}

void CarsRun::removeMyCar()
{
    // Clearing myCar first makes a second call do nothing.
    if (Node* car = std::exchange(myCar, nullptr))
        takeOff(*car, allCars);
}

void CarsRun::removeAICar(Node& car)
{
    takeOff(car, allCars);
    for (int lane = 0; lane < laneCount; ++lane) {
        // The parts hear of the removal only if a lane held the car.
        if (std::erase(laneCars[lane], &car) > 0) {
            parts.removeAiCar(car);
            log::debug("remove car from {}", lane);
        }
    }
}

void CarsRun::removeBanana(Node& banana)
{
    log::debug("remove banana");
    takeOff(banana, bananas);
}

void CarsRun::removeBullet(Node& bullet)
{
    log::debug("remove bullet");
    takeOff(bullet, bullets);
}

void CarsRun::removeItem(Node& item)
{
    log::debug("remove item");
    takeOff(item, items);
}
