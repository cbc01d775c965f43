/*
 * Builds the backgrounds that screens put behind their contents. Each variant extends a simpler
 * one: gradients and tiles come first, then the framed form adds four corners, and the form
 * without arguments takes its colours and hue from the settings. The pictures come from the
 * section in force, so CommonFuncs::setSceneName has to run before any of them.
 */
#include "foundation/backdrop.h"

#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/designSpace.h"
#include "foundation/spriteWithHue.h"
#include "render/textureCache.h"
#include "scene/colourLayer.h"

using namespace engine;

namespace {

constexpr int behind = -1;

void addHalfGradient(Node& backdrop, Colour from, Colour to, float bottom)
{
    Node* half =
        GradientLayer::create(from, to, GradientLayer::Direction::Up, {designSize.width, designCentre.y});
    half->setPosition({0, bottom});
    backdrop.addChild(half, behind);
}

void addTiles(Node& backdrop)
{
    const Ref<Texture> texture = textures().load(CommonFuncs::getSettingString("Base_Texture"));
    // Without the picture the gradients remain as a plain backdrop.
    if (!texture)
        return;
    const Size size = texture->size();
    for (int i = 0; i < toInt(designSize.width / size.width); ++i) {
        Sprite* tile = Sprite::createWithTexture(texture.get());
        // With this anchor, tile i begins exactly where the one before it ends: 100 wide, tile 3
        // starts at 300.
        tile->setAnchor(anchors::bottomLeft);
        tile->setPosition({static_cast<float>(i) * size.width, 0});
        tile->setScaleY(designSize.height / size.height);
        backdrop.addChild(tile, behind);
    }
}

} // namespace

Node* makeTiledBackdrop(ColourPair colours)
{
    Node* backdrop = Node::create();
    addHalfGradient(*backdrop, colours.first, colours.second, 0);
    // The colours are swapped, so both halves meet in the second one and show no seam.
    addHalfGradient(*backdrop, colours.second, colours.first, designCentre.y);
    addTiles(*backdrop);
    return backdrop;
}

Node* makeFramedBackdrop(ColourPair colours, float cornerHue)
{
    // The picture is drawn for the top left corner. Each further quarter turn about its anchored
    // corner keeps it pointing into the screen.
    constexpr std::pair<float, Vec2> corners[] = {{0, {0, designSize.height}},
                                                  {90, {designSize.width, designSize.height}},
                                                  {180, {designSize.width, 0}},
                                                  {270, {0, 0}}};
    Node* backdrop = makeTiledBackdrop(colours);
    const std::string picture = CommonFuncs::getSettingString("Base_Corner");
    for (const auto& [rotation, position] : corners) {
        SpriteWithHue* corner = SpriteWithHue::create(picture);
        // All four corners use the same picture, so if one fails the others would too.
        if (!corner)
            break;
        corner->setHue(toRadians(cornerHue));
        corner->setAnchor(anchors::topLeft);
        corner->setRotation(rotation);
        corner->setPosition(position);
        backdrop->addChild(corner, behind);
    }
    return backdrop;
}

Node* makeFramedBackdrop()
{
    return makeFramedBackdrop(parseColourPair(CommonFuncs::getSettingString("Base_Color")),
                              CommonFuncs::getSettingNumber("Corner_Hue"));
}
