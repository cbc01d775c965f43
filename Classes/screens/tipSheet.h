#pragma once

#include "scene/label.h"
#include "scene/layer.h"
#include "scene/sprite.h"

/// A guided tip: it darkens the screen but for a hole over its target, and points there. Confirming it brings
/// the sheet of the next tip.
///
/// Add it to a parent, set `onFinish`, then call showTipContent().
class TipSheet : public engine::Layer {
public:
    /// The keys name texts of the class "Tips". Tips beyond the last target have no hole.
    static TipSheet* create(std::vector<engine::Ref<engine::Node>> targets, std::vector<std::string> keys);
    static TipSheet* create(std::vector<std::string> keys);

    /// The target may be null. The hole is round unless it is `rectangular`.
    virtual void init(engine::Node* target, bool rectangular);

    /// Without a key, shows the first tip that is pending.
    void showTipContent(const char* key = nullptr);

    /// Whether a touch inside the hole reaches what lies below.
    bool passThrough = false;

    /// Runs when the last tip is confirmed.
    std::function<void()> onFinish;

private:
    void spotlight(const engine::Node& target, bool rectangular);
    void addPointer(float rotation);
    void addConfirmation();
    void confirm();
    engine::Vec2 placeBesidePointer(engine::Label& text) const;
    bool holeIsOnRight() const;
    bool holeIsHigh() const;

    engine::Vec2 holeCentre_;
    float holeRadius_ = 0;

    /// This tip's come first.
    std::vector<engine::Ref<engine::Node>> targets_;
    std::vector<std::string> keys_;

    /// Null without a target.
    engine::Sprite* pointer_ = nullptr;
};
