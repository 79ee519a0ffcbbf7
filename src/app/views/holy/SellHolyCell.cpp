#include "app/views/holy/SellHolyCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Holy.h"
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
}  // namespace

std::shared_ptr<SellHolyCell> SellHolyCell::create(std::shared_ptr<Holy> relic, int position, bool selected) {
    auto cell = std::make_shared<SellHolyCell>();
    cell->_relic = std::move(relic);
    cell->_index = position;
    cell->init();
    cell->fill();
    cell->updSelect(selected);
    return cell;
}

void SellHolyCell::fill() {
    if (!_relic) return;
    const Json row = _relic->getBase() ? *_relic->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    if (auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(part("icon")))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code", ""), 2)) icon->loadTexture(*res);
    if (auto bg = std::dynamic_pointer_cast<platform::ui::ImageView>(part("iconBg")))
        bg->loadTexture(UIHelper::getIconBgResByQuality(quality));
    if (auto name = textOf(*this, "lblName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    const int64_t enhance = _relic->getEnhance();
    if (auto lv = textOf(*this, "lblLv"))
        lv->setString(enhance == 0 ? "" : texts::get(kTextLevel) + "\xef\xbc\x9a" + std::to_string(enhance));
    for (const char* name : {"lblGradeLv", "lblGrade"})
        if (auto label = textOf(*this, name)) label->setString("");
    // The refine badge stands after the name, however long the name is.
    if (auto badge = part("Image_18"); badge && textOf(*this, "lblName")) {
        auto name = textOf(*this, "lblName");
        const float nameEnd = name->getPositionX() + name->getContentSize().width * (1 - name->getAnchorPoint().x);
        badge->setPositionX(std::max(badge->getPositionX(), nameEnd + 12 + badge->getContentSize().width / 2));
    }
    if (auto badge = part("Image_18")) {
        badge->setVisible(_relic->getRefine() != 0);
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(badge->findByName("Label_19_2")))
            label->setString(std::to_string(_relic->getRefine()) + texts::get(kTextRefine));
    }
    if (auto gold = textOf(*this, "lblExp")) gold->setString(std::to_string(_relic->getPrice()));
}

// The relic's page of the detail browser, without the double-tap guard.
void SellHolyCell::btnIconClick() {
    if (g_tipManager && _relic) g_tipManager->showIconClick(_relic, 3);
}
