/*
 * Builds one pet cell from a layout and answers taps on its picture. create stores the pet, the
 * chooser and the picker, then runs init and fill; fill writes a label or image only where the
 * layout has that part. The pet's values are read once there, so a cell already made does not
 * follow later changes of the pet.
 */
#include "app/components/SeleSpriteCell.h"

#include <nlohmann/json.hpp>

#include "config/Captions.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kGradeGap = 5;
constexpr int kStars = 5;

}  // namespace

std::shared_ptr<SeleSpriteCell> SeleSpriteCell::create(std::shared_ptr<Pet> pet, int position, Chooser func,
                                                       std::weak_ptr<platform::Node> delegate, bool selected,
                                                       bool hideExp) {
    auto cell = std::make_shared<SeleSpriteCell>();
    cell->_pet = std::move(pet);
    cell->_index = position;
    cell->_func = std::move(func);
    // Read before the move, which leaves the parameter empty. The flag lets a later tap tell a
    // picker that has gone from one that was never given.
    cell->_hasDelegate = !delegate.expired();
    cell->_delegate = std::move(delegate);
    cell->init();
    cell->fill(selected, hideExp);
    return cell;
}

void SeleSpriteCell::fill(bool selected, bool hideExp) {
    // The mark is set ahead of the pet test, so a cell without a pet still gets it.
    updSelect(selected);
    if (!_pet) return;
    const auto colour = platform::Color4B(UIHelper::getLabelColorByQuality(_pet->getQuality()));
    auto name = fillPetHead(*_pet);
    if (auto grade = part<platform::ui::Text>("lblGradeLv")) {
        grade->setVisible(_pet->getGrade() > 0);
        if (_pet->getGrade() > 0) {
            grade->setString("+" + std::to_string(_pet->getGrade()));
            grade->setTextColor(colour);
            // The grade stands right of the name when the name would reach over it.
            if (name) {
                // A name at x 100 that is 80 wide ends at 185 with the gap: a grade at 170 on the
                // same height moves to 185, one at 200 stays.
                const float nameEnd = name->getPositionX() + name->getContentSize().width + kGradeGap;
                if (grade->getPositionX() < nameEnd && grade->getPositionY() == name->getPositionY())
                    grade->setPositionX(nameEnd);
            }
        }
    }
    if (auto stars = part("starPanel")) {
        const bool shown = _pet->canAwake();
        stars->setVisible(shown);
        // One star for ten full levels: level 25 lights star1 and star2, level 9 lights none.
        const int64_t lit = _pet->getAwakeLevel() / 10;
        for (int i = 1; i <= kStars; ++i)
            if (auto star = platform::ui::findPart<platform::Node>(stars, "star" + std::to_string(i), kind())) star->setVisible(shown && i <= lit);
    }
    if (auto lv = part<platform::ui::Text>("lblLv")) lv->setString(texts::caption(kTextLevel) + std::to_string(_pet->getLevel()));
    if (auto grade = part<platform::ui::Text>("lblGrade")) grade->setString(texts::get(kTextGrade) + std::to_string(_pet->getGrade()));
    if (auto caption = part<platform::ui::Text>("lblExp_0")) {
        caption->setString(texts::get(kTextFoodExp));
        caption->setVisible(!hideExp);
    }
    if (auto exp = part<platform::ui::Text>("lblExp")) {
        exp->setString(std::to_string(_pet->getMaxSupportExp()));
        exp->setVisible(!hideExp);
    }
    if (auto type = part<platform::ui::ImageView>("imgType")) {
        type->loadTexture("ui/team/tc" + std::to_string(_pet->getDeviation()) + ".png");
        type->setVisible(true);
    }
}

void SeleSpriteCell::btnIconClick() {
    if (!_func) {
        updSelect();
        return;
    }
    // The picker's rule decides; a picker that has gone decides nothing.
    auto owner = _delegate.lock();
    if (_hasDelegate && !owner) return;
    // The chooser may take this cell out of its picker; this reference keeps the cell alive until
    // the call returns, as owner does for the picker.
    auto keep = shared_from_this();
    auto chooser = _func;
    chooser(*this);
}
