/*
 * Fills a row of up to three pet slots and marks the chosen one. init() hides the slots without a
 * pet, and slot() later relies on that visibility to tell which ones count. Slot numbers run from
 * 1 throughout.
 */
#include "app/views/activity/SpriteChooseCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const char* const kSlotNames[SpriteChooseCell::kSlots] = {"ProjectNode_1", "ProjectNode_2", "ProjectNode_3"};

// Turns a position from 1 into an array index: position 1 reads element 0, and position 3 of a
// two-entry list gives 0. A missing list or an entry that is no whole number also gives 0, which
// callers treat as no pet.
int64_t petAt(const Json& group, int index) {
    const Json* list = JsonField::find(group, "objID");
    if (!list || !list->is_array() || static_cast<size_t>(index) > list->size()) return 0;
    return JsonField::whole((*list)[size_t(index - 1)]).value_or(0);
}

}  // namespace

SpriteChooseCell::SpriteChooseCell(Json group) : _group(std::move(group)) {}

bool SpriteChooseCell::isChoosable(const Json& group) {
    for (int i = 1; i <= kSlots; ++i)
        if (petAt(group, i) > 0) return true;
    return false;
}

void SpriteChooseCell::init() {
    for (int i = 1; i <= kSlots; ++i) {
        auto node = part(kSlotNames[i - 1]);
        if (!node) continue;
        // Only a pet above 0 among the first three is offered; the rest of the list is not.
        if (petAt(_group, i) <= 0) {
            node->setVisible(false);
            continue;
        }
        c_Base::createNodeFromNode_ccs(node, "c_SpriteChoose");
        if (auto* choice = c_Base::viewOf<c_SpriteChoose>(node.get())) {
            choice->setData(i, _group);
            // Links the choice back to this row, which implements c_SpriteChoose::Row.
            choice->setParent(shared_from_this());
        }
    }
}

c_SpriteChoose* SpriteChooseCell::slot(int index) const {
    if (index < 1 || index > kSlots) return nullptr;
    auto node = optionalPart(kSlotNames[index - 1]);
    return node && node->isVisible() ? c_Base::viewOf<c_SpriteChoose>(node.get()) : nullptr;
}

void SpriteChooseCell::ChooseItem(int index) {
    // Every shown slot is set, not just the chosen one, so the earlier mark goes. An index outside
    // 1 to 3 clears them all.
    for (int i = 1; i <= kSlots; ++i)
        if (auto* choice = slot(i)) choice->isSelect(i == index);
}
