// Runs the races, each in a child process that hands its outcome back as one line of text.

#include "balance.h"
#include "child.h"

#include "core/store.h"
#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "foundation/savedKeys.h"
#include "race/carsRun.h"
#include "screens/congratulations.h"
#include "support/autopilot.h"
#include "support/gameHost.h"

#include <fmt/format.h>

#include <iostream>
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

/// The cars in the order of their cards, with their last levels.
constexpr std::array<std::pair<const char*, int>, 7> cars{{{"Bolvane", 5},
                                                           {"Varno", 5},
                                                           {"Quillet", 5},
                                                           {"Pelko", 1},
                                                           {"Taveri", 5},
                                                           {"Vostrel", 5},
                                                           {"Kestra", 5}}};

std::string entries(int count, bool (CommonData::*isOpen)(int) const)
{
    std::string flags;
    for (int index = 0; index < count; ++index)
        flags += (commonData().*isOpen)(index) ? '1' : '0';
    return flags;
}

/// In the child: plays the race and writes what came of it.
void runRace(Race& race)
{
    GameHost game({.host = {.seed = race.seed, .verbose = false}});
    game.startRace(race.car, race.level, race.hard ? race.stage : race.stage + "_Easy");
    commonData().setPoint(startingBalance);

    Autopilot pilot(game);
    if (race.piloted) {
        Autopilot::Outcome outcome = pilot.drive({.mostSeconds = longestRace});
        race.metres = outcome.metres;
        race.seconds = outcome.seconds;
        if (!outcome.ended) {
            outcome = pilot.drive({.enoughMetres = 0, .mostSeconds = longestRace});
            race.metres = outcome.metres;
            race.seconds += outcome.seconds;
        }
    } else {
        game.runUntil(
            [&race] {
                const CarsRun* running = Autopilot::runningRace();
                if (running) {
                    race.metres = running->result.distance;
                    race.seconds += HeadlessHost::frameTime;
                }
                return running == nullptr;
            },
            2 * longestRace);
    }
    // The achievements are stored once the reveal is over, which a tap hurries.
    game.await<CongratulationsLayer>(10);
    pilot.idle(1);
    pilot.tapPoint(designCentre);
    pilot.idle(1);
    race.finished = true;
    race.points = commonData().getPoint() - startingBalance;
    const std::string key = race.hard ? saved::hardCleared(race.stage) : saved::hardUnlocked(race.stage);
    race.cleared = engine::store().getInt(key) == 1;
    race.achievements = engine::store().getString(saved::achievements);
    race.drivers = entries(driverEntries, &CommonData::isPlayerHandbookOpen);
    race.enemies = entries(enemyEntries, &CommonData::isEnemyHandbookOpen);
}

std::string encode(const Race& race)
{
    return fmt::format("{:d} {:d} {} {} {} {} {} :{}\n", race.finished, race.cleared, race.seconds,
                       race.metres, race.points, race.drivers, race.enemies, race.achievements);
}

void decode(const std::string& line, Race& race)
{
    std::istringstream in(line);
    in >> race.finished >> race.cleared >> race.seconds >> race.metres >> race.points >> race.drivers >>
        race.enemies;
    const auto colon = line.find(':');
    race.achievements = colon == std::string::npos ? "" : line.substr(colon + 1);
    while (!race.achievements.empty() && race.achievements.back() == '\n')
        race.achievements.pop_back();
}

std::vector<Race> plannedRaces(const Options& options)
{
    std::vector<Race> races;
    const auto fromEverySeed = [&](Race race) {
        for (int seed = 0; seed < options.seeds; ++seed) {
            race.seed = static_cast<std::uint64_t>(options.firstSeed + seed);
            races.push_back(race);
        }
    };
    for (const auto& [car, lastLevel] : cars) {
        std::vector<int> levels{lastLevel};
        if (options.firstLevels && lastLevel > 1)
            levels.insert(levels.begin(), 1);
        for (const int level : levels) {
            for (const char* stage : stages) {
                for (const bool hard : {false, true})
                    fromEverySeed({car, level, stage, hard});
            }
        }
        // Left alone at its lowest level raced, where it is weakest, to hold it against the same car steered.
        for (const char* stage : stages) {
            for (const bool hard : {false, true})
                fromEverySeed(
                    {.car = car, .level = levels.front(), .stage = stage, .hard = hard, .piloted = false});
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
        for (const auto& [car, lastLevel] : cars) {
            text += car;
            for (int level = 1; level <= lastLevel; ++level) {
                CommonFuncs::setSceneName(fmt::format("Car_Data_{}_Lv{}", car, level));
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
    return prices;
}

std::vector<Race> raceEverything(const Options& options)
{
    std::vector<Race> races = plannedRaces(options);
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
