/*
 * Shows one tip per sheet: a dark shade with a hole over the target, a bobbing pointer, a text and
 * a label that confirms. init() builds all but the text, and the place of the hole decides the
 * sides for the rest. The text waits for showTipContent(), because the keys are stored after
 * init(). Confirming makes a new sheet from the lists without their first items, hands it onFinish
 * and removes this one; the last sheet runs onFinish before it goes.
 */
#include "screens/tipSheet.h"

#include "core/numbers.h"
#include "foundation/commonFuncs.h"
#include "foundation/screenLayer.h"
#include "foundation/visibleRect.h"
#include "foundation/widgets.h"
#include "scene/clippingNode.h"
#include "scene/colourLayer.h"
#include "scene/drawNode.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int holeSegments = 64;

/// From this share of the screen's height on, a target leaves no room for a pointer above or below it.
constexpr float tallShare = 0.8F;
constexpr float pointerScale = 0.35F;
constexpr float bobDistance = 60;
constexpr float bobTime = 0.4F;

constexpr std::size_t textCapacity = 1024;
constexpr float textSize = 32;
constexpr float widestText = 450;
constexpr float textGap = 10;

/// The shade is light enough to show the screen through it, so the texts need an edge of their own.
constexpr int textOutline = 3;

/// How far the text reaches back along the pointer from its far end.
constexpr float textOverlap = 100;

constexpr float confirmationSize = 38;
constexpr Vec2 confirmationInset{150, 50};
constexpr float confirmationSwell = 1.3F;
constexpr float confirmationSwellTime = 0.5F;

Node* makeShade()
{
    return ColourLayer::create(colours::black.withAlpha(155), VisibleRect::getVisibleRect().size);
}

/// The upright rectangle around a node, however it is turned.
Rect worldBounds(const Node& node)
{
    const auto [width, height] = node.contentSize();
    Vec2 low = node.toWorld({});
    Vec2 high = low;
    // A 100 by 100 node turned by 45 degrees gets a rectangle about 141 wide and high.
    for (const Vec2 corner : {Vec2{0, height}, Vec2{width, height}, Vec2{width, 0}}) {
        const Vec2 point = node.toWorld(corner);
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low, {high.x - low.x, high.y - low.y}};
}

/// Never to less than one letter, since no width at all would mean no wrapping.
void wrapWithin(Label& text, float width)
{
    if (text.contentSize().width > width)
        text.setLineWidth(std::max(width, textSize));
}

void placeOnScreen(Label& text, Vec2 place)
{
    // The text is centred on its place, so the room to the nearer edge counts twice: at x 300 on a
    // screen 1000 wide it gets 600.
    wrapWithin(text, 2 * std::min(place.x, VisibleRect::right().x - place.x));
    const float halfHeight = text.contentSize().height / 2;
    // The height is read after wrapping, which adds lines. For a text taller than the screen the
    // outer min wins and keeps its top in view; std::clamp would get crossed bounds.
    text.setPosition({place.x, std::min(std::max(place.y, halfHeight), VisibleRect::top().y - halfHeight)});
}

template <class T>
std::vector<T> withoutFirst(const std::vector<T>& list)
{
    // An empty list stays empty, so tips beyond the last target can go on without one.
    return list.empty() ? list : std::vector<T>(list.begin() + 1, list.end());
}

} // namespace

TipSheet* TipSheet::create(std::vector<Ref<Node>> targets, std::vector<std::string> keys)
{
    // Runs init(), so the first target is passed before the lists are moved in.
    auto* sheet = createLayer<TipSheet>(targets.empty() ? nullptr : targets.front().get(), false);
    sheet->targets_ = std::move(targets);
    sheet->keys_ = std::move(keys);
    return sheet;
}

TipSheet* TipSheet::create(std::vector<std::string> keys)
{
    return create({}, std::move(keys));
}

void TipSheet::init(Node* target, bool rectangular)
{
    if (target) {
        spotlight(*target, rectangular);
    } else {
        holeCentre_ = VisibleRect::center();
        addChild(makeShade());
    }
    addConfirmation();

    TouchListener shield;
    shield.began = [this](const Touch& touch) {
        // Without a target the radius is 0, so every touch is held back even with passThrough.
        return !passThrough || (touch.location - holeCentre_).length() >= holeRadius_;
    };
    addTouchListener(std::move(shield));
}

