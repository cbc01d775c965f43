/*
 * Checks how a finished race turns into points, records, achievements, ads and the next scene.
 * open() sets the stage and shows the result; the balance, the clear and the achievements are
 * saved at that point, before the rows appear. skipReveal() then ends the animated rows, upon
 * which the result is counted in gameOverTimes, the game service is told and an ad or the ending
 * may follow. finish() does both steps. Buttons are tapped at their places in the layout file.
 */
#include "boxes.h"
#include "foundation/designSpace.h"
#include "foundation/records.h"
#include "foundation/savedKeys.h"
#include "online/configuration.h"
#include "race/carsRun.h"
#include "render/textureCache.h"
#include "screens/carSelect.h"
#include "screens/carStaffRoll.h"
#include "screens/carsRank.h"
#include "screens/congratulations.h"

#include <gmock/gmock.h>

namespace {

using namespace configuration;
using namespace engine;
using namespace support;
using namespace testing;
using gpg::localService;

constexpr const char* section = "Congratulations_Layer";
constexpr float fadeInTime = 0.1F;

// The rules pay 1 point per 100 up to a distance of 1000, 2 up to 3000 and 3 beyond, where the
// bound of -1 means no end. 4550 thus earns 10 + 20 * 2 + 15 * 3 = 95. Easy stages halve the sum
// and cap it at 300.
GameOptions withRules(const std::vector<SettingChange>& more, const std::string& saveFolder)
{
    std::vector<SettingChange> settings;
    for (const auto& [key, value] : std::map<std::string, double>{{"Point_Lv_CNT", 3},
                                                                  {"Point_Lv_1", 1000},
                                                                  {"Point_Lv_2", 3000},
                                                                  {"Point_Lv_3", -1},
                                                                  {"Point_Lv_1_Point", 1},
                                                                  {"Point_Lv_2_Point", 2},
                                                                  {"Point_Lv_3_Point", 3},
                                                                  {"Easy_Point_Arg", 0.5},
                                                                  {"Easy_Point_Max", 300},
                                                                  {"Clear_Stage_Length", 2000},
                                                                  {"Ad_Apear_Time", 3},
                                                                  {"RQ_Apear_Time", 100},
                                                                  {"BK_Fade_In_Time", fadeInTime}})
        settings.push_back({section, key, value});
    settings.insert(settings.end(), more.begin(), more.end());
    return {.settings = settings, .host = {.saveFolder = saveFolder}};
}

/// Where the layout puts a button.
Vec2 placeOf(std::string_view name)
{
    // Reads a fresh copy of the layout, so a test can tap where a button will be before the scene
    // shows it.
    return Layout::load("gameOver.csb")->child(name).position();
}

bool showsPicture(std::string_view file)
{
    const auto isIt = [texture = textures().load(file)](Node& node) {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        return sprite && texture == sprite->texture() && isShown(node);
    };
    return !findNodes(*stage().runningScene(), isIt).empty();
}

/// The game under scoring rules with round numbers, and a car that earns 10 a wreck and 5 a treat.
struct Result : GameHost {
    explicit Result(const std::vector<SettingChange>& settings = {}, const std::string& saveFolder = {})
        : GameHost(withRules(settings, saveFolder))
    {
        CommonData::myCarData& car = commonData().car;
        // Replaces the whole car, so the round numbers below have to be set after it.
        car = readCarRecord("Varno", 1);
        car.crashBonus = 10;
        car.itemBonus = 5;
        car.pointFactor = 1;
    }

    void open(std::string_view stageName, const _LevelCompleteData& result)
    {
        commonData().stage.name = stageName;
        // The name alone sets the mode: Belkarra is hard, Belkarra_Easy is not.
        commonData().stage.hardMode = !stageName.ends_with(easySuffix);
        show(CongratulationsLayer::createScene(result));
    }

    void skipReveal()
    {
        // The tap must come after the fade, as one made right after opening skips nothing.
        run(fadeInTime + 0.05F);
        tap(designCentre);
    }

