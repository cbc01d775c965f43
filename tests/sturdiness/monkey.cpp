/*
 * Plays the game with random input drawn from one seeded generator. openScreen lifts the fingers,
 * sometimes deals out new progress and puts one numbered screen on the stage. act then gives one
 * frame of input, an uneven step of time and sometimes a picture, or makes a trip to the
 * background instead. down_ holds the last place of each finger that is down and is empty for one
 * that is up, which decides whether a finger may press, drag or be released. playEveryScreen runs
 * these in turn, measuring by played_, the game time that act adds up.
 */
#include "monkey.h"

#include "core/store.h"
#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/loadingLayer.h"
#include "foundation/records.h"
#include "foundation/savedKeys.h"
#include "race/carsLesson.h"
#include "scene/stage.h"
#include "screens/carHandbook.h"
#include "screens/carManga.h"
#include "screens/carMenu.h"
#include "screens/carStaff.h"
#include "screens/carStaffRoll.h"
#include "screens/carsRank.h"
#include "screens/congratulations.h"
#include "screens/selectionHandOver.h"
#include "screens/startGame.h"

#include <cxxabi.h>

namespace support {

using namespace engine;

namespace {

// shuffleProgress gives the fairy's driver level 0 or 1 and the others 0 to 5, so the names here
// must be ones that saved::carLevel and readCarRecord know.
constexpr std::array drivers{"Bolvane", "Varno", "Quillet", "Pelko", "Taveri", "Vostrel", "Kestra"};
// The order matters: the last stage is the one that shuffleProgress leaves uncleared when the game
// is near its end.
constexpr std::array stages{"Ostrevant", "Belkarra", "Calbrenn", "Dulmaro", "Ezzelby"};

std::string typeName(const Node& node)
{
    // The demangler allocates its result with malloc, so it is freed here. On failure it returns
    // null, which free accepts, and the mangled name is used.
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string readable = status == 0 ? name : typeid(node).name();
    std::free(name);
    return readable;
}

} // namespace

std::string screenName()
{
    // Only direct children of the scene count, and engine types are skipped, so two game layers
    // read as "A + B". A scene must be running.
    std::string name;
    for (const Ref<Node>& child : stage().runningScene()->children()) {
        const std::string type = typeName(*child);
        if (!type.starts_with("engine::"))
            name += (name.empty() ? "" : " + ") + type;
    }
    return name.empty() ? "a scene without layers" : name;
}

Monkey::Monkey(GameHost& game, std::uint64_t seed, bool shufflesProgress)
    : game_(game), random_(seed), shufflesProgress_(shufflesProgress)
{
}

void Monkey::shuffleProgress()
{
    commonData().setPoint(pick(0, 2'000'000));
    for (const char* driver : drivers)
        store().setInt(saved::carLevel(driver),
                       driver == std::string_view(CarsLesson::fairyDriver) ? pick(0, 1) : pick(0, 5));
    // Now and then all but one stage cleared, so that a result may end the game.
    const bool nearTheEnd = chance(0.3);
    // Near the end, the first four stages are saved as cleared and Ezzelby as not. The comparison
    // is between pointers, which works because both come from this array.
    for (const char* stageName : stages) {
        store().setInt(saved::hardUnlocked(stageName), pick(0, 1));
        store().setInt(saved::hardCleared(stageName), nearTheEnd ? stageName != stages.back() : pick(0, 1));
    }
    store().setBool(saved::staffRollSeen, chance(0.3));
    store().setBool(saved::notFirstInGame, chance(0.7));
}

void Monkey::openScreen(int which)
{
    // Fingers still down are released on the screen they touched, before another one replaces it.
    liftAll();
    if (shufflesProgress_ && chance(0.5))
        shuffleProgress();
    // pick includes both ends, hence the size less one.
    std::string car = drivers[pick(0, drivers.size() - 1)];
    std::string stageName = stages[pick(0, stages.size() - 1)];
    if (chance(0.5))
        stageName += easySuffix;
    // The fairy's car has one level.
    const int level = car == CarsLesson::fairyDriver ? 1 : pick(1, 5);

    // The default takes 12, the last number below Monkey::screenCount; a new case needs that count
    // raised too.
    switch (which) {
    case 0:
        game_.show(LoadingLayer::createScene());
        break;
    case 1:
        game_.show(CarManga::createScene());
        break;
    case 2:
        game_.show(StartGameLayer::createScene());
        break;
    case 3:
        game_.show(CarMenuLayer::createScene());
        break;
    case 4:
        handOverToSelection(game_.show());
        break;
    case 5:
        game_.show(CarHandbook::createScene());
        break;
    case 6:
        game_.show(CarStaff::createScene());
        break;
    case 7:
        game_.show(CarsRank::createScene());
        break;
    case 8:
        game_.startRace(car, level, stageName);
        break;
    case 9:
    case 10:
        game_.show();
        // The lesson's number and origin are set before loadTextures is called, since the scene is
        // created in its callback.
        commonData().lessonNumber = which == 9 ? CarsLesson::drivingLesson : CarsLesson::fairyLesson;
        commonData().lessonFromMenu = chance(0.5);
        CarsLesson::loadTextures([] { stage().replaceScene(CarsLesson::createScene()); });
        break;
    case 11:
        commonData().car = readCarRecord(car, level);
        CommonFuncs::setSceneName("Car_Select");
        commonData().stage =
            readStage(stageName, !stageName.ends_with(easySuffix), commonData().car, SpeedRules::read({}));
        game_.show(CongratulationsLayer::createScene({.time = static_cast<float>(pick(0, 300)),
                                                      .distance = static_cast<float>(pick(0, 60'000)),
                                                      .destroyedCars = pick(0, 40),
                                                      .penalty = static_cast<float>(pick(0, 500)),
                                                      .bonus = static_cast<float>(pick(0, 5000)),
                                                      .items = pick(0, 30)}));
        break;
    default:
        game_.show();
        CarStaffRoll::loadTextures([] { stage().replaceScene(CarStaffRoll::createScene()); });
        break;
    }
}
void Monkey::act()
{
    // About one call in 500 goes to the background. Such a call adds nothing to played_, though it
    // may step the game.
    if (chance(0.002)) {
        visitBackground();
        return;
    }
    touch();
    // One frame in ten lasts up to 0.1 s. Of the rest 3 %, so 2.7 % of all, last between 0.1 and 1
    // s.
    float frame = HeadlessHost::frameTime;
    if (chance(0.1))
        frame = uniform(0, 0.1F);
    else if (chance(0.03))
        frame = uniform(0.1F, 1);
    game_.step(frame);
    // A step longer than Stage::longestFrame counts only as that much play.
    played_ += std::min(frame, Stage::longestFrame);
    if (chance(0.02))
        game_.picture();
}

void Monkey::liftAll()
{
    for (int finger = 0; finger < fingerCount; ++finger) {
        if (down_[finger])
            game_.release(*down_[finger], finger);
        down_[finger].reset();
    }
}

void Monkey::touch()
{
    // One finger is considered per frame. If it is down, it is cancelled in 3 % of cases, released
    // in 29 %, moved in 41 % and otherwise held still.
    const int finger = pick(0, fingerCount - 1);
    auto& place = down_[finger];
    if (!place) {
        // Fingers go down now and then, so that most screens see single taps.
        if (chance(0.12)) {
            place = target();
            game_.press(*place, finger);
        }
    } else if (chance(0.03)) {
        stage().touchCancelled(finger);
        place.reset();
    } else if (chance(0.3)) {
        game_.release(*place, finger);
        place.reset();
    } else if (chance(0.6)) {
        place = chance(0.9) ? *place + Vec2{uniform(-60, 60), uniform(-60, 60)} : target();
        game_.drag(*place, finger);
    }
}

void Monkey::visitBackground()
{
    game_.activity.enterBackground();
    // The fingers are forgotten without a release, so each must press again before it can drag.
    for (auto& place : down_)
        place.reset();
    for (int frames = pick(0, 3); frames > 0; --frames)
        game_.step();
    game_.activity.enterForeground();
}

/// Half the time the middle of something that is shown, as a player aims at what he sees.
Vec2 Monkey::target()
{
    if (chance(0.5)) {
        const std::vector<Node*> shown = findNodes(*stage().runningScene(), [](Node& node) {
            return isShown(node) && node.contentSize().width > 0 && node.contentSize().height > 0;
        });
        // With nothing shown, size() - 1 would wrap round to a huge index.
        if (!shown.empty()) {
            const Node& node = *shown[pick(0, shown.size() - 1)];
            return node.toWorld(node.contentSize().centre());
        }
    }
    return {uniform(-20, 2228), uniform(-20, 1262)};
}

void playEveryScreen(Monkey& monkey, double secondsEach)
{
    for (int screen = 0; screen < Monkey::screenCount; ++screen) {
        monkey.openScreen(screen);
        // The time runs from after the opening, and the monkey may wander to other screens
        // meanwhile. The last step may overshoot the end.
        for (const double end = monkey.played() + secondsEach; monkey.played() < end;)
            monkey.act();
    }
    monkey.liftAll();
}

} // namespace support
