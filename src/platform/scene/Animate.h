#pragma once
// Plays an animation on a sprite: the sprite shows each frame for its share of the
// duration (all loops together), the last frame at the end. When the animation asks to
// restore the original frame, the sprite gets back the frame it showed before when the
// action is stopped (the action manager stops it at its end; an action removed early is
// not stopped and leaves the frame it had reached). On a node that is not a sprite it
// does nothing.
#include <memory>

#include "platform/scene/ActionInterval.h"
#include "platform/scene/Animation.h"

namespace platform {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null when there is no animation.
    static std::shared_ptr<Animate> create(const AnimationPtr& animation);
    explicit Animate(const AnimationPtr& animation);

    ActionPtr clone() const override;
    // The frames in the opposite order.
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    const AnimationPtr& getAnimation() const { return _animation; }
    // The index of the frame last shown in the current loop (-1 before the first).
    int getCurrentFrameIndex() const { return _currentFrame; }

private:
    AnimationPtr _animation;
    std::vector<float> _splitTimes;  // start of each frame, in fractions of one loop
    Sprite* _sprite = nullptr;
    SpriteFramePtr _originalFrame;
    int _currentFrame = -1;
    int _executedLoops = 0;
};

}  // namespace platform
