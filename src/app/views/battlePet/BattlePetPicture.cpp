/*
 * Puts a pet's picture in a holder widget and turns the holder into a button with press feedback.
 * The touch listener sits on the holder, and closeHost is a separate step that a tab can pass in
 * as its tap action.
 */
#include "app/views/battlePet/BattlePetPicture.h"

#include "app/views/battlePet/BattlePetFuncs.h"
#include "managers/GAudioManager.h"
#include "managers/UIHelper.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Widget.h"

platform::NodePtr BattlePetPicture::show(const std::shared_ptr<platform::ui::Widget>& holder, const std::string& code,
                                         float scale, std::function<void()> onTap) {
    if (!holder) return nullptr;
    const platform::Size size = holder->getContentSize();
    platform::NodePtr picture;
    if (auto res = UIHelper::getIconResByCode(code, 1)) picture = platform::Sprite::create(*res);
    if (picture) {
        picture->setScale(scale);
        picture->setPosition(size.width / 2, size.height / 2);
        holder->addChild(picture);
    }
    // Touch is enabled even when no picture was found, so the tap action still works on an empty
    // holder.
    holder->setTouchEnabled(true);
    // The listener holds the picture weakly: it doesn't keep the node alive, and once the picture
    // is gone the scaling is skipped while sound and tap still run.
    holder->addTouchEventListener([shown = std::weak_ptr<platform::Node>(picture), scale, onTap = std::move(onTap)](
                                      platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
        using T = platform::ui::Widget::TouchEventType;
        auto picture = shown.lock();
        if (type == T::BEGAN && picture) picture->setScale(kPressedGrowth * scale);
        if (type == T::MOVED && picture && !sender->isTouchInside(sender->getTouchMovePosition())) picture->setScale(scale);
        if (type == T::CANCELED && picture) picture->setScale(scale);
        if (type == T::ENDED) {
            if (picture) picture->setScale(scale);
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
            if (onTap) onTap();
        }
    });
    return picture;
}

void BattlePetPicture::closeHost(const platform::Node& tab) {
    // Climbs from the tab's parent and closes the nearest host only.
    for (auto* node = tab.getParent(); node; node = node->getParent())
        if (auto* host = dynamic_cast<BattlePetFuncs*>(node)) {
            host->closeBtnClick();
            return;
        }
}
