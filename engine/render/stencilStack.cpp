#include "render/stencilStack.h"

#include "core/log.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

constexpr unsigned stencilBits = 8;
constexpr unsigned allBits = (1U << stencilBits) - 1;

} // namespace

bool StencilStack::push(Batcher& batcher, const std::function<void()>& addShape, bool inverted)
{
    if (depth_ == stencilBits) {
        log::warning("Clipping nodes are nested more than {} deep", stencilBits);
        return false;
    }
    batcher.flush();
    const unsigned bit = 1U << depth_;

    // Depth and stencil share their words, and clearing whole words is much the fastest.
    glStencilMask(depth_ == 0 ? allBits : bit);
    glClear(depth_ == 0 ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_STENCIL_BUFFER_BIT);

    // Every pixel of the shape fails the test, which sets its bit and leaves its colour alone.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NEVER, static_cast<GLint>(bit), allBits);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    addShape();
    batcher.flush();

    wanted_ = inverted ? wanted_ & ~bit : wanted_ | bit;
    ++depth_;
    apply();
    return true;
}

void StencilStack::pop(Batcher& batcher)
{
    batcher.flush();
    --depth_;
    apply();
}

void StencilStack::apply() const
{
    if (depth_ == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(wanted_), (1U << depth_) - 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

} // namespace engine
