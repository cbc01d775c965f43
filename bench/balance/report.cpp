// Turns the races into tables and holds them against the targets of the tuning.

#include "balance.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace balance {

namespace {

// Sums the finished races by car, level, stage and difficulty, with a separate map for each way of
// driving, and prints Markdown tables and target verdicts from those sums. The unfinished races
// are named first and then skipped, so a crash or a timeout does not bend a mean. The steered
// tallies also feed a simulated career that estimates when a player can afford each purchase. The
// array below gives the stages in their order of difficulty, which the target on later stages
// relies on. The result is true when no target is missed and no race is left unfinished.
constexpr std::array stages{"Ostrevant", "Belkarra", "Calbrenn", "Dulmaro", "Ezzelby"};

/// The seventeen achievements: twelve of their own and a hard clear of each stage.
constexpr std::array achievements{"low_score",
                                  "all_stages",
                                  "car_collection",
                                  "lunatic_survived",
                                  "wrecked_by_fire_engine",
                                  "wrecked_by_spinner",
                                  "wrecked_by_digger",
                                  "wrecked_by_fairy",
                                  "pelko_shot",
                                  "trapped",
                                  "cut_down",
                                  "too_close",
                                  "clear_ostrevant",
                                  "clear_belkarra",
                                  "clear_calbrenn",
                                  "clear_dulmaro",
                                  "clear_ezzelby"};

/// The numbers of the drivers' entries that the handbook lists; 7 and 8 are not used.
constexpr std::array driverNumbers{1, 2, 3, 4, 5, 6, 9};

/// Seconds on the menus and the result screen around each race.
constexpr float secondsBetweenRaces = 20;

// Running sums over finished races. It holds totals rather than means, so that tallies can be
// added together and the means taken afterwards.
struct Tally {
    int races = 0;
    int clears = 0;
    float seconds = 0;
    float metres = 0;
    float points = 0;

    // Each mean falls back to 0 when there are no races, since 0 divided by 0 in floats would give
    // NaN and spread into the tables and comparisons.
    float clearRate() const { return races ? static_cast<float>(clears) / static_cast<float>(races) : 0; }
    float meanSeconds() const { return races ? seconds / static_cast<float>(races) : 0; }
    float meanPoints() const { return races ? points / static_cast<float>(races) : 0; }
    float meanMetres() const { return races ? metres / static_cast<float>(races) : 0; }
    // Total distance over total time, so a long race weighs more than a short one: 1000 m in 50 s
    // and 3000 m in 100 s give 4000 / 150, about 26.7, not the mean of 20 and 30.
    float metresPerSecond() const { return seconds > 0 ? metres / seconds : 0; }

    // Pools the races of both tallies. Clears of 1/2 and 3/4 become 4/6, where averaging the two
    // rates would give 0.625.
    Tally& operator+=(const Tally& other)
    {
        races += other.races;
        clears += other.clears;
        seconds += other.seconds;
        metres += other.metres;
        points += other.points;
        return *this;
    }
};

// Identifies one row of races in the maps. The defaulted comparison goes through the members in
// the order they are declared, so the maps sort by car, then level, stage and difficulty. The
// lookups below fill the members by position, so reordering them means changing those too.
struct Key {
    std::string car;
    int level = 0;
    std::string stage;
    bool hard = false;
    // clang-tidy 14 takes the 0 that a defaulted comparison is measured against for a null pointer.
    auto operator<=>(const Key&) const = default; // NOLINT(modernize-use-nullptr)
};

// The label of a stage column or row, such as "Belkarra hard". It is for printing; the maps are
// keyed by stage and flag.
std::string variant(std::string_view stage, bool hard)
{
    return fmt::format("{} {}", stage, hard ? "hard" : "easy");
}

/// A late start's first seconds, in which no easy race may end.
constexpr float graceSeconds = 10;

/// How much less often each stage must be cleared than the one before, so that a row of seeds can tell them
/// apart.
constexpr float harderBy = 0.03F;

// Prints the rows of the targets table and counts the misses. The caller prints the table's
// heading before the first row.
struct Targets {
    int missed = 0;

