/*
 * Turns the 0 to 1 progress of an interval action into a frame index and sets that frame on the
 * target sprite. The constructor fixes each frame's start as a fraction of one loop,
 * startWithTarget resets the playback state, and update moves the index forward through those
 * starts. Stopping puts back the remembered frame, if one was kept, and lets go of the sprite.
 */
#include "platform/scene/Animate.h"

#include <cmath>

#include "platform/scene/Sprite.h"

namespace platform {
namespace {

// Frame boundaries reached by frame steps that add up in float arithmetic.
constexpr float kSplitEpsilon = 1e-5f;

}  // namespace

std::shared_ptr<Animate> Animate::create(const AnimationPtr& animation) {
    if (!animation) return nullptr;
    return std::make_shared<Animate>(animation);
}

Animate::Animate(const AnimationPtr& animation)
    : ActionInterval(animation->getDuration() * static_cast<float>(animation->getLoops())), _animation(animation) {
    float total = animation->getTotalDelayUnits();
    float units = 0;
    for (auto& f : animation->getFrames()) {
        // Units 1, 2, 1 give the starts 0, 0.25 and 0.75. With a total of 0 every start is 0,
        // which avoids dividing by zero.
        _splitTimes.push_back(total > 0 ? units / total : 0);
        units += f.delayUnits;
    }
}

// The clone gets its own copy of the animation, so later changes to the frame list or timing of
// one do not reach the other.
ActionPtr Animate::clone() const { return create(_animation->clone()); }

ActionPtr Animate::reverse() const {
    auto reversed = Animation::create();
    const auto& frames = _animation->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) reversed->addSpriteFrame(it->spriteFrame, it->delayUnits);
    reversed->setDelayPerUnit(_animation->getDelayPerUnit());
    reversed->setLoops(_animation->getLoops());
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<Sprite*>(target);
    _originalFrame = _sprite && _animation->getRestoreOriginalFrame() ? _sprite->getSpriteFrame() : nullptr;
    _currentFrame = -1;
    _executedLoops = 0;
}

void Animate::update(float t) {
    if (!_sprite || _splitTimes.empty()) return;
    const float loops = static_cast<float>(_animation->getLoops());
    if (t < 1.0f) {
        // A new loop starts from its first frame again.
        float position = t * loops;
        int loop = static_cast<int>(std::floor(position));
        // With 2 loops, t = 0.75 gives position 1.5, half way through loop 1. The index returns to
        // -1 because the search below only moves forward.
        if (loop > _executedLoops) {
            _executedLoops = loop;
            _currentFrame = -1;
        }
        t = std::fmod(position, 1.0f);
    } else {
        _executedLoops = static_cast<int>(loops) - 1;
    }
    const auto& frames = _animation->getFrames();
    int show = _currentFrame;
    for (int i = _currentFrame + 1; i < static_cast<int>(_splitTimes.size()); ++i) {
        if (_splitTimes[static_cast<size_t>(i)] <= t + kSplitEpsilon)
            show = i;
        else
            break;
    }
    if (t >= 1.0f) show = static_cast<int>(frames.size()) - 1;
    if (show != _currentFrame && show >= 0) {
        _sprite->setSpriteFrame(frames[static_cast<size_t>(show)].spriteFrame);
        _currentFrame = show;
    }
}

void Animate::stop() {
    // Null when no restore was asked for; the sprite then keeps its last frame.
    if (_sprite && _originalFrame) _sprite->setSpriteFrame(_originalFrame);
    _sprite = nullptr;
    _originalFrame.reset();
    ActionInterval::stop();
}

}  // namespace platform
