/*
 * Writes the attributes into labels by their position in getBaseAttr's result: attack, hp,
 * defence, special defence. A missing record or layout leaves the cell as it was.
 */
#include "app/views/battlePet/BattlePetInfoCell1.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"

BattlePetInfoCell1::BattlePetInfoCell1(std::shared_ptr<BattlePet> battlePet) { _battlePet = std::move(battlePet); }

void BattlePetInfoCell1::updateView() {
    if (!_battlePet || !hasLayout()) return;
    const auto attrs = _battlePet->getBaseAttr();
    setText("lbl6", texts::get(kTextTitle));
    setText("lbl1", texts::get(kTextAttack, attrs[0]));
    setText("lbl2", texts::get(kTextHp, attrs[1]));
    setText("lbl3", texts::get(kTextDefence) + " +" + std::to_string(attrs[2]));
    setText("lbl4", texts::get(kTextSpeDefence) + " +" + std::to_string(attrs[3]));
    // The stored figure is a hundred times the shown one: a wearEffect of 2500 reads as 25.
    setText("lbl5", texts::get(kTextShare, platform::JsonField::numberOr(_battlePet->getBase(), "wearEffect", 0) / 100));
    if (auto button = part<platform::ui::Button>("btnLevel")) {
        button->setTitleText(texts::get(kTextLevel));
        // Without a manager there is no limit to compare with, so the button stays open.
        const bool open = !g_battlePetManager || _battlePet->getLevel() < g_battlePetManager->max_level;
        button->setEnabled(open);
        button->setBright(open);
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { openGrowth(1); }));
    }
}
