/*
 * Runs a grid of pets on which a press becomes either a tap that opens a picker or a drag that
 * moves or swaps pets. initFormationList must come first, since it records the slots, their
 * centres and the two floating icons everything else relies on. During a drag, control passes from
 * onFormationTouch through liftPet, followFinger and dropPet to placed, which redraws, reports the
 * new cells to the server and schedules the unlock. The pets' own battle positions are the only
 * record of who stands where, and drawing always reads them afresh. In _pressCell and _dragCell, 0
 * means none.
 */
#include "app/views/team/Team_FormationList.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/team/SelectPetView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using TouchType = platform::ui::Widget::TouchEventType;

namespace {

void flyMsg(const std::string& message) {
    if (g_tipManager) g_tipManager->flyMsg(message);
}

// A null pet only hides the icon and leaves its old item in place, so the same call both fills and
// clears a cell.
void showPet(const std::shared_ptr<platform::Node>& icon, const std::shared_ptr<Pet>& pet) {
    if (!icon) return;
    icon->setVisible(static_cast<bool>(pet));
    if (auto* view = c_Base::viewOf<c_Icon>(icon.get()); view && pet) view->setItem(pet, c_Icon::ShowNoName);
}

}  // namespace

void Team_FormationList::initFormationList(std::shared_ptr<platform::Node> baseNode) {
    _formationBaseNode = baseNode;
    // Quiet: a host without the formation grid has no such panel.
    auto panel = platform::ui::findPart<platform::Node>(teamListView().node(), "Panel_Formation", teamListView().getClassName(), true);
    if (!panel) return;
    _panel = panel;
    for (int n = 1; n <= kCells; ++n) {
        auto slot = platform::ui::findPart<platform::ui::Widget>(panel, "Panel_Item_" + std::to_string(n), teamListView().getClassName());
        // Stored even when the slot was not found; formationSlot then returns null for that cell
        // and its callers pass over it.
        _slots[n] = slot;
        if (!slot) continue;
        const platform::Size size = slot->getContentSize();
        // Taken through world space into the panel's space, because the floating icons are
        // children of the panel and are positioned there. The centres are measured once, here.
        _centres[n] = panel->convertToNodeSpace(slot->convertToWorldSpace({size.width / 2, size.height / 2}));
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setName(kSlotIcon);
            icon->setPosition(size.width / 2, size.height / 2);
            slot->addChild(icon);
        }
        {
            slot->setTouchEnabled(true);
            slot->addTouchEventListener(
                teamListView().whileAlive([this, n](platform::ui::Widget* sender, TouchType type) {
                    // The sender keeps separate points for the start, the move and the end of a
                    // touch, so the one matching the event is picked.
                    platform::Vec2 point = sender->getTouchBeganPosition();
                    if (type == TouchType::MOVED) point = sender->getTouchMovePosition();
                    if (type == TouchType::ENDED || type == TouchType::CANCELED) point = sender->getTouchEndPosition();
                    onFormationTouch(n, type, point);
                }));
        }
    }
    // Icon 0 carries the dragged pet, icon 1 the pet it displaces. They belong to the panel rather
    // than to a slot, so they can travel between cells and be drawn at kDragZ.
    for (auto& dragIcon : _dragIcons) {
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (!icon) continue;
        icon->setVisible(false);
        panel->addChild(icon, kDragZ);
        dragIcon = icon;
    }
    drawFormationSlots();
}

std::shared_ptr<platform::Node> Team_FormationList::formationSlot(int cell) const {
    return cell >= 1 && cell <= kCells ? _slots[cell].lock() : nullptr;
}

std::shared_ptr<Pet> Team_FormationList::petOnFormationCell(int cell) const {
    return g_petManager ? g_petManager->getTeamPetByBattlePos(cell) : nullptr;
}

// Also serves as the clean-up after a drag: it restores the opacity followFinger lowered and shows
// the icons that liftPet and dropPet hid.
void Team_FormationList::drawFormationSlots() {
    const int open = g_uiHelper ? g_uiHelper->getMaxTeamPosCount() : 0;
    const int team = g_petManager ? static_cast<int>(g_petManager->getTeamPetList().size()) : 0;
    auto panel = _panel.lock();
    for (int n = 1; n <= kCells; ++n) {
        auto slot = formationSlot(n);
        if (!slot) continue;
        slot->setOpacity(255);
        auto pet = petOnFormationCell(n);
        showPet(slot->getChildByName(kSlotIcon), pet);
        // Quiet: a layout without the add markers shows none.
        auto marker = panel ? platform::ui::findPart<platform::Node>(panel, "imgAdd_" + std::to_string(n), "Team_FormationList", true) : nullptr;
        if (!marker) continue;
        // A blink left from an earlier draw has to stop first, or it would go on changing the
        // opacity set on the next line.
        marker->stopActionByTag(lazy::kFadeEverTag);
        marker->setOpacity(255);
        // While a team slot is still open, every empty cell invites a pet.
        const bool invite = !pet && team < open;
        marker->setVisible(invite);
        if (invite) lazy::fadeEver(marker, kMarkerBlinkSeconds);
    }
}

