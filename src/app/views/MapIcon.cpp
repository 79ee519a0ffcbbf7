/*
 * Tests taps against the layout's icon panel and hangs the next-fight effect on that same panel.
 * openOnTouch runs the hit test first, so a tap outside plays no sound, opens nothing and leaves
 * the tutorial where it is.
 */
#include "app/views/MapIcon.h"

#include "app/utility/ArmatureHelpers.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "platform/anim/Armature.h"

bool MapIcon::isTouchInRect(platform::Vec2 world) const {
    auto panel = part("Panel_Icon");
    if (!panel) return false;
    // In the panel's own space the bounds run from 0 to its content size, wherever the map has
    // scrolled the icon; the edges count as inside.
    const platform::Vec2 local = panel->convertToNodeSpace(world);
    const platform::Size size = panel->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void MapIcon::markNext() {
    auto panel = part("Panel_Icon");
    if (!panel) return;
    auto effect = getAnim("scene", kNextEffect);
    if (!effect) return;
    const platform::Size size = panel->getContentSize();
    effect->setScale(0.4f);
    effect->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    panel->addChild(effect);
}

bool MapIcon::openOnTouch(platform::Vec2 world, const std::function<void()>& open) {
    if (!isTouchInRect(world)) return false;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    open();
    // The tip opens whatever the guard says; only the tutorial's step waits for it.
    if (g_sceneManager && g_sceneManager->showTouchSwallowLayer() && g_guideManager) g_guideManager->nextStep();
    return true;
}
