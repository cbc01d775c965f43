/*
 * Drags a scrolling list and holds its arrows, and checks how far the content moves. scroll() runs
 * from 0 to the list's length less the window's height, here 1000 - 400 = 600. The settings are in
 * the section List, which the fixture makes current before it creates the list.
 */
#include "screens/scrollingList.h"

#include "menuSupport.h"

using namespace engine;
using namespace support;

namespace {

/// A window 400 high onto a list 1000 long, whose arrows scroll by 300 a second.
struct List : testing::Test {
    List()
    {
        CommonFuncs::setSceneName("List");
        list = ScrollingList::create({{200, 200}, {1000, 400}}, {}, [] { return true; });
        list->setLength(1000);
        game.show().addChild(list.get());
    }

    float scroll() const { return list->content().position().y; }

    void dragBy(float distance)
    {
        game.press({400, 400});
        game.drag({400, 400 + distance});
        game.release({400, 400 + distance});
    }

    static Vec2 arrow(int index)
    {
        return CommonFuncs::getNodeRect(*spritesOf("imgs/arrow.png")[index]).centre();
    }

    static constexpr int up = 0;
    static constexpr int down = 1;

    GameHost game{{.settings = {{"List", "Arrow_Name", "imgs/arrow.png"},
                                {"List", "Arrow_Click_Dist", 50.0},
                                {"List", "Arrow_Speed", 300.0}}}};
    Ref<ScrollingList> list;
};

} // namespace

TEST_F(List, FollowsADragAsFarAsItsEnds)
{
    // The drags add up: 150, then 250, then 1050 held at 600, then 400, then -500 held at 0.
    for (const auto& [distance, expected] :
         {std::pair{150, 150}, {100, 250}, {800, 600}, {-200, 400}, {-900, 0}}) {
        dragBy(distance);
        EXPECT_FLOAT_EQ(scroll(), expected);
    }
}

TEST_F(List, ScrollsForAsLongAsAnArrowIsHeld)
{
    // Arrow_Click_Dist is 50, so a press 51 away misses the arrow and one 49 away holds it.
    game.press(arrow(down) + Vec2{0, 51});
    game.run(1);
    EXPECT_EQ(scroll(), 0);

    game.press(arrow(down) + Vec2{0, 49});
    game.run(1);
    game.release(arrow(down));
    game.run(1);
    EXPECT_NEAR(scroll(), 300, 10);

    game.press(arrow(down));
    game.run(2);
    EXPECT_NEAR(scroll(), 600, 0.01);

    // Half a second upwards takes 150 off 600, and cancelling the touch must end the scrolling as
    // a release does.
    game.press(arrow(up));
    game.run(0.5F);
    stage().cancelAllTouches();
    game.run(1);
    EXPECT_NEAR(scroll(), 450, 10);
}

TEST_F(List, StaysPutWhenEverythingFits)
{
    // Shorter than the window, so there is no distance left to scroll.
    list->setLength(100);
    dragBy(150);
    EXPECT_EQ(scroll(), 0);
    game.press(arrow(down));
    game.run(1);
    EXPECT_EQ(scroll(), 0);
}
