#pragma once
// Cell 2 of the information tip: the stars and, below five, the fragments held against
// the next star's need as a bar (168 points at full, never under 20; a need of 0 is full)
// with the obtain button; at five stars a note instead, and the star button disabled.
#include <cstdint>
#include <memory>
#include <string>

#include "app/views/battlePet/BattlePetInfoCell.h"

class BattlePetInfoCell2 : public BattlePetInfoCell {
public:
    static constexpr int kTextTitle = 101139, kTextFull = 101140, kTextStar = 101141;
    static constexpr float kBarWidth = 168, kBarMin = 20;
    // The bar's width for a held count against a need (a need of 0 or less: full).
    static float barWidth(int64_t held, int64_t need);
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetInfoCell2.json";
    explicit BattlePetInfoCell2(std::shared_ptr<BattlePet> battlePet);
    const char* kind() const override { return "BattlePetInfoCell2"; }
    void updateView() override;
};
