/*
 * Builds one row of the exp chooser: create stores the unit, then fill sets the tick, hides the
 * parts of the shared sell row that this list has no use for, and writes the head and the exp. The
 * row does not decide its own tick; it is told at creation and again through updSelect.
 */
#include "app/views/battlePet/BattlePetChosExpCell.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Item.h"
#include "managers/BattlePetManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
int64_t idOf(const Item& item) { return item.getBase() ? JsonField::wholeOr(*item.getBase(), "ID", 0) : 0; }
}  // namespace

std::shared_ptr<BattlePetChosExpCell> BattlePetChosExpCell::create(std::shared_ptr<Item> item, int position, bool ticked) {
    auto cell = std::make_shared<BattlePetChosExpCell>();
    cell->_item = std::move(item);
    cell->_index = position;
    // fill looks its parts up by name, so it has to come after init.
    cell->init();
    cell->fill(ticked);
    return cell;
}

void BattlePetChosExpCell::fill(bool ticked) {
    // The tick and the hiding come before the item check, so a row without an item also loses its
    // unused parts.
    updSelect(ticked);
    for (const char* hidden : {"lblGrade", "lblGradeLv", "Image_18", "Label_19_2", "lblLv", "starPanel", "imgType"})
        if (auto node = part(hidden)) node->setVisible(false);
    if (!_item) return;
    const Json row = _item->getBase() ? *_item->getBase() : Json::object();
    fillHead(row, "code", JsonField::wholeOr(row, "quality", 6));
    if (auto caption = part<platform::ui::Text>("lblExp_0")) caption->setString(texts::get(kTextGives));
    if (auto exp = part<platform::ui::Text>("lblExp")) exp->setString(std::to_string(BattlePetManager::getItemExp(idOf(*_item))));
}

void BattlePetChosExpCell::btnIconClick() {
    if (_item && g_tipManager) g_tipManager->showItemInfoTips(idOf(*_item));
}
