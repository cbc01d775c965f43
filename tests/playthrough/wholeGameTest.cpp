/*
 * Plays the whole game with an automatic player: the lessons, buying cars, every stage in its
 * normal and hard form, and the staff roll. The player acts through the running game, while
 * progress is checked in the store, where the game keeps it. Points are topped up so that the cars
 * can be bought without racing for them. The steps build on each other, since a purchase or a
 * cleared stage opens what the next step needs.
 */
#include "core/store.h"
#include "foundation/commonData.h"
#include "foundation/commonFuncs.h"
#include "foundation/savedKeys.h"
#include "screens/carMenu.h"
#include "screens/carSelect.h"
#include "screens/carStaffRoll.h"
#include "support/autopilot.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace support;
using namespace testing;

constexpr int mostRetries = 20;
constexpr std::array stages{"Ostrevant", "Belkarra", "Calbrenn", "Dulmaro", "Ezzelby"};

/// What the log says when the game looked for something that its content does not have.
bool isMiss(const std::string& line)
{
    return line.find(" has no ") != std::string::npos || line.find("is missing") != std::string::npos ||
           line.find("cannot be read") != std::string::npos || line.find("No sheet has") != std::string::npos;
}

// The game is declared before the pilot that refers to it, so it is built first and destroyed
// last.
struct WholeGame : testing::Test {
    // Settings are looked up under the current scene name, so this sets it and does not put the
    // old one back. The test therefore reads all such numbers before it starts to play.
    static float clearLength()
    {
        CommonFuncs::setSceneName("Congratulations_Layer");
        return CommonFuncs::getSettingNumber("Clear_Stage_Length");
    }

    static int priceOf(std::string_view driver, int level = 1)
    {
        CommonFuncs::setSceneName(fmt::format("Car_Data_{}_Lv{}", driver, level));
        return CommonFuncs::getSettingInt("Unlock_Point");
    }

    /// Races until the stage is cleared, retrying from the result. Returns the races it took.
    int clear(std::string_view stage, bool hard, float length)
    {
        // A normal stage has no flag of its own here: clearing it shows as its hard form being
        // unlocked.
        const std::string key = hard ? saved::hardCleared(stage) : saved::hardUnlocked(stage);
        pilot.launch(stage, hard);
        for (int race = 1;; ++race) {
            // Aims 100 m beyond the clear length, so that a good race ends clearly past the limit
            // instead of on it.
            const Autopilot::Outcome outcome =
                pilot.drive({.enoughMetres = length + 100, .mostSeconds = 400});
            EXPECT_TRUE(outcome.ended);
            races.push_back(outcome);
            const bool cleared = outcome.metres > length;
            // Distance and save must agree after each race, which requires a stage that was not
            // cleared before. Otherwise a first race that falls short would find the flag already
            // set.
            EXPECT_EQ(cleared, store().getInt(key) == 1) << stage << " after " << outcome.metres << " m";
            // Gives up after the 20th race, so a return of 20 does not prove success. Either way
            // the result is still on screen, and the caller has to leave it.
            if (cleared || race == mostRetries)
                return race;
            pilot.leaveResult(true);
        }
    }

    GameHost game{{.host = {.verbose = false}}};
    Autopilot pilot{game};
    std::vector<Autopilot::Outcome> races;
};

TEST_F(WholeGame, FromAnEmptySaveToTheStaffRoll)
{
    const float length = clearLength();
    const int unlocks = priceOf("Varno") + priceOf("Quillet") + priceOf("Pelko");
    // Indexed by the level being bought, so entries 0 and 1 stay unused.
    std::array<int, 6> upgrades{};
    for (int level = 2; level <= 5; ++level)
        upgrades.at(level) = priceOf("Bolvane", level);
    pilot.passOpening();
    pilot.drive({});
    EXPECT_TRUE(store().getBool(saved::lessonCompleted(1)));

    pilot.tapNamed("start");
    EXPECT_LE(clear("Ostrevant", false, length), 3);
    EXPECT_GT(commonData().getPoint(), 0);
    pilot.leaveResult(false);

    // The cards of a group show once the one before is bought out. The fairy driver comes with the second
    // lesson.
    commonData().setPoint(commonData().getPoint() + unlocks);
    for (int driver = 1; driver <= 3; ++driver) {
        pilot.showCard("Bolvane", driver);
        pilot.buyShownCar();
    }
    pilot.drive({});
    EXPECT_TRUE(store().getBool(saved::lessonCompleted(2)));

    // The first car, bought up to its last level, for the hard stages.
    pilot.showCard("Bolvane");
    for (int level = store().getInt(saved::carLevel("Bolvane")); level < 5; ++level) {
        // Tops up to at least the price of the next level: at level 1 that is entry 2. Points
        // already above the price are kept.
        commonData().setPoint(std::max(commonData().getPoint(), upgrades.at(level + 1)));
        pilot.buyShownCar();
    }
    EXPECT_EQ(store().getInt(saved::carLevel("Bolvane")), 5);

    for (const char* stage : stages) {
        // The first stage was cleared in its normal form above. Comparing pointers is enough, as
        // both come from the same array.
        if (stage != stages.front())
            clear(stage, false, length), pilot.leaveResult(false);
        clear(stage, true, length);
        // The last result stays up because the closing talk and the staff roll follow from it.
        if (stage != stages.back())
            pilot.leaveResult(false);
    }
    for (const char* stage : stages)
        EXPECT_EQ(store().getInt(saved::hardCleared(stage)), 1) << stage;
    pilot.skipTalk();
    pilot.watchStaffRoll();
    EXPECT_TRUE(store().getBool(saved::staffRollSeen));

    for (const auto& race : races)
        std::printf("race: %.0f m in %.0f s\n", race.metres, race.seconds);
    EXPECT_LE(pilot.fastestFinger(), Autopilot::fingerSpeed + 1);
    std::vector<std::string> misses;
    std::ranges::copy_if(game.log.problems(), std::back_inserter(misses), isMiss);
    EXPECT_THAT(misses, IsEmpty());
    // Other problems are only printed; just the misses above fail the test.
    for (const std::string& problem : game.log.problems())
        std::printf("logged: %s\n", problem.c_str());
}

} // namespace
