#pragma once
// Cell 1 of the information tip: the four base attributes, the share of them the battle
// pet gives when worn as an ally, and the level button (disabled at the highest level).
#include <memory>

#include "app/views/battlePet/BattlePetInfoCell.h"

class BattlePetInfoCell1 : public BattlePetInfoCell {
public:
    static constexpr int kTextTitle = 101134, kTextAttack = 101135, kTextHp = 101136, kTextDefence = 101044,
                         kTextSpeDefence = 101045, kTextShare = 101137, kTextLevel = 101138;
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetInfoCell1.json";
    explicit BattlePetInfoCell1(std::shared_ptr<BattlePet> battlePet);
    const char* kind() const override { return "BattlePetInfoCell1"; }
    void updateView() override;
};
