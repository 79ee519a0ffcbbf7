#pragma once
// Shakes a node (usually the running scene): for its duration the node jumps every frame
// to a random point within `strength` points of where it stood, and it is back on that
// point exactly when the shake ends or is stopped by its composite. The draws come from
// the program's one random generator, so a seeded run shakes the same way.
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/scene/ActionInterval.h"

namespace platform {

class ScreenShake : public ActionInterval {
public:
    static constexpr float kDefaultDuration = 0.1f;
    static constexpr float kDefaultStrength = 10.0f;

    static std::shared_ptr<ScreenShake> create(float duration = kDefaultDuration, float strength = kDefaultStrength);
    // A negative strength counts as its size; NaN as 0.
    ScreenShake(float duration, float strength);
    ActionPtr clone() const override;
    ActionPtr reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    float _strength;
    Vec2 _origin;
};

}  // namespace platform
