#pragma once

#include "core/colour.h"
#include "core/geometry.h"
#include "core/ref.h"
#include "physics/body.h"
#include "scene/action.h"
#include "scene/touch.h"

#include <string>
#include <string_view>

namespace engine {

class Renderer;

/// One element of the scene graph. A parent owns its children; a node that has just been created or
/// taken from its parent lives until the frame ends.
class Node : public Counted {
public:
    static Node* create() { return make<Node>(); }

    Node();
    ~Node() override;

    // The tree

    /// Takes the child from any parent that it has, keeping its actions and timers. Null is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);

    /// Also ends the actions and timers of the node and all below it, and takes its body away.
    void removeFromParent();
    void removeAllChildren();

    Node* parent() const { return parent_; }

    /// In order of insertion.
    const std::vector<Ref<Node>>& children() const { return children_; }

    /// The first direct child with that name or tag, or null.
    Node* childNamed(std::string_view name) const;
    Node* childTagged(int tag) const;

    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    void setTag(int tag) { tag_ = tag; }

    /// Below zero draws behind the parent; ties go in order of insertion.
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);

    /// Above zero, the node itself is drawn after the rest of the scene.
    void setGlobalZOrder(float zOrder) { globalZOrder_ = zOrder; }

    Counted* userObject() const { return userObject_.get(); }
    void setUserObject(Ref<Counted> object) { userObject_ = std::move(object); }

    // Place and size

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);

    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    /// In clockwise degrees.
    float rotation() const { return skew_.x; }
    void setRotation(float degrees) { setSkew({degrees, degrees}); }

    /// Separate angles that lean the node's y axis (x) and its x axis (y).
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees);

    /// The point, in shares of the content size, that stands at the position and that the node turns about.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);

    /// While set, the position is that of the bottom left corner. Layers start this way.
    void setIgnoresAnchor(bool ignores);

    Size contentSize() const { return contentSize_; }
    void setContentSize(Size size);
    Size scaledSize() const { return {contentSize_.width * scale_.x, contentSize_.height * scale_.y}; }

    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }

    // Looks

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// The tint. Its alpha is ignored: see the opacity.
    Colour colour() const { return colour_.withAlpha(255); }
    void setColour(Colour colour);

    /// From 0 to 255.
    int opacity() const { return colour_.a; }
    void setOpacity(int opacity);

    /// Whether the children are tinted along with this node. They keep their own opacity.
    void setCascadesColour(bool cascades);

    /// Tint and opacity with what the parents hand down.
    Colour displayedColour() const { return displayedColour_; }

    // Time. Nothing here advances unless the node is active.

    /// Whether the node is in the running scene.
    bool isOnStage() const { return onStage_; }
    bool isActive() const { return onStage_ && !paused_; }

    /// One flag over this node's own actions, timers, updates and listeners; its children go on.
    void setPaused(bool paused) { paused_ = paused; }

    void run(ActionPtr action);
    void stopAllActions();

    /// Scheduling a name that is running changes its interval and keeps its callback. A one-shot timer no
    /// longer counts as scheduled when its callback runs.
    void schedule(std::string_view name, float interval, std::function<void()> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    bool isScheduled(std::string_view name) const;
    void unschedule(std::string_view name);

    /// Ends every timer, and the updates.
    void unscheduleAll();

    /// Has update() called every frame, after the actions and before the timers.
    void scheduleUpdate()
    {
        updating_ = true;
        noteNeedsTime();
    }

    // Touches. An invisible node gets them too.

    void addTouchListener(TouchListener listener);
    void addMultiTouchListener(MultiTouchListener listener);

    // Physics

    /// Null without one; see PhysicsWorld::attachBody.
    Body* body() const { return body_.get(); }
    void removeBody();

    /// Draws the node and its children, if it is visible.
    void render(Renderer& renderer, const Transform& parentToWorld);

protected:
    virtual void update(float /*seconds*/) {}

    /// The node has come on stage, also when a scene above its own was popped.
    virtual void onEnter() {}
    virtual void onColourChanged() {}

    /// Draws the node alone.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

    /// Draws the node between the children behind it and those in front.
    virtual void drawWithChildren(Renderer& renderer, const Transform& toWorld);

private:
    friend class PhysicsWorld;
    friend class Stage;
    friend class TouchDispatcher;

    struct RunningAction;
    struct Timer;

    void detach();
    void endActionsAndTimers();
    void setOnStage(bool onStage);
    void refreshColour();
    const std::vector<Node*>& childrenInDrawingOrder();

    void addTimer(std::string_view name, float interval, bool repeats, std::function<void()> callback);
    bool needsTime() const { return updating_ || !actions_.empty() || !timers_.empty(); }

    /// Marks the way down to this node for the stage's walk, which looks for the nodes that need time.
    void noteNeedsTime();
    void advanceActions(float seconds);
    void advanceTimers(float seconds);

    // What drawing reads comes first, to share cache lines.
    mutable Transform toParent_;
    Colour displayedColour_;
    float globalZOrder_ = 0;
    int zOrder_ = 0;
    bool visible_ = true;
    mutable bool transformIsStale_ = false;
    bool drawingOrderIsStale_ = false;
    bool ignoresAnchor_ = false;
    bool cascadesColour_ = false;
    bool onStage_ = false;
    bool paused_ = false;
    bool updating_ = false;

    /// False only when neither this node nor any below it needs time, so that the stage's walk passes the
    /// branch by. When set, it is set on every node above.
    bool timeInBranch_ = false;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 skew_;
    Vec2 anchor_;
    Size contentSize_;
    Colour colour_;

    std::vector<Node*> drawingOrder_;
    std::vector<Ref<Node>> children_;
    Node* parent_ = nullptr;

    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
    std::vector<std::shared_ptr<MultiTouchListener>> multiTouchListeners_;

    std::optional<int> tag_;
    std::string name_;
    Ref<Counted> userObject_;
    Ref<Body> body_;
};

} // namespace engine
