/*
 * Fills one row of the pet sale list. create stores the pet and its position, runs init, and only
 * then writes the pet's values into the named parts and sets the selection mark; a part that is
 * not found is skipped.
 */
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


std::shared_ptr<SellHeroCell> SellHeroCell::create(std::shared_ptr<Pet> pet, int position, bool selected) {
    auto cell = std::make_shared<SellHeroCell>();
    cell->_pet = std::move(pet);
    cell->_index = position;
    cell->init();
    cell->fill();
    cell->updSelect(selected);
    return cell;
}

// Without a pet the row keeps what init left in it.
void SellHeroCell::fill() {
    if (!_pet) return;
    const auto colour = platform::Color4B(UIHelper::getLabelColorByQuality(_pet->getQuality()));
    fillPetHead(*_pet);
    if (auto grade = part<platform::ui::Text>("lblGradeLv")) {
        // Grade 3 shows as "+3"; grade 0 or below empties the label, so no "+0" appears.
        grade->setString(_pet->getGrade() > 0 ? "+" + std::to_string(_pet->getGrade()) : "");
        grade->setTextColor(colour);
    }
    if (auto lv = part<platform::ui::Text>("lblLv"))
        lv->setString(texts::caption(kTextLevel) + std::to_string(_pet->getLevel()));
    // Unlike the label above, this one writes the grade even at 0.
    if (auto grade = part<platform::ui::Text>("lblGrade")) grade->setString(texts::get(kTextGrade) + std::to_string(_pet->getGrade()));
    if (auto gold = part<platform::ui::Text>("lblExp")) gold->setString(std::to_string(PetManager::getSellGold(*_pet)));
    if (auto type = part<platform::ui::ImageView>("imgType")) {
        type->loadTexture("ui/team/tc" + std::to_string(_pet->getDeviation()) + ".png");
        type->setVisible(true);
    }
}
