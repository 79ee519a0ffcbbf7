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
std::shared_ptr<platform::ui::Text> textOf(const BaseSellCell& cell, const char* name) {
    return std::dynamic_pointer_cast<platform::ui::Text>(cell.part(name));
}
int64_t idOf(const Item& item) { return item.getBase() ? JsonField::wholeOr(*item.getBase(), "ID", 0) : 0; }
}  // namespace

std::shared_ptr<BattlePetChosExpCell> BattlePetChosExpCell::create(std::shared_ptr<Item> item, int position, bool ticked) {
    auto cell = std::make_shared<BattlePetChosExpCell>();
    cell->_item = std::move(item);
    cell->_index = position;
    cell->init();
    cell->fill(ticked);
    return cell;
}

void BattlePetChosExpCell::fill(bool ticked) {
    updSelect(ticked);
    for (const char* hidden : {"lblGrade", "lblGradeLv", "Image_18", "Label_19_2", "lblLv", "starPanel", "imgType"})
        if (auto node = part(hidden)) node->setVisible(false);
    if (!_item) return;
    const Json row = _item->getBase() ? *_item->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    if (auto icon = part<platform::ui::ImageView>("icon"))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code", ""), 2)) icon->loadTexture(*res);
    if (auto bg = part<platform::ui::ImageView>("iconBg"))
        bg->loadTexture(UIHelper::getIconBgResByQuality(quality));
    if (auto name = textOf(*this, "lblName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    if (auto caption = textOf(*this, "lblExp_0")) caption->setString(texts::get(kTextGives));
    if (auto exp = textOf(*this, "lblExp")) exp->setString(std::to_string(BattlePetManager::getItemExp(idOf(*_item))));
}

void BattlePetChosExpCell::btnIconClick() {
    if (_item && g_tipManager) g_tipManager->showItemInfoTips(idOf(*_item));
}
