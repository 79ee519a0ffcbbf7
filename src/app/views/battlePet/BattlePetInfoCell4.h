#pragma once
// Cell 4 of the information tip: the team effect of each of the six positions at the
// current refine level ("%s +%s", whole per cent), the refine addition and level, the refine
// button and the preview (disabled and hidden at the highest refine level).
#include <cstdint>
#include <memory>
#include <string>

#include "app/views/battlePet/BattlePetInfoCell.h"

class BattlePetInfoCell4 : public BattlePetInfoCell {
public:
    static constexpr int kTextTip = 101145, kTextPreview = 101146, kTextLevelTitle = 101147, kTextPosition = 101124,
                         kTextAdd = 101149, kTextRefine = 101148;
    static constexpr const char* kNoEffect = "------------";
    // One position's line: "name +value", a percent as a whole per cent.
    static std::string effectLine(int64_t type, double value);
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetInfoCell4.json";
    explicit BattlePetInfoCell4(std::shared_ptr<BattlePet> battlePet);
    const char* kind() const override { return "BattlePetInfoCell4"; }
    void updateView() override;
};
