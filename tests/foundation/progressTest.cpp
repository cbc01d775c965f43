/*
 * Checks what the game keeps between launches: points, handbook entries, car levels and
 * achievements. A restart is played by saving in a child process and then starting a second game
 * on the same folder. Values outside their range are limited when they are read, with a line in
 * the log, while the stored value stays as it was. Achievements are gathered first and then sent
 * and listed in one go.
 */
#include "core/store.h"
#include "foundation/commonFuncs.h"
#include "foundation/records.h"
#include "gameService/localService.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Progress, IsReadBackAfterARestart)
{
    const support::TemporaryFolder save;
    const support::GameOptions options{.host = {.saveFolder = save.path()}};
    // What the first game holds in memory ends with its process, so the second can know it only
    // from the folder.
    ASSERT_TRUE(support::inOwnProcess([&] {
        support::GameHost game(options);
        // The fallback of -1 is not returned, which shows that the first launch has already
        // written a value.
        EXPECT_EQ(store().getInt("MyPoint", -1), 0);
        EXPECT_EQ(store().getInt("Bolvane_Locker"), 1);
        store().setInt("Bolvane_Locker", 3);
        commonData().setPoint(12'345'678);
        commonData().openPlayerHandbook(0);
        commonData().openEnemyHandbook(155);
        // This index and the 100 below are refused, not limited: limiting them would have opened
        // enemy 0 and player 99, which are checked after the restart.
        commonData().openEnemyHandbook(-1);
        commonData().openPlayerHandbook(100);
        commonData().saveEnemyHandbook();
        commonData().openEnemyHandbook(7);
    }));

    support::GameHost game(options);
    const CommonData& data = commonData();
    EXPECT_EQ(store().getInt("Bolvane_Locker"), 3);
    EXPECT_EQ(data.getPoint(), 9'999'999);
    EXPECT_TRUE(data.isPlayerHandbookOpen(0) && data.isEnemyHandbookOpen(155));
    EXPECT_FALSE(data.isPlayerHandbookOpen(99) || data.isEnemyHandbookOpen(0)) << "opened out of range";
    EXPECT_FALSE(data.isEnemyHandbookOpen(7)) << "opened after the last save";
    // Indices count from 0 and the keys from 1, so player 0 is P001 and enemy 155 is E156.
    EXPECT_TRUE(store().getBool("P001_New") && store().getBool("E156_New") &&
                store().getBool("hasNewHandbook"));

    store().setBool("hasNewHandbook", false);
    // This entry is open already, so opening it again must not announce anything new.
    commonData().openPlayerHandbook(0);
    commonData().saveEnemyHandbook();
    EXPECT_FALSE(store().getBool("hasNewHandbook"));
}

TEST(Progress, SavedValuesOutOfRangeAreLimitedAndLeftAsTheyAre)
{
    // Quillet's settings end at level 3, as if a later version had dropped its last two.
    const support::ContentCopy content({{"Car_Data_Quillet_Lv3", "Has_Next", 0.0}});
    support::HeadlessHost host({.assetFolder = content.path()});
    store().setInt("MyPoint", -50);
    // Far longer than the entries need; the surplus must do no harm to reading the last one.
    store().setBlob("EnemyUnlockData", std::vector<std::uint8_t>(1000, 1));
    EXPECT_EQ(commonData().getPoint(), 0);
    EXPECT_TRUE(commonData().isEnemyHandbookOpen(155));
    EXPECT_TRUE(host.log.contains("MyPoint"));
    EXPECT_EQ(store().getInt("MyPoint"), -50);

    struct Case {
        const char* car;
        int saved;
        int level;
    };
    CommonFuncs::setSceneName("Car_Select");
    // Each car has its own highest level: 5 for Varno, 1 for Pelko and, through the changed
    // setting, 3 for Quillet. A level beyond it is lowered to it, and -2 is raised to 0.
    for (const Case& car : {Case{"Varno", 99, 5},
                            {"Varno", 5, 5},
                            {"Kestra", -2, 0},
                            {"Pelko", 1, 1},
                            {"Pelko", 2, 1},
                            {"Pelko", 9, 1},
                            {"Quillet", 3, 3},
                            {"Quillet", 5, 3}}) {
        const std::string key = fmt::format("{}_Locker", car.car);
        host.log.clear();
        store().setInt(key, car.saved);
        EXPECT_EQ(savedCarLevel(car.car), car.level) << key << " " << car.saved;
        // A level within range must be read without a word in the log; a corrected one gives
        // exactly one line that names its key.
        if (car.level == car.saved)
            EXPECT_THAT(host.log.problems(), IsEmpty()) << key << " " << car.saved;
        else
            EXPECT_THAT(host.log.problems(), ElementsAre(HasSubstr(key))) << key << " " << car.saved;
        EXPECT_EQ(store().getInt(key), car.saved);
    }
    // Looking up a level reads other sections, so it has to put back the one its caller had
    // chosen.
    EXPECT_EQ(CommonFuncs::selectedSection(), "Car_Select");
}

TEST(Progress, AchievementsAreAllSentButListedOnce)
{
    support::GameHost game;
    gpg::localService().waitUntilIdle();
    store().setString("Local_Achieve", "A;B;");
    // B is listed already, C comes twice and one id is empty. The list gains C alone, while the
    // log counts two unlocks. The second save adds nothing to either.
    for (const char* id : {"B", "C", "C", ""})
        commonData().addAchieve(id);
    commonData().saveAllAchieve();
    commonData().saveAllAchieve();
    EXPECT_EQ(store().getString("Local_Achieve"), "A;B;C;");
    EXPECT_EQ(game.log.count("Achievement unlocked"), 2);

    for (int i = 0; i < 40; ++i)
        commonData().addAchieve(std::to_string(i));
    commonData().saveAllAchieve();
    // At most 32 ids wait for a save, so 0 to 31 are kept and 32 to 39 dropped. The earlier saves
    // must have emptied the queue, or fewer would have fitted.
    EXPECT_THAT(store().getString("Local_Achieve"), testing::EndsWith(";30;31;"));
}
