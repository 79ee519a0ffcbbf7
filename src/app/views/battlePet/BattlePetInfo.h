#pragma once
// The information tip of one battle pet: power, picture, stars and name over a list of five
// cells (level and attributes, star, skill, refine and team effects, description), whose
// buttons open the growth host. The join and leave buttons of the layout never show: the
// tip sends no request. Opened by name ("BattlePetInfo") with {battlePetID, hideBottom?}:
// the roster's record of that id; an id the roster lacks opens nothing.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"

class BattlePet;

namespace platform::ui {
class ListView;
}

class BattlePetInfo : public TipBase {
public:
    static constexpr const char* NAME = "BattlePetInfo";
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetInfo.json";
    static constexpr const char* kListBackground = "ui/public/public_022.png";
    static constexpr int kTextJoin = 101132, kTextLeave = 101133;
    static constexpr float kListWidth = 640, kListHeight = 490, kBottomGrowth = 104, kItemGap = 10;

    explicit BattlePetInfo(std::shared_ptr<BattlePet> battlePet);
    const char* kind() const override { return "BattlePetInfo"; }
    void updateView();
    void hideBottomPanel();
    std::shared_ptr<platform::Node> ui(const std::string& name) const;
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    std::shared_ptr<BattlePet> _battlePet;
    std::shared_ptr<platform::ui::ListView> _list;
    std::shared_ptr<platform::Node> _background;
    bool _bottomHidden = false;
};
