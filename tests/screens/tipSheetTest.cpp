/*
 * Shows tip sheets over a white ground and reads back pixels: a point is white only where the
 * sheet leaves a hole. Each test places targets, shows a sheet through the fixture and confirms
 * tip by tip, while a counter records how often the sheet reported its end.
 */
#include "screens/tipSheet.h"

#include "foundation/screenLayer.h"
#include "menuSupport.h"
#include "scene/colourLayer.h"

using namespace engine;
using namespace support;

namespace {

struct Tips : testing::Test {
    Tips() { scene.addChild(ColourLayer::create(colours::white)); }

    Node* target(Vec2 centre, Size size = {120, 160})
    {
        Node* node = Node::create();
        // Places the node by its corner: a target of 120 x 160 centred on (400, 900) goes to (340,
        // 820).
        node->setContentSize(size);
        node->setPosition(centre - size.centre());
        scene.addChild(node);
        return node;
    }

    TipSheet& show(TipSheet* sheet)
    {
        scene.addChild(sheet);
        sheet->onFinish = [this] { ++finished; };
        sheet->showTipContent();
        return *sheet;
    }

    static Label& tip(const char* key) { return labelStarting(CommonFuncs::getString("Tips", key)); }
    void confirm() { game.tap(labelStarting(CommonFuncs::getString("Common", "Tip_Complete"))); }
    bool isLit(Vec2 point) { return isNear(game.pixel(point), colours::white); }

    GameHost game{{.host = {.width = 640, .height = 360}}};
    // Initialised from the game, so it has to stay declared after it.
    Scene& scene = game.show();
    int finished = 0;
};

} // namespace

TEST_F(Tips, MoveFromTargetToTargetAndGoOnWhenTheTargetsRunOut)
{
    const Vec2 first{400, 900};
    const Vec2 second{1800, 300};
    show(TipSheet::create({target(first), target(second)}, {"Magnets", "Treats", "Magnets", "Treats"}));
    // The hole is a circle around the target's corners: half of 120 x 160 is 60 and 80, which
    // gives a radius of 100, between the 90 and 110 tested here.
    EXPECT_TRUE(isLit(first + Vec2{90, 0}));
    EXPECT_FALSE(isLit(first + Vec2{110, 0}));
    EXPECT_FALSE(isLit(second));

    confirm();
    EXPECT_FALSE(isLit(first));
    EXPECT_TRUE(isLit(second));

    // Two targets serve four keys, so the last two tips stand in the middle without a hole.
    for (const char* key : {"Magnets", "Treats"}) {
        confirm();
        EXPECT_FALSE(isLit(second));
        EXPECT_EQ(tip(key).position(), designCentre);
    }
    EXPECT_EQ(finished, 0);
    confirm();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(findInScene<TipSheet>());
}

TEST_F(Tips, PointFromTheRoomySideAndKeepTheTextOnScreen)
{
    struct Case {
        Vec2 centre;
        float height;
        float rotation;
        Vec2 side;
    };
    // A target near the upper or lower edge is pointed at from the free side above or below. One
    // 1100 high leaves no room there, so the pointer goes to the side with more space.
    for (const Case& test : {Case{{60, 1200}, 160, 0, {0, -1}}, Case{{2150, 40}, 160, 180, {0, 1}},
                             Case{{1900, 700}, 1100, 90, {-1, 0}}, Case{{300, 600}, 1100, 270, {1, 0}}}) {
        SCOPED_TRACE(test.rotation);
        show(TipSheet::create({target(test.centre, {120, test.height})}, {"Magnets"}));
        const Sprite& pointer = spriteOf("imgs/here.png");
        const Vec2 offset = pointer.position() - test.centre;
        EXPECT_EQ(pointer.rotation(), test.rotation);
        EXPECT_LT((offset / offset.length() - test.side).length(), 0.001);

        const Rect text = CommonFuncs::getNodeRect(tip("Magnets"));
        const Rect screen = stage().visibleRect().grownBy(0.01F);
        EXPECT_LE(text.size.width, 450.01);
        EXPECT_TRUE(screen.contains(text.origin) && screen.contains({text.right(), text.top()}));
        // Ends this sheet, so that the next round finds only its own pointer and text.
        confirm();
    }
}

TEST_F(Tips, LetTouchesThroughTheHoleOnlyWhenAsked)
{
    int presses = 0;
    addButton(
        scene, [] { return true; }, [&presses] { ++presses; });
    TipSheet& sheet = show(TipSheet::create({target(designCentre)}, {"Magnets"}));
    // Inside the hole but without passThrough, then outside it with passThrough: neither tap may
    // reach the button.
    game.tap(designCentre);
    sheet.passThrough = true;
    game.tap(designCentre + Vec2{110, 0});
    EXPECT_EQ(presses, 0);
    game.tap(designCentre + Vec2{90, 0});
    EXPECT_EQ(presses, 1);
}

TEST_F(Tips, CutARectangularHoleAroundATurnedTarget)
{
    Node* turned = target(designCentre, {400, 100});
    turned->setAnchor(anchors::middle);
    // Set again because target() had placed the node by its corner, and the anchor is now its
    // middle.
    turned->setPosition(designCentre);
    turned->setRotation(90);
    show(createLayer<TipSheet>(turned, true));
    // Turned by 90 degrees, the target reaches 50 sideways and 200 up and down. A circle around
    // its corners would also have lit the point 60 to the side.
    EXPECT_TRUE(isLit(designCentre + Vec2{40, -190}));
    EXPECT_FALSE(isLit(designCentre + Vec2{60, 0}));
}

TEST_F(Tips, WithNeitherTargetsNorKeysCanStillBeDismissed)
{
    show(TipSheet::create({}, {}));
    confirm();
    EXPECT_EQ(finished, 1);
}
