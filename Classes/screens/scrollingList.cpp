/*
 * Scrolls a content node behind a clipping window, using its y as the scroll: 0 shows the top and
 * maxScroll_ the end. Drags set y directly, while a held arrow runs a move action on it. Both go
 * through halt(), which stops that action and cancels a tap in progress, so a drag that starts on
 * a tap area does not run it. Until setLength() is called, maxScroll_ is 0 and nothing scrolls.
 */
#include "screens/scrollingList.h"

#include "foundation/commonFuncs.h"
#include "foundation/screenLayer.h"
#include "foundation/widgets.h"
#include "scene/clippingNode.h"
#include "scene/colourLayer.h"

#include <algorithm>

using namespace engine;

namespace {

bool isStrictlyInside(Vec2 point, const Rect& rect)
{
    // Edges are left out, so a touch on the border of two adjoining areas presses neither.
    return point.x > rect.left() && point.x < rect.right() && point.y > rect.bottom() && point.y < rect.top();
}

} // namespace

ScrollingList* ScrollingList::create(const Rect& window, Vec2 arrowGap, std::function<bool()> isLive)
{
    return createLayer<ScrollingList>(window, arrowGap, std::move(isLive));
}

void ScrollingList::init(const Rect& window, Vec2 arrowGap, std::function<bool()> isLive)
{
    isLive_ = std::move(isLive);
    arrowSpeed_ = CommonFuncs::getSettingDivisor("Arrow_Speed");
    addWindow(window);
    listenToDrags();
    addArrow(End::Top, {window.right() + arrowGap.x, window.top() - arrowGap.y});
    addArrow(End::Bottom, {window.right() + arrowGap.x, window.bottom() + arrowGap.y});
}

void ScrollingList::setLength(float length)
{
    // A length of 900 in a window 600 high scrolls by 300; a shorter list gets 0, since a negative
    // limit would break the clamp in listenToDrags().
    maxScroll_ = std::max(0.0F, length - dragArea_->contentSize().height);
}

void ScrollingList::addTapArea(const Rect& area, std::function<void()> action)
{
    TouchListener listener;

    // The list can be dragged from here too.
    listener.swallows = false;
    listener.began = [this, area](const Touch& touch) {
        // The area moves with the content, and accepts() turns down parts scrolled out of the
        // window.
        if (!accepts(touch) || !isStrictlyInside(content_->toLocal(touch.location), area))
            return false;
        pressedArea_ = area;
        return true;
    };
    listener.ended = [this, area, action = std::move(action)](const Touch&) {
        if (pressedArea_ == area)
            action();
        halt();
    };
    content_->addTouchListener(std::move(listener));
}

void ScrollingList::addWindow(const Rect& window)
{
    dragArea_ = Node::create();
    dragArea_->setPosition(window.origin);
    dragArea_->setContentSize(window.size);
    addChild(dragArea_);

    ColourLayer* stencil = ColourLayer::create(colours::white, window.size);
    stencil->setPosition(window.origin);
    ClippingNode* clip = ClippingNode::create(*stencil);
    addChild(clip);

    content_ = Node::create();
    clip->addChild(content_);
}

void ScrollingList::listenToDrags()
{
    TouchListener listener;
    listener.began = [this](const Touch& touch) {
        if (!accepts(touch))
            return false;
        // With y at 100 and the finger at 400 this is -300, so a finger at 450 puts y at 150.
        dragOffset_ = content_->position().y - touch.location.y;
        return true;
    };
    listener.moved = [this](const Touch& touch) {
        halt();
        content_->setPosition({0, std::clamp(dragOffset_ + touch.location.y, 0.0F, maxScroll_)});
    };
    dragArea_->addTouchListener(std::move(listener));
}

void ScrollingList::addArrow(End end, Vec2 position)
{
    // The picture points down.
    Sprite* arrow = pictureSprite(CommonFuncs::getSettingString("Arrow_Name"));
    arrow->setRotation(end == End::Top ? 180 : 0);
    // Turned about its bottom left corner, the top arrow ends up left of and below its position,
    // so both arrows share a right edge.
    arrow->setAnchor(end == End::Top ? anchors::bottomLeft : anchors::bottomRight);
    arrow->setPosition(position);
    addChild(arrow);

    // Worked out once, so the list must stay where it is after this.
    const Vec2 centre = arrow->toWorld(arrow->contentSize().centre());
    const float reach = CommonFuncs::getSettingNumber("Arrow_Click_Dist");
    TouchListener listener;
    listener.began = [this, end, centre, reach](const Touch& touch) {
        if (!isLive_() || CommonFuncs::GeometryFuncs::distanceBetweenPoints(touch.location, centre) > reach)
            return false;
        scrollTowards(end);
        return true;
    };
    listener.ended = [this](const Touch&) { halt(); };
    listener.cancelled = listener.ended;
    arrow->addTouchListener(std::move(listener));
}

void ScrollingList::scrollTowards(End end)
{
    halt();
    const float target = end == End::Top ? 0 : maxScroll_;
    // Dividing by the speed keeps the pace equal from anywhere: 200 units at speed 400 take 0.5
    // seconds.
    const float seconds = std::abs(target - content_->position().y) / arrowSpeed_;
    if (seconds > 0)
        content_->run(act::moveTo(seconds, {0, target}));
}

bool ScrollingList::accepts(const Touch& touch) const
{
    return isLive_() && CommonFuncs::touchWithinNode(touch, *dragArea_);
}

void ScrollingList::halt()
{
    content_->stopAllActions();
    pressedArea_.reset();
}