    // The outcome is decided by the caller, and the measured text is there for the reader alone,
    // so the two must be worked out from the same numbers.
    void check(std::string_view what, const std::string& measured, bool met)
    {
        missed += met ? 0 : 1;
        fmt::print("| {} | {} | {} |\n", what, measured, met ? "met" : "MISSED");
    }

    /// A target that these races cannot measure, and why.
    static void notRaced(std::string_view what, std::string_view why)
    {
        // Leaves the count of misses alone, so a target that the chosen options rule out does not
        // fail the report.
        fmt::print("| {} | {} | not raced |\n", what, why);
    }
};

// Leaves out the stage, which the callers give in their own row or column.
std::string ofRace(const Race& race)
{
    return fmt::format("{} {} seed {}", race.car, race.level, race.seed);
}

/// Which wall a nudged race was sent toward, and when.
std::string nudgeOf(const Race& race)
{
    return fmt::format("{} at {:.0f} s", race.nudgedToward == Side::Left ? "left" : "right", race.nudgedAt);
}

// Covers each driver by its enumerator without a default, so that a compiler that warns about
// unhandled enumerators points here when a driver is added.
std::string driverName(const Race& race)
{
    switch (race.driver) {
    case Driver::Autopilot:
        return "steered";
    case Driver::Nobody:
        return "left alone";
    case Driver::LateAutopilot:
        return "steered late";
    case Driver::Nudged:
        return "nudged " + nudgeOf(race);
    }
    // Reached only by a value that is none of the enumerators above.
    return "";
}

/// Names the races of one driver on one stage variant that cleared, or says that none did.
std::string clearedBy(const std::vector<Race>& races, Driver driver, std::string_view stage, bool hard)
{
    // Goes through the single races rather than the tallies, because a tally no longer knows which
    // seed or nudge a clear came from.
    std::string names;
    for (const Race& race : races) {
        if (race.driver == driver && race.ending == Ending::Finished && race.cleared && race.stage == stage &&
            race.hard == hard)
            names += fmt::format("{}{}{}", names.empty() ? "" : ", ", ofRace(race),
                                 driver == Driver::Nudged ? " " + nudgeOf(race) : "");
    }
    // The text goes straight into a table cell, so an empty list is given a word of its own.
    return names.empty() ? "nobody" : names;
}

/// Names each race that did not come to its result screen. Returns how many there were.
int nameUnfinished(const std::vector<Race>& races)
{
    int unfinished = 0;
    for (const Race& race : races) {
        if (race.ending == Ending::Finished)
            continue;
        // The heading is printed with the first unfinished race, so a full set of finished races
        // leaves no empty section behind. The increment comes after the comparison, which makes
        // this true once.
        if (unfinished++ == 0)
            fmt::print("## Races that did not finish\n\n| race | driver | what happened |\n|---|---|---|\n");
        // A timed-out race still has its seconds and metres from the child. A crashed one may have
        // none that can be relied on, so its row gives no numbers.
        fmt::print("| {}, {} | {} | {} |\n", ofRace(race), variant(race.stage, race.hard), driverName(race),
                   race.ending == Ending::TimedOut
                       ? fmt::format("still going after {:.0f} s, at {:.0f} m", race.seconds, race.metres)
                       : std::string("its process failed before it said how the race went"));
    }
    if (unfinished > 0)
        fmt::print("\nThese are left out of every table below.\n\n");
    return unfinished;
}

/// A player who, after every race, buys the cheapest thing that the balance pays for, and races whatever
/// earns most in a minute with the cars that are owned. Returns the races and the minutes to each purchase.
std::vector<std::pair<int, float>> career(const std::map<Key, Tally>& tallies, const Prices& prices)
{
    // Holds the level owned of each car, with 0 for a car not bought yet. The first car is owned
    // at level 1 from the start, so its first price is never paid.
    std::vector<int> owned(prices.cars.size(), 0);
    owned[0] = 1;
    const auto lastLevel = [&prices](std::size_t car) { return prices.lastLevel(car); };
    // Estimates the mean points and the mean seconds of one race, menus included, for a car at a
    // level that may not have been raced itself.
    const auto earning = [&](std::size_t car, int level, const std::string& stage, bool hard) {
        // Levels between the first and the last earn in between.
        const auto at = [&](int measured) {
            const auto found = tallies.find({prices.cars[car], measured, stage, hard});
            // A copy in an optional rather than a lookup with brackets, which would add an empty
            // tally to the map; here the map is const as well.
            return found == tallies.end() ? std::optional<Tally>{} : found->second;
        };
        const std::optional<Tally> first = at(1);
        const std::optional<Tally> last = at(lastLevel(car));
        // With nothing measured the race earns nothing. The 1 second only keeps the division by
        // the time away from zero.
        if (!first && !last)
            return std::pair{0.0F, 1.0F};
        // If one end is missing, the other stands in for both, and the estimate is the same at
        // every level.
        const Tally& low = first ? *first : *last;
        const Tally& high = last ? *last : *first;
        // The share of the way from level 1 to the last level. At level 3 of 5 it is 2 / 4 = 0.5,
        // so means of 100 and 300 points give 200. A car with a single level would divide by zero,
        // hence the fallback to 0.
        const float share =
            lastLevel(car) > 1 ? static_cast<float>(level - 1) / static_cast<float>(lastLevel(car) - 1) : 0;
        return std::pair{low.meanPoints() + share * (high.meanPoints() - low.meanPoints()),
                         low.meanSeconds() + share * (high.meanSeconds() - low.meanSeconds()) +
                             secondsBetweenRaces};
    };

    // Pairs the number of races so far with the minutes so far, in the order of buying. Several
    // purchases after the same race get the same pair.
    std::vector<std::pair<int, float>> purchases;
    float balanceNow = 0;
    float seconds = 0;
    // The bound ends the career when the earnings never pay for everything. Without it, a set of
    // races that earns nothing would loop for ever.
    for (int race = 1; race < 100'000; ++race) {
        // A rate of 0 points in a second, which an option must beat to be chosen. If none does,
        // the race passes with no points and 1 second.
        std::pair best{0.0F, 1.0F};
        for (std::size_t car = 0; car < owned.size(); ++car) {
            for (const char* stage : stages) {
                for (const bool hard : {false, true}) {
                    if (owned[car] == 0)
                        continue;
                    const auto option = earning(car, owned[car], stage, hard);
                    // Compares points for each second, not points for each race: 300 points in 80
                    // s (3.75) beat 400 points in 120 s (3.33).
                    if (option.first / option.second > best.first / best.second)
                        best = option;
                }
            }
        }
        balanceNow += std::max(best.first, 0.0F);
        seconds += best.second;
        // Keeps buying until the cheapest thing left costs too much. A balance of 500 against
        // prices of 100, 300 and 400 buys the first two and keeps 100 for after the next race.
        for (bool bought = true; bought;) {
            bought = false;
            std::optional<std::size_t> cheapest;
            for (std::size_t car = 0; car < owned.size(); ++car) {
                // The level owned doubles as the index of the next price, since the prices are
                // stored from level 1 at index 0. A car at its last level must be ruled out first,
                // before its next price is read. On equal prices the earlier car stays chosen.
                if (owned[car] < lastLevel(car) &&
                    (!cheapest ||
                     prices.levels[car][owned[car]] < prices.levels[*cheapest][owned[*cheapest]]))
                    cheapest = car;
            }
            // Checking the cheapest is enough: if the balance does not pay for it, it pays for
            // nothing else.
            if (cheapest && prices.levels[*cheapest][owned[*cheapest]] <= balanceNow) {
                balanceNow -= static_cast<float>(prices.levels[*cheapest][owned[*cheapest]]);
                ++owned[*cheapest];
                purchases.emplace_back(race, seconds / 60);
                bought = true;
            }
        }
        // Each car's level must equal the length of its price list. Ending the career here makes
        // the last pair the time of the final purchase.
        const bool allOwned =
            std::ranges::equal(owned, prices.levels, [](int level, const std::vector<int>& levels) {
                return level == std::ssize(levels);
            });
        if (allOwned)
            break;
    }
    return purchases;
}

} // namespace

