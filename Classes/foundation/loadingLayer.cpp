/*
 * Prepares the shared game state at launch and then hands over to the manga scene. The layer's
 * init fills the table of summoned enemies, makes sure that the first car is unlocked, and
 * schedules the change of scene. The settings reads all depend on the "Loading" section being
 * selected.
 */
#include "foundation/loadingLayer.h"

#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "foundation/savedKeys.h"
#include "foundation/screenLayer.h"
#include "online/adController.h"
#include "online/gameCenterController.h"
#include "scene/stage.h"
#include "screens/carManga.h"

using namespace engine;

namespace {

constexpr const char* section = "Loading";

void readSummonedEnemies()
{
    std::vector<CommonData::aiCarData>& table = commonData().summonedEnemies;
    table.resize(CommonFuncs::getSettingInt("Zendo_Shoukan_CNT", 0, CommonData::tableSize));
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Keys count from 1 while the table counts from 0. Reading a record leaves the enemy's
        // section in force, so the loading section is selected again before the next key.
        table[i] = readSummonedRecord(CommonFuncs::getSettingString(fmt::format("Zendo_Shoukan_{}", i + 1)));
        CommonFuncs::setSceneName(section);
    }
}

void unlockFirstCar()
{
    constexpr int neverStored = -1;
    const std::string key = saved::carLevel(CommonFuncs::getSettingString("First_Unlock_Car"));
    // The default of -1 tells a missing entry from a stored 0, so progress that exists is not
    // overwritten.
    if (store().getInt(key, neverStored) == neverStored)
        store().setInt(key, 1);
}

} // namespace

Scene* LoadingLayer::createScene()
{
    return sceneWith(create(), SceneWithCreater::create(createScene));
}

LoadingLayer* LoadingLayer::create()
{
    return createLayer<LoadingLayer>();
}

void LoadingLayer::init()
{
    AdController_CPP::init();
    CommonFuncs::setSceneName(section);
    commonData().raceRunning = false;
    readSummonedEnemies();
    unlockFirstCar();
    // Delayed because init runs inside createScene, before this layer has been put into its scene.
    scheduleOnce("nextScene", 0.02F, [] { stage().replaceScene(CarManga::createScene()); });
    GameCenterController_CPP::openGameCenter();
}
