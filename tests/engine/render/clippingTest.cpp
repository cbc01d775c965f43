/*
 * Draws small scenes without a window and checks single pixels, or the rectangle of all that is
 * drawn, for shapes, clipping nodes and snapshots. The fixture adds two builders to DrawingTest,
 * and its aliases only give the tests other suite names. Coordinates are chosen so that a likely
 * mistake, such as a stretched picture or an edge blended twice, changes the colour at a probe.
 */
#include "drawingTest.h"

#include "render/renderer.h"
#include "scene/clippingNode.h"
#include "scene/drawNode.h"
#include "scene/snapshot.h"

using namespace engine;

namespace {

class Clipping : public DrawingTest {
protected:
    static ClippingNode* clip(Node* stencil, bool inverted, Node* content)
    {
        ClippingNode* node = ClippingNode::create(*stencil, inverted);
        node->addChild(content);
        return node;
    }

    /// A stencil in two pieces, which is no single convex outline.
    static DrawNode* twoBars(float left)
    {
        // The upper bar is fully transparent, yet it must clip as the lower one does: a stencil
        // counts by its shape, not by its alpha. Between the bars, from 100 to 200 up, lies a gap.
        DrawNode* bars = DrawNode::create();
        bars->addRect({{left, 0}, {100, 100}}, white);
        bars->addRect({{left, 200}, {100, 100}}, white.withAlpha(0));
        return bars;
    }
};

using Shapes = Clipping;
using Snapshots = Clipping;

} // namespace

TEST_F(Shapes, AreDrawnInOrderAndAGlobalOrderComesLast)
{
    // Blue is added first but has the higher global order, so it covers green, and both cover the
    // red that is added after them.
    add(block(blue, {{300, 0}, {20, 20}}))->setGlobalZOrder(2);
    add(block(green, {{300, 0}, {40, 40}}))->setGlobalZOrder(1);
    DrawNode* shapes = add(DrawNode::create());
    shapes->addRect({{0, 0}, {400, 60}}, red);
    shapes->addEllipse({100, 50}, {80, 30}, 33, green);
    shapes->addRectOutline({{100, 150}, {100, 100}}, 10, white.withAlpha(128));

    constexpr Colour grey{128, 128, 128};
    // The outline's line is centred on its edge: with 10 points of thickness around x = 100, 96 is
    // inside it and 106 is not. Its corner at 200, 250 must be blended once; twice would give
    // about 192 instead of 128.
    expectPixels({{{310, 10}, blue},
                  {{330, 30}, green},
                  {{175, 48}, green},
                  {{170, 25}, red},
                  {{100, 82}, black},
                  {{96, 200}, grey},
                  {{200, 250}, grey},
                  {{106, 200}, black}});
    shapes->clear();
    expectPixels({{{175, 48}, black}});
}

TEST_F(Clipping, FollowsItsStencilAndCutsPicturesWithoutStretchingThem)
{
    Sprite* picture =
        Sprite::createWithTexture(makeRef<Texture>(halves(red, green), PixelFormat::Rgba8888).get());
    // Twenty pixels become 400 points, with the seam between red and green at y = 120. Squeezed
    // into the stencil, the picture would have its seam at 150 and show green at 132.
    picture->setScale(20);
    picture->setPosition({200, 120});
    ColourLayer* stencil = block(white, {{100, 100}, {100, 100}});
    add(clip(stencil, false, picture));
    EXPECT_EQ(ink(), (Rect{{100, 100}, {100, 100}}));
    expectPixels({{{150, 132}, red}, {{150, 108}, green}});

    stencil->run(act::together(act::moveBy(0.1F, {100, 0}), act::rotateTo(0.1F, 45)));
    // Longer than the actions, so both have ended. The square is now a diamond around 250, 150
    // that reaches about 71 points each way: 250, 215 is inside, and the old corner at 205, 195 is
    // outside.
    host.run(0.2F);
    expectPixels({{{250, 215}, red}, {{205, 195}, black}, {{150, 150}, black}});

    // Mirroring reverses the direction of the stencil's outline, which must not change what it
    // lets through.
    stencil->setScaleX(-1);
    expectPixels({{{250, 215}, red}});
    stencil->setScaleY(0);
    EXPECT_EQ(ink(), Rect{});
}

TEST_F(Clipping, NestsAndInvertsInEveryCombination)
{
    // Bits 1 and 2 invert the outer and the inner clip; bits 4 and 8 make their stencils two bars
    // instead of a block.
    for (int combination = 0; combination < 16; ++combination) {
        SCOPED_TRACE(combination);
        const bool outerInverted = combination & 1;
        const bool innerInverted = combination & 2;
        const auto stencil = [&](int bit, float left) -> Node* {
            if (combination & bit)
                return twoBars(left);
            return block(white, {{left, 0}, {100, 300}});
        };
        scene.removeAllChildren();
        // What an earlier clip leaves behind must not matter, nor must a clip outlast its node.
        Node* outer = clip(stencil(4, 0), outerInverted, clip(twoBars(120), false, Node::create()));
        outer->addChild(clip(stencil(8, 50), innerInverted, ColourLayer::create(red)));
        add(clip(twoBars(100), false, Node::create()));
        add(outer);
        // Added last and outside both clips, so it shows whole only if clipping has ended by then.
        add(block(blue, {{0, 0}, {400, 10}}));

        // Each probe's height, 250, lies within the block and the upper bar alike, so the kind of
        // stencil makes no difference. Red needs both clips to let it through: with neither
        // inverted only 75 is red, with the outer one inverted only 125.
        const auto probe = [&](float x, bool inOuter, bool inInner) {
            return Probe{{x, 250}, inOuter != outerInverted && inInner != innerInverted ? red : black};
        };
        expectPixels({probe(25, true, false),
                      probe(75, true, true),
                      probe(125, false, true),
                      probe(175, false, false),
                      {{25, 5}, blue},
                      {{175, 5}, blue}});
    }
}

