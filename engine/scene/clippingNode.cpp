/*
 * Draws a node's children through a stencil that is itself one of them, kept invisible so that the
 * ordinary pass over the children skips it.
 */
#include "scene/clippingNode.h"

#include "render/renderer.h"

namespace engine {

ClippingNode* ClippingNode::create(Node& stencil, bool inverted)
{
    auto* node = make<ClippingNode>();
    node->stencil_ = &stencil;
    node->inverted_ = inverted;
    node->addChild(&stencil);
    stencil.setVisible(false);
    return node;
}

void ClippingNode::drawWithChildren(Renderer& renderer, const Transform& toWorld)
{
    const auto drawStencil = [&] {
        // render() does nothing for an invisible node, so the stencil is shown just for this call.
        stencil_->setVisible(true);
        stencil_->render(renderer, toWorld);
        stencil_->setVisible(false);
    };
    const auto drawContent = [&] { Node::drawWithChildren(renderer, toWorld); };
    renderer.drawClipped(std::cref(drawStencil), inverted_, std::cref(drawContent));
}

} // namespace engine
