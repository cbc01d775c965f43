#include "monkey.h"
#include "core/numbers.h"
#include "scene/stage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unistd.h>

// The monkey starts in turn on every screen, follows wherever the game takes it, and fails on a crash, a
// sanitizer finding, a leak, or a screen it cannot leave.
//
// LODESTONE_MONKEY_MINUTES sets the minutes of game time (a few by default), LODESTONE_MONKEY_SEED the seed.

using namespace engine;
using namespace support;

namespace {

/// Shows in a long run whether memory stays flat.
long residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

double fromEnvironment(const char* name, double fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::stod(text) : fallback;
}

/// Notes how long the running scene stays, with input going into it.
class StuckScreens {
public:
    explicit StuckScreens(double limit) : limit_(limit) {}

    void watch(double now)
    {
        if (stage().runningScene() != watched_.get()) {
            watched_ = stage().runningScene();
            since_ = now;
            reported_ = false;
        } else if (!reported_ && now - since_ > limit_) {
            ADD_FAILURE() << screenName() << " stayed for " << toInt(now - since_) << " s of play, from "
                          << toInt(since_) << " s on";
            reported_ = true;
        }
    }

    /// A screen that the monkey opened by hand starts afresh.
    void restart(double now)
    {
        watched_ = stage().runningScene();
        since_ = now;
        reported_ = false;
    }

private:
    double limit_;
    Ref<Scene> watched_;
    double since_ = 0;
    bool reported_ = false;
};

TEST(Monkey, PlaysEveryScreenWithoutCrashingOrGettingStuck)
{
    const double minutes = fromEnvironment("LODESTONE_MONKEY_MINUTES", 4);
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("LODESTONE_MONKEY_SEED", 1));
    // A long run stays long enough on each screen to show whether it can be left.
    const double episode = std::clamp(minutes * 60 / Monkey::screenCount, 10.0, 20 * 60.0);
    const double stuckLimit = 5 * 60;

    // The seed picks the language too, since each wraps and squeezes its texts in its own way.
    constexpr std::array languages{Language::English, Language::Japanese, Language::Chinese};
    GameHost game({.host = {.language = languages[seed % languages.size()],
                            .seed = seed,
                            .width = 320,
                            .height = 180,
                            .verbose = false}});
    Monkey monkey(game, seed);
    StuckScreens stuck(stuckLimit);
    std::map<std::string, double> timeOnScreen;
    std::set<std::string> problems;

    for (int episodes = 0; monkey.played() < minutes * 60; ++episodes) {
        monkey.openScreen(episodes % Monkey::screenCount);
        stuck.restart(monkey.played());
        for (const double end = monkey.played() + episode; monkey.played() < end;) {
            const double before = monkey.played();
            monkey.act();
            timeOnScreen[screenName()] += monkey.played() - before;
            stuck.watch(monkey.played());
        }
        const std::vector<std::string> logged = game.log.problems();
        problems.insert(logged.begin(), logged.end());
        game.log.clear();
        std::cout << toInt(monkey.played()) << " s of play, " << residentMegabytes() << " MB resident"
                  << std::endl;
    }
    monkey.liftAll();
    game.step();

    std::cout << "seed " << seed << ", " << toInt(monkey.played()) << " s of play\n";
    for (const auto& [screen, seconds] : timeOnScreen)
        std::cout << "  " << toInt(seconds) << " s on " << screen << '\n';
    for (const std::string& problem : problems)
        std::cout << "  logged: " << problem << '\n';
}

} // namespace
