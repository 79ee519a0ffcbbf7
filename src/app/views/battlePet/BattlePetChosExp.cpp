/*
 * Lets the player fill five slots with exp item ids and hands them back to the growth host.
 * receive loads the slots, the item units and the exp limit, then draws the list; each accepted
 * tap changes _slots and refreshes the ticks and the total from it. The rows' ticks are not stored
 * here: isTicked works them out from _slots and the order of _units. Code that changes _slots must
 * therefore call redrawTicks and updExp afterwards, or the screen falls behind.
 */
#include "app/views/battlePet/BattlePetChosExp.h"

#include <nlohmann/json.hpp>

#include "app/components/SourceListView.h"
#include "app/views/ChooserBar.h"
#include "app/views/CityViewClass.h"
#include "app/views/battlePet/BattlePetChosExpCell.h"
#include "app/views/battlePet/BattlePetFuncs.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Item.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The constant exists so that the registration runs during static initialisation.
const bool registered = CityViewClass::addReceiving<BattlePetChosExp>();

// 0 means no id, the same number that marks an empty slot, which is why isTicked refuses it.
int64_t idOf(const Item& item) { return item.getBase() ? JsonField::wholeOr(*item.getBase(), "ID", 0) : 0; }

}  // namespace

BattlePetChosExp::BattlePetChosExp() : SlotChooser(kTextTitle, kTextConfirm) { setName(VIEW); }

BattlePetChosExp::~BattlePetChosExp() = default;

void BattlePetChosExp::receive(const Json& params) {
    if (!params.is_object()) return;
    const auto id = JsonField::whole(params.value("data", Json()));
    _battlePet = id && g_battlePetManager ? g_battlePetManager->getPet(*id) : nullptr;
    // A missing battle pet is only logged: the list is still shown, and the way back to the host
    // then carries null as data.
    if (!_battlePet)
        platform::Log::warning("battlePet: the exp chooser was opened without a held battle pet ({})",
                               params.value("data", Json()).dump());
    // Cleared first because the incoming list may be shorter than the slots: [7, 7] gives 7, 7, 0,
    // 0, 0. Entries past the fifth are ignored, and one that is not a whole number leaves its slot
    // empty.
    _slots.fill(0);
    const Json* addition = JsonField::find(params, "addition");
    if (addition && addition->is_array())
        for (size_t i = 0; i < addition->size() && i < _slots.size(); ++i)
            _slots[i] = JsonField::whole((*addition)[i]).value_or(0);
    _cameWith = _slots;
    _units = g_battlePetManager ? g_battlePetManager->getLevelUpMaterial() : std::vector<std::shared_ptr<Item>>{};
    // Stays 0 without a held battle pet, and then new ticks are refused, since even a chosen exp
    // of 0 reaches the limit.
    _capExp = 0;
    if (_battlePet && g_battlePetManager) {
        // The whole exp from now to the level cap, not just to the next level; the label below
        // shows that shorter way.
        _capExp = std::max<int64_t>(0, _battlePet->getLevelUpNeedExp(g_battlePetManager->getLevelCap()));
        if (_needed)
            _needed->setString(texts::get(kTextNeeded) +
                               std::to_string(std::max<int64_t>(0, _battlePet->getLevelUpNeedExp(_battlePet->getLevel() + 1))));
    }
    showList();
    updExp();
}

// Counts the slots holding this item and the earlier rows of the same item. With units 7, 7, 7, 9
// and slots 7, 0, 9, 7, 0, item 7 is held twice, so its rows 0 and 1 are ticked and row 2 is not,
// as two rows stand before it. Row 3 is ticked for the single 9.
bool BattlePetChosExp::isTicked(int index) const {
    if (index < 0 || index >= static_cast<int>(_units.size())) return false;
    const int64_t id = idOf(*_units[static_cast<size_t>(index)]);
    if (id == 0) return false;
    int64_t held = 0, before = 0;
    for (int64_t slot : _slots) held += slot == id;
    for (int i = 0; i < index; ++i) before += idOf(*_units[static_cast<size_t>(i)]) == id;
    return before < held;
}

