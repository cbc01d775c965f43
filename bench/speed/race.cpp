// Race frames: crowded, ordinary, and one long race.

#include "cases.h"
#include "physics/physicsWorld.h"
#include "race/carCommonData.h"
#include "race/carsRun.h"
#include "render/renderer.h"
#include "scene/particleSystem.h"
#include "support/gameHost.h"

#include <fmt/format.h>

#include <thread>

namespace bench {

using namespace engine;
using support::GameHost;
using support::GameOptions;

namespace {

constexpr const char* car = "Quillet";
constexpr int carLevel = 5;

/// The benchmark's car is there to measure frames and memory, not to play, so whatever comes onto its road
/// must not end the race. Healing keeps it whole, but a trap that closes ends a race outright, and a road can
/// block every lane at once: its traps still come and stand in the road, but never close.
GameOptions raceOptions(std::vector<support::SettingChange> settings = {})
{
    settings.push_back({"carsRun", "Trap_Radius", -1.0});
    return {.settings = std::move(settings), .host = {.verbose = false}};
}

CarsRun& runningRace()
{
    CarsRun* race = support::findInScene<CarsRun>();
    if (!race)
        throw std::runtime_error("no race is running");
    return *race;
}

/// The distance from the car to the nearest thing in a lane, above or below it.
float roomIn(const CarsRun& race, int lane)
{
    float room = 1e9F;
    for (const Ref<Node>& other : race.laneCars[static_cast<std::size_t>(lane)])
        room = std::min(room, std::abs(other->position().y - race.myCar->position().y));
    return room;
}

/// Moves the car to the lane with the most room whenever its own gets crowded, as a careful player would.
void dodge(CarsRun& race)
{
    constexpr float enough = 700;
    int best = 0;
    for (int lane = 1; lane < CarsRun::laneCount; ++lane) {
        if (roomIn(race, lane) > roomIn(race, best))
            best = lane;
    }
    const Vec2 now = race.myCar->position();
    const int current = std::clamp(
        static_cast<int>(std::lround((now.x - CarsRun::laneX(0)) / (CarsRun::laneX(1) - CarsRun::laneX(0)))),
        0, CarsRun::laneCount - 1);
    if (roomIn(race, current) < enough)
        race.myCar->setPosition({CarsRun::laneX(best), now.y});
}

/// Heals the player's car, so that the race goes on. Returns false once it is over all the same.
bool keepWhole(CarsRun& race)
{
    if (!race.myCar)
        return false;
    dodge(race);
    // No single blow can wreck it.
    CarsRun::CarCommonData::of(*race.myCar)->maxHp = 1e9F;
    race.setDamage(race.myCar, -1e9F, true);
    return true;
}

double drawnFrame(GameHost& game)
{
    const Clock::time_point start = Clock::now();
    game.step();
    stage().draw();
    finishDrawing();
    return secondsSince(start);
}

/// The same, but for rasterising: only one pixel is drawn, and the drawing threads are not waited for.
double frameButRasterising(GameHost& game)
{
    const Clock::time_point start = Clock::now();
    game.step();
    stage().draw();
    const double seconds = secondsSince(start);
    finishDrawing();
    return seconds;
}

int objectsOnRoad(const CarsRun& race)
{
    std::size_t count = race.bullets.size() + race.bananas.size() + race.items.size();
    for (const CarsRun::NodeList& lane : race.laneCars)
        count += lane.size();
    count += support::findNodes(*stage().runningScene(), [](Node& node) {
                 return dynamic_cast<ParticleSystem*>(&node) != nullptr;
             }).size();
    return static_cast<int>(count);
}

/// A minute of game time, with a picture finished now and then as presenting it would. Returns false if the
/// race ended.
bool raceOneMinute(GameHost& game, CarsRun& race)
{
    constexpr int framesAMinute = 3600;
    constexpr int framesBetweenPictures = 30;
    for (int frame = 0; frame < framesAMinute; ++frame) {
        if (!keepWhole(race))
            return false;
        game.step();
        if (frame % framesBetweenPictures == 0) {
            stage().draw();
            finishDrawing();
        }
    }
    return true;
}

} // namespace

void measureBusiestRace(Figures& figures, const Lengths& lengths)
{
    // Software drawing without threads of its own: with one pixel to fill, it then costs nearly nothing.
    setenv("LP_NUM_THREADS", "0", 1);
    // The night stage, with the thrower and the shooter every few dozen metres and the summoner always ready.
    GameHost game(raceOptions({{"Scene_Data_Ezzelby", "Wispel_Dist", 40.0},
                               {"Scene_Data_Ezzelby", "Ombe_Spawn_Dist", 30.0},
                               {"Scene_Data_Ezzelby", "Talvine_Spawn_Dist", -1.0},
                               {"carsRun", "Lunatic_Dist", 0.0},
                               {"carsRun", "Lunatic_Time", 8.0}}));
    game.startRace(car, carLevel, "Ezzelby");
    CarsRun& race = runningRace();
    drawOnePixel(true);

    constexpr int warmUpFrames = 600;
    Samples times;
    int busiest = -1;
    int busiestDrawCalls = 0;
    int mostDrawCalls = 0;
    int bullets = 0;
    for (int frame = 0; frame < warmUpFrames + lengths.frames * 3; ++frame) {
        if (!keepWhole(race))
            throw std::runtime_error("the crowded race ended");
        // The shooter stays away during a lunatic phase, so one is called only every other ten seconds.
        constexpr int window = 600;
        if (frame / window % 2 == 0 && !race.lunaticActive)
            race.lunaRate = 100000;
        const double seconds = frameButRasterising(game);
        if (frame < warmUpFrames)
            continue;
        times.add(seconds);
        const int drawCalls = stage().renderer().drawCalls();
        mostDrawCalls = std::max(mostDrawCalls, drawCalls);
        bullets = std::max(bullets, static_cast<int>(race.bullets.size()));
        if (const int objects = objectsOnRoad(race); objects > busiest) {
            busiest = objects;
            busiestDrawCalls = drawCalls;
        }
    }
    drawOnePixel(false);
    figures["busiest median"] = times.median();
    figures["busiest p99"] = times.percentile(0.99);
    figures["busiest objects"] = busiest;
    figures["busiest bullets"] = bullets;
    figures["busiest draw calls"] = busiestDrawCalls;
    figures["most draw calls"] = mostDrawCalls;
    figures["peak memory"] = residentPeak();
}

void measureRaceFrames(Figures& figures, const Lengths& lengths, const std::string& stageName)
{
    GameHost game(raceOptions());
    const Clock::time_point launched = Clock::now();
    game.startRace(car, carLevel, stageName);
    figures["race loading"] = secondsSince(launched);
    CarsRun& race = runningRace();
    Samples times;
    int worstFrame = 0;
    double worst = 0;
    for (int frame = 0; frame < lengths.frames * 2; ++frame) {
        // A shorter race would give figures of fewer frames, and say nothing of it.
        if (!keepWhole(race))
            throw std::runtime_error(fmt::format("the race on {} ended at frame {}, {:.0f} m", stageName,
                                                 frame, race.result.distance));
        const double seconds = drawnFrame(game);
        times.add(seconds);
        if (frame == 0)
            figures["frame first"] = seconds;
        if (seconds > worst) {
            worst = seconds;
            worstFrame = frame;
        }
    }
    figures["frame median"] = times.median();
    figures["frame p99"] = times.percentile(0.99);
    // The floor again, at once and in the same process, since other programs may slow the processors at one
    // moment and not at another. Last, since bare drawing leaves the context in a state that the engine does
    // not expect.
    figures["frame floor"] = measureFloorHere(lengths);
    figures["frame worst"] = worst;
    figures["frame worst at"] = worstFrame;
    figures["draw calls"] = stage().renderer().drawCalls();
    figures["peak memory"] = residentPeak();
}

void measureLongRace(Figures& figures, const Lengths& lengths)
{
    GameHost game(raceOptions());
    game.startRace(car, carLevel, "Ezzelby");
    CarsRun& race = runningRace();

    const Clock::time_point start = Clock::now();
    int minutes = 0;
    for (; minutes < lengths.longRaceMinutes() && raceOneMinute(game, race); ++minutes) {
        // The first minute fills the caches; from then on nothing should grow.
        for (const std::string at : {"first", "last"}) {
            if (at == "first" && minutes > 0)
                continue;
            figures["long " + at + " nodes"] = nodesOnStage();
            figures["long " + at + " bodies"] = static_cast<double>(race.world->bodyCount());
            figures["long " + at + " heap"] = heapInUse();
            figures["long " + at + " resident"] = residentNow();
        }
        figures["long most nodes"] =
            std::max(figures["long most nodes"], static_cast<double>(nodesOnStage()));
        figures["long most bodies"] =
            std::max(figures["long most bodies"], static_cast<double>(race.world->bodyCount()));
    }
    // A race that ended early is reported as such, with what it measured until then.
    figures["long minutes"] = minutes;
    figures["long metres"] = race.result.distance;
    figures["long seconds"] = secondsSince(start);
    figures["peak memory"] = residentPeak();
}

} // namespace bench
