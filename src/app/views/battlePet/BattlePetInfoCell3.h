#pragma once
// Cell 3 of the information tip: the extra skill of the current star with its filled
// description, wrapped, the cell growing with a long text; the button opens the skill tip.
#include <memory>

#include "app/views/battlePet/BattlePetInfoCell.h"

class BattlePetInfoCell3 : public BattlePetInfoCell {
public:
    static constexpr int kTextTitle = 101143, kTextButton = 101144;
    static constexpr float kWrap = 490, kLineHeight = 46;
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetInfoCell3.json";
    explicit BattlePetInfoCell3(std::shared_ptr<BattlePet> battlePet);
    const char* kind() const override { return "BattlePetInfoCell3"; }
    void updateView() override;
};