platform::Vec2 Team_FormationList::toPanel(platform::Vec2 worldPoint) const {
    auto panel = _panel.lock();
    return panel ? panel->convertToNodeSpace(worldPoint) : worldPoint;
}

// Turns raw touch events into a tap or a drag. Worldwide points come in; conversion to the panel's
// space is left to followFinger and dropPet.
void Team_FormationList::onFormationTouch(int cell, TouchType type, platform::Vec2 worldPoint) {
    if (type == TouchType::BEGAN) {
        // While a drop is still settling, a new press is refused. Cells count from 1, so with
        // _pressCell at 0 the later events of that press match no cell.
        if (_locked || _dragCell != 0) {
            _pressCell = 0;
            return;
        }
        _pressCell = cell;
        _pressPoint = worldPoint;
        return;
    }
    if (_pressCell != cell) return;  // a press the grid refused goes on without it
    if (type == TouchType::MOVED) {
        if (_dragCell == 0) {
            // The threshold applies to each axis separately and only decides whether the pet is
            // lifted. Once lifted, it follows the finger even back to the starting point.
            const bool far = std::fabs(worldPoint.x - _pressPoint.x) > kDragThreshold ||
                             std::fabs(worldPoint.y - _pressPoint.y) > kDragThreshold;
            if (far && petOnFormationCell(cell)) liftPet(cell);
        }
        if (_dragCell != 0) followFinger(worldPoint);
        return;
    }
    // ENDED and CANCELED both arrive here, so either one drops a lifted pet, while only ENDED can
    // count as a tap.
    _pressCell = 0;
    if (_dragCell != 0) {
        dropPet(worldPoint);
        return;
    }
    // A finger that wandered is no tap, even when it lifted no pet.
    const bool far = std::fabs(worldPoint.x - _pressPoint.x) > kDragThreshold ||
                     std::fabs(worldPoint.y - _pressPoint.y) > kDragThreshold;
    if (type == TouchType::ENDED && !far) onSlotTap(cell);
}

void Team_FormationList::onSlotTap(int cell) {
    // A second tap within kTapLockSeconds is ignored, whatever the first one led to.
    if (_tapLocked) return;
    _tapLocked = true;
    teamListView().delayCall(kTapLockSeconds, [this] { _tapLocked = false; });

    const int open = g_uiHelper ? g_uiHelper->getMaxTeamPosCount() : 0;
    const int team = g_petManager ? static_cast<int>(g_petManager->getTeamPetList().size()) : 0;
    auto pet = petOnFormationCell(cell);
    // With 3 of 5 places taken, an empty cell opens the picker; with 5 of 5, only an occupied cell
    // does, and an empty one falls through to the message at the end.
    if (pet || team < open) {
        std::vector<std::shared_ptr<Pet>> candidates;
        if (g_petManager) {
            // The pet is null for an empty cell. The list is copied because the picker is handed a
            // vector of its own.
            const auto& list = g_petManager->getUnTeamPetList(pet);
            candidates.assign(list.begin(), list.end());
        }
        if (candidates.empty()) {
            flyMsg(texts::get(kTextNoCandidates));
            return;
        }
        auto host = teamListView().self();
        if (!host) return;
        // Removing by tag first keeps at most one picker on the host.
        host->removeChildByTag(SelectPetView::kTag);
        auto picker = std::make_shared<SelectPetView>();
        picker->setTag(SelectPetView::kTag);
        host->addChild(picker, SelectPetView::kZOrder);
        picker->setData(pet, Arrange_PetToType::Formation, std::nullopt, std::move(candidates));
        return;
    }
    if (g_uiHelper) flyMsg(g_uiHelper->teamSlotClosedMessage(open, kFullTeamSlots));
}

// If the icon or the slot is missing, _dragCell stays 0 and no drag begins.
void Team_FormationList::liftPet(int cell) {
    auto icon = _dragIcons[0].lock();
    auto slot = formationSlot(cell);
    if (!icon || !slot) return;
    _dragCell = cell;
    showPet(icon, petOnFormationCell(cell));
    // A move left over from an earlier drop would otherwise pull the icon away from the finger.
    icon->stopAllActions();
    icon->setPosition(_centres[cell]);
    if (auto own = slot->getChildByName(kSlotIcon)) own->setVisible(false);
}

