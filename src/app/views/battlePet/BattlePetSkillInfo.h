#pragma once
// The skill tip of a battle pet: every extra skill of its kind in order, each with the star
// at which it is held (none for the first), in a list under a small bordered frame; a touch
// released anywhere closes it. Opened by name ("BattlePetSkillInfo") with the record, or
// with {battlePetID}.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "app/views/battlePet/BattlePetSkillInfoCell.h"

class BattlePet;

namespace platform::ui {
class ListView;
}

class BattlePetSkillInfo : public TipBase {
public:
    static constexpr const char* NAME = "BattlePetSkillInfo";
    static constexpr const char* kLayout = "ccs/fashions/MachaSkInfView.json";
    static constexpr int kTextTitle = 101032;
    static constexpr float kListWidth = 525, kListHeight = 380, kItemGap = 10;

    explicit BattlePetSkillInfo(std::shared_ptr<BattlePet> battlePet);
    const char* kind() const override { return "BattlePetSkillInfo"; }
    bool onTouch_(TouchType type) override;
    const std::vector<BattlePetSkillInfoCell>& rows() const { return _rows; }

private:
    std::shared_ptr<BattlePet> _battlePet;
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<BattlePetSkillInfoCell> _rows;
};
