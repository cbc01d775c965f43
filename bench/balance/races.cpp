// Runs the races, each in a child process that hands its outcome back as one line of text.

#include "balance.h"
#include "child.h"

#include "core/store.h"
#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "foundation/records.h"
#include "foundation/savedKeys.h"
#include "race/carsRun.h"
#include "screens/carSelect.h"
#include "screens/congratulations.h"
#include "support/autopilot.h"
#include "support/gameHost.h"

#include <fmt/format.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <map>
#include <sstream>

namespace balance {

using namespace support;

namespace {

/// Only these show in the handbook's two lists; their counts are the lists' lengths in the settings.
constexpr int driverEntries = 9;
constexpr int enemyEntries = 26;

/// A race that goes on this long is ended by driving into the traffic.
constexpr float longestRace = 300;

/// High enough that no race takes the balance below 0, which would hide what it lost.
constexpr int startingBalance = 1'000'000;

constexpr std::array stages{"Ostrevant", "Belkarra", "Calbrenn", "Dulmaro", "Ezzelby"};

std::string entries(int count, bool (CommonData::*isOpen)(int) const)
{
    std::string flags;
    for (int index = 0; index < count; ++index)
        flags += (commonData().*isOpen)(index) ? '1' : '0';
    return flags;
}

/// Runs frames with nobody touching the screen, for at most so many seconds, and counts them into the race.
/// Returns whether the race has left the screen.
bool leaveAlone(HeadlessHost& game, Race& race, float seconds)
{
    const int frames = static_cast<int>(std::lround(seconds / HeadlessHost::frameTime));
    for (int frame = 0; frame < frames; ++frame) {
        const CarsRun* running = Autopilot::runningRace();
        if (running == nullptr)
            return true;
        race.metres = running->result.distance;
        if (running->stopped && race.stoppedAfter < 0)
            race.stoppedAfter = race.seconds;
        race.seconds += HeadlessHost::frameTime;
        game.step();
    }
    return Autopilot::runningRace() == nullptr;
}

/// Runs frames with nobody touching the screen up to the nudge, presses the magnet on the side of the wall
/// that the car is sent toward, slides it toward the road and back and lets go, and then leaves the race
/// alone. Returns whether the race has left the screen.
bool nudgeOnce(HeadlessHost& game, Race& race)
{
    if (leaveAlone(game, race, race.nudgedAt))
        return true;
    const CarsRun* running = Autopilot::runningRace();
    const bool left = race.nudgedToward == Side::Left;
    // A magnet pulls harder the nearer it comes, so the left one sends the car left as it moves in.
    const engine::Vec2 home = Autopilot::worldOf(left ? *running->magnet1 : *running->magnet2);
    const float inward = left ? nudgeLength : -nudgeLength;
    const int frames = static_cast<int>(std::lround(nudgeSeconds / HeadlessHost::frameTime));
    game.press(home);
    for (int frame = 1; frame <= 2 * frames; ++frame) {
        const int out = frame <= frames ? frame : 2 * frames - frame;
        game.drag(home + engine::Vec2{inward * static_cast<float>(out) / static_cast<float>(frames), 0});
        if (leaveAlone(game, race, HeadlessHost::frameTime))
            return true;
    }
    game.release(home);
    return leaveAlone(game, race, 2 * longestRace);
}

/// Steers until the race leaves the screen, and then, if it goes on too long, into the traffic. Returns
/// whether it left the screen.
bool steer(Autopilot& pilot, Race& race)
{
    for (const float enoughMetres : {std::numeric_limits<float>::infinity(), 0.0F}) {
        const Autopilot::Outcome outcome =
            pilot.drive({.enoughMetres = enoughMetres, .mostSeconds = longestRace});
        race.metres = outcome.metres;
        if (outcome.stoppedAfter >= 0 && race.stoppedAfter < 0)
            race.stoppedAfter = race.seconds + outcome.stoppedAfter;
        race.seconds += outcome.seconds;
        if (outcome.ended)
            return true;
    }
    return false;
}

/// In the child: plays the race and writes what came of it.
void runRace(Race& race)
{
    GameHost game({.host = {.seed = race.seed, .verbose = false}});
    game.startRace(race.car, race.level, race.hard ? race.stage : race.stage + "_Easy");
    commonData().setPoint(startingBalance);

    Autopilot pilot(game);
    bool ended = false;
    switch (race.driver) {
    case Driver::Autopilot:
        ended = steer(pilot, race);
        break;
    case Driver::Nobody:
        ended = leaveAlone(game, race, 2 * longestRace);
        break;
    case Driver::LateAutopilot:
        ended = leaveAlone(game, race, lateStart) || steer(pilot, race);
        break;
    case Driver::Nudged:
        ended = nudgeOnce(game, race);
        break;
    }
    if (ended) {
        // The achievements are stored once the reveal is over, which a tap hurries.
        game.await<CongratulationsLayer>(10);
        pilot.idle(1);
        pilot.tapPoint(designCentre);
        pilot.idle(1);
        race.ending = Ending::Finished;
        race.points = commonData().getPoint() - startingBalance;
        const std::string key = race.hard ? saved::hardCleared(race.stage) : saved::hardUnlocked(race.stage);
        race.cleared = engine::store().getInt(key) == 1;
        race.achievements = engine::store().getString(saved::achievements);
    } else {
        race.ending = Ending::TimedOut;
    }
    // Never empty, so that the words after them keep their places.
    race.drivers = entries(driverEntries, &CommonData::isPlayerHandbookOpen);
    race.enemies = entries(enemyEntries, &CommonData::isEnemyHandbookOpen);
}

std::string encode(const Race& race)
{
    return fmt::format("{} {:d} {} {} {} {} {} {} :{}\n", static_cast<int>(race.ending), race.cleared,
                       race.seconds, race.stoppedAfter, race.metres, race.points, race.drivers, race.enemies,
                       race.achievements);
}

void decode(const std::string& line, Race& race)
{
    std::istringstream in(line);
    int ending = static_cast<int>(Ending::Crashed);
    in >> ending >> race.cleared >> race.seconds >> race.stoppedAfter >> race.metres >> race.points >>
        race.drivers >> race.enemies;
    race.ending = in ? static_cast<Ending>(ending) : Ending::Crashed;
    const auto colon = line.find(':');
    race.achievements = colon == std::string::npos ? "" : line.substr(colon + 1);
    while (!race.achievements.empty() && race.achievements.back() == '\n')
        race.achievements.pop_back();
}

Race withDriver(Race race, Driver driver)
{
    race.driver = driver;
    return race;
}

std::vector<Race> plannedRaces(const Prices& prices, const Options& options)
{
    std::vector<Race> races;
    const auto fromEverySeed = [&](Race race) {
        for (int seed = 0; seed < options.seeds; ++seed) {
            race.seed = static_cast<std::uint64_t>(options.firstSeed + seed);
            races.push_back(race);
        }
    };
    for (std::size_t car = 0; car < prices.cars.size(); ++car) {
        const int lastLevel = prices.lastLevel(car);
        std::vector<int> levels{lastLevel};
        if (options.firstLevels && lastLevel > 1)
            levels.insert(levels.begin(), 1);
        for (const int level : levels) {
            for (const char* stage : stages) {
                for (const bool hard : {false, true}) {
                    const Race race{.car = prices.cars[car], .level = level, .stage = stage, .hard = hard};
                    for (const Driver driver : {Driver::Autopilot, Driver::Nobody, Driver::LateAutopilot}) {
                        // The slow beginner is held to the easy stages, which are for beginners.
                        if (!hard || driver != Driver::LateAutopilot)
                            fromEverySeed(withDriver(race, driver));
                    }
                    for (const Side side : {Side::Left, Side::Right}) {
                        for (const float at : nudgeTimes) {
                            Race nudged = withDriver(race, Driver::Nudged);
                            nudged.nudgedToward = side;
                            nudged.nudgedAt = at;
                            fromEverySeed(nudged);
                        }
                    }
                }
            }
        }
    }
    return races;
}

} // namespace

Prices readPrices()
{
    bench::Child child([] {
        GameHost game({.host = {.verbose = false}});
        std::string text;
        CommonFuncs::setSceneName(CarSelectLayer::section);
        for (const std::string& car : CarSelectLayer::readDrivers()) {
            text += car;
            for (int level = 1, last = lastCarLevel(car); level <= last; ++level) {
                selectCarSection(car, level);
                text += fmt::format(" {}", CommonFuncs::getSettingInt("Unlock_Point"));
            }
            text += '\n';
        }
        CommonFuncs::setSceneName("Congratulations_Layer");
        text += fmt::format("length {}\n", CommonFuncs::getSettingNumber("Clear_Stage_Length"));
        return text;
    });
    Prices prices;
    std::istringstream in(child.finish().value_or(""));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name == "length") {
            words >> prices.clearLength;
            continue;
        }
        prices.cars.push_back(name);
        prices.levels.emplace_back();
        for (int price = 0; words >> price;)
            prices.levels.back().push_back(price);
    }
    if (prices.cars.empty())
        throw std::runtime_error("the content lists no cars");
    return prices;
}

std::vector<Race> raceEverything(const Prices& prices, const Options& options)
{
    std::vector<Race> races = plannedRaces(prices, options);
    std::map<std::size_t, bench::Child> running;
    std::size_t next = 0;
    std::size_t done = 0;
    while (done < races.size()) {
        while (next < races.size() && std::ssize(running) < options.jobs) {
            Race& race = races[next];
            running.emplace(next++, bench::Child([&race] {
                                runRace(race);
                                return encode(race);
                            }));
        }
        // The oldest is waited for first; the others go on meanwhile.
        const auto oldest = running.begin();
        decode(oldest->second.finish().value_or(""), races[oldest->first]);
        running.erase(oldest);
        if (++done % 50 == 0)
            std::cerr << fmt::format("{} of {} races\n", done, races.size());
    }
    return races;
}

} // namespace balance
