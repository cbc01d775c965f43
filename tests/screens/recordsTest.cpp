/*
 * Checks the list of records against progress written straight into the store, and that opening
 * the list sends this progress to the game service. A test calls launch(), then fills the store,
 * then calls open(), since the list is built from what is saved by then. open() returns the shown
 * texts without the title, so an index picks a line: 3 is the garage's percentage.
 */
#include "core/store.h"
#include "foundation/commonData.h"
#include "menuSupport.h"
#include "online/configuration.h"
#include "screens/carsRank.h"

using namespace engine;
using namespace support;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// Two cars, two stages, ten handbook entries and four achievements.
struct Records : testing::Test {
    void launch(Language language = Language::English, const std::vector<SettingChange>& more = {})
    {
        GameOptions options{.host = {.language = language}};
        for (const auto& [key, value] : {std::pair{"Car_CNT", 2.0},
                                         {"Scene_CNT", 2.0},
                                         {"Chara_CNT", 9.0},
                                         {"Enemy_CNT", 3.0},
                                         {"Achieve_CNT", 4.0}})
            options.settings.push_back({"Car_Rank", key, value});
        // Later settings win over the ones above, which lets a test replace a count, such as
        // Car_CNT with -3.
        options.settings.insert(options.settings.end(), more.begin(), more.end());
        game.emplace(options);
        gpg::localService().waitUntilIdle();
    }

    /// The lines of the list.
    std::vector<std::string> open()
    {
        game->show(CarsRank::createScene());
        std::vector<std::string> texts = shownTexts();
        std::erase(texts, CommonFuncs::getString("Car_Rank", "Title"));
        return texts;
    }

    static std::string name(std::string_view key) { return CommonFuncs::getString("Select_Car", key); }

    std::optional<GameHost> game;
};

} // namespace

TEST_F(Records, TellTheSavedProgressAndSendItAgain)
{
    launch();
    store().setInt("Bolvane_Belkarra_record", 700);
    store().setInt("Varno_Ostrevant_record", 1200);
    store().setInt("Varno_Belkarra_record", 300);
    store().setInt("BestPoint", 456);
    store().setInt("Varno_Locker", 2);
    store().setString("Local_Achieve", "trapped;cut_down;too_close;");
    // With drivers 7 and 8 left out, nine drivers and three enemies make ten entries. P009 and
    // E001 count, while enemy number 3 would be E004, beyond Enemy_CNT, so the list says 2 of 10,
    // or 20.0.
    commonData().openPlayerHandbook(8);
    commonData().openEnemyHandbook(0);
    commonData().openEnemyHandbook(3);

    const std::string first = name("Ostrevant_Name");
    const std::string second = name("Belkarra_Name");
    // 50.0 is three of six car levels, Varno's two and one for Bolvane, which has nothing saved;
    // 75.0 is three of four achievements. A stage shows its best distance over the cars, so
    // Belkarra has 700 and not Varno's 300.
    EXPECT_THAT(open(), testing::ElementsAre(HasSubstr("1200"), HasSubstr("456"), HasSubstr("20.0"),
                                             HasSubstr("50.0"), HasSubstr("75.0"), testing::_, testing::_,
                                             first + ":1200m", second + ":700m", testing::_, testing::_,
                                             name("Bolvane_Yomi") + "+" + second + ":700m",
                                             name("Varno_Yomi") + "+" + first + ":1200m",
                                             name("Varno_Yomi") + "+" + second + ":300m"));

    const gpg::LocalService& service = gpg::localService();
    EXPECT_EQ(service.bestScore(configuration::findStage("Belkarra")->leaderboard), 700U);
    EXPECT_EQ(service.bestScore(configuration::leaderboards::bestDistance), 1200U);
    EXPECT_EQ(service.bestScore(configuration::leaderboards::bestPoints), 456U);
    EXPECT_TRUE(service.isUnlocked("too_close"));
    EXPECT_THAT(game->log.problems(), IsEmpty());
}

TEST_F(Records, CapTheGarageAndSpellNamesForTheLanguage)
{
    launch(Language::Chinese);
    store().setInt("Bolvane_Locker", 5);
    store().setInt("Varno_Locker", 5);
    store().setInt("Varno_Belkarra_record", 9);
    const std::vector<std::string> lines = open();
    EXPECT_THAT(lines.at(3), HasSubstr("100.0"));
    // In Chinese a car goes by its Kanji key, where English uses the Yomi one; the stage's key is
    // the same in both.
    EXPECT_EQ(lines.back(), name("Varno_Kanji") + "+" + name("Belkarra_Name") + ":9m");
}

TEST_F(Records, CountNoLevelBeyondACarsLast)
{
    launch(Language::English, {{"Car_Rank", "Car_Name_2", std::string("Pelko")}});
    store().setInt("Bolvane_Locker", 3);
    // Pelko's 9 counts as one level, so with Bolvane's three the garage is at 4 of 6, or 66.7, and
    // the value out of range is logged.
    store().setInt("Pelko_Locker", 9);
    EXPECT_THAT(open().at(3), HasSubstr("66.7"));
    EXPECT_THAT(game->log.problems(), testing::ElementsAre(HasSubstr("Pelko_Locker")));
}

TEST_F(Records, SurviveCountsThatMakeNoSense)
{
    launch(Language::English,
           {{"Car_Rank", "Car_CNT", -3.0}, {"Car_Rank", "Scene_CNT", 1e9}, {"Car_Rank", "Achieve_CNT", 0.0}});
    const std::vector<std::string> lines = open();
    EXPECT_THAT(lines, Contains(EndsWith(":0m")).Times(16));
    // With an Achieve_CNT of 0, the share of achievements would be 0 divided by 0.
    EXPECT_THAT(lines, Not(Contains(HasSubstr("nan"))));
}

TEST_F(Records, OpenTheServicesTwoListsAndStay)
{
    launch();
    open();
    const std::vector<std::string> before = shownTexts();
    std::vector<std::vector<std::string>> lists;
    for (const char* button : {"achievement", "rank"}) {
        game->tap(nodeNamed(button));
        game->run(0.5F);
        lists.push_back(shownTexts());
        EXPECT_GT(lists.back().size(), before.size()) << button;
        game->tap(designCentre);
        game->run(0.5F);
        // The tap closes the service's list, and the records beneath must be as they were, ready
        // for the next button.
        EXPECT_EQ(shownTexts(), before);
    }
    EXPECT_GT(lists[0].size(), lists[1].size()) << "there are more achievements than leaderboards";
}
