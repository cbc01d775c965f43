#pragma once

#include "scene/node.h"

/// A window onto a list that is longer than it, scrolled by dragging or by holding one of two arrows.
class ScrollingList : public engine::Node {
public:
    /// The window is in world coordinates. The arrows, which the section in force describes, stand in its
    /// right corners, moved to the right and towards each other by `arrowGap`. Touches count while `isLive`.
    static ScrollingList* create(const engine::Rect& window, engine::Vec2 arrowGap,
                                 std::function<bool()> isLive);
    void init(const engine::Rect& window, engine::Vec2 arrowGap, std::function<bool()> isLive);

    /// What scrolls. Its children are placed where they stand while the list is at its top.
    engine::Node& content() const { return *content_; }

    /// How far the content reaches down from the window's top edge.
    void setLength(float length);

    /// A finger that comes down on this part of the content and lifts without moving runs `action`.
    void addTapArea(const engine::Rect& area, std::function<void()> action);

private:
    enum class End { Top, Bottom };

    void addWindow(const engine::Rect& window);
    void listenToDrags();
    void addArrow(End end, engine::Vec2 position);
    void scrollTowards(End end);
    bool accepts(const engine::Touch& touch) const;

    /// Stops the scrolling, and forgets any tap that has begun.
    void halt();

    std::function<bool()> isLive_;
    engine::Node* dragArea_ = nullptr;
    engine::Node* content_ = nullptr;
    float maxScroll_ = 0;
    float arrowSpeed_ = 1;

    /// The scroll less the finger's height, which a drag keeps as it was at its start.
    float dragOffset_ = 0;
    std::optional<engine::Rect> pressedArea_;
};
