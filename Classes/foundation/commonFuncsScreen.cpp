// Hit tests, the shape of the device's screen and the loading overlay.

#include "foundation/commonFuncs.h"
#include "foundation/screenLayer.h"
#include "foundation/widgets.h"
#include "scene/colourLayer.h"
#include "scene/stage.h"

using namespace engine;

namespace {

constexpr int overlayTag = 800;
constexpr int overlayLabelTag = 0;

Node& orRunningScene(Node* parent)
{
    return parent ? *parent : *stage().runningScene();
}

} // namespace

bool CommonFuncs::touchWithinNode(Vec2 point, const Node& node)
{
    const Size size = node.contentSize();
    // A zero width or height counts as no limit, so a plain grouping node without a size lets the
    // test pass on to its parent. The recursion climbs to the root, so a point outside a sized
    // ancestor fails even when it is inside the node itself.
    if (size.width != 0 && size.height != 0 && !Rect{{}, size}.contains(node.toLocal(point)))
        return false;
    return !node.parent() || touchWithinNode(point, *node.parent());
}

bool CommonFuncs::touchWithinNode(const Touch& touch, const Node& node)
{
    return touchWithinNode(touch.location, node);
}

Rect CommonFuncs::getNodeRect(const Node& node)
{
    // Both corners go through toWorld, so the rectangle includes the scale of the node and of its
    // ancestors.
    const Vec2 origin = node.toWorld({});
    const Vec2 extent = node.toWorld({node.contentSize().width, node.contentSize().height}) - origin;
    return {origin, {extent.x, extent.y}};
}

void CommonFuncs::initCommonFucsParams()
{
    // Must run before the functions below: until then the real width is 0, and getHeightFactor
    // divides by it.
    const Size frame = stage().view()->frameSize();
    realScreenWidth = frame.width;
    realScreenHeight = frame.height;
    bannerReserve = 50;
}

float CommonFuncs::getHeightFactor()
{
    // Design ratio over screen ratio: 1242 / 2208 is 0.5625, so a 2000 by 1000 screen gives 0.5625
    // / 0.5 = 1.125.
    return designSize.height / designSize.width / (realScreenHeight / realScreenWidth);
}

float CommonFuncs::getRealXScale(float x)
{
    return realScreenWidth * x / designSize.width;
}

float CommonFuncs::getRealYScale(float y)
{
    // The strip kept for the banner is taken off before scaling: on a frame 1242 high, y = 621
    // becomes 1192 / 2 = 596, and getRealPoint lifts it to 646 unless the mode is 1.
    return (realScreenHeight - bannerReserve) * y / designSize.height;
}

Vec2 CommonFuncs::getRealPoint(Vec2 point, int mode)
{
    return {getRealXScale(point.x), getRealYScale(point.y) + (mode == 1 ? 0 : bannerReserve)};
}

void CommonFuncs::setNodeToRealCoordinate(Node& node, int mode)
{
    // Converts in place from the node's present values, so a second call on the same node would
    // scale it again.
    node.setPosition(getRealPoint(node.position(), mode));
    node.setScale(getRealXScale(node.scaleX()), getRealYScale(node.scaleY()));
}

void CommonFuncs::showLoadingLayer(Node* parent)
{
    ColourLayer* overlay = ColourLayer::create(colours::black.withAlpha(100));
    overlay->setTag(overlayTag);
    swallowTouches(*overlay);
    orRunningScene(parent).addChild(overlay, 50);

    Label* label = makeLabel("LOADING", 86, anchors::bottomLeft, {1020, 642});
    label->setLineWidth(designSize.width);
    label->setTag(overlayLabelTag);
    setNodeToRealCoordinate(*label, 0);
    // The counter lives in the closure and runs 1, 2, 3, 0, so the dots grow to three and then
    // vanish.
    label->schedule("refreshLoading", 0.5F, [label, dots = 0]() mutable {
        dots = (dots + 1) % 4;
        label->setText("LOADING" + std::string(dots, '.'));
    });
    overlay->addChild(label);
}

void CommonFuncs::hideLoadingLayer(Node* parent)
{
    Node* overlay = orRunningScene(parent).childTagged(overlayTag);
    // The label is checked too, so another node that happens to carry the overlay's tag is left
    // alone. Without an overlay nothing happens.
    if (overlay && overlay->childTagged(overlayLabelTag))
        overlay->removeFromParent();
}
