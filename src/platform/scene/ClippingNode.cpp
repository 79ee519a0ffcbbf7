/*
 * Keeps a stencil node in step with the clipping node's life on the stage and answers whether a
 * point passes the mask. Since the stencil is not a child, its enter, exit and cleanup calls are
 * forwarded by hand.
 */
#include "platform/scene/ClippingNode.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/DrawNode.h"

namespace platform {

std::shared_ptr<ClippingNode> ClippingNode::create() { return std::make_shared<ClippingNode>(); }

std::shared_ptr<ClippingNode> ClippingNode::create(const NodePtr& stencil) {
    auto node = create();
    node->setStencil(stencil);
    return node;
}

void ClippingNode::setStencil(const NodePtr& stencil) {
    if (_stencil == stencil) return;
    // The old stencil exits before the new one enters; the running checks keep the calls paired.
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    _stencil = stencil;
    if (_stencil && isRunning()) _stencil->onEnter();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    // NaN would pass through the clamp, so it becomes 1, which means no alpha test.
    _alphaThreshold = std::isfinite(threshold) ? std::clamp(threshold, 0.0f, 1.0f) : 1.0f;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil && _stencil->isRunning()) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

bool ClippingNode::isPointShown(Vec2 point) const {
    bool inStencil = false;
    if (_stencil && _stencil->isVisible()) {
        // The point in the stencil's own space.
        Vec2 local = _stencil->getNodeToParentTransform().inverse().apply(point);
        if (auto draw = std::dynamic_pointer_cast<DrawNode>(_stencil)) {
            inStencil = draw->containsPoint(local, _alphaThreshold);
        } else {
            // Texels count as opaque, faded by the stencil's opacity (a fully
            // transparent colour layer still masks where no alpha is tested).
            float alpha = static_cast<float>(_stencil->getOpacity()) / 255.0f;
            // At threshold 0.2, opacity 128 gives about 0.5 and passes, while 26 gives about 0.1
            // and fails.
            inStencil = (_alphaThreshold >= 1 || alpha > _alphaThreshold) &&
                        Rect(Vec2(), _stencil->getContentSize()).containsPoint(local);
        }
    }
    // Without a visible stencil nothing shows, or everything when inverted.
    return inStencil != _inverted;
}

}  // namespace platform
