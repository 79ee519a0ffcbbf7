/*
 * Binds the standby icons of the host's layout and turns touches into either a choice of slot or a
 * drag of the host's icon. initStandbyList has to run first, because it fills the weak node
 * references that standbyIcon reads. A tap on a frame goes to onStandbyIconTouched, which names
 * the opening level of a locked slot or passes the slot's pet to selectStandby. onStandbyTouch
 * works apart from the taps and shares only the start point and the drag flag between the calls of
 * one touch.
 */
#include "app/views/team/Team_StandbyList.h"

#include <cmath>
#include <cstdlib>

#include "app/common/PetIcon.h"
#include "app/common/c_Base.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using TouchType = platform::ui::Widget::TouchEventType;

void Team_StandbyList::initStandbyList(std::shared_ptr<platform::Node> baseNode) {
    _standbyBaseNode = baseNode;
    const std::string owner = teamListView().getClassName();
    // Quiet: a host without the standby row has no such panel.
    auto panel = platform::ui::findPart<platform::Node>(teamListView().node(), "Panel_DaiZhan", owner, true);
    if (!panel) return;
    const int64_t roleLevel = g_selfModel ? g_selfModel->getLevel() : 0;
    for (int i = 1; i <= kStandbySlots; ++i) {
        auto node = platform::ui::findPart<platform::Node>(panel, "icon_" + std::to_string(i), owner);
        // The cast is unchecked, so the class bound to the node here has to be a PetIcon.
        auto* icon = node ? static_cast<PetIcon*>(c_Base::setBaseClass(node, "common", "AllyIcon")) : nullptr;
        if (!icon) continue;
        // Positions start at 1 in node names and callbacks but at 0 in the array, so "icon_1" is
        // kept at index 0.
        _standbyIcons[i - 1] = node;
        icon->setBaseNode({teamListView().whileAlive([this](std::shared_ptr<Pet> pet, int kind, int index) {
                               onBtReplaceAlly(std::move(pet), kind, index);
                           }),
                           {}});
        icon->setIconInfo(i, roleLevel, Arrange_PetToType::Standby);
        // The frame answers as the row chooses; the icon's own answer stays on its back.
        auto frame = std::dynamic_pointer_cast<platform::ui::Widget>(icon->getUI("iconBox"));
        if (!frame) continue;
        frame->setTouchEnabled(true);
        frame->addTouchEventListener(teamListView().whileAlive([this, i](platform::ui::Widget* sender, TouchType type) {
            // A finger that slides off the frame before it lifts chooses nothing.
            if (type != TouchType::ENDED || !sender->hitTest(sender->getTouchEndPosition())) return;
            onStandbyIconTouched(i);
        }));
    }
}

// Gives null for a position outside 1 to 5, and also for a slot whose node was not found or has
// since been destroyed.
PetIcon* Team_StandbyList::standbyIcon(int position) const {
    if (position < 1 || position > kStandbySlots) return nullptr;
    auto node = _standbyIcons[position - 1].lock();
    return node ? c_Base::viewOf<PetIcon>(node.get()) : nullptr;
}

void Team_StandbyList::onStandbyIconTouched(int position) {
    PetIcon* icon = standbyIcon(position);
    if (!icon) return;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(icon->self().get());
    // A slot the role level has not opened says when it opens and chooses nothing.
    if (icon->isLocked()) {
        // The list is indexed from 0, so position 3 reads entry 2. A position past its end, or no
        // pet manager, gives level 0.
        const int64_t openLevel = g_petManager ? std::atoll(position <= static_cast<int>(g_petManager->getStandbyEnable().size())
                                                                ? g_petManager->getStandbyEnable()[position - 1].c_str()
                                                                : "0")
                                               : 0;
        if (g_tipManager && g_clientDB)
            g_tipManager->flyMsg(g_clientDB->getTextByID(PetIcon::kTextStandbyLocked, openLevel));
        return;
    }
    // The guide moves on only for an open slot, since a locked one has already returned.
    if (g_guideManager) g_guideManager->nextStep();
    selectStandby(icon->pet(), position);
    icon->onReplace();
}

bool Team_StandbyList::onStandbyTouch(TouchType type, platform::Vec2 worldPoint) {
    auto icon = standbyDragIcon();
    switch (type) {
        case TouchType::BEGAN:
            _dragStart = worldPoint;
            _dragging = false;
            return false;
        case TouchType::MOVED:
            // Each axis is measured alone and must pass the threshold: 30 right and 30 down is no
            // drag, 31 right is. The flag then holds until the touch ends, even if the finger
            // comes back to its start.
            if (!_dragging && (std::fabs(worldPoint.x - _dragStart.x) > kDragThreshold ||
                               std::fabs(worldPoint.y - _dragStart.y) > kDragThreshold))
                _dragging = true;
            if (_dragging && icon) {
                icon->setVisible(true);
                auto parent = icon->getParent();
                icon->setPosition(parent ? parent->convertToNodeSpace(worldPoint) : worldPoint);
            }
            return _dragging;
        default: {
            // Every other event, a cancel included, ends the drag. The flag is read before it is
            // cleared, so the caller still learns that this touch was a drag.
            const bool dragged = _dragging;
            _dragging = false;
            if (icon) icon->setVisible(false);
            return dragged;
        }
    }
}
