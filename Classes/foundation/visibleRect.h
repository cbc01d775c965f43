/*
 * Gives the corners, edge middles and centre of the stage's visible rectangle, each worked out by
 * at() from the origin and fractions of the width and height.
 */
#pragma once

#include "scene/stage.h"

/// The visible part of the design space and its reference points.
class VisibleRect {
public:
    VisibleRect() = delete;

    static engine::Rect getVisibleRect() { return lazyInit(); }

    static engine::Vec2 left() { return at(0, 0.5F); }
    static engine::Vec2 right() { return at(1, 0.5F); }
    static engine::Vec2 top() { return at(0.5F, 1); }
    static engine::Vec2 bottom() { return at(0.5F, 0); }
    static engine::Vec2 center() { return at(0.5F, 0.5F); }
    static engine::Vec2 leftTop() { return at(0, 1); }
    static engine::Vec2 rightTop() { return at(1, 1); }
    static engine::Vec2 leftBottom() { return at(0, 0); }
    static engine::Vec2 rightBottom() { return at(1, 0); }

private:
    // Asks the stage on every call, despite the name, so a point is never older than the call that
    // gave it.
    static const engine::Rect& lazyInit() { return s_visibleRect = engine::stage().visibleRect(); }
    static engine::Vec2 at(float across, float up)
    {
        // With origin (0, 60) and size 960 x 520, at(0.5, 1) gives (480, 580).
        const engine::Rect& rect = lazyInit();
        return rect.origin + engine::Vec2{rect.size.width * across, rect.size.height * up};
    }

    static inline engine::Rect s_visibleRect;
};
