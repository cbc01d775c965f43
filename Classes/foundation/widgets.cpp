/*
 * Builds and scales the nodes that screens share. New sprites pass through orEmpty, so callers can
 * use them unchecked, and ratio turns sizes into scales. The return button and the loading veil
 * read their settings at the moment of the call, so the right section must be in force by then.
 */
#include "foundation/widgets.h"

#include "foundation/commonFuncs.h"
#include "foundation/screenLayer.h"
#include "foundation/textFormats.h"
#include "race/carsRun.h"
#include "render/spriteFrameCache.h"
#include "render/textureCache.h"
#include "scene/colourLayer.h"
#include "scene/stage.h"

using namespace engine;

namespace {

Sprite* orEmpty(Sprite* sprite)
{
    return sprite ? sprite : Sprite::create();
}

float ratio(float wanted, float given)
{
    // Wanting 100 from a node that measures 200 gives 0.5. A size of 0 gives 1, which avoids the
    // division and leaves the node unscaled.
    return given > 0 ? wanted / given : 1;
}

} // namespace

Sprite* pictureSprite(std::string_view file)
{
    return orEmpty(Sprite::create(file));
}

Sprite* frameSprite(std::string_view frameName)
{
    return orEmpty(Sprite::createWithFrameName(frameName));
}

Sprite* firstFrameSprite(const Animation& animation)
{
    return orEmpty(Sprite::createWithFrame(animation.firstFrame()));
}

Sprite* loopingSprite(const Ref<Animation>& animation)
{
    Sprite* sprite = firstFrameSprite(*animation);
    sprite->run(act::forever(act::animate(animation)));
    return sprite;
}

std::string localised(std::string_view nameFormat)
{
    return fillFormat(nameFormat, {CommonFuncs::getLanguageSuffix()});
}

float scaleForWidth(const Node& node, float width)
{
    return ratio(width, node.contentSize().width);
}

void stretchTo(Node& node, Size size)
{
    node.setScale(scaleForWidth(node, size.width), ratio(size.height, node.contentSize().height));
}

void setProportionalScale(Node& node, float scale)
{
    node.setScale(scale, scale * CommonFuncs::getHeightFactor());
}

void setFittedScale(Node& node, float scale)
{
    // At a factor of 1.25 and a scale of 1, setProportionalScale would give 1 by 1.25. The first
    // branch gives 0.8 by 1: the same shape without the added height.
    const float factor = CommonFuncs::getHeightFactor();
    if (factor > 1)
        node.setScale(scale / factor, scale);
    else
        setProportionalScale(node, scale);
}

ActionPtr pulse(float seconds, float firstScale, float secondScale)
{
    return act::forever(act::sequence(act::scaleTo(seconds, firstScale), act::scaleTo(seconds, secondScale)));
}

Label* makeLabel(std::string_view text, float fontSize, Vec2 anchor, Vec2 position)
{
    Label* label = Label::create(text, CommonFuncs::getDefaultFont(), fontSize);
    // Only an anchor of exactly 0 or 1 picks a side; 0.5 and any other value centre the lines.
    label->setAlignment(anchor.x == 0   ? Alignment::Left
                        : anchor.x == 1 ? Alignment::Right
                                        : Alignment::Centre);
    label->setAnchor(anchor);
    label->setPosition(position);
    return label;
}

Label* makeParagraph(float fontSize, Vec2 topLeft, float width)
{
    constexpr float leading = 6;
    Label* label = makeLabel("", fontSize, anchors::topLeft, topLeft);
    label->setLineWidth(width);
    // Other languages get extra room between the lines: a font size of 24 gives a line height of
    // 30.
    if (stage().language() != Language::Chinese)
        label->setLineHeight(fontSize + leading);
    return label;
}

float squeezeFor(const Node& label, float width)
{
    // A label 300 wide gets 0.8 for a width of 240. One 200 wide would get 1.2 and is held at 1,
    // so short texts are not enlarged.
    return std::min(scaleForWidth(label, width), 1.0F);
}

void squeezeToWidth(Node& label, float width)
{
    label.setScaleX(squeezeFor(label, width));
}

void squeezeToHeight(Node& label, float height)
{
    label.setScaleY(std::min(ratio(height, label.contentSize().height), 1.0F));
}

Sprite* makeReturnButton()
{
    Sprite* button = pictureSprite(CommonFuncs::getSettingString("Return_Name"));
    setProportionalScale(*button, CommonFuncs::getSettingNumber("Return_Scale"));
    button->setPosition(CommonFuncs::getSettingPoint("Return_X", "Return_Y"));
    return button;
}

Node* makeLoadingVeil(int zOrder)
{
    constexpr std::size_t nameCapacity = 32;
    Sprite* morvo = loopingSprite(CarsRun::loadAnimes(
        CommonFuncs::getSettingString("Morvo_Sprite", nameCapacity),
        CommonFuncs::getSettingString("Morvo_Spirte_Format", nameCapacity),
        CommonFuncs::getSettingString("Morvo_Order"), CommonFuncs::getSettingNumber("Morvo_Ani_Time")));
    morvo->setPosition(designCentre);
    setProportionalScale(*morvo, CommonFuncs::getSettingNumber("Morvo_Scale"));

    Node* veil = ColourLayer::create(colours::black.withAlpha(205));
    veil->addChild(morvo);
    veil->setZOrder(zOrder);
    veil->setVisible(false);
    // The condition is a function rather than a value because the veil is hidden at this point:
    // touches must pass until it is shown, and again once it is hidden.
    swallowTouches(*veil, [veil] { return veil->isVisible(); });
    return veil;
}

void dropAllPictures()
{
    // Frames are cut from textures, so the two caches are emptied together.
    spriteFrames().clear();
    textures().clear();
}
