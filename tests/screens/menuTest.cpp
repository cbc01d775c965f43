/*
 * Walks through the title, the menu and its side screens by tapping, and checks where the taps
 * lead and what they leave behind. The fixture hosts a game in Japanese, hence the _jp pictures,
 * and collects the addresses that the game asks to open. The saved flag notFirstInGame decides
 * whether a tap on the title leads to the lesson or to the menu.
 */
#include "core/store.h"
#include "foundation/commonData.h"
#include "menuSupport.h"
#include "online/configuration.h"
#include "race/carsLesson.h"
#include "screens/carHandbook.h"
#include "screens/carMenu.h"
#include "screens/carSelect.h"
#include "screens/carStaff.h"
#include "screens/carsRank.h"
#include "screens/startGame.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Menus : testing::Test {
    Menus()
    {
        game.activity.onOpenUrl = [this](const std::string& url) { opened.push_back(url); };
    }

    void expectFirstLessonFromMenu()
    {
        game.await<CarsLesson>();
        EXPECT_EQ(commonData().lessonNumber, 1);
        EXPECT_TRUE(commonData().lessonFromMenu);
    }

    GameHost game{{.host = {.language = Language::Japanese}}};
    std::vector<std::string> opened;
};

} // namespace

TEST_F(Menus, TheFirstTapOnTheTitleStartsTheLessonAndLaterOnesTheMenu)
{
    game.show(StartGameLayer::createScene());
    EXPECT_EQ(spritesOf("backgrounds/start_btn_jp.png").size(), 1U);
    const Node& link = spriteOf("backgrounds/vintrel_weblink.png");

    game.tap(designCentre);
    EXPECT_TRUE(store().getBool("notFirstInGame"));
    // The title has accepted a tap and is on its way out, so neither the link nor another tap may
    // have an effect; the single sound shows it.
    game.tap(link);
    game.tap(designCentre);
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(game.log.count("play effect se/ok_select.mp3"), 1);
    expectFirstLessonFromMenu();

    game.show(StartGameLayer::createScene());
    game.tap(designCentre);
    EXPECT_TRUE(findInScene<CarMenuLayer>());
}

TEST_F(Menus, LinksOpenTheirPagesAndLeaveTheScreenAsItIs)
{
    game.show(StartGameLayer::createScene());
    game.tap(spriteOf("backgrounds/vintrel_weblink.png"));
    game.tap(spriteOf("backgrounds/sonavee_weblink.png"));
    // A tap on a link must not count as the first tap on the title, or the player would miss the
    // lesson.
    EXPECT_FALSE(store().getBool("notFirstInGame"));

    game.show(CarStaff::createScene());
    EXPECT_EQ(spritesOf("backgrounds/credits_jp.jpg").size(), 1U);
    game.tap(nodeNamed("Sonavee"));
    // This tap must add nothing: of the four addresses expected, two come from the title and two
    // from the named nodes.
    game.tap(designCentre);
    game.tap(nodeNamed("Vintrel"));
    EXPECT_THAT(opened, ElementsAre(configuration::makerPage, configuration::musicPage,
                                    configuration::musicPage, configuration::makerPage));
}

TEST_F(Menus, EachSideScreenOpensAndReturnsWithTheMusicUnbroken)
{
    game.show(CarMenuLayer::createScene());
    EXPECT_EQ(&spriteOf("backgrounds/game_start_jp.png"), &nodeNamed("start"));

    game.tap(nodeNamed("option"));
    ASSERT_TRUE(findInScene<CarHandbook>());
    game.tap(returnButton());
    game.tap(nodeNamed("ranking"));
    ASSERT_TRUE(findInScene<CarsRank>());
    game.tap(returnButton());
    game.tap(nodeNamed("staff"));
    ASSERT_TRUE(findInScene<CarStaff>());
    game.tap(nodeNamed("Back"));

    EXPECT_TRUE(findInScene<CarMenuLayer>());
    // One start for the whole round trip shows that the music played on through the scene changes.
    EXPECT_EQ(game.log.count("play music"), 1);
    EXPECT_THAT(game.log.problems(), IsEmpty());
}

TEST_F(Menus, StartLeadsToTheSelectionWhateverIsTouchedMeanwhile)
{
    game.show(CarMenuLayer::createScene());
    game.tap(nodeNamed("start"));
    game.tap(nodeNamed("staff"));
    EXPECT_FALSE(findInScene<CarStaff>());
    game.await<CarSelectLayer>();
}

TEST_F(Menus, TheLessonButtonStartsTheFirstLesson)
{
    // A leftover number, so that the test can see the button set it back to 1.
    commonData().lessonNumber = 2;
    game.show(CarMenuLayer::createScene());
    game.tap(nodeNamed("lesson"));
    expectFirstLessonFromMenu();
}
