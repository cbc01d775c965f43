#pragma once

#include "core/geometry.h"
#include "core/service.h"

#include <functional>

namespace engine {

class View;

/// Batches what the nodes draw into few draw calls.
class Renderer : public Service<Renderer> {
public:
    explicit Renderer(View& view);
    ~Renderer();

    /// Clears the window and maps a design space of this size onto the view's picture.
    void beginFrame(Size designSize);
    void endFrame();

    /// Puts some drawing off until the rest of the frame, or of the render target, is done. Lower orders
    /// come first.
    void defer(float order, std::function<void()> draw);

    /// Of the last whole frame.
    int drawCalls() const;
};

} // namespace engine
