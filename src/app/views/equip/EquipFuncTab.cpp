/*
 * Holds what the development tabs share: moving between the pieces a pet wears, the bobbing icon
 * and the way out. neighbour is the single search behind both showArrows and stepTo, so for the
 * same pet and slot an arrow is shown exactly where a step would lead.
 */
#include "app/views/equip/EquipFuncTab.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/equip/EquipFuncsView.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Widget.h"
#include "serviceModel/EventNames.h"

std::optional<int> EquipFuncTab::neighbour(const std::shared_ptr<Pet>& pet, std::optional<int> slot, int direction) {
    if (!pet || !slot || !g_equipManager) return std::nullopt;
    // Empty slots are skipped and the search does not wrap round. With pieces in slots 1 and 4,
    // going right from 1 tries 2 and 3 and returns 4. Three steps cover the longest way between
    // four slots.
    for (int step = 1; step <= 3; ++step) {
        const int next = *slot + direction * step;
        if (next < 1 || next > 4) break;
        if (g_equipManager->getEquipByPetID(pet->getID(), next)) return next;
    }
    return std::nullopt;
}

void EquipFuncTab::showArrows(const std::function<platform::NodePtr(const std::string&)>& part,
                              const std::shared_ptr<Pet>& pet, std::optional<int> slot) {
    const bool left = neighbour(pet, slot, -1).has_value(), right = neighbour(pet, slot, 1).has_value();
    for (const char* name : {"btn_left", "Img_left"})
        if (auto node = part(name)) node->setVisible(left);
    for (const char* name : {"btn_right", "Img_right"})
        if (auto node = part(name)) node->setVisible(right);
}

void EquipFuncTab::stepTo(int direction, const std::shared_ptr<Pet>& pet, std::optional<int> slot) {
    auto next = neighbour(pet, slot, direction);
    // A found neighbour also proves that the pet and the equipment manager exist, which the last
    // line relies on.
    if (!next) return;
    if (g_gameContext)
        g_gameContext->dispatchEvt(platform::Json{{"name", SELETE_EQUIP::SET_EQUIP_IDEX}, {"param", {{"idex", *next}}}});
    // The host hears of the new slot before the tab redraws. The pet is passed as null, so a tab's
    // setData has to accept that and keep the pet it has if stepping is to go on.
    setData(g_equipManager->getEquipByPetID(pet->getID(), *next), next, nullptr);
}

platform::NodePtr EquipFuncTab::bobbingIcon(const platform::NodePtr& holder, const std::shared_ptr<Equip>& piece,
                                            bool zoomOnPress, std::function<void()> tapped) {
    constexpr float kIconPressed = 1.43f, kIconMoved = 1.3f, kBob = 5, kBobSeconds = 0.8f;
    auto icon = holder && piece ? c_Base::createNode_ccs("c_Icon") : nullptr;
    if (!icon) return nullptr;
    if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(piece->getConfigID(), 4);
    const platform::Size size = holder->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    icon->setScale(kIconScale);
    // The two moves cancel out, so the icon is back at its start every 1.6 seconds and does not
    // drift.
    icon->runAction(platform::RepeatForever::create(
        platform::Sequence::create({platform::MoveBy::create(kBobSeconds, platform::Vec2(0, kBob)),
                                    platform::MoveBy::create(kBobSeconds, platform::Vec2(0, -kBob))})));
    icon->setTouchEnabled(true);
    icon->addTouchEventListener([zoomOnPress, tapped = std::move(tapped)](platform::ui::Widget* sender,
                                                                        platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        if (zoomOnPress) {
            if (type == Type::BEGAN) sender->setScale(kIconPressed);
            if (type == Type::MOVED) sender->setScale(sender->isHighlighted() ? kIconPressed : kIconMoved);
            if (type == Type::CANCELED) sender->setScale(kIconMoved);
        }
        if (type != Type::ENDED) return;
        if (zoomOnPress) sender->setScale(kIconMoved);
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
        // Called last because it may take the icon off the stage; nothing touches the sender
        // afterwards. It is called unchecked, so the caller must pass a real function.
        tapped();
    });
    holder->addChild(icon, 1);
    return icon;
}

void EquipFuncTab::leaveHost(platform::Node& tab) {
    for (auto* up = tab.getParent(); up; up = up->getParent())
        if (auto* host = dynamic_cast<EquipFuncsView*>(up)) {
            // Closing can take the tab out of the tree, so the walk stops at the nearest host
            // instead of reading further parents. Without a host above it, nothing happens.
            host->closeBtnClick();
            break;
        }
}
