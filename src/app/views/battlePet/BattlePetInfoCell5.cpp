/*
 * Writes the "instruction" text of the battle pet's base row into lbl1, or an empty text without
 * one.
 */
#include "app/views/battlePet/BattlePetInfoCell5.h"

#include "data/BattlePet.h"
#include "platform/core/JsonField.h"

BattlePetInfoCell5::BattlePetInfoCell5(std::shared_ptr<BattlePet> battlePet) { _battlePet = std::move(battlePet); }

void BattlePetInfoCell5::updateView() {
    if (_battlePet && hasLayout()) setText("lbl1", platform::JsonField::textOr(_battlePet->getBase(), "instruction", ""));
}
