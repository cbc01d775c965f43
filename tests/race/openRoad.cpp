/*
 * Implements the steps that race tests share: rebuilding the race, queuing or hitting enemies,
 * driving and using the pause sheet. The steps act on the race pointer, which restart() renews,
 * and advance the host until the effect can be seen.
 */
#include "openRoad.h"

using namespace engine;

namespace {

Node& named(std::string_view name)
{
    return *support::findNodes(*stage().runningScene(), [name](Node& node) {
                return node.name() == name;
            }).at(0);
}

} // namespace

void OpenRoad::restart()
{
    host->show(CarsRun::createScene());
    // The new scene holds another race, so references into the old one must not be used after
    // this.
    race = support::findInScene<CarsRun>();
    host->run(0.05F);
    car().setPosition(middle);
}

void OpenRoad::queue(std::string_view name, int lanes)
{
    // Packs lanes and kind into one number: lanes 3 with the kind at index 2 gives 3002. The index
    // comes from the record's address, so the record has to lie in stage.enemies itself.
    race->spawnQueue.push_back(lanes * 1000 +
                               static_cast<int>(&kind(name) - commonData().stage.enemies.data()));
}

Sprite& OpenRoad::crashInto(std::string_view name, float speed)
{
    car().setPosition(middle);
    car().setRotation(0);
    car().body()->setVelocity({});
    car().body()->setAngularVelocity(0);
    Sprite& enemy = put(name, middle + Vec2{0, 350});
    // Held by a Ref, so that the flag can still be read if the crash removes the enemy.
    const Ref<CarsRun::CarCommonData> data = &dataOf(enemy);
    enemy.body()->setVelocity({0, -speed});
    EXPECT_TRUE(host->runUntil([&data] { return data->hitByPlayer; }));
    return enemy;
}

void OpenRoad::driveTo(float metres)
{
    // The speed stays set afterwards, so the road keeps moving in later steps.
    commonData().car.speed = metreAFrame;
    ASSERT_TRUE(host->runUntil([=, this] { return race->result.distance >= metres; }, 30));
}

void OpenRoad::tapPauseButton()
{
    host->tap(named("pause"));
}

void OpenRoad::openPauseSheet()
{
    tapPauseButton();
    // Outlasts the sheet's slide, during which its buttons ignore taps.
    host->run(1.1F);
    ASSERT_TRUE(race->parts.isOptionOpen());
}

void OpenRoad::closePauseSheet()
{
    host->tap(named("pause_return_cn"));
    ASSERT_TRUE(host->runUntil([this] { return !race->parts.isOptionOpen(); }));
}

std::vector<Node*> OpenRoad::enemies() const
{
    std::vector<Node*> cars;
    for (const CarsRun::NodeList& lane : race->laneCars) {
        for (const Ref<Node>& enemy : lane)
            cars.push_back(enemy.get());
    }
    return cars;
}

int OpenRoad::explosions() const
{
    return static_cast<int>(std::ranges::count_if(
        race->root->children(), [](const Ref<Node>& node) { return node->name() == "explode"; }));
}

bool OpenRoad::hasMet(std::string_view numberKey)
{
    // The setting counts from 1, the handbook from 0.
    return commonData().isEnemyHandbookOpen(CommonFuncs::getSettingInt(numberKey) - 1);
}
