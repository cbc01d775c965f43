// Launching, and changing screens with their loading.

#include "cases.h"
#include "core/worker.h"
#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "race/carsLesson.h"
#include "race/carsRun.h"
#include "scene/application.h"
#include "screens/carHandbook.h"
#include "screens/carManga.h"
#include "screens/carMenu.h"
#include "screens/carSelect.h"
#include "screens/carStaff.h"
#include "screens/carStaffRoll.h"
#include "screens/carsRank.h"
#include "screens/congratulations.h"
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
};

template <class Layer>
bool shows()
{
    return findInScene<Layer>() != nullptr;
}

template <class Layer>
Change plainChange(std::string name, Scene* (*create)())
{
    return {std::move(name), [create] { stage().replaceScene(create()); }, shows<Layer>};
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

std::vector<Change> tour()
{
    return {
        plainChange<StartGameLayer>("title", StartGameLayer::createScene),
        plainChange<CarMenuLayer>("menu", CarMenuLayer::createScene),
        {"selection", [] { handOverToSelection(*stage().runningScene()); }, shows<CarSelectLayer>},
        {"race", startRace, [] { return commonData().raceRunning && shows<CarsRun>(); }},
        {"result", endRace, shows<CongratulationsLayer>,
         [] {
             // The wreck is shown for a while first.
             CommonFuncs::setSceneName("carsRun");
             return CommonFuncs::getSettingNumber("Game_Over_Time");
         }},
        {"selection again", [] { handOverToSelection(*stage().runningScene()); }, shows<CarSelectLayer>},
        plainChange<CarHandbook>("handbook", CarHandbook::createScene),
        plainChange<CarsRank>("records", CarsRank::createScene),
        plainChange<CarStaff>("staff", CarStaff::createScene),
        plainChange<CarManga>("comic", CarManga::createScene),
        {"staff roll",
         [] { CarStaffRoll::loadTextures([] { stage().replaceScene(CarStaffRoll::createScene()); }); },
         shows<CarStaffRoll>},
        {"lesson",
         [] {
             commonData().lessonNumber = CarsLesson::drivingLesson;
             CarsLesson::loadTextures([] { stage().replaceScene(CarsLesson::createScene()); });
         },
         shows<CarsLesson>},
    };
}

/// Frames at 60 a second, as a device shows them, until the change has arrived. Returns the seconds it took.
double change(GameHost& game, const Change& next)
{
    const float pause = next.designedPause();
    const Clock::time_point start = Clock::now();
    next.start();
    constexpr int mostFrames = 60 * 20;
    for (int frame = 0; frame < mostFrames; ++frame) {
        const Clock::time_point frameStart = Clock::now();
        game.step();
        stage().draw();
        finishDrawing();
        if (next.arrived())
            return secondsSince(start) - pause;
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
    for (const Change& next : changes)
        figures["change " + next.name] = change(game, next);

    // Round and round, always through the title screen, where the figures are taken.
    int made = 0;
    for (int round = 0; made < lengths.screenChanges; ++round) {
        for (std::size_t index = 0; index < changes.size() && made < lengths.screenChanges; ++index, ++made) {
            const double seconds = change(game, changes[index]);
            figures["change slowest"] = std::max(figures["change slowest"], seconds);
            if (index == 0) {
                for (const std::string at : {"first", "last"}) {
                    if (at == "first" && round > 0)
                        continue;
                    figures["changes " + at + " nodes"] = nodesOnStage();
                    figures["changes " + at + " heap"] = heapInUse();
                    figures["changes " + at + " resident"] = residentNow();
                }
            }
        }
    }
    figures["changes made"] = made;
    figures["peak memory"] = residentPeak();
}

} // namespace bench
