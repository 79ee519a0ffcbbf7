/*
 * Turns the shared selection cell into a transform candidate. The cell is first created from the
 * source pet, then its button, texts and, for a target, its icon are overwritten. Name and quality
 * come from the chosen row, while grade, level, potential and awakening are read from the pet in
 * both cases.
 */
#include "app/views/transform/TransformPickerCell.h"

#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<SeleSpriteCell> TransformPickerCell::create(const std::shared_ptr<Pet>& pet, int position,
                                                            std::weak_ptr<platform::Node> delegate,
                                                            const std::optional<Json>& target,
                                                            std::function<void()> onPick) {
    auto cell = SeleSpriteCell::create(pet, position, {}, std::move(delegate), false, true);
    // Without a pet there is no growth to show, so the cell is returned as created, with no pick
    // handler attached.
    if (!pet) return cell;
    // The target row wins; otherwise the pet's own base row is used, and an empty object when it
    // has none, so the field fallbacks below apply.
    const Json row = target ? *target : (pet->getBase() ? *pet->getBase() : Json::object());
    auto text = [&](const char* name) { return std::dynamic_pointer_cast<platform::ui::Text>(cell->part(name)); };

    if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(cell->part("btnOK"))) {
        button->setVisible(true);
        button->setEnabled(true);
        button->setTitleText(texts::get(kTextChoose));
        button->addClickEventListener([onPick = std::move(onPick)](platform::ui::Widget*) {
            if (onPick) onPick();
        });
    }
    // Needed only for a target, because the cell was created from the source pet. If no resource
    // is found for the code, the existing texture stays.
    if (target)
        if (auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(cell->part("icon")))
            if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 2)) icon->loadTexture(*res);
    if (auto name = text("lblName")) {
        const int64_t grade = pet->getGrade();
        // Grade 3 gives the name followed by "+3"; grade 0 or less adds no number.
        name->setString(JsonField::textOr(row, "name", "") + " " + (grade > 0 ? "+" + std::to_string(grade) : ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
    }
    if (auto level = text("lblLv")) level->setString(texts::caption(kTextLevel) + std::to_string(pet->getLevel()));
    if (auto potential = text("lblGradeLv")) {
        potential->setVisible(true);
        potential->setString(texts::get(kTextPotential) + std::to_string(pet->getPotentialLevel()));
        potential->setTextColor(platform::Color4B(255, 255, 255, 255));
        potential->setPositionX(140);
    }
    if (auto awake = text("lblGrade")) {
        const int64_t level = pet->getAwakeLevel();
        // The tens of the awake level and its last digit are passed separately: level 23 gives 2
        // and 3. At 0 the line is hidden and its text left alone.
        awake->setVisible(level > 0);
        if (level > 0) awake->setString(texts::get(kTextAwake, level / 10, level % 10));
    }
    for (const char* hidden : {"lblExp_0", "lblExp", "Image_22"})
        if (auto node = cell->part(hidden)) node->setVisible(false);
    return cell;
}
