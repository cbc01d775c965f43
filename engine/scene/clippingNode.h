#pragma once

#include "scene/node.h"

namespace engine {

/// Shows its children only where its stencil has geometry or, inverted, only where it has none.
class ClippingNode : public Node {
public:
    /// The stencil becomes a child that is never seen, so it runs its actions like any other node.
    static ClippingNode* create(Node& stencil, bool inverted = false);

protected:
    void drawWithChildren(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Node> stencil_;
    bool inverted_ = false;
};

} // namespace engine
