/*
 * Gives chapter cells their shared parts: a clipped pet icon, the marks of a fight in progress and
 * the tap listener on the frame. Each helper looks up its own named node and does nothing when
 * that is absent, so a derived cell can call them independently once its layout is loaded.
 */
#include "app/views/ChapterFrameCell.h"

#include "app/utility/ArmatureHelpers.h"
#include "app/views/PageCellPress.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Sprite.h"

std::shared_ptr<platform::Sprite> ChapterFrameCell::placePet(int64_t petID) {
    auto panel = part("Panel_Icon");
    if (!panel || !g_uiHelper) return nullptr;
    const auto icon = g_uiHelper->getIconResByID(petID);
    if (!icon) return nullptr;
    auto clip = g_uiHelper->createClipNode(*icon, kStencil);
    const platform::Size size = panel->getContentSize();
    // Centres the clip in the panel. The caller gets only the inner sprite, while the clip node
    // goes into the panel.
    clip.clip->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    panel->addChild(clip.clip);
    return clip.sprite;
}

void ChapterFrameCell::showFighting(float bob) {
    if (auto holder = part("nodeEft"))
        if (auto effect = getAnim("scene", kFightEffect)) holder->addChild(effect);
    // The two opposite moves cancel out, so the sign doesn't drift: with bob -6 it goes down 6 in
    // 0.5 s and back up 6 in the next 0.5 s. Each call starts another endless action, so call it
    // once per cell.
    if (auto sign = part("Img_Sign"))
        sign->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::MoveBy::create(kSignSeconds, platform::Vec2(0, bob)), platform::MoveBy::create(kSignSeconds, platform::Vec2(0, -bob))})));
}

void ChapterFrameCell::listenToFrame(std::function<void(platform::ui::Widget*)> onTap) {
    auto frame = part<platform::ui::Widget>("Frame");
    if (!frame) return;
    frame->setTouchEnabled(true);
    // Leaves the touch available to the page view behind, which needs it for dragging.
    frame->setSwallowTouches(false);
    frame->addTouchEventListener(whileAlive(PageCellPress::listener({}, std::move(onTap))));
}
