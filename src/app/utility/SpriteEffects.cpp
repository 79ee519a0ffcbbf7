/*
 * Changes how nodes are drawn by replacing the program they hold, so the last call wins; the
 * armature variant walks the bones and hands each one's display, which may be null, to
 * whiteSprite.
 */
#include "app/utility/SpriteEffects.h"

#include "platform/anim/Armature.h"
#include "platform/anim/Bone.h"
#include "platform/scene/Node.h"
#include "platform/scene/Sprite.h"

void graySprite(const std::shared_ptr<platform::Node>& sprite) {
    if (sprite) sprite->setProgram(platform::Program::Grey);
}

void whiteSprite(const std::shared_ptr<platform::Node>& sprite, bool full) {
    if (sprite) sprite->setProgram(full ? platform::Program::White : platform::Program::WhiteDimmed);
}

void whiteArmature(const std::shared_ptr<platform::Armature>& armature, bool full) {
    if (!armature) return;
    for (const auto& bone : armature->getBones()) {
        if (bone) whiteSprite(bone->getDisplay(), full);
    }
}
