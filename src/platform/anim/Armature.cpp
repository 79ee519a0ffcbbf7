/*
 * Builds a node with one child per bone of a loaded description and passes each frame's time to
 * its ArmatureAnimation. Entering the stage schedules that update, so a movement started earlier
 * makes no progress and sends no events until then.
 */
#include "platform/anim/Armature.h"

#include <cmath>

#include "platform/anim/ArmatureAnimation.h"
#include "platform/anim/ArmatureData.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/anim/Bone.h"
#include "platform/core/Log.h"

namespace platform {

Armature::Armature(std::string name)
    : _armatureName(std::move(name)), _animation(std::make_unique<ArmatureAnimation>(*this)) {}

Armature::~Armature() = default;

std::shared_ptr<Armature> Armature::create(const std::string& name) {
    auto armature = std::make_shared<Armature>(name);
    armature->_data = ArmatureDataManager::getInstance().getArmatureData(name);
    if (!armature->_data) {
        // The node is still returned, without bones, so callers need no null check.
        Log::once("armature:" + name, "armatures: no loaded armature '{}'; its movements complete at once", name);
        return armature;
    }
    for (auto& boneData : armature->_data->bones) {
        auto bone = Bone::create(boneData.name, boneData.frame);
        armature->addChild(bone);
        // The bone is held both as a child and in _bones, which getBone() searches in description
        // order.
        armature->_bones.push_back(bone);
    }
    return armature;
}

std::shared_ptr<Bone> Armature::getBone(const std::string& boneName) const {
    for (auto& b : _bones)
        if (b->getBoneName() == boneName) return b;
    return nullptr;
}

void Armature::setMirror(bool mirror) {
    // Working from the absolute size makes repeated calls harmless: mirroring 0.5 twice gives -0.5
    // both times.
    float size = std::fabs(getScaleX());
    setScaleX(mirror ? -size : size);
}

void Armature::onEnter() {
    Node::onEnter();
    // Cleanup on removal drops node schedules; an armature added again plays on.
    scheduleUpdate();
}

void Armature::update(float dt) {
    // The player's callbacks may remove the armature; it stays alive until they are done.
    auto self = shared_from_this();
    _animation->update(dt);
}

}  // namespace platform
