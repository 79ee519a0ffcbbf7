/*
 * Takes the window size once, at construction; the centred anchor still acts as pivot for scaling
 * and rotation.
 */
#include "platform/scene/Layer.h"

#include "platform/scene/Director.h"

namespace platform {

std::shared_ptr<Layer> Layer::create() { return std::make_shared<Layer>(); }

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance().getWinSize());
}

}  // namespace platform
