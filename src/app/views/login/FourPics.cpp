/*
 * Plays one movement of the opening animation at the screen centre and tracks its end through a
 * flag.
 */
#include "app/views/login/FourPics.h"

#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "platform/scene/Director.h"

std::shared_ptr<FourPics> FourPics::create() { return std::make_shared<FourPics>(); }

void FourPics::play(const std::string& movement) {
    auto anim = getAnim("scene", ANIMATION, movement, true, whileAlive([this] { _isFourPicsComplete = true; }));
    if (!anim) return;  // without the animation nothing plays and the flag stays
    // Lowered only once the animation exists, as its completion callback is what raises the flag
    // again.
    _isFourPicsComplete = false;
    const platform::Size size = platform::Director::getInstance().getVisibleSize();
    anim->setPosition({size.width / 2, size.height / 2});
    addChild(anim);
}
