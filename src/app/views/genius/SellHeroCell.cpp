#include "app/views/genius/SellHeroCell.h"

#include <nlohmann/json.hpp>

#include "config/Captions.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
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

std::shared_ptr<SellHeroCell> SellHeroCell::create(std::shared_ptr<Pet> pet, int position, bool selected) {
    auto cell = std::make_shared<SellHeroCell>();
    cell->_pet = std::move(pet);
    cell->_index = position;
    cell->init();
    cell->fill();
    cell->updSelect(selected);
    return cell;
}

void SellHeroCell::fill() {
    if (!_pet) return;
    const Json row = _pet->getBase() ? *_pet->getBase() : Json::object();
    const auto colour = platform::Color4B(UIHelper::getLabelColorByQuality(_pet->getQuality()));
    if (auto icon = part<platform::ui::ImageView>("icon"))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 2)) icon->loadTexture(*res);
    if (auto bg = part<platform::ui::ImageView>("iconBg"))
        bg->loadTexture(UIHelper::getIconBgResByQuality(_pet->getQuality()));
    if (auto name = textOf(*this, "lblName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(colour);
    }
    if (auto grade = textOf(*this, "lblGradeLv")) {
        grade->setString(_pet->getGrade() > 0 ? "+" + std::to_string(_pet->getGrade()) : "");
        grade->setTextColor(colour);
    }
    if (auto lv = textOf(*this, "lblLv"))
        lv->setString(texts::caption(kTextLevel) + std::to_string(_pet->getLevel()));
    if (auto grade = textOf(*this, "lblGrade")) grade->setString(texts::get(kTextGrade) + std::to_string(_pet->getGrade()));
    if (auto gold = textOf(*this, "lblExp")) gold->setString(std::to_string(PetManager::getSellGold(*_pet)));
    if (auto type = part<platform::ui::ImageView>("imgType")) {
        type->loadTexture("ui/team/tc" + std::to_string(_pet->getDeviation()) + ".png");
        type->setVisible(true);
    }
}
