// The play field's set-up, its frame and its end.

#include "race/dabbinParts.h"

#include "foundation/commonFuncs.h"
#include "online/configuration.h"
#include "race/carCommonData.h"
#include "race/levelCompleteData.h"

using namespace engine;

DabbinParts::~DabbinParts()
{
    if (layer)
        layer->unscheduleAll();
}

// Without a physics world it stops before the anchors and the fingers; update() needs a world and
// must not be called then.
void DabbinParts::init(PhysicsWorld* physics, Node& owner, _LevelCompleteData* raceResult)
{
    world = physics;
    layer = &owner;
    result = raceResult;
    if (result)
        result->time = 0;
    if (!world)
        return;
    createAnchors();
    listenToFingers();
}

void DabbinParts::initWithMagnet(Node& owner, PhysicsWorld& physics, Node& left, Node& right,
                                 _LevelCompleteData& raceResult, CarsRun& race, TrapCallback gameOver)
{
    init(&physics, owner, &raceResult);
    leftMagnet = &left;
    rightMagnet = &right;
    draggableNodes = {leftMagnet, rightMagnet};
    onTrapped = std::move(gameOver);
    run = &race;
}

// The force is set after the step and so acts from the next one. Once the race has stopped, bodies
// still move and time still counts, but enemies, bullets and magnets no longer act.
void DabbinParts::update(float seconds)
{
    if (paused)
        return;
    world->step(seconds);
    if (result)
        result->time += seconds;
    fadeSideWalls();
    if (stopped)
        return;

    Vec2 force = magnetPull();
    // A closed trap may have cleared the road, so nothing on it is touched again in this frame.
    if (!updateEnemies(force))
        return;
    updateBullets();
    // Asked for afresh, because a bullet may just have cost the player the car.
    if (Body* body = playerBody())
        body->setForce(force);
}

void DabbinParts::carGameOver(bool quit)
{
    if (!quit)
        playerCar = nullptr;
    stopped = true;
}

// A bullet hits when its centre is within the judge radius plus half its width: with a radius of
// 20 and a width of 10, up to a distance of 25. Spent bullets are removed after the loop, because
// removing one changes the list being walked.
void DabbinParts::updateBullets()
{
    if (!playerBody())
        return;

    const CommonData::myCarData& car = commonData().car;
    std::vector<Ref<Node>> spent;
    for (const auto& bullet : run->bullets) {
        if (distanceToPlayer(bullet->position()) > car.judgeRadius + bullet->scaledSize().width / 2)
            continue;
        const float share = CommonFuncs::getSettingNumber("Wispel_Bullet_Damage_Rate");
        const float least = CommonFuncs::getSettingNumber("Wispel_Bullet_Damage_Min");
        // A share of 0.1 of 200 hp is 20, which a minimum of 30 raises to 30.
        run->setDamage(playerCar.get(), std::max(share * static_cast<float>(car.hp), least), false);
        showPlayerHit();
        if (car.name == "Pelko")
            awardIfWrecked(configuration::achievements::pelkoShot);
        spent.push_back(bullet);
    }
    for (const Ref<Node>& bullet : spent)
        run->removeBullet(*bullet);
}

float DabbinParts::distanceToPlayer(Vec2 point) const
{
    return CommonFuncs::GeometryFuncs::distanceBetweenPoints(point, playerCar->position());
}

void DabbinParts::showPlayerHit()
{
    if (const auto* data = CarsRun::CarCommonData::of(*playerCar); data && data->onHit)
        data->onHit();
}

// Reads the hp left over, so it has to come after setDamage.
void DabbinParts::awardIfWrecked(const char* achievement) const
{
    if (const auto* data = CarsRun::CarCommonData::of(*playerCar); data && data->hp <= 0)
        commonData().addAchieve(achievement);
}
