/*
 * Drives the widgets through a headless host that runs frames, takes taps, reads back pixels and
 * keeps the log. Each test builds its own host before the nodes or factory it works with, and
 * judges them by what is visible from outside: hit results, shown texts, button presses, drawn
 * colours, child nodes and log lines. The overlay and damaged-sheet tests also advance the host's
 * time, since what they check happens over several frames.
 */
#include "foundation/widgets.h"
#include "core/numbers.h"
#include "foundation/characterFactory.h"
#include "foundation/commonFuncs.h"
#include "foundation/screenLayer.h"
#include "foundation/spriteWithHue.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"
#include "support/gameHost.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(HitTest, NeedsThePointInsideEveryAncestorThatHasASize)
{
    // The button covers x 60 to 160 and y 0 to 40 once doubled, but the panel ends at x 100. So
    // 100 hits on the shared edge, 101 misses through the panel alone, and 59 misses the button.
    // The group has no size and must not clip.
    support::HeadlessHost host({.width = 800, .height = 500});
    Node* panel = Node::create();
    panel->setContentSize({100, 100});
    Node* group = Node::create();
    Node* button = Node::create();
    button->setContentSize({50, 20});
    button->setPosition({60, 0});
    button->setScale(2);
    panel->addChild(group);
    group->addChild(button);

    EXPECT_TRUE(CommonFuncs::touchWithinNode(Vec2{100, 40}, *button));
    EXPECT_FALSE(CommonFuncs::touchWithinNode(Vec2{101, 40}, *button));
    EXPECT_FALSE(CommonFuncs::touchWithinNode(Vec2{59, 10}, *button));
    EXPECT_EQ(CommonFuncs::getNodeRect(*button), (Rect{{60, 0}, {100, 40}}));

    CommonFuncs::initCommonFucsParams();
    EXPECT_FLOAT_EQ(CommonFuncs::getHeightFactor(), 0.9F);
}

TEST(LoadingOverlay, CyclesItsDotsAndBlocksTouchesUntilItIsHidden)
{
    support::HeadlessHost host;
    CommonFuncs::initCommonFucsParams();
    int presses = 0;
    addButton(
        host.show(), [] { return true; }, [&] { ++presses; });

    CommonFuncs::showLoadingLayer(nullptr);
    // One dot is added per half second, and the fifth text shows the wrap from three dots back to
    // none.
    for (const char* text : {"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING"}) {
        EXPECT_THAT(support::shownTexts(), ElementsAre(text));
        host.run(0.5F);
    }
    host.tap(designCentre);
    EXPECT_EQ(presses, 0);
    CommonFuncs::hideLoadingLayer(nullptr);
    host.tap(designCentre);
    EXPECT_EQ(presses, 1);
}

TEST(SpriteWithHue, TurnsEachSpritesColoursByItsOwnAngle)
{
    struct Case {
        Colour texel;
        float hue;
        int opacity;
        Colour drawn;
    };
    // Red turned by pi gives 0, 170, 170, as a rotation about the grey axis does: red falls to
    // -1/3 and is clamped, green and blue rise to 2/3 of 255. Grey lies on that axis and stays as
    // it is.
    constexpr Colour red{255, 0, 0};
    const Case cases[] = {{red, 0, 255, red},
                          {red, 2 * pi / 3, 255, {0, 255, 0}},
                          {{0, 255, 0}, 2 * pi / 3, 255, {0, 0, 255}},
                          {red, pi, 255, {0, 170, 170}},
                          {{90, 90, 90}, 1, 255, {90, 90, 90}},
                          {red, 2 * pi / 3, 128, {0, 128, 0}}};
    support::HeadlessHost host;
    Scene& scene = host.show();
    std::vector<Node*> sprites;
    for (const Case& row : cases) {
        SpriteWithHue* sprite = SpriteWithHue::createWithTexture(
            makeRef<Texture>(Image{1, 1, {row.texel}}, PixelFormat::Rgba8888).get());
        sprite->setScale(80);
        sprite->setPosition({100 + 100 * static_cast<float>(sprites.size()), 100});
        sprite->setHue(row.hue);
        sprite->setOpacity(row.opacity);
        // A blue tint multiplied into red would give black, so the expected colours also show that
        // the tint is ignored.
        sprite->setColour({0, 0, 255});
        scene.addChild(sprites.emplace_back(sprite));
    }
    for (std::size_t i = 0; i < sprites.size(); ++i)
        EXPECT_TRUE(support::isNear(host.pixel(sprites[i]->position()), cases[i].drawn)) << "case " << i;

    EXPECT_EQ(SpriteWithHue::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_TRUE(host.log.contains("Invalid spriteFrameName: absent.png"));
}

TEST(Portraits, AreABodyWithWhicheverOfFaceAndSignExist)
{
    support::HeadlessHost host;
    CharacterFactory factory;
    const Sprite* laughing = factory.makeChara("Varno", 2, Emote::Laugh);
    ASSERT_EQ(laughing->children().size(), 2U);
    EXPECT_EQ(laughing->children()[1]->scaleX(), -1);
    // The sheet's smaller format must not become the default for textures loaded later.
    EXPECT_EQ(laughing->texture()->format(), PixelFormat::Rgba4444);
    EXPECT_EQ(textures().defaultFormat(), PixelFormat::Rgba8888);

    // An unknown number or emote still yields a body, just without children.
    EXPECT_TRUE(factory.makeChara("Varno", 99, Emote{7})->children().empty());
    EXPECT_EQ(factory.makeChara("Varno", 1, Emote::Puke)->frame(), spriteFrames().find("puke.png"));
    EXPECT_EQ(factory.makeChara("Nobody", 1)->contentSize(), Size{});
}

TEST(Portraits, ADamagedSheetIsTriedThreeTimesAndThenLeftOut)
{
    const support::ContentCopy content;
    content.write("charaAndScene/Character.png", "not a picture");
    support::HeadlessHost host({.assetFolder = content.path()});
    CharacterFactory factory;
    int finished = 0;
    factory.loadCharaAsync([&] { ++finished; });
    host.run(1);

    EXPECT_EQ(finished, 1);
    // Three attempts fail to decode, but only the first two are followed by another try.
    EXPECT_EQ(host.log.count("load pic failed, try again"), 2);
    EXPECT_EQ(host.log.count("Character.png is neither"), 3);
    EXPECT_NE(spriteFrames().find("star.png"), nullptr);
    EXPECT_EQ(textures().defaultFormat(), PixelFormat::Rgba8888);
}