// Prints the whole report to standard output and returns whether it passed, which main turns into
// the exit code. The targets come after the tables because they use the totals that the table
// loops add up along the way.
bool report(const std::vector<Race>& races, const Prices& prices, const Options& options)
{
    fmt::print("# Balance: {} seeds from {}, clear length {} m\n\n", options.seeds, options.firstSeed,
               prices.clearLength);
    const int unfinished = nameUnfinished(races);

    std::map<Key, Tally> tallies;
    std::map<Key, Tally> leftAlone;
    std::map<Key, Tally> lateStarts;
    std::map<Key, Tally> nudged;
    std::set<std::string> reached;
    std::string drivers(9, '0');
    std::string enemies;
    for (const Race& race : races) {
        if (race.ending != Ending::Finished)
            continue;
        // One map for each way of driving, so that the steered numbers are not mixed with the
        // rest. The key has no side or time, so all the nudges of a car on a stage variant fall
        // into one tally.
        std::map<Key, Tally>& kind = race.driver == Driver::Autopilot       ? tallies
                                     : race.driver == Driver::Nobody        ? leftAlone
                                     : race.driver == Driver::LateAutopilot ? lateStarts
                                                                            : nudged;
        Tally& tally = kind[{race.car, race.level, race.stage, race.hard}];
        ++tally.races;
        tally.clears += race.cleared ? 1 : 0;
        tally.seconds += race.seconds;
        tally.metres += race.metres;
        tally.points += static_cast<float>(race.points);
        for (std::size_t start = 0; start < race.achievements.size();) {
            // The names are separated by semicolons. The last one has none after it, so the search
            // finds nothing and returns the largest size, which is cut down to the end of the
            // text. Without that, adding 1 below would wrap to 0 and the loop would start over.
            const std::size_t end = std::min(race.achievements.find(';', start), race.achievements.size());
            // Skips empty names, so "trapped;;too_close" adds two names and an empty text adds
            // none.
            if (end > start)
                reached.insert(race.achievements.substr(start, end - start));
            start = end + 1;
        }
        // Grows to the longest list seen and never shrinks, so entries opened in earlier races
        // stay open when a shorter list follows.
        enemies.resize(std::max(enemies.size(), race.enemies.size()), '0');
        for (std::size_t index = 0; index < race.enemies.size(); ++index)
            enemies[index] = race.enemies[index] == '1' ? '1' : enemies[index];
        // An entry counts as open once any finished race opened it. The shorter of the two lengths
        // keeps both reads within their strings.
        for (std::size_t index = 0; index < std::min(race.drivers.size(), drivers.size()); ++index)
            drivers[index] = race.drivers[index] == '1' ? '1' : drivers[index];
    }

    fmt::print("Clear rate, mean race time and mean points of each car on each stage.\n\n");
    fmt::print("| car | level |");
    for (const char* stage : stages) {
        for (const bool hard : {false, true})
            fmt::print(" {} |", variant(stage, hard));
    }
    std::string dashes;
    for (std::size_t column = 0; column < 2 * stages.size(); ++column)
        dashes += "---|";
    fmt::print("\n|---|---|{}\n", dashes);
    std::set<std::pair<std::string, int>> cars;
    for (const auto& [key, tally] : tallies)
        cars.insert({key.car, key.level});
    std::vector<std::pair<std::string, int>> carOrder(cars.begin(), cars.end());
    // The set has sorted the cars by name and then level. A stable sort by position in the price
    // list puts the cars in the content's order and keeps each car's levels rising.
    std::ranges::stable_sort(carOrder, {}, [&prices](const auto& car) {
        return std::ranges::find(prices.cars, car.first) - prices.cars.begin();
    });
    for (const auto& [car, level] : carOrder) {
        fmt::print("| {} | {} |", car, level);
        for (const char* stage : stages) {
            for (const bool hard : {false, true}) {
                const Tally& tally = tallies[{car, level, stage, hard}];
                fmt::print(" {}/{} {:.0f} s {:.0f} P |", tally.clears, tally.races, tally.meanSeconds(),
                           tally.meanPoints());
            }
        }
        fmt::print("\n");
    }

    // Each stage variant: the cars left alone, and the same cars at the same levels steered by the autopilot.
    fmt::print("\nLeft alone, each car at each level raced, against the same cars steered: clears, mean "
               "distance and "
               "mean points.\n\n");
    fmt::print("| stage | left alone: clears | distance | points | steered: clears | distance | points | "
               "cleared alone by |\n|---|---|---|---|---|---|---|---|\n");
    int aloneClears = 0;
    int aloneRaces = 0;
    std::string outscored;
    for (const char* stage : stages) {
        for (const bool hard : {false, true}) {
            Tally alone;
            Tally steered;
            for (const auto& [key, tally] : leftAlone) {
                if (key.stage != stage || key.hard != hard)
                    continue;
                alone += tally;
                // Adds only the steered races of keys that were also left alone, so that both
                // halves of the row cover the same cars and levels.
                if (const auto found = tallies.find(key); found != tallies.end())
                    steered += found->second;
            }
            aloneClears += alone.clears;
            aloneRaces += alone.races;
            // A tie counts against the steered races, and so does having none to compare.
            if (steered.races == 0 || steered.meanPoints() <= alone.meanPoints())
                outscored += fmt::format("{}{}", outscored.empty() ? "" : ", ", variant(stage, hard));
            fmt::print("| {} | {}/{} | {:.0f} m | {:.0f} P | {}/{} | {:.0f} m | {:.0f} P | {} |\n",
                       variant(stage, hard), alone.clears, alone.races, alone.meanMetres(),
                       alone.meanPoints(), steered.clears, steered.races, steered.meanMetres(),
                       steered.meanPoints(), clearedBy(races, Driver::Nobody, stage, hard));
        }
    }

    fmt::print(
        "\nNudged once, toward each wall at {:.0f} and at {:.0f} s, and then left alone, each car at each "
        "level raced: clears and mean distance.\n\n| stage | clears | distance | cleared by "
        "|\n|---|---|---|---|\n",
        nudgeTimes.front(), nudgeTimes.back());
    int nudgedClears = 0;
    int nudgedRaces = 0;
    for (const char* stage : stages) {
        for (const bool hard : {false, true}) {
            Tally once;
            for (const auto& [key, tally] : nudged) {
                if (key.stage == stage && key.hard == hard)
                    once += tally;
            }
            nudgedClears += once.clears;
            nudgedRaces += once.races;
            fmt::print("| {} | {}/{} | {:.0f} m | {} |\n", variant(stage, hard), once.clears, once.races,
                       once.meanMetres(), clearedBy(races, Driver::Nudged, stage, hard));
        }
    }

    fmt::print(
        "\nSteered from {:.0f} s after the start, each car at each level raced on the easy stages: the races "
        "that ended in their first {:.0f} s, the clears and the mean distance.\n\n| stage | ended early | "
        "clears | distance | ended early by |\n|---|---|---|---|---|\n",
        lateStart, graceSeconds);
    int lateRaces = 0;
    int endedEarly = 0;
    for (const char* stage : stages) {
        Tally late;
        for (const auto& [key, tally] : lateStarts) {
            if (key.stage == stage && !key.hard)
                late += tally;
        }
        int early = 0;
        std::string endedBy;
        for (const Race& race : races) {
            // A tally does not keep the time of stopping, so the races are gone through again. A
            // negative time means that no stop was noted. A stop at exactly the limit is not
            // early.
            if (race.driver == Driver::LateAutopilot && race.ending == Ending::Finished &&
                race.stage == stage && !race.hard && race.stoppedAfter >= 0 &&
                race.stoppedAfter < graceSeconds) {
                ++early;
                endedBy += fmt::format("{}{} after {:.1f} s", endedBy.empty() ? "" : ", ", ofRace(race),
                                       race.stoppedAfter);
            }
        }
        lateRaces += late.races;
        endedEarly += early;
        fmt::print("| {} | {}/{} | {}/{} | {:.0f} m | {} |\n", variant(stage, false), early, late.races,
                   late.clears, late.races, late.meanMetres(), endedBy.empty() ? "nobody" : endedBy);
    }

    fmt::print("\n## Targets\n\n| target | measured | |\n|---|---|---|\n");
    Targets targets;
    const std::string firstCarTarget = "the first car clears Ostrevant easy at least 7 in 10";
    // Looked up without adding it: an empty tally would count as a car that never clears.
    const auto firstFound = tallies.find({prices.cars.front(), 1, stages.front(), false});
    // The target needs the first car at level 1 among the steered tallies; without such an entry
    // the row says so instead of counting a miss.
    if (firstFound == tallies.end())
        Targets::notRaced(firstCarTarget, fmt::format("{} at level 1 is not raced", prices.cars.front()));
    else
        targets.check(firstCarTarget,
                      fmt::format("{}/{}", firstFound->second.clears, firstFound->second.races),
                      firstFound->second.clearRate() >= 0.7F);

    std::vector<float> easyRates;
    std::vector<float> hardRates;
    for (const char* stage : stages) {
        float best = 0;
        std::string bestCar;
        for (const bool hard : {false, true}) {
            float sum = 0;
            int count = 0;
            for (const auto& [key, tally] : tallies) {
                if (key.stage != stage || key.hard != hard)
                    continue;
                // Averages the rates, so each car at each raced level weighs the same however many
                // of its races finished: 1/2 and 4/4 give 75%, where pooling them would give 5/6.
                sum += tally.clearRate();
                ++count;
                // The best single car is wanted for the hard stages alone. Only a higher rate
                // replaces it, so among equals the first in the map's order is named.
                if (hard && tally.clearRate() > best) {
                    best = tally.clearRate();
                    bestCar = fmt::format("{} {}", key.car, key.level);
                }
            }
            (hard ? hardRates : easyRates).push_back(count ? sum / static_cast<float>(count) : 0);
        }
        targets.check(fmt::format("{} hard is cleared at least 3 in 10 by some car", stage),
                      fmt::format("{:.0f}% by {}", 100 * best, bestCar), best >= 0.3F);
    }

    targets.check("a car left alone clears no stage",
                  fmt::format("{} clears in {} races", aloneClears, aloneRaces), aloneClears == 0);
    targets.check("a car nudged once and then left alone clears no stage",
                  fmt::format("{} clears in {} races", nudgedClears, nudgedRaces), nudgedClears == 0);
    targets.check(
        fmt::format("a race steered from {:.0f} s on does not end in its first {:.0f} s, on every easy stage",
                    lateStart, graceSeconds),
        fmt::format("{} of {} races ended early", endedEarly, lateRaces), endedEarly == 0);
    targets.check("a steered race scores more than one left alone, on every stage variant",
                  outscored.empty() ? fmt::format("on all {}", 2 * stages.size())
                                    : fmt::format("not on {}", outscored),
                  outscored.empty());

    // Joins the rates in stage order, as in "90.0% > 85.0%". The sign shows the order that is
    // wanted and is printed whether or not it holds.
    const auto rates = [](const std::vector<float>& values) {
        std::string text;
        for (const float value : values)
            text += fmt::format("{}{:.1f}%", text.empty() ? "" : " > ", 100 * value);
        return text;
    };
    // Compares each stage with the one before it. Rates of 0.90, 0.85 and 0.80 pass, while 0.90,
    // 0.88 and 0.70 fail at the first step, however large the second is.
    const auto stepsDown = [](const std::vector<float>& values) {
        for (std::size_t next = 1; next < values.size(); ++next) {
            // A step of exactly 3 points must not be lost to the rounding of floats.
            if (values[next - 1] - values[next] < harderBy - 1e-4F)
                return false;
        }
        return true;
    };
    for (const bool hard : {false, true}) {
        const std::vector<float>& values = hard ? hardRates : easyRates;
        targets.check(
            fmt::format("later stages are harder by {:.0f} points or more ({}, mean clear rate of all "
                        "cars)",
                        100 * harderBy, hard ? "hard" : "easy"),
            rates(values), stepsDown(values));
    }

    float quickest = 1e9F;
    float slowest = 0;
    for (const auto& [key, tally] : tallies) {
        if (tally.metresPerSecond() <= 0)
            continue;
        // The time that the clear length takes at the mean speed, whether or not the car ever
        // cleared: 3000 m at 30 m/s would be 100 s. Tallies without any speed are skipped above,
        // as they would divide by zero.
        const float clearTime = prices.clearLength / tally.metresPerSecond();
        quickest = std::min(quickest, clearTime);
        slowest = std::max(slowest, clearTime);
    }
    targets.check("a clear takes one to two minutes", fmt::format("{:.0f} to {:.0f} s", quickest, slowest),
                  quickest >= 60 && slowest <= 120);

    const std::string firstPurchase = "the first purchase comes within three races";
    const std::string lastPurchase = "the last purchase comes after two to four hours";
    if (options.firstLevels) {
        const auto purchases = career(tallies, prices);
        const bool bought = !purchases.empty();
        targets.check(firstPurchase, bought ? fmt::format("after race {}", purchases.front().first) : "never",
                      bought && purchases.front().first <= 3);
        // The career counts in minutes, so the bounds of 120 and 240 are two and four hours, and
        // the printed value is divided by 60 once more.
        targets.check(lastPurchase,
                      bought ? fmt::format("after {:.1f} h, race {}", purchases.back().second / 60,
                                           purchases.back().first)
                             : "never",
                      bought && purchases.back().second >= 120 && purchases.back().second <= 240);
    } else {
        // A career begins at the first levels, which these races leave out.
        for (const std::string& target : {firstPurchase, lastPurchase})
            Targets::notRaced(target, "the first levels are not raced");
    }

    // Each car at its last level: the stages on which it clears most often, and earns most among equals.
    std::map<std::string, int> bestAt;
    for (const char* stage : stages) {
        for (const bool hard : {false, true}) {
            std::string best;
            // Starts below any clear rate, so that a car that never clears can still lead a stage
            // where nobody does better.
            std::pair<float, float> bestScore{-1, 0};
            for (std::size_t car = 0; car < prices.cars.size(); ++car) {
                const auto found = tallies.find({prices.cars[car], prices.lastLevel(car), stage, hard});
                if (found == tallies.end())
                    continue;
                const std::pair score{found->second.clearRate(), found->second.meanPoints()};
                // Pairs compare by their first member and look at the second only on a tie: a rate
                // of 0.5 with 900 points beats 0.4 with 2000. On a full tie the car earlier in the
                // price list keeps the lead.
                if (score > bestScore) {
                    bestScore = score;
                    best = prices.cars[car];
                }
            }
            ++bestAt[best];
        }
    }
    std::string leaders;
    int mostWins = 0;
    for (const auto& [car, wins] : bestAt) {
        leaders += fmt::format("{}{} {}", leaders.empty() ? "" : ", ", car, wins);
        mostWins = std::max(mostWins, wins);
    }
    // Missed only when one car leads every stage in both difficulties, which is twice the number
    // of stages.
    targets.check("no car is best at everything (stages led at the last level)", leaders,
                  mostWins < static_cast<int>(2 * stages.size()));

    fmt::print("\n## Achievements reached in these races\n\n");
    int achievementsReached = 0;
    for (const char* achievement : achievements) {
        // The list above decides what is counted. A stored name that is not in it is neither
        // printed nor added to the total, so a new achievement has to be added there.
        const bool isReached = reached.contains(achievement);
        achievementsReached += isReached ? 1 : 0;
        fmt::print("- {}: {}\n", achievement, isReached ? "reached" : "not in these races");
    }
    fmt::print(
        "\n{} of {} in races. all_stages comes with the last hard clear and car_collection with the last "
        "purchase; the whole-game test reaches the first, and the career above the second.\n",
        achievementsReached, achievements.size());

    fmt::print("\n## Handbook entries opened in these races\n\n");
    int enemiesOpen = 0;
    std::string closed;
    // The flags are indexed from 0 while the entries are printed from 1, so a closed flag at index
    // 4 is listed as 5.
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        if (enemies[index] == '1')
            ++enemiesOpen;
        else
            closed += fmt::format(" {}", index + 1);
    }
    fmt::print("Enemies: {} of {} open{}\n", enemiesOpen, enemies.size(),
               closed.empty() ? "" : fmt::format("; closed:{}", closed));
    int driversOpen = 0;
    // The numbers start at 1 and the flags at 0, so entry 9 is read at index 8, the last of the
    // nine flags.
    for (const int number : driverNumbers)
        driversOpen += drivers[static_cast<std::size_t>(number - 1)] == '1' ? 1 : 0;
    fmt::print("Drivers: {} of {} open in races; each opens when its card is bought.\n", driversOpen,
               driverNumbers.size());

    fmt::print("\n{} of the targets missed.\n", targets.missed);
    if (unfinished > 0)
        fmt::print("{} races did not finish; they are named at the top.\n", unfinished);
    // Unfinished races fail the report even when each target is met, because the tables were made
    // without them.
    return targets.missed == 0 && unfinished == 0;
}

} // namespace balance
