/*
 * Checks the handbook from the player's side: which rows the list has, when the badges for new
 * entries go away, which taps open a page, and that a page shows its texts and picture. The tests
 * open entries through commonData(), show a scene and read the labels and sprites of the running
 * scene. Entries are opened by a number that counts from 0 while codes count from 1, so
 * openEnemyHandbook(2) opens E003.
 */
#include "core/store.h"
#include "foundation/commonData.h"
#include "menuSupport.h"
#include "screens/carHandbook.h"
#include "screens/carHandbookContent.h"
#include "screens/carMenu.h"
#include "screens/handbookEntry.h"

using namespace engine;
using namespace support;
using testing::Contains;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

/// The codes of the list's rows, from the top down.
std::vector<std::string> listedCodes()
{
    // A row is told from other labels by the colon at index 4, right after a code such as P001.
    auto rows = allInScene<Label>([](Label& label) { return label.text().find(':') == 4; });
    std::ranges::sort(rows, std::greater(), [](Label* row) { return row->position().y; });
    std::vector<std::string> codes;
    for (const Label* row : rows) {
        codes.push_back(row->text().substr(0, 4));
        // Rows must lie whole steps below the first, a step being the gap between the first two;
        // after the push, size() - 1 is the row's index. A gap left by a skipped driver would
        // break this. The list needs at least two rows.
        EXPECT_FLOAT_EQ(rows[0]->position().y - row->position().y,
                        (rows[0]->position().y - rows[1]->position().y) * (codes.size() - 1));
    }
    return codes;
}

GameOptions withCounts(double players, double enemies)
{
    return {.settings = {{"Car_Handbook", "Chara_CNT", players}, {"Car_Handbook", "Enemy_CNT", enemies}}};
}

} // namespace

TEST(Handbook, SkipsDriversSevenAndEightWithoutAGap)
{
    GameHost game(withCounts(9, 2));
    game.show(CarHandbook::createScene());
    EXPECT_THAT(listedCodes(),
                ElementsAreArray({"P001", "P002", "P003", "P004", "P005", "P006", "P009", "E001", "E002"}));
}

TEST(Handbook, WithFewerDriversSkipsOnlyWhatItReachesAndLimitsItsCounts)
{
    // Of seven drivers the seventh is skipped, which leaves six rows and puts E001 at index 6. The
    // huge enemy count must come down to mostEnemyEntries.
    GameHost game(withCounts(7, 1e9));
    game.show(CarHandbook::createScene());
    const std::vector<std::string> codes = listedCodes();
    ASSERT_EQ(codes.size(), 6U + CommonData::mostEnemyEntries);
    EXPECT_EQ(codes[5], "P006");
    EXPECT_EQ(codes[6], "E001");
}

TEST(Handbook, BadgesStayUntilTheListHasShownThem)
{
    GameHost game;
    commonData().openPlayerHandbook(0);
    commonData().openEnemyHandbook(2);
    commonData().saveEnemyHandbook();
    for (int visit = 0; visit < 2; ++visit) {
        game.show(CarMenuLayer::createScene());
        EXPECT_EQ(spritesOf("imgs/NEW1.png").size(), 1U);
    }

    game.tap(nodeNamed("option"));
    EXPECT_EQ(spritesOf("imgs/NEW.png").size(), 2U);
    // The default of true makes a missing key fail too, so the flags must have been saved as
    // false.
    for (const char* key : {"P001_New", "E003_New", "hasNewHandbook"})
        EXPECT_FALSE(store().getBool(key, true)) << key;

    game.tap(returnButton());
    EXPECT_THAT(spritesOf("imgs/NEW1.png"), IsEmpty());
    game.tap(nodeNamed("option"));
    EXPECT_THAT(spritesOf("imgs/NEW.png"), IsEmpty());
}

TEST(Handbook, OpensOnlyAnOpenEntryThatIsTappedInsideTheWindow)
{
    GameHost game;
    commonData().openPlayerHandbook(0);
    commonData().openPlayerHandbook(2);
    game.show(CarHandbook::createScene());
    const auto pageIsOpen = [] { return findInScene<CarHandbookContent>() != nullptr; };

    game.tap(labelStarting("P002:????"));
    EXPECT_FALSE(pageIsOpen());

    // A drag that starts on an entry scrolls the list, here until the first row is above the window.
    const Node& first = labelStarting("P001:");
    const Node& third = labelStarting("P003:");
    const Vec2 from = CommonFuncs::getNodeRect(third).centre();
    // Rows 1 and 3 are two steps apart, so 60% of that moves the list by 1.2 steps.
    const Vec2 to = from + Vec2{0, first.position().y - third.position().y} * 0.6F;
    game.press(from);
    game.drag(to);
    game.release(to);
    EXPECT_NEAR(CommonFuncs::getNodeRect(third).centre().y, to.y, 0.1);
    EXPECT_FALSE(pageIsOpen());
    // The first row still has a position up there, but outside the window it must not take the
    // tap.
    game.tap(Vec2{designCentre.x, CommonFuncs::getNodeRect(first).centre().y});
    EXPECT_FALSE(pageIsOpen());

    game.tap(third);
    ASSERT_TRUE(pageIsOpen());
    EXPECT_THAT(shownTexts(), Contains("P003"));
    EXPECT_THAT(shownTexts(), Contains(CommonFuncs::getString("Car_Handbook", "P003_Content", 1024)));

    game.tap(returnButton());
    EXPECT_NEAR(CommonFuncs::getNodeRect(labelStarting("P003:")).centre().y, to.y, 0.1);
    EXPECT_GT(CommonFuncs::getSettingNumber("Block_Width"), 0) << "the list's section is in force again";
}

TEST(Handbook, EveryPageHasItsTextsAndItsPicture)
{
    GameHost game({.host = {.width = 160, .height = 90}});
    CommonFuncs::setSceneName("Car_Handbook");
    for (const HandbookEntry& entry : HandbookEntry::all()) {
        if (!entry.isListed())
            continue;
        SCOPED_TRACE(entry.code());
        game.show(CarHandbookContent::createScene(entry.isPlayer, entry.number));
        const Node& stand = nodeNamed("charactor_background");
        Node& picture = *stand.parent()->children().back();
        EXPECT_EQ(picture.position(), stand.position());
        // Hiding the picture has to change the rendered pixels; otherwise it was transparent,
        // covered or off the screen.
        const Image withPicture = game.picture();
        picture.setVisible(false);
        EXPECT_FALSE(game.picture().pixels == withPicture.pixels) << "the picture cannot be seen";
        // The loop doesn't clear the log, so stopping here keeps one page's problem from being
        // reported for the pages after it.
        ASSERT_THAT(game.log.problems(), IsEmpty());
    }
}
