/*
 * Fills its label from the record given to the constructor, which must be set before the base's
 * init calls updateView.
 */
#pragma once
// Cell 5 of the information tip: the kind's description.
#include <memory>

#include "app/views/battlePet/BattlePetInfoCell.h"

class BattlePetInfoCell5 : public BattlePetInfoCell {
public:
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetInfoCell5.json";
    explicit BattlePetInfoCell5(std::shared_ptr<BattlePet> battlePet);
    const char* kind() const override { return "BattlePetInfoCell5"; }
    void updateView() override;
};
