/*
 * Redraws a box icon from a clean start for each status, then picks the picture and effects.
 * Without the panel or the picture it returns before the status is recorded, so shownStatus keeps
 * its earlier value.
 */
#include "app/views/RewardBoxIcon.h"

#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "platform/ui/ImageView.h"

void RewardBoxIcon::drawStatus(int status, Glowing glowing) {
    auto panel = part("Panel_Icon");
    auto picture = part<platform::ui::ImageView>("Sprite_Icon");
    if (!panel || !picture) return;
    // The old effects are found by the names set further down; the two must match, or effects
    // would pile up with each drawing.
    for (const char* effect : {"glow", "box"})
        if (auto old = panel->getChildByName(effect)) old->removeFromParent();
    // An earlier drawing may have hidden the picture or turned it grey, so both are undone here.
    picture->setVisible(true);
    picture->setProgram(platform::Program::Normal, true);
    _shown = status;
    const platform::Size size = panel->getContentSize();
    const platform::Vec2 middle(size.width / 2, size.height / 2);
    if (_shown == 1) {
        picture->loadTexture(kTaken);
    } else if (_shown == 2) {
        if (glowing == Glowing::OverPicture) picture->loadTexture(kNotYet);
        auto glow = getAnim("scene", kGlow);
        auto box = getAnim("scene", kBox);
        // The effects are shown as a pair or not at all.
        if (glow && box) {
            // The box stays drawn under its glow.
            if (glowing == Glowing::InPlaceOfPicture) picture->setVisible(false);
            glow->setName("glow");
            glow->setPosition(middle);
            panel->addChild(glow, -1);
            box->setName("box");
            box->setPosition(middle);
            panel->addChild(box);
        } else if (glowing == Glowing::InPlaceOfPicture) {
            // Without the effects the earned box still reads as one to take.
            picture->loadTexture(kNotYet);
        }
    } else {
        // Any status other than 1 or 2 lands here, 0 included.
        picture->loadTexture(kNotYet);
        picture->setProgram(platform::Program::Grey, true);
    }
}
