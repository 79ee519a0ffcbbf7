/*
 * Shows the first extra skill as "[name]description" in a wrapped label and makes the cell taller
 * when the text needs more than one line height. The skill button passes just the record's id,
 * from which the skill tip works.
 */
#include "app/views/battlePet/BattlePetInfoCell3.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

BattlePetInfoCell3::BattlePetInfoCell3(std::shared_ptr<BattlePet> battlePet) { _battlePet = std::move(battlePet); }

void BattlePetInfoCell3::updateView() {
    if (!_battlePet || !hasLayout()) return;
    setText("lbl3", texts::get(kTextTitle));
    setText("lbl5", texts::get(kTextButton));
    for (const char* name : {"lbl1", "Image_1"})
        show(name, false);
    const Json skills = _battlePet->getSkills();
    const Json* extra = JsonField::find(skills, "extra");
    // An absent, empty or non-array "extra" leaves no skill, and the label is then emptied.
    const Json* skill = extra && extra->is_array() && !extra->empty() ? &(*extra)[0] : nullptr;
    auto label = part<platform::ui::Text>("lbl2");
    if (label) {
        label->getVirtualRenderer()->setMaxLineWidth(kWrap);
        label->setString(skill ? "[" + JsonField::textOr(*skill, "name", "") + "]" + _battlePet->getSkillDesc(*skill) : "");
        // A long description grows the cell so the whole text shows.
        const float excess = label->getVirtualRenderer()->getContentSize().height - kLineHeight;
        // A text 92 high against kLineHeight 46 gives an excess of 46: the layout grows by that
        // much, and children above the label move up by the same amount to stay clear of it.
        if (excess > 0 && hasLayout()) {
            const platform::Size size = root()->getContentSize();
            root()->setContentSize(platform::Size(size.width, size.height + excess));
            for (const auto& child : root()->getChildren())
                if (child != label && child->getPositionY() > label->getPositionY()) child->setPositionY(child->getPositionY() + excess);
            // The cell's own size has to follow its layout's, or whatever places the cell would
            // still reckon with the old height.
            setContentSize(root()->getContentSize());
        }
    }
    if (auto button = part<platform::ui::Widget>("btnSkill"))
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (g_tipManager && _battlePet)
                g_tipManager->showTipLayerWithParams("BattlePetSkillInfo", Json{{"battlePetID", _battlePet->getID()}});
        }));
}