void TipSheet::spotlight(const Node& target, bool rectangular)
{
    Size size = target.scaledSize();
    // A target's position is that of its anchor: one 200 by 100 anchored at its bottom left has
    // its middle 100 right and 50 up.
    const Vec2 toMiddle = anchors::middle - target.anchor();
    holeCentre_ = target.position() + Vec2{toMiddle.x * size.width, toMiddle.y * size.height};

    DrawNode* hole = DrawNode::create();
    if (rectangular) {
        const Rect bounds = worldBounds(target);
        hole->addRect(bounds, colours::white);
        size = bounds.size;
    } else {
        // Half the diagonal, so the circle takes in the corners: 60 by 80 gives 50.
        holeRadius_ = size.centre().length();
        hole->addEllipse(holeCentre_, {holeRadius_, holeRadius_}, holeSegments, colours::white);
    }
    ClippingNode* aroundHole = ClippingNode::create(*hole, true);
    aroundHole->addChild(makeShade());
    addChild(aroundHole);

    const bool isTall = size.height >= tallShare * VisibleRect::top().y;
    // The pointer comes from the side of a tall hole, so half the width is the distance to the
    // edge it faces, and otherwise half the height.
    if (rectangular)
        holeRadius_ = (isTall ? size.width : size.height) / 2;

    // The pointer stands on the side that has more room.
    if (isTall)
        addPointer(holeIsOnRight() ? 90 : 270);
    else
        addPointer(holeIsHigh() ? 0 : 180);
}

/// The picture points up, and is turned clockwise from there to face the hole.
void TipSheet::addPointer(float rotation)
{
    // Rotation runs clockwise from up, angles anticlockwise from the right: 0 gives up, 90 gives
    // right.
    const Vec2 towardsHole = Vec2::fromAngle(toRadians(90 - rotation));
    pointer_ = pictureSprite("imgs/here.png");
    pointer_->setScale(pointerScale);
    pointer_->setRotation(rotation);
    // Leaving room for bobDistance makes the tip reach the hole's edge at the end of a bob without
    // entering it.
    pointer_->setPosition(holeCentre_ -
                          towardsHole * (holeRadius_ + bobDistance + pointer_->scaledSize().height / 2));
    pointer_->run(act::forever(act::sequence(act::moveBy(bobTime, towardsHole * bobDistance),
                                             act::moveBy(bobTime, towardsHole * -bobDistance))));
    addChild(pointer_);
}

void TipSheet::addConfirmation()
{
    // Stands on the side away from the hole.
    const float x = holeIsOnRight() ? confirmationInset.x : VisibleRect::right().x - confirmationInset.x;
    Label* label = makeLabel(CommonFuncs::getString("Common", "Tip_Complete"), confirmationSize,
                             anchors::middle, {x, confirmationInset.y});
    label->setOutline(colours::black, textOutline);
    label->run(pulse(confirmationSwellTime, confirmationSwell, 1));
    addChild(label);
    addButton(
        *label, [] { return true; }, [this] { confirm(); });
}

void TipSheet::confirm()
{
    if (keys_.size() > 1) {
        TipSheet* next = create(withoutFirst(targets_), withoutFirst(keys_));
        // Done before removeFromParent(), while parent() can still be asked.
        parent()->addChild(next, zOrder());
        next->onFinish = onFinish;
        next->showTipContent();
    } else if (onFinish) {
        onFinish();
    }
    removeFromParent();
}

void TipSheet::showTipContent(const char* key)
{
    if (!key && keys_.empty())
        return;

    Label* text =
        makeLabel(CommonFuncs::getString("Tips", key ? key : keys_.front(), textCapacity), textSize);
    text->setOutline(colours::black, textOutline);
    wrapWithin(*text, widestText);
    placeOnScreen(*text, pointer_ ? placeBesidePointer(*text) : holeCentre_);
    addChild(text);
}

/// Wraps the text further if there is little room there.
Vec2 TipSheet::placeBesidePointer(Label& text) const
{
    const Size pointer = pointer_->scaledSize();
    const float clearance = pointer.width / 2 + textGap;
    wrapWithin(text, (holeIsOnRight() ? holeCentre_.x : VisibleRect::right().x - holeCentre_.x) - clearance);

    const Vec2 half = text.contentSize().centre();
    const float across = clearance + half.x;
    // Centre to far end of the pointer, less the overlap, plus half the text: radius 50, pointer
    // 200 and half height 40 give 250.
    const float along = holeRadius_ + bobDistance + pointer.height - textOverlap + half.y;
    return holeCentre_ + Vec2{holeIsOnRight() ? -across : across, holeIsHigh() ? -along : along};
}

bool TipSheet::holeIsOnRight() const
{
    // A hole exactly in the middle counts as left, for pointer, text and confirmation alike.
    return holeCentre_.x > VisibleRect::center().x;
}

bool TipSheet::holeIsHigh() const
{
    return holeCentre_.y > VisibleRect::center().y;
}
