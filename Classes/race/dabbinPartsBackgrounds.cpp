/*
 * Builds the backdrop for a screen and returns it without a parent, for the caller to add. One
 * function picks the builder by type, and all but the driver's colour are put far behind other
 * nodes. The road also records the height of one of its copies in halfRoadHeight, so that value is
 * valid only after a road has been built.
 */
#include "race/dabbinParts.h"

#include "core/log.h"
#include "foundation/commonFuncs.h"
#include "foundation/textFormats.h"
#include "foundation/visibleRect.h"
#include "foundation/widgets.h"
#include "render/textureCache.h"
#include "scene/colourLayer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int behindEverything = -10;

Node* makeDriverColour()
{
    // For a car named Pelko, the setting read is Pelko_Line_Color.
    const std::string key = fmt::format("{}_Line_Color", commonData().car.name.view());
    return ColourLayer::create(parseColour(CommonFuncs::getSettingString(key)).withAlpha(155), designSize);
}

Node* makeStars()
{
    // The texture must repeat, because the rectangle, twice as high as the screen, is meant to be
    // filled with tiles. If the picture does not load, an empty sprite is returned.
    Sprite* stars = Sprite::create();
    if (const Ref<Texture> tile = textures().load("imgs/starry_block.png")) {
        tile->setRepeating(true);
        stars->setTexture(tile.get(), {{}, {VisibleRect::right().x, 2 * VisibleRect::top().y}});
    }
    stars->setAnchor(anchors::bottomLeft);
    return stars;
}

Node* makeTitlePicture()
{
    struct Variant {
        float aspect;
        const char* file;
    };
    static constexpr auto variants = std::to_array<Variant>({
        {1.5F, "backgrounds/start_menu_4s.jpg"},
        {1.777778F, "backgrounds/start_menu_6s.jpg"},
        {1.4794F, "backgrounds/start_menu_pad.jpg"},
    });
    const float aspect = CommonFuncs::realScreenWidth / CommonFuncs::realScreenHeight;
    const auto misfit = [aspect](const Variant& variant) { return std::abs(variant.aspect - aspect); };

    Sprite* picture = pictureSprite(std::ranges::min(variants, {}, misfit).file);
    stretchTo(*picture, designSize);
    picture->setPosition(VisibleRect::center());
    return picture;
}

Node* sentToBack(Node* background)
{
    background->setZOrder(behindEverything);
    return background;
}

} // namespace

Node* DabbinParts::getCommonBackground(BKType type)
{
    switch (type) {
    case BKType::DriverColour:
        return makeDriverColour();
    case BKType::Starry:
        return sentToBack(makeStars());
    case BKType::Road:
        return sentToBack(makeRoad());
    case BKType::Title:
        return sentToBack(makeTitlePicture());
    default:
        return sentToBack(ColourLayer::create({102, 102, 102}, VisibleRect::getVisibleRect().size));
    }
}

Node* DabbinParts::makeRoad()
{
    // Two copies, so that the second fills the screen while the first scrolls off it.
    constexpr int copies = 2;
    const CommonData::StageData& stage = commonData().stage;
    Node* road = Node::create();
    float height = 0;
    for (int copy = 0; copy < copies; ++copy) {
        // Stacks from the bottom up with the highest number lowest: three images give 3, 2, 1, 3,
        // 2, 1.
        for (int number = stage.roadImageCount; number >= 1; --number) {
            Sprite* stretch = pictureSprite(fillFormat(stage.roadImageFormat, {number}));
            setProportionalScale(*stretch, 1);
            stretch->setAnchor(::anchors::bottomLeft);
            stretch->setPosition({0, height});
            road->addChild(stretch);
            height += stretch->scaledSize().height;
        }
    }
    halfRoadHeight = height / copies;
    return road;
}
