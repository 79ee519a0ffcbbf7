#pragma once
// A skeletal or effect animation on the stage: a node made from a loaded armature
// description (ArmatureDataManager), with one child per bone, played by its
// ArmatureAnimation.
//
// The player runs on the armature's own per-frame update, so it stops while the armature
// (or the director) is paused or off the stage, and goes with the armature.
//
// An armature whose description is not loaded is still made, flagged missing and logged
// once: whoever plays it gets "complete" on the next frame, so nothing waits for an end
// that never comes.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace platform {

class ArmatureData;
class ArmatureAnimation;
class Bone;

class Armature : public Node {
public:
    static std::shared_ptr<Armature> create(const std::string& name);

    explicit Armature(std::string name);
    ~Armature() override;
    const char* kind() const override { return "Armature"; }

    const std::string& getArmatureName() const { return _armatureName; }
    // True when no loaded description gives this armature.
    bool isMissing() const { return !_data; }
    const std::shared_ptr<const ArmatureData>& getArmatureData() const { return _data; }

    ArmatureAnimation& getAnimation() { return *_animation; }
    const ArmatureAnimation& getAnimation() const { return *_animation; }

    // Nothing when the armature has no bone of that name.
    std::shared_ptr<Bone> getBone(const std::string& boneName) const;
    const std::vector<std::shared_ptr<Bone>>& getBones() const { return _bones; }

    // Mirrors the armature left to right (a negative x scale of the same size).
    void setMirror(bool mirror);
    bool isMirror() const { return getScaleX() < 0; }

    // When set, the armature leaves its parent once a movement completes (after the
    // "complete" event has been delivered), unless that event started another movement.
    void setRemoveOnEnd(bool remove) { _removeOnEnd = remove; }
    bool isRemoveOnEnd() const { return _removeOnEnd; }

    void onEnter() override;
    void update(float dt) override;

private:
    std::string _armatureName;
    std::shared_ptr<const ArmatureData> _data;
    std::unique_ptr<ArmatureAnimation> _animation;
    std::vector<std::shared_ptr<Bone>> _bones;
    bool _removeOnEnd = false;
};

}  // namespace platform
