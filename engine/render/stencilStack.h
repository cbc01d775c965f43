#pragma once

#include "render/batcher.h"

namespace engine {

/// Nested clips of any shape, each in one bit of a target's stencil buffer.
class StencilStack {
public:
    /// Confines drawing to a shape, or to all but the shape. Returns false when the bits have run out.
    bool push(Batcher& batcher, const std::function<void()>& addShape, bool inverted);
    void pop(Batcher& batcher);

    /// Puts the stack into effect again after drawing into another target.
    void apply() const;

private:
    unsigned depth_ = 0;

    /// What the bits in use have to be for a pixel to be drawn.
    unsigned wanted_ = 0;
};

} // namespace engine