// Returns the nearest cell whose centre is within reach on both axes, or 0 if there is none.
// Distance is dx + dy: for two cells in reach at offsets (10, 5) and (4, 8), the sums are 15 and
// 12, so the second wins. On a tie the lower number stays.
int Team_FormationList::slotUnder(platform::Vec2 panelPoint) const {
    int found = 0;
    float best = 0;
    for (int n = 1; n <= kCells; ++n) {
        if (!formationSlot(n)) continue;
        const float dx = std::fabs(panelPoint.x - _centres[n].x), dy = std::fabs(panelPoint.y - _centres[n].y);
        if (dx > kReachAcross || dy > kReachUpDown) continue;
        if (found == 0 || dx + dy < best) {
            found = n;
            best = dx + dy;
        }
    }
    return found;
}

void Team_FormationList::followFinger(platform::Vec2 worldPoint) {
    auto icon = _dragIcons[0].lock();
    if (!icon) return;
    const platform::Vec2 at = toPanel(worldPoint);
    icon->setPosition(at);
    // The slot the pet would land on stands out; the other empty ones fade back.
    const int target = slotUnder(at);
    // Opacity is set both ways on each move, so a cell the finger has left fades again. With no
    // target, every empty cell fades.
    for (int n = 1; n <= kCells; ++n) {
        auto slot = formationSlot(n);
        if (!slot) continue;
        const bool faded = n != target && n != _dragCell && !petOnFormationCell(n);
        slot->setOpacity(faded ? kFadedOpacity : 255);
    }
}

// Ends the drag and locks the grid. Each path below must lead to placed, because that is where the
// unlock is scheduled.
void Team_FormationList::dropPet(platform::Vec2 worldPoint) {
    const int source = _dragCell;
    _dragCell = 0;
    _locked = true;
    auto icon = _dragIcons[0].lock();
    const int target = slotUnder(toPanel(worldPoint));
    auto moved = petOnFormationCell(source);
    // A drop outside the grid or back on its own cell changes no record; the two nulls make placed
    // redraw without sending a request.
    if (!icon || !moved || target == 0 || target == source) {
        if (!icon) {
            placed(nullptr, nullptr);
            return;
        }
        icon->runAction(platform::Sequence::create(
            {platform::MoveTo::create(kReturnSeconds, _centres[source]),
             platform::CallFunc::create(teamListView().whileAlive([this] { placed(nullptr, nullptr); }))}));
        return;
    }
    // Both records take their new cells at once; the icons follow.
    auto other = petOnFormationCell(target);
    // The other pet was looked up before this line on purpose: once the moved pet holds the target
    // cell, a search by position could return it instead. Dragging from 2 onto 5 gives the moved
    // pet 5 and the other one 2.
    moved->setBattlePos(target);
    if (other) other->setBattlePos(source);
    float seconds = kToEmptySeconds;
    icon->setPosition(toPanel(worldPoint));
    icon->runAction(platform::MoveTo::create(kToEmptySeconds, _centres[target]));
    if (other) {
        // The target's own icon is hidden so the displaced pet is not seen twice while its
        // floating copy travels.
        if (auto slot = formationSlot(target))
            if (auto own = slot->getChildByName(kSlotIcon)) own->setVisible(false);
        if (auto second = _dragIcons[1].lock()) {
            showPet(second, other);
            second->setPosition(_centres[target]);
            second->runAction(platform::MoveTo::create(kReturnSeconds, _centres[source]));
        }
        seconds = kReturnSeconds;
    }
    // The lambda holds both pets by shared pointer, so they stay alive until the icons have
    // landed.
    teamListView().delayCall(seconds, [this, moved, other] { placed(moved, other); });
}

// Swaps the floating icons for the real ones. The redraw comes before the unlock, so a new press
// meets cells that already show the new order.
void Team_FormationList::placed(const std::shared_ptr<Pet>& moved, const std::shared_ptr<Pet>& other) {
    for (auto& dragIcon : _dragIcons)
        if (auto icon = dragIcon.lock()) icon->setVisible(false);
    drawFormationSlots();
    teamListView().delayCall(kPlacedLockSeconds, [this] { _locked = false; });
    if (!moved || !g_svrManager) return;
    // Maps each pet's ID to its new cell: if pet 17 takes cell 5 and pet 23 goes to 2, this is
    // {"17": 5, "23": 2}. A move to an empty cell sends one entry.
    Json cells = Json::object();
    for (const auto& pet : {moved, other})
        if (pet) cells[std::to_string(pet->getID())] = pet->getBattlePos();
    // The reply's contents are not read; its arrival redraws the grid from the pets' positions at
    // that moment.
    g_svrManager->s_httpRequest(
        "AdjustFormation", teamListView().whileAlive([this](const Json&, const std::string&) { drawFormationSlots(); }),
        Json{{"formation_p", cells}});
}
