#pragma once
// One row of the battle pet picker: the icon (its tap opens the battle pet's information
// tip without its bottom panel), name in its quality colour, stars, level, refine and
// power, and the state of a deployed battle pet, whose select button is disabled. A
// reused row keeps its cell and is filled again, so setData sets every part each time.
#include <functional>
#include <memory>
#include <string>

#include "app/common/c_Base.h"

class BattlePet;

class SelectBattlePetCell : public c_Base {
public:
    static constexpr const char* LAYOUT = "ccs/battlePet/BattlePetCell.json";
    static constexpr const char* CLASS = "SelectBattlePetCell";
    static constexpr const char* kAllyImage = "ui/battlePet/Pet_icon_017.png";
    static constexpr const char* kFormationImage = "ui/battlePet/Pet_icon_016.png";
    static constexpr const char* kInfoTip = "BattlePetInfo";
    static constexpr int kStars = 5;
    static constexpr int kTextLevel = 200011, kTextRefine = 104025, kTextSelect = 104024;
    using Callback = std::function<void(const std::shared_ptr<BattlePet>&)>;

    static platform::ui::WidgetPtr create();
    static SelectBattlePetCell* of(const platform::Node* node);

    void setData(std::shared_ptr<BattlePet> battlePet);
    void setSelectedCallback(Callback callback) { selectedCallback = std::move(callback); }
    void setName(const std::string& name, int64_t quality);
    void setStarLevel(int64_t stars);
    virtual void showPetInfoTips();
    const std::shared_ptr<BattlePet>& getData() const { return data; }
    // The select button's action.
    void onSelect();

private:
    void wire();

    std::shared_ptr<BattlePet> data;
    Callback selectedCallback;
    bool _wired = false;
};
