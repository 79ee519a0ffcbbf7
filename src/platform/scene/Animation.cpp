/*
 * Builds the frame list and timing of a flip-book, keeping the running sum of delay units in step
 * with the frames so that the duration needs no walk over them.
 */
#include "platform/scene/Animation.h"

#include <cmath>

namespace platform {

std::shared_ptr<Animation> Animation::create() { return std::make_shared<Animation>(); }

std::shared_ptr<Animation> Animation::createWithSpriteFrames(const std::vector<SpriteFramePtr>& frames,
                                                             float delayPerUnit, unsigned loops) {
    auto a = create();
    // Each frame takes one unit, so 4 frames at 0.1 per unit make a loop of 0.4 seconds.
    for (auto& f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

void Animation::addSpriteFrame(const SpriteFramePtr& frame, float delayUnits) {
    if (!frame) return;
    // A single NaN or infinity would spoil the running total and with it the duration.
    if (!std::isfinite(delayUnits) || delayUnits < 0) delayUnits = 0;
    _frames.push_back({frame, delayUnits});
    _totalUnits += delayUnits;
}

bool Animation::addSpriteFrameWithFile(const std::string& image) {
    auto frame = SpriteFrame::createFromImage(image);
    if (!frame) return false;
    addSpriteFrame(frame);
    return true;
}

void Animation::setDelayPerUnit(float seconds) { _delayPerUnit = std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

// The frame list is copied, but the sprite frames in it stay shared.
std::shared_ptr<Animation> Animation::clone() const { return std::make_shared<Animation>(*this); }

}  // namespace platform
