#pragma once
// Shows its children only where its stencil is (or, inverted, only where it is not).
// The stencil is a node in the clipping node's space: a DrawNode with filled shapes (a
// rectangle, a circle as a polygon or dot), a colour layer, or a sprite whose texels
// count where their alpha is above the alpha threshold (the game uses 0.2); at the
// default threshold of 1 there is no alpha test and the sprite's whole rectangle counts.
// The clipping node draws its own children (the renderer asks drawsOwnChildren).
#include <memory>

#include "platform/scene/Node.h"

namespace platform {

class ClippingNode : public Node {
public:
    static std::shared_ptr<ClippingNode> create();
    static std::shared_ptr<ClippingNode> create(const NodePtr& stencil);
    const char* kind() const override { return "ClippingNode"; }
    bool drawsOwnChildren() const override { return true; }

    // The stencil is not a child: it is not drawn, only used as the mask. It enters and
    // leaves the stage with the clipping node.
    void setStencil(const NodePtr& stencil);
    const NodePtr& getStencil() const { return _stencil; }
    // Clamped to 0..1.
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return _alphaThreshold; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    // Whether a point of the clipping node's space shows the children. Headless the
    // texels are not read: a DrawNode stencil counts by its shapes' fill alpha, any other
    // stencil (sprite, colour layer) by its content rectangle as if opaque; the stencil's
    // opacity fades either before the alpha test.
    bool isPointShown(Vec2 point) const;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    NodePtr _stencil;
    float _alphaThreshold = 1;
    bool _inverted = false;
};

}  // namespace platform
