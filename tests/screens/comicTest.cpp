/*
 * Plays a generated comic in a hosted game and checks its timing, its order and its way out to the
 * title. The fixture writes one-pixel pictures into a copy of the assets and starts the game on
 * that copy. The tests then sample one pixel at the top left and one at the bottom right, so a
 * change in progress shows as two colours.
 */
#include "menuSupport.h"
#include "screens/carManga.h"
#include "screens/startGame.h"

using namespace engine;
using namespace support;

namespace {

constexpr Colour red{255, 0, 0};
constexpr Colour green{0, 255, 0};
constexpr Colour blue{0, 0, 255};

/// The game with a comic of plain colours: a panel stays for one second, a page's last for two.
struct Comic : testing::Test {
    void launch(const std::vector<std::pair<std::string, Colour>>& panels)
    {
        // Clears the copied pictures first, or panels left out of the list would still be found.
        std::filesystem::remove_all(content.path() / "manga");
        for (const auto& [name, colour] : panels)
            content.writePicture("manga/" + name + ".jpg", Image{1, 1, {colour}});
        game.emplace(GameOptions{.host = {.assetFolder = content.path(), .width = 160, .height = 90}});
    }

    void expectScreen(Colour top, Colour bottom)
    {
        EXPECT_TRUE(isNear(game->pixel({100, 1150}), top));
        EXPECT_TRUE(isNear(game->pixel({2100, 100}), bottom));
    }

    ContentCopy content{{{"carManga", "Chang_Time", 1.0},
                         {"carManga", "Chang_Time_Long", 2.0},
                         {"carManga", "Page_Cut_Time", 0.5}}};
    std::optional<GameHost> game;
};

} // namespace

TEST_F(Comic, WipesInPanelsSlidesInPagesAndStopsAtAGap)
{
    // The changes start at 1 and 3 seconds and take half a second, so the checks at 1.25 and 3.25
    // seconds fall halfway through. P1_2 stays for two seconds because the missing P1_3 makes it
    // its page's last, and P4_1 is not reached because there is no page 3.
    launch({{"P1_1", red}, {"P1_2", green}, {"P1_4", red}, {"P2_1", blue}, {"P4_1", red}});
    game->run(0.9F);
    expectScreen(red, red);
    game->run(0.35F);
    expectScreen(red, green);
    game->run(1.6F);
    expectScreen(green, green);
    game->run(0.4F);
    expectScreen(green, blue);
    game->run(1.6F);
    expectScreen(blue, blue);
    EXPECT_EQ(allInScene<Sprite>().size(), 1U);

    game->await<StartGameLayer>(0.3F);
    EXPECT_EQ(game->log.count("play music"), 1);
}

TEST_F(Comic, IsSkippedByATapEvenInTheMiddleOfAWipe)
{
    launch({{"P1_1", red}, {"P1_2", green}});
    game->run(1.2F);
    game->tap(designCentre);
    game->run(3);
    EXPECT_TRUE(findInScene<StartGameLayer>());
}

TEST_F(Comic, WithoutItsFirstPictureGivesWayToTheTitleAtOnce)
{
    launch({{"P1_2", green}, {"P2_1", blue}});
    EXPECT_TRUE(findInScene<StartGameLayer>());
}
