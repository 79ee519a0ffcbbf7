/*
 * Builds a bone node and, when a frame is named, hangs its sprite beneath it, keeping a pointer to
 * that same sprite for getDisplay().
 */
#include "platform/anim/Bone.h"

#include "platform/scene/Sprite.h"

namespace platform {

Bone::Bone(std::string boneName) : _boneName(std::move(boneName)) {}

std::shared_ptr<Bone> Bone::create(const std::string& boneName, const std::string& frame) {
    auto bone = std::make_shared<Bone>(boneName);
    if (!frame.empty()) {
        bone->_display = Sprite::createWithSpriteFrameName(frame);
        if (bone->_display) bone->addChild(bone->_display);
    }
    return bone;
}

}  // namespace platform