void BattlePetChosExp::showList() {
    // receive may run again on an open chooser, and the old list must not stay under the new one.
    if (_list) _list->removeFromParent();
    // isTicked is asked when a row is built, so a row made after some taps starts with the ticks
    // of that moment. Rows are numbered from 1 for the cell and from 0 everywhere here.
    auto rows = SourceListView::cells([this] { return _units.size(); }, [this](size_t at) {
        const int index = static_cast<int>(at);
        return BattlePetChosExpCell::create(_units[at], index + 1, isTicked(index));
    });
    // A tap on the icon is the icon's: it opens the item's information.
    _list = ChooserBar::addList(*this, kFrameZ + 1, kItemWidth, kItemHeight, std::move(rows),
                                whileAliveForLife([this](int index, bool onIcon) {
                                    if (!onIcon) onCellTap(index);
                                }));
}

std::shared_ptr<BattlePetChosExpCell> BattlePetChosExp::cellAt(int index) const {
    return _list ? std::dynamic_pointer_cast<BattlePetChosExpCell>(_list->cellIn(index)) : nullptr;
}

void BattlePetChosExp::onCellTap(int index) {
    if (index < 0 || index >= static_cast<int>(_units.size())) return;
    // A press on the icon can also be marked on the cell itself. Clearing the mark uses up this
    // tap, so that the next one on the row ticks as usual.
    if (auto cell = cellAt(index); cell && cell->getBtnIconPressed()) {
        cell->setBtnIconPressed(false);
        return;
    }
    const int64_t id = idOf(*_units[static_cast<size_t>(index)]);
    // The slot cleared belongs to the item, not to the tapped row. With two units of item 7
    // ticked, a tap on the first leaves that row ticked and unticks the second.
    if (isTicked(index)) {
        for (auto& slot : _slots)
            if (slot == id) {
                slot = 0;
                break;
            }
    } else {
        size_t filled = 0;
        for (int64_t slot : _slots) filled += slot != 0;
        if (filled >= kSlots) {
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextFull), true);
            return;
        }
        // Tested before the new unit is added: with a limit of 100 and 90 chosen, a unit worth 50
        // still goes in and makes 140, and the next one is refused. Unticking never reaches this
        // test.
        if (chosenExp() >= _capExp) {
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEnough), true);
            return;
        }
        for (auto& slot : _slots)
            if (slot == 0) {
                slot = id;
                break;
            }
    }
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    redrawTicks();
    updExp();
}

void BattlePetChosExp::redrawTicks() {
    if (!_list) return;
    // Only the rows shown now need refreshing, and all of them do, because one tap can change the
    // tick of another row of the same item.
    for (const auto& [index, holder] : _list->shownRows()) {
        (void)holder;
        if (auto cell = cellAt(index)) cell->updSelect(isTicked(index));
    }
}

// The manager's array has its own length constant, so the slots are copied within both bounds, and
// places left over count as 0.
int64_t BattlePetChosExp::chosenExp() const {
    std::array<int64_t, BattlePetManager::kFeedSlots> slots{};
    for (size_t i = 0; i < slots.size() && i < _slots.size(); ++i) slots[i] = _slots[i];
    return BattlePetManager::getChipsExp(slots);
}

void BattlePetChosExp::updExp() {
    if (_chosen) _chosen->setString(texts::get(kTextChosen) + std::to_string(chosenExp()));
}

void BattlePetChosExp::backToHost(const std::array<int64_t, kSlots>& slots) {
    // When this gives false, the chooser stays open with its slots unchanged.
    if (!g_sceneManager || !g_sceneManager->showTouchSwallowLayer()) return;
    Json addition = Json::array();
    // Empty slots are sent as 0 too, so that each id keeps its place when the list comes back
    // through receive.
    for (int64_t id : slots) addition.push_back(id);
    g_sceneManager->changeViewBySysID(BattlePetFuncs::kSystem,
                                      Json{{"selViewIndex", 1},
                                           {"data", _battlePet ? Json(_battlePet->getID()) : Json()},
                                           {"addition", addition}});
}

void BattlePetChosExp::confirm() { backToHost(_slots); }

void BattlePetChosExp::closeBtnClick() { backToHost(_cameWith); }