TEST_F(Clipping, RespectsADentedOutlineAndAnEmptyStencil)
{
    DrawNode* stencil = DrawNode::create();
    const Vec2 dented[] = {{100, 100}, {200, 100}, {200, 0}, {0, 0}, {0, 200}, {100, 200}};
    stencil->addPolygon(dented, white);
    add(clip(stencil, false, ColourLayer::create(red)));
    // The last probe lies in the dent. A convex outline around the same corners would contain it,
    // as 120 + 120 is less than 300, and turn it red.
    expectPixels({{{50, 150}, red}, {{150, 50}, red}, {{120, 120}, black}});

    stencil->clear();
    EXPECT_EQ(ink(), Rect{});
    // The first clip is still in the scene but lets nothing through, so all the ink is from this
    // inverted one.
    add(clip(DrawNode::create(), true, ColourLayer::create(red)));
    EXPECT_EQ(ink(), (Rect{{}, {width, height}}));
}

TEST_F(Clipping, SectorsOfAGlowLeaveNoSeamsAndTakeOneDrawCall)
{
    constexpr int sectors = 24;
    for (int i = 0; i < sectors; ++i) {
        // Each sector covers 15 degrees, from rim(2i - 1) to rim(2i + 1), where the next begins.
        // The radius of 300 reaches past the farthest corner of the picture, about 250 away.
        const auto rim = [](int step) {
            return Vec2::fromAngle(pi * static_cast<float>(step) / sectors) * 300;
        };
        DrawNode* sector = DrawNode::create();
        sector->addPolygon(std::array{rim(2 * i - 1), rim(2 * i), rim(2 * i + 1), Vec2{}}, white);
        add(clip(sector, false, block(white.withAlpha(100), {{-300, -300}, {600, 600}})), {200.3F, 150.1F});
    }
    const Image picture = host.picture();
    // Where an edge runs right through a pixel's centre, rounding may give it to both sides or to neither.
    EXPECT_GE(std::ranges::count(picture.pixels, Colour{100, 100, 100}), width * height - 8);
    // Counted after the picture has been taken, since that is what draws the sectors.
    EXPECT_EQ(stage().renderer().drawCalls(), 1);
}

TEST_F(Snapshots, StartTransparentAreDrawnAtOnceAndStayUpright)
{
    Node* content = clip(twoBars(0), false, block(red, {{0, 0}, {200, 50}}));
    content->addChild(block(green, {{0, 50}, {200, 250}}));
    Sprite* taken = snapshot(*content, 200, 300, PixelFormat::Rgba4444);
    // Emptied before the sprite is shown, so the snapshot must already hold its pixels.
    content->removeAllChildren();

    add(ColourLayer::create(blue));
    add(taken, {50, 75})->setScale(0.5F);
    // At half size the sprite covers 0 to 100 across and 0 to 150 up, so 25, 75 shows the
    // content's 50, 150: the gap between the bars, where the blue behind comes through.
    expectPixels(
        {{{25, 10}, red}, {{25, 40}, green}, {{25, 75}, blue}, {{25, 125}, green}, {{75, 10}, blue}});
}

TEST_F(Snapshots, OfAbsurdSizesAreEmpty)
{
    // The last pair has 2^60 pixels, more than an int can count.
    for (const auto& [across, up] : {std::pair{0, 10}, {10, -5}, {1 << 30, 1 << 30}})
        EXPECT_EQ(snapshot(*ColourLayer::create(red), across, up, PixelFormat::Rgba8888)->texture(), nullptr);
    add(ColourLayer::create(green));
    expectPixels({{{390, 290}, green}});
}

TEST_F(Snapshots, ABakedLightFadesIntoTheDarknessAroundItsHole)
{
    constexpr Colour darkness{0, 0, 40, 200};
    const Rect beam{{0, 0}, {100, 200}};
    GradientLayer* light =
        GradientLayer::create({255, 255, 0, 50}, darkness, GradientLayer::Direction::Up, beam.size);
    // On a transparent target this stores the colour unscaled by its alpha, so that the straight
    // blend later applies the alpha once.
    light->setBlend({BlendFactor::OneMinusDestinationAlpha, BlendFactor::OneMinusSourceAlpha});
    Sprite* baked = snapshot(*clip(block(white, beam), false, light), 200, 200, PixelFormat::Rgba8888);
    baked->setBlend(blends::straight);

    add(ColourLayer::create({100, 100, 100}));
    add(clip(block(white, beam), true, ColourLayer::create(darkness)));
    add(baked, {100, 100});
    constexpr Colour darkRoad{22, 22, 53};
    // Darkness over the road gives 100 * 55 / 255, about 22. Just below and above the beam's top
    // the colour must be the same, and beside the beam the baked picture must add nothing.
    expectPixels({{{50, 0}, {130, 130, 80}},
                  {{50, 100}, {113, 113, 61}},
                  {{50, 199}, darkRoad},
                  {{50, 201}, darkRoad},
                  {{150, 100}, darkRoad}});
}
