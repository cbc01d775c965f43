/*
 * Keeps the tree of nodes and passes stage membership, colour, transforms and drawing down it. A
 * parent holds its children by Ref, while the way back is a parent_ that has to be cleared when
 * the link ends. Colour is pushed through the branch as soon as it changes, whereas transforms and
 * drawing order are only marked as stale and worked out when next needed.
 */
#include "scene/node.h"

#include "core/numbers.h"
#include "render/renderer.h"

#include <algorithm>

namespace engine {

Node::Node() = default;

Node::~Node()
{
    removeBody();
    // A child held elsewhere outlives this node and must not keep pointing at it.
    for (const Ref<Node>& child : children_)
        child->parent_ = nullptr;
}

void Node::addChild(Node* child)
{
    if (!child)
        return;
    // A child that has a parent already moves here with its actions and timers, which only
    // removeFromParent() ends. Adding it to the same parent again puts it last.
    child->detach();
    child->parent_ = this;
    children_.emplace_back(child);
    drawingOrderIsStale_ = true;
    if (child->timeInBranch_)
        noteNeedsTime();
    child->refreshColour();
    // Entering calls onEnter(), so it comes last: by then the child is linked and has its
    // displayed colour.
    if (onStage_)
        child->setOnStage(true);
}

void Node::addChild(Node* child, int zOrder)
{
    if (child)
        child->setZOrder(zOrder);
    addChild(child);
}

void Node::detach()
{
    if (!parent_)
        return;
    // The parent's list may hold the last reference. Without this one, erasing the node there
    // would destroy it while this method and its caller still use it.
    keepUntilFrameEnds(this);
    setOnStage(false);
    std::erase(parent_->children_, this);
    parent_->drawingOrderIsStale_ = true;
    parent_ = nullptr;
}

void Node::removeFromParent()
{
    // A node without a parent passes through detach() unchanged but still loses its actions,
    // timers and body.
    detach();
    endActionsAndTimers();
    removeBody();
}

void Node::removeAllChildren()
{
    while (!children_.empty())
        children_.back()->removeFromParent();
}

void Node::setOnStage(bool onStage)
{
    if (onStage_ == onStage)
        return;
    // Set before the loop, so that a child added meanwhile enters at once. When the loop reaches
    // that child, the check above keeps it from entering twice.
    onStage_ = onStage;
    // By index, because a child that enters may add others.
    for (std::size_t i = 0; i < children_.size(); ++i) // NOLINT(modernize-loop-convert)
        children_[i]->setOnStage(onStage);
    // Children enter before their parent, whose onEnter() thus finds them on stage.
    if (onStage)
        onEnter();
}

Node* Node::childNamed(std::string_view name) const
{
    // Looks at direct children only and gives the one added first if several share the name.
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [name](const Ref<Node>& child) { return child->name_ == name; });
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childTagged(int tag) const
{
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [tag](const Ref<Node>& child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZOrder(int zOrder)
{
    zOrder_ = zOrder;
    if (parent_)
        parent_->drawingOrderIsStale_ = true;
}

void Node::setPosition(Vec2 position)
{
    position_ = position;
    transformIsStale_ = true;
}

void Node::setScale(float x, float y)
{
    scale_ = {x, y};
    transformIsStale_ = true;
}

void Node::setSkew(Vec2 degrees)
{
    skew_ = degrees;
    transformIsStale_ = true;
}

void Node::setAnchor(Vec2 anchor)
{
    anchor_ = anchor;
    transformIsStale_ = true;
}

void Node::setIgnoresAnchor(bool ignores)
{
    ignoresAnchor_ = ignores;
    transformIsStale_ = true;
}

void Node::setContentSize(Size size)
{
    contentSize_ = size;
    transformIsStale_ = true;
}

const Transform& Node::toParentTransform() const
{
    if (!transformIsStale_)
        return toParent_;
    transformIsStale_ = false;

    toParent_.xAxis = {scale_.x, 0};
    toParent_.yAxis = {0, scale_.y};
    // Equal skews turn both axes by the same angle, which makes a rotation. With both at 90 and a
    // scale of 1, the x axis becomes (0, -1) and the y axis (1, 0): a quarter turn clockwise.
    if (skew_ != Vec2{}) {
        const Vec2 across = Vec2::fromAngle(-toRadians(skew_.y));
        const Vec2 lean = skew_.x == skew_.y ? across : Vec2::fromAngle(-toRadians(skew_.x));
        toParent_.xAxis = across * scale_.x;
        toParent_.yAxis = Vec2{-lean.y, lean.x} * scale_.y;
    }
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The origin is chosen so that the pivot stays put under scaling and turning. Take a size of
    // 100 by 100, a middle anchor, a scale of 2 and the position (200, 200): the pivot (50, 50)
    // turns into (100, 100), so the origin is (100, 100), or (150, 150) if the anchor is ignored.
    toParent_.origin = (ignoresAnchor_ ? position_ + pivot : position_) - toParent_.turn(pivot);
    return toParent_;
}

Transform Node::toWorldTransform() const
{
    // Only the step to the parent is cached, so each call walks up to the root.
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::setColour(Colour colour)
{
    colour_ = colour.withAlpha(colour_.a);
    refreshColour();
}

void Node::setOpacity(int opacity)
{
    colour_.a = toByte(opacity);
    refreshColour();
}

void Node::setCascadesColour(bool cascades)
{
    cascadesColour_ = cascades;
    refreshColour();
}

void Node::refreshColour()
{
    const auto multiply = [](std::uint8_t& channel, std::uint8_t by) {
        // The product is an int and cannot overflow; 200 by 128 gives 100, and 255 leaves a
        // channel as it is.
        channel = static_cast<std::uint8_t>(channel * by / 255);
    };
    displayedColour_ = colour_;
    // Red, green and blue are passed on, but a child keeps its own opacity.
    if (parent_ && parent_->cascadesColour_) {
        multiply(displayedColour_.r, parent_->displayedColour_.r);
        multiply(displayedColour_.g, parent_->displayedColour_.g);
        multiply(displayedColour_.b, parent_->displayedColour_.b);
    }
    onColourChanged();

    // The children read the colour displayed here, so they follow once it is final.
    for (const Ref<Node>& child : children_)
        child->refreshColour();
}

void Node::addTouchListener(TouchListener listener)
{
    touchListeners_.push_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::addMultiTouchListener(MultiTouchListener listener)
{
    multiTouchListeners_.push_back(std::make_shared<MultiTouchListener>(std::move(listener)));
}

void Node::removeBody()
{
    // The body is taken out first, so a removeBody() called while it leaves finds nothing to do,
    // and the local reference keeps it alive until then.
    if (const Ref<Body> body = std::move(body_))
        body->leaveNode();
}

const std::vector<Node*>& Node::childrenInDrawingOrder()
{
    if (drawingOrderIsStale_) {
        drawingOrderIsStale_ = false;
        drawingOrder_.clear();
        for (const Ref<Node>& child : children_)
            drawingOrder_.push_back(child.get());
        // Sorting starts from the order of adding, and being stable it keeps that order among
        // equals.
        std::stable_sort(drawingOrder_.begin(), drawingOrder_.end(),
                         [](const Node* a, const Node* b) { return a->zOrder_ < b->zOrder_; });
    }
    return drawingOrder_;
}

void Node::render(Renderer& renderer, const Transform& parentToWorld)
{
    if (visible_)
        drawWithChildren(renderer, parentToWorld * toParentTransform());
}

void Node::drawWithChildren(Renderer& renderer, const Transform& toWorld)
{
    // This is the cached list itself, so nothing that runs during drawing may cause it to be
    // rebuilt.
    const std::vector<Node*>& children = childrenInDrawingOrder();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder_ < 0; ++child)
        (*child)->render(renderer, toWorld);

    // Only the node's own drawing is put off; its children are still drawn in this pass. The
    // transform is copied because the caller's may be gone by then, and the node itself has to
    // live until the deferred call.
    if (globalZOrder_ > 0)
        renderer.defer(globalZOrder_, [this, &renderer, toWorld] { draw(renderer, toWorld); });
    else
        draw(renderer, toWorld);

    for (; child != children.end(); ++child) {
        // Many siblings do not fit in the cache: asking for the next ones' memory while this one draws
        // saves most of the wait for it.
        constexpr std::ptrdiff_t ahead = 4;
        constexpr int cacheLine = 64;
        constexpr int linesOfASprite = 6;
        // With ten siblings, drawing the first asks for the fifth, and the last four rounds ask
        // for nothing.
        if (children.end() - child > ahead) {
            const auto* next = reinterpret_cast<const char*>(*(child + ahead));
            for (int line = 0; line < linesOfASprite; ++line)
                __builtin_prefetch(next + line * cacheLine);
        }
        (*child)->render(renderer, toWorld);
    }
}

} // namespace engine
