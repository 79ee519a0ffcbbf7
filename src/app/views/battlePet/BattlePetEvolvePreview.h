#pragma once
// The refine preview of a battle pet: the team effects of the six positions and the
// attribute bonus at the coming refine level the table names (`previewLevel` of the current
// level's row) beside those at the highest refine level. A position with effects is orange
// ("name+value", whole per cent), one without shows dashes in white.
#include <cstdint>
#include <memory>
#include <string>

#include "app/tips/TipBase.h"

class BattlePet;

class BattlePetEvolvePreview : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetEvolvePreview.json";
    static constexpr const char* kNoEffect = "------------";
    static constexpr int kTextTitle = 101031, kTextClose = 101126, kTextNow = 101123, kTextPosition = 101124,
                         kTextBonus = 101125, kTextHead = 101127, kTextTop = 101315;

    explicit BattlePetEvolvePreview(std::shared_ptr<BattlePet> battlePet);
    const char* kind() const override { return "BattlePetEvolvePreview"; }
    static std::string effectLine(int64_t type, double value);
    std::shared_ptr<platform::Node> ui(const std::string& name) const;

private:
    void fillColumn(const char* side, const char* head, int64_t level, bool top);

    std::shared_ptr<BattlePet> _battlePet;
};
