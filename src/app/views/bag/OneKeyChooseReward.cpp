/*
 * Lets the player pick one reward of a box and how many boxes to open, then passes both to a
 * callback. The constructor fills the slots from three parallel lists of the item's row and
 * records the visible ones in `_shown`, which layout, selection and confirmation all rely on.
 * Clicks then change just `_slot` and `_number`, and `onConfirm` closes the dialog before
 * reporting them.
 */
#include "app/views/bag/OneKeyChooseReward.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kIconScale = 100.f / 152.f;
constexpr const char* kSlotNames[] = {"slot1", "slot2", "slot3", "slot4"};
constexpr const char* kSelectNames[] = {"imgSelect1", "imgSelect2", "imgSelect3", "imgSelect4"};

// Returns a reference into `row`, or to a shared empty array when the field is missing or not an
// array, so callers can index by size without checking the type. The row must outlive the result.
const Json& listOf(const Json& row, const char* name) {
    static const Json none = Json::array();
    const Json* found = JsonField::find(row, name);
    return found && found->is_array() ? *found : none;
}

}  // namespace

OneKeyChooseReward::OneKeyChooseReward(std::shared_ptr<BaseData> record, Callback callback)
    : _record(std::move(record)), _callback(std::move(callback)) {
    // If the layout fails to load, `_shown` stays empty and `onConfirm` does nothing.
    if (!loadContent(kLayout)) return;
    const Json empty = Json::object();
    const Json& row = _record && _record->getBase() ? *_record->getBase() : empty;
    const int64_t id = JsonField::wholeOr(row, "ID", 0);
    auto held = g_itemManager ? g_itemManager->getMyItemByTypeID(id) : nullptr;
    // The held item's count is preferred, with the passed record's own count as the fallback when
    // the item manager has none.
    _owned = held ? held->getCount() : (_record ? _record->getCount() : 0);

    setText("lblTitle", texts::get(kTextTitle));
    setText("lblCaption1", texts::get(kTextChoose));
    setText("lblCaption2", texts::get(kTextHowMany));
    setText("btnConfirm", texts::get(kTextConfirm));
    const Json& icons = listOf(row, "previewShowIcon");
    const Json& counts = listOf(row, "previewShowCount");
    const Json& rewards = listOf(row, "reward");
    for (int slot = 1; slot <= kSlots; ++slot) {
        const size_t i = size_t(slot - 1);
        // The three lists are matched by index and may differ in length, so each is checked before
        // it is read. With three icons but two rewards, the third slot stays hidden.
        const bool filled = i < icons.size() && i < counts.size() && i < rewards.size() &&
                            JsonField::whole(icons[i]).value_or(0) != 0;
        auto holder = part(kSlotNames[i]);
        if (!holder) continue;
        holder->setVisible(filled);
        if (!filled) continue;
        _shown.push_back(slot);
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setScale(kIconScale);
            icon->setPosition(platform::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(JsonField::whole(icons[i]).value_or(0), c_Icon::ShowNoName);
                view->setCount(JsonField::number(counts[i]).value_or(0));
            }
        }
        onClick(kSlotNames[i], [this, slot] { select(slot); });
    }
    // The shown slots stand centred in the row.
    if (auto rowPanel = part("slotRow")) {
        const float width = rowPanel->getContentSize().width;
        // Half the width left over goes before the first slot, plus a fixed offset of 5. In a
        // panel 640 wide, two slots take 260, so they start at 195 and 325 from the panel's left
        // edge.
        const float start = rowPanel->getPositionX() + (width - kSlotStep * float(_shown.size())) / 2 + 5;
        for (size_t k = 0; k < _shown.size(); ++k)
            if (auto holder = part(kSlotNames[_shown[k] - 1]))
                holder->setPositionX(start + kSlotStep * float(k));
    }
    if (!_shown.empty()) select(_shown.front());
    // The step is copied into the handler, since the loop's reference ends with the loop.
    for (const auto& step : OneKeyChooseReward::kCountSteps) onClick(step.button, [this, by = step.by] { change(by); });
    onClick("btnConfirm", [this] { onConfirm(); });
    onClick("btnClose", [this] { hide(); });
    showNumber();
}

OneKeyChooseReward::~OneKeyChooseReward() = default;

std::shared_ptr<platform::Node> OneKeyChooseReward::open(std::shared_ptr<BaseData> record, Callback callback) {
    return g_tipManager ? g_tipManager->addChild(std::make_shared<OneKeyChooseReward>(std::move(record), std::move(callback)))
                        : nullptr;
}

void OneKeyChooseReward::select(int slot) {
    // Refuses a hidden slot, so a selection always has a reward behind it.
    if (std::find(_shown.begin(), _shown.end(), slot) == _shown.end()) return;
    _slot = slot;
    for (int other = 1; other <= kSlots; ++other)
        show(kSelectNames[other - 1], other == slot);
}

// Keeps the number between 1 and the owned count: from 5 with 7 owned, +10 gives 7 and -10 gives
// 1. With nothing owned an increase is skipped, because the minimum would otherwise pull the
// number down to 0.
void OneKeyChooseReward::change(int64_t by) {
    if (by < 0) {
        _number = std::max<int64_t>(1, _number + by);
    } else if (_number < _owned) {
        _number = std::min(_number + by, _owned);
    }
    showNumber();
}

void OneKeyChooseReward::showNumber() { setText("lblCount", std::to_string(_number)); }

void OneKeyChooseReward::onConfirm() {
    if (_shown.empty()) return;
    // Everything needed is copied first, so nothing after `hide` reads the dialog's members even
    // if closing releases it. Hiding before the callback also takes this dialog away before the
    // callback opens the next one.
    auto callback = _callback;
    const int slot = _slot;
    const int64_t number = _number;
    hide();
    if (callback) callback(slot, number);
}