    void finish(std::string_view stageName, float distance)
    {
        open(stageName, {.distance = distance});
        skipReveal();
    }
};

TEST(Result, ARaceIsScoredIntoTheBalance)
{
    struct Case {
        const char* what;
        const char* stage;
        _LevelCompleteData result;
        int balanceAfter;
        float pointFactor = 1;
        int balanceBefore = 1000;
    };
    // Every row: 3 * 10 for wrecks, 4 * 5 for treats, -7, and 100 with its fraction dropped make
    // 143. Both factors: 80 * 1.5 * 0.5 = 60. Easy is capped: 800 * 0.5 = 400 comes down to 300,
    // but a loss of 800 halves to 400 and is taken in full. No debts: 50 - 120 ends at 0.
    const Case cases[] = {
        {"whole hundreds only", "Belkarra", {.distance = 999}, 1009},
        {"a bound ends its tier", "Belkarra", {.distance = 1000}, 1010},
        {"all three tiers", "Belkarra", {.distance = 4550.7F}, 1095},
        {"every row", "Belkarra", {.destroyedCars = 3, .penalty = 7, .bonus = 100.9F, .items = 4}, 1143},
        {"a factor of 0 is none", "Belkarra", {.bonus = 80}, 1080, 0},
        {"both factors", "Belkarra_Easy", {.bonus = 80}, 1060, 1.5F},
        {"easy is capped", "Belkarra_Easy", {.bonus = 800}, 1300},
        {"but not below", "Belkarra_Easy", {.penalty = 800}, 600},
        {"no debts", "Belkarra", {.penalty = 120}, 0, 1, 50},
        {"no overflow", "Belkarra", {.bonus = 1e20F}, CommonData::mostPoints},
    };

    Result game;
    for (const Case& race : cases) {
        commonData().setPoint(race.balanceBefore);
        commonData().car.pointFactor = race.pointFactor;
        game.open(race.stage, race.result);
        EXPECT_EQ(store().getInt("MyPoint"), race.balanceAfter) << race.what;
    }
}

TEST(Result, DistanceBeyondTheLastBoundedTierEarnsNothing)
{
    Result game({{section, "Point_Lv_CNT", 2.0}, {section, "Point_Lv_1", 1050.0}});
    // getDistPoint() is called without its scene here, so the section that holds its rules must be
    // chosen by hand.
    CommonFuncs::setSceneName(section);
    // Tiers are rounded down one by one: 1050 holds 10 whole hundreds, and the 1950 from there to
    // 3000 hold 19, at 2 points each.
    EXPECT_EQ(CongratulationsLayer::getDistPoint(3000), 10 + 19 * 2);
    EXPECT_EQ(CongratulationsLayer::getDistPoint(4550), 10 + 19 * 2);
}

TEST(Result, OnlyHardRacesSetRecordsAndOnlyGoingPastTheLengthClears)
{
    Result game;
    localService().waitUntilIdle();

    // Exactly the clearing length, which is not enough.
    game.finish("Calbrenn_Easy", 2000);
    EXPECT_EQ(store().getInt("Calbrenn_Unlock_Hardness"), 0);
    EXPECT_FALSE(showsPicture("backgrounds/cleared.png"));

    game.finish("Calbrenn_Easy", 9000);
    EXPECT_EQ(store().getInt("Calbrenn_Unlock_Hardness"), 1);
    EXPECT_EQ(store().getInt("Best_Record_Of_All"), 0);
    // 10 + 40 + 60 * 3 = 230 points, halved for easy, make 115. The next two races earn less, so
    // this stays the best.
    EXPECT_EQ(store().getInt("BestPoint"), 115);
    EXPECT_TRUE(showsPicture("backgrounds/cleared.png"));
    EXPECT_FALSE(showsPicture("imgs/new_record.png"));

    game.finish("Belkarra", 2345.2F);
    EXPECT_EQ(store().getInt("Varno_Belkarra_record"), 2345);
    EXPECT_EQ(store().getInt("Belkarra_Hard_Clear"), 1);
    EXPECT_TRUE(localService().isUnlocked(findStage("Belkarra")->hardClearAchievement));
    EXPECT_TRUE(showsPicture("imgs/new_record.png"));

    // The fraction is dropped, so this is 2345 again and beats nothing.
    game.finish("Belkarra", 2345.9F);
    EXPECT_FALSE(showsPicture("imgs/new_record.png"));

    game.finish("Dulmaro", 500);
    EXPECT_EQ(store().getInt("Best_Record_Of_All"), 2345);
    EXPECT_EQ(localService().bestScore(findStage("Dulmaro")->leaderboard), 500);
    EXPECT_EQ(localService().bestScore(leaderboards::bestDistance), 2345);
    EXPECT_EQ(localService().bestScore(leaderboards::bestPoints), 115);

    // 99.9 loses its fraction and costs 99 points, one short of what the achievement takes. It has
    // to go first, because an unlocked achievement stays unlocked.
    for (const float penalty : {99.9F, 100.0F}) {
        game.open("Dulmaro", {.penalty = penalty});
        game.skipReveal();
        EXPECT_EQ(localService().isUnlocked(achievements::lowScore), penalty == 100);
    }
}

TEST(Result, AchievementsAreKeptWithTheClearAndSentAfterTheRows)
{
    const TemporaryFolder save;
    const char* hardClear = findStage("Belkarra")->hardClearAchievement;
    // The first game runs in a process of its own, so the second one below knows just what reached
    // the save folder.
    ASSERT_TRUE(inOwnProcess([&] {
        Result game({}, save.path());
        localService().waitUntilIdle();
        // Belkarra is the last stage to be cleared in hard mode, which also earns the game's ending.
        for (const char* name : {"Ostrevant", "Calbrenn", "Ezzelby", "Dulmaro"})
            store().setInt(saved::hardCleared(name), 1);
        commonData().addAchieve(achievements::trapped);
        game.open("Belkarra", {.distance = 2345, .penalty = 500});
        // Waits out whatever was sent, or the checks for locked achievements could pass merely
        // because a message was still on its way.
        localService().waitUntilIdle();
        EXPECT_EQ(store().getInt(saved::hardCleared("Belkarra")), 1);
        EXPECT_THAT(CommonFuncs::split(store().getString(saved::achievements), ";"),
                    IsSupersetOf(
                        {hardClear, achievements::lowScore, achievements::trapped, achievements::allStages}));
        EXPECT_FALSE(localService().isUnlocked(hardClear)) << "told before the rows were shown";
        EXPECT_FALSE(localService().isUnlocked(achievements::allStages)) << "told before the rows were shown";
        // The game is closed here, before the rows have been shown.
    }));

    Result game({}, save.path());
    // Opening the records sends the saved achievements again, which makes up for the reveal that
    // was cut short.
    game.show(CarsRank::createScene());
    localService().waitUntilIdle();
    for (const char* id : {hardClear, achievements::lowScore, achievements::trapped, achievements::allStages})
        EXPECT_TRUE(localService().isUnlocked(id)) << id;
}

TEST(Result, RowsAppearInOrderAndThenTheBalanceAndTheButtons)
{
    Result game;
    int shares = 0;
    game.activity.onShare = [&shares](const std::string&, const std::string& text) {
        EXPECT_EQ(text, shownForm(CommonFuncs::getString("Share", "Content")));
        ++shares;
    };
    commonData().setPoint(1000);
    game.open("Belkarra_Easy",
              {.distance = 1250, .destroyedCars = 3, .penalty = 7, .bonus = 103, .items = 4});

    // Too early to skip anything, or to share.
    game.tap(placeOf("shareClickArea"));
    std::vector<std::string> before = shownTexts();
    std::vector<std::string> appeared;
    EXPECT_THAT(before, Contains("1000"));
    // The condition is also the recorder: each call notes the texts that were not there at the
    // call before, until gameOverTimes tells that the reveal is over.
    game.runUntil([&] {
        for (const std::string& text : shownTexts()) {
            if (std::ranges::count(before, text) == 0)
                appeared.push_back(text);
        }
        before = shownTexts();
        return store().getInt("gameOverTimes") > 0;
    });
    // 14 is 10 for the first 1000 and 2 * 2 for the next 250. 14 + 30 + 20 - 7 + 103 = 160, halved
    // to 80, lifts the balance from 1000 to 1080.
    EXPECT_THAT(appeared,
                ElementsAre("1250m", "14P", "3", "30P", "4", "20P", "-7P", "103P", "X0.50", "80P", "1080"));

    game.tap(placeOf("shareClickArea"));
    game.tap(placeOf("shareClickArea"));
    EXPECT_EQ(shares, 2);
    EXPECT_THAT(game.log.problems(), IsEmpty());
}

TEST(Result, ATapAtAnyPointOfTheRevealEndsItExactlyOnce)
{
    Result game({{section, "Label_Show_Time", 0.05},
                 {section, "Show_Action_Time", 0.3},
                 {section, "RQ_Apear_Time", 0.0}});
    int results = 0;

    // Among the rows, during the flight, and during the explosion.
    for (const float moment : {0.2F, 0.8F, 1.1F}) {
        commonData().setPoint(0);
        game.open("Belkarra", {.distance = 700});
        game.run(moment);
        // An unchanged count proves that the reveal is still running at this moment.
        ASSERT_EQ(store().getInt("gameOverTimes"), results);
        game.tap(designCentre);
        EXPECT_THAT(shownTexts(), IsSupersetOf({"700m", "X1.00", "7"}));
        EXPECT_EQ(store().getInt("gameOverTimes"), ++results);
        // Gives any leftover step of the reveal time to fire and count the result a second time.
        game.run(1.3F);
        EXPECT_EQ(store().getInt("gameOverTimes"), results);
    }
}

TEST(Result, EveryThirdResultHasAnAdUpToTheLimitAndTheFirstIsAnnounced)
{
    struct Case {
        int countBefore;
        int countAfter;
        bool ad;
        bool announced = false;
    };
    Result game;
    // An ad is due when the new count is divisible by 3. 102 is, but lies past the limit; after
    // 999 the count starts again at 0, where an ad is due too.
    for (const Case& result :
         {Case{1, 2, false}, {2, 3, true, true}, {98, 99, true}, {101, 102, false}, {999, 0, true}}) {
        SCOPED_TRACE(result.countAfter);
        game.log.clear();
        store().setInt("gameOverTimes", result.countBefore);
        game.finish("Belkarra", 10);
        if (result.announced) {
            EXPECT_FALSE(game.log.contains("ads: show"));
            EXPECT_EQ(answerBox(game), shownForm(CommonFuncs::getString(section, "Ad_First")));
        }
        // The default of -1 keeps a missing count from passing as the 0 expected after 999.
        EXPECT_EQ(store().getInt("gameOverTimes", -1), result.countAfter);
        EXPECT_EQ(game.log.count("ads: show interstitial"), result.ad ? 1 : 0);
    }
}

TEST(Result, TheLastHardClearLeadsToTheStaffRollOnce)
{
    Result game;
    // Three of the five stages are cleared here. Ezzelby makes four, which is not enough, and
    // Dulmaro completes them; 2001 is just past the clearing length.
    for (const char* name : {"Ostrevant", "Belkarra", "Calbrenn"})
        store().setInt(saved::hardCleared(name), 1);

    game.finish("Ezzelby", 2001);
    EXPECT_FALSE(isTalking());
    EXPECT_FALSE(localService().isUnlocked(achievements::allStages));

    game.finish("Dulmaro", 2001);
    ASSERT_TRUE(isTalking());
    EXPECT_TRUE(localService().isUnlocked(achievements::allStages));
    // The ending leaves the count at 0, so the repeat below makes it 1.
    EXPECT_EQ(store().getInt("gameOverTimes"), 0);
    skipConversation(game);
    game.await<CarStaffRoll>();
    EXPECT_TRUE(store().getBool("isStaffRollSaw"));

    game.finish("Dulmaro", 2001);
    EXPECT_FALSE(isTalking());
    EXPECT_EQ(store().getInt("gameOverTimes"), 1);
}

TEST(Result, RetryKeepsTheCarAndTheFaceAndMenuLetsThemGo)
{
    Result game;
    game.startRace("Quillet", 2, "Belkarra_Easy");
    const engine::Ref face = Sprite::create("imgs/bullet.png");
    commonData().chosenFace = face;

    game.finish("Belkarra_Easy", 10);
    game.tap(placeOf("restart"));
    game.await<CarsRun>();
    EXPECT_EQ(commonData().car.name.view(), "Quillet");

    game.finish("Belkarra_Easy", 10);
    EXPECT_EQ(face->parent(), nodeNamed("shareClickArea").parent());
    game.tap(placeOf("toMenu"));
    // The way to the menu is already taken, so this tap is ignored: two sounds in all, one for the
    // earlier restart and one for the menu.
    game.tap(placeOf("restart"));
    game.await<CarSelectLayer>();
    EXPECT_FALSE(commonData().chosenFace);
    EXPECT_EQ(game.log.count("se/ok_select.mp3"), 2);
}

} // namespace
