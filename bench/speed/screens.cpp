// Launching, and changing screens with their loading.

#include "cases.h"
#include "core/worker.h"
#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "foundation/widgets.h"
#include "race/carsLesson.h"
#include "race/carsRun.h"
#include "render/textureCache.h"
#include "scene/application.h"
#include "screens/carHandbook.h"
#include "screens/carManga.h"
#include "screens/carMenu.h"
#include "screens/carSelect.h"
#include "screens/carStaff.h"
#include "screens/carStaffRoll.h"
#include "screens/carsRank.h"
#include "screens/congratulations.h"
#include "screens/firstLesson.h"
#include "screens/selectionHandOver.h"
#include "screens/startGame.h"
#include "support/gameHost.h"

#include <thread>

namespace bench {

using namespace engine;
using support::findInScene;
using support::GameHost;

namespace {

struct Change {
    std::string name;
    std::function<void()> start;
    std::function<bool()> arrived;

    /// A pause that the game makes on purpose before it changes, which is not counted.
    std::function<float()> designedPause = [] { return 0.0F; };

    /// What the screen that is left does when a player presses its button, which these changes skip.
    std::function<void()> leaving = [] {};
};

template <class Layer>
bool shows()
{
    return findInScene<Layer>() != nullptr;
}

template <class Layer>
Change plainChange(
    std::string name, Scene* (*create)(), std::function<void()> leaving = [] {})
{
    return {std::move(name), [create] { stage().replaceScene(create()); }, shows<Layer>, [] { return 0.0F; },
            std::move(leaving)};
}

void dropTextures()
{
    textures().clear();
}

Change toSelection(std::string name, std::function<void()> leaving)
{
    return {std::move(name), [] { handOverToSelection(*stage().runningScene()); }, shows<CarSelectLayer>,
            [] { return 0.0F; }, std::move(leaving)};
}

void startRace()
{
    CommonData& data = commonData();
    data.car = readCarRecord("Quillet", 1);
    CommonFuncs::setSceneName("Car_Select");
    data.stage = readStage("Ostrevant", true, data.car, SpeedRules::read({}));
    CarsRun::loadTextures([] { stage().replaceScene(CarsRun::createScene()); });
}

void endRace()
{
    if (CarsRun* race = findInScene<CarsRun>())
        race->gameOver(false);
}

/// A player's way through every screen, which goes back to the menu between the menu's screens.
std::vector<Change> tour()
{
    const Change menu = plainChange<CarMenuLayer>("menu", CarMenuLayer::createScene);
    return {
        // A round comes here from the lesson, which lets go of every picture as it ends.
        plainChange<StartGameLayer>("title", StartGameLayer::createScene, dropAllPictures),
        plainChange<CarMenuLayer>("menu", CarMenuLayer::createScene, dropTextures),
        toSelection("selection", dropTextures),
        {"race", startRace, [] { return commonData().raceRunning && shows<CarsRun>(); }, [] { return 0.0F; },
         [] { findInScene<CarSelectLayer>()->beginLaunch(); }},
        {"result", endRace, shows<CongratulationsLayer>,
         [] {
             // The wreck is shown for a while first.
             CommonFuncs::setSceneName("carsRun");
             return CommonFuncs::getSettingNumber("Game_Over_Time");
         }},
        toSelection("selection again", dropTextures),
        plainChange<CarMenuLayer>("menu from the selection", CarMenuLayer::createScene, dropAllPictures),
        plainChange<CarHandbook>("handbook", CarHandbook::createScene, dropTextures),
        menu,
        plainChange<CarsRank>("records", CarsRank::createScene, dropTextures),
        menu,
        plainChange<CarStaff>("staff", CarStaff::createScene, dropTextures),
        menu,
        plainChange<CarManga>("comic", CarManga::createScene, dropTextures),
        plainChange<StartGameLayer>("title from the comic", StartGameLayer::createScene, dropTextures),
        {"staff roll",
         [] { CarStaffRoll::loadTextures([] { stage().replaceScene(CarStaffRoll::createScene()); }); },
         shows<CarStaffRoll>},
        // The staff roll ends in the menu, whose button starts the lesson.
        menu,
        {"lesson", startFirstLesson, shows<CarsLesson>},
    };
}

struct Took {
    double seconds = 0;
    double processor = 0;
    int frames = 0;
};

/// Frames at 60 a second, as a device shows them, until the change has arrived.
Took change(GameHost& game, const Change& next)
{
    const float pause = next.designedPause();
    const Clock::time_point start = Clock::now();
    const double processorAtStart = processorSeconds();
    next.leaving();
    next.start();
    constexpr int mostFrames = 60 * 20;
    for (int frame = 0; frame < mostFrames; ++frame) {
        const Clock::time_point frameStart = Clock::now();
        game.step();
        stage().draw();
        finishDrawing();
        if (next.arrived())
            return {secondsSince(start) - pause, processorSeconds() - processorAtStart, frame + 1};
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16667));
    }
    throw std::runtime_error("never reached the " + next.name);
}

} // namespace

void measureLaunch(Figures& figures, const Lengths& /*lengths*/)
{
    const support::TemporaryFolder saveFolder;
    const Clock::time_point start = Clock::now();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Stage stage({LODESTONE_ASSETS, saveFolder.path(), Language::English, [] { return 1U; }});
    desktop::Activity activity;
    activity.create();
    std::unique_ptr<View> view =
        View::create({.title = "Launch", .context = Application::instance().contextAttributes()});
    if (!view)
        throw std::runtime_error("no drawing context");
    stage.setView(std::move(view));
    activity.launch();
    stage.advance(stage.frameInterval());
    stage.draw();
    finishDrawing();
    figures["launch"] = secondsSince(start);
    worker().waitUntilIdle();
}

void measureScreenChanges(Figures& figures, const Lengths& lengths)
{
    GameHost game({.host = {.verbose = false}});
    const std::vector<Change> changes = tour();
    for (const Change& next : changes) {
        const Took took = change(game, next);
        // A screen that is reached more than once counts with its slowest change.
        figures["change " + next.name] = std::max(figures["change " + next.name], took.seconds);
        figures["processor " + next.name] = std::max(figures["processor " + next.name], took.processor);
        figures["frames " + next.name] =
            std::max(figures["frames " + next.name], static_cast<double>(took.frames));
    }

    // Round and round. The nodes are counted on the title screen; what the pictures of one round take
    // depends on the screens it passes, so the heap is compared at its lowest in a round.
    int made = 0;
    for (int round = 0; made < lengths.screenChanges; ++round) {
        double lowestHeap = 1e30;
        for (std::size_t index = 0; index < changes.size() && made < lengths.screenChanges; ++index, ++made) {
            const double seconds = change(game, changes[index]).seconds;
            figures["change slowest"] = std::max(figures["change slowest"], seconds);
            lowestHeap = std::min(lowestHeap, heapInUse());
            if (index == 0) {
                for (const std::string at : {"first", "last"}) {
                    if (at == "first" && round > 0)
                        continue;
                    figures["changes " + at + " nodes"] = nodesOnStage();
                    figures["changes " + at + " resident"] = residentNow();
                }
            }
        }
        // A round cut short may miss the screens that take least.
        if (made % changes.size() == 0 || round == 0)
            figures[round == 0 ? "changes first heap" : "changes last heap"] = lowestHeap;
    }
    if (!figures.contains("changes last heap"))
        figures["changes last heap"] = figures["changes first heap"];
    figures["changes made"] = made;
    figures["peak memory"] = residentPeak();
}

} // namespace bench
