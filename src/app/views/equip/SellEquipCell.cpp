#include "app/views/equip/SellEquipCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Equip.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
std::shared_ptr<platform::ui::Text> textOf(const BaseSellCell& cell, const char* name) {
    return std::dynamic_pointer_cast<platform::ui::Text>(cell.part(name));
}
}  // namespace

std::shared_ptr<SellEquipCell> SellEquipCell::create(std::shared_ptr<Equip> piece, int position, bool selected) {
    auto cell = std::make_shared<SellEquipCell>();
    cell->_piece = std::move(piece);
    cell->_index = position;
    cell->init();
    cell->fill();
    cell->updSelect(selected);
    return cell;
}

void SellEquipCell::fill() {
    if (!_piece) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    if (auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(part("icon")))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code", ""), 2)) icon->loadTexture(*res);
    if (auto bg = std::dynamic_pointer_cast<platform::ui::ImageView>(part("iconBg")))
        bg->loadTexture(UIHelper::getIconBgResByQuality(quality));
    if (auto name = textOf(*this, "lblName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    const int64_t enhance = _piece->getEnhance();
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
        badge->setVisible(_piece->getRefine() != 0);
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(badge->findByName("Label_19_2")))
            label->setString(texts::get(kTextRefine, _piece->getRefine()));
    }
    if (auto gold = textOf(*this, "lblExp")) gold->setString(std::to_string(_piece->getPrice()));
    // One star per star level, at most five, centred over the icon.
    if (auto stars = part("starPanel")) {
        const int64_t shown = std::min<int64_t>(_piece->getStarLevel(), kMostStars);
        stars->setVisible(shown > 0);
        const float step = 22;
        const float width = stars->getContentSize().width;
        for (int k = 1; k <= kMostStars; ++k)
            if (auto star = stars->findByName("star" + std::to_string(k))) {
                star->setVisible(k <= shown);
                star->setScale(0.3f);
                star->setPositionX(width / 2 + (static_cast<float>(k) - (static_cast<float>(shown) + 1) / 2) * step);
            }
    }
}

void SellEquipCell::btnIconClick() {
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_tipManager && _piece) g_tipManager->showIconClick(_piece, 2);
}
