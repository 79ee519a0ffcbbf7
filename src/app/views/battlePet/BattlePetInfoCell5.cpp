#include "app/views/battlePet/BattlePetInfoCell5.h"

#include "data/BattlePet.h"
#include "platform/core/JsonField.h"

BattlePetInfoCell5::BattlePetInfoCell5(std::shared_ptr<BattlePet> battlePet) { _battlePet = std::move(battlePet); }

std::shared_ptr<BattlePetInfoCell5> BattlePetInfoCell5::create(std::shared_ptr<BattlePet> battlePet) {
    auto cell = std::make_shared<BattlePetInfoCell5>(battlePet);
    cell->load(kLayout, std::move(battlePet));
    cell->updateView();
    return cell;
}

void BattlePetInfoCell5::updateView() {
    if (_battlePet && _root) setText("lbl1", platform::JsonField::textOr(_battlePet->getBase(), "instruction", ""));
}
