/*
 * Runs the staff roll on a table of lines and timings made up by each test. roll() writes both
 * into a copy of the content, starts a game on it and returns once the roll is on screen; the
 * tests then let time pass and check labels, time scale and the change to the menu.
 */
#include "menuSupport.h"
#include "screens/carMenu.h"
#include "screens/carStaffRoll.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;

namespace {

/// A line of style 1 comes in two pieces, one of style 2 in three. Each takes a second, as does the wait.
struct StaffRoll : testing::Test {
    // A key is the page and the line, both in "0-1"; a value is the style, the text and an
    // optional remark after "#" that is not shown. Pages count from 0, so a count of 2 leaves out
    // "2-1".
    void roll(double pageCount, const std::vector<std::pair<std::string, std::string>>& lines)
    {
        std::vector<SettingChange> settings{{"carStaffRoll", "BK_2", "missing.png"}};
        // The first pair is spelled out because its type, with a double as value, is taken for the
        // whole list.
        for (const auto& [key, value] : {std::pair{"Show_CNT", pageCount},
                                         {"Time_Piece_CNT_1", 2},
                                         {"Time_Piece_CNT_2", 3},
                                         {"Time_1", 1},
                                         {"Time_2", 1},
                                         {"Time_Wait", 1},
                                         {"BK_Fadeout_Time", 0.25},
                                         {"Line_Gap_1", 200},
                                         {"Line_Gap_2", 100},
                                         {"Font_Size_2", 80}})
            settings.push_back({"carStaffRoll", key, value});

        std::string table;
        for (const auto& [key, line] : lines)
            table += fmt::format("<key>{}</key><string>{}</string>", key, line);
        content.emplace(settings);
        content->write("string/string_EN.plist",
                       "<plist><dict><key>Staff_Roll</key><dict>" + table + "</dict></dict></plist>");

        game.emplace(GameOptions{.host = {.assetFolder = content->path()}});
        game->show();
        CarStaffRoll::loadTextures([] { stage().replaceScene(CarStaffRoll::createScene()); });
        game->await<CarStaffRoll>();
    }

    // Declared before the game, so that the game is destroyed first and does not outlive its
    // content.
    std::optional<ContentCopy> content;
    std::optional<GameHost> game;
};

} // namespace

TEST_F(StaffRoll, BringsInEachLineInTurnAndGoesOnPastAMissingPicture)
{
    roll(2, {{"0-1", "1;Heading#remark"},
             {"0-2", "2;" + std::string(100, 'W')},
             {"1-1", "1;Last"},
             {"2-1", "1;No"}});
    game->run(0.5F);
    const Label& heading = labelStarting("Heading");
    const Label& wide = labelStarting("WWW");
    EXPECT_EQ(heading.text(), "Heading");
    EXPECT_NEAR(heading.scaleX(), -0.5, 0.1);
    EXPECT_EQ(wide.scaleY(), 0);

    game->run(2);
    EXPECT_FLOAT_EQ(heading.scaleX(), 1);
    // The page is centred as a block: gaps of 200 and 100 make 300, so it starts 150 above the
    // centre. The heading sits half its gap lower, at +50, and the wide line at 150 - 200 - 50 =
    // -100.
    EXPECT_NEAR(heading.position().y, designCentre.y + 50, 0.1);
    EXPECT_NEAR(wide.position().y, designCentre.y - 100, 0.1);
    EXPECT_NEAR(wide.scaledSize().width, designSize.width, 0.1);

    game->run(2);
    EXPECT_THAT(shownTexts(), ElementsAre("Last"));
    game->await<CarMenuLayer>(2);
}

TEST_F(StaffRoll, HurriesOnlyWhileHeld)
{
    roll(1, {{"0-1", "1;Only"}});
    game->press(designCentre);
    EXPECT_EQ(stage().timeScale(), 2);
    game->release(designCentre);
    EXPECT_EQ(stage().timeScale(), 1);

    game->press(designCentre);
    stage().cancelAllTouches();
    EXPECT_EQ(stage().timeScale(), 1);

    game->press(designCentre);
    // The line and the wait take 2 seconds at normal speed, so 1.4 is enough only at double speed.
    // The scale belongs to the stage and must be back at 1 for the menu.
    game->await<CarMenuLayer>(1.4F);
    EXPECT_EQ(stage().timeScale(), 1);
}

TEST_F(StaffRoll, WithNoPagesEndsInTheMenu)
{
    roll(0, {{"0-1", "1;Never"}});
    game->await<CarMenuLayer>(0.1F);
}

TEST_F(StaffRoll, WithAnEmptyFirstPageEndsInTheMenu)
{
    roll(2, {{"1-1", "1;Never"}});
    game->await<CarMenuLayer>(0.1F);
}
