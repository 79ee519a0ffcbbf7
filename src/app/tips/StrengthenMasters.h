#pragma once
// "StrengthenMasters": what a formation pet's worn gear earns together. Four master kinds
// (equipment enhance and refine, relic enhance and refine), each with its current level
// and bonus, the next level's requirement and bonus, and every worn item's progress
// toward it; a tap on an item leads into its development view.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class BaseData;
class Pet;
class UIGroup;
class UISelectButton;

class StrengthenMasters : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/StrengthenMasters.json";
    static constexpr int kKinds = 4;
    static constexpr float kButtonsX = 45, kButtonsY = 590, kButtonGap = 8;
    static constexpr int kButtonsZ = 100;
    static constexpr float kBarWidth = 0.88f;

    StrengthenMasters();
    const char* kind() const override { return "StrengthenMasters"; }

    StrengthenMasters& setData(const std::shared_ptr<Pet>& pet);
    // Shows the kind of the button at that place in the row.
    void setCurrentCheckBox(int index);
    void onEquipBtnClicked(int slot);
    void onCloseBtnClick();

    int currentKind() const { return _currentIndex; }
    int64_t masterLevel() const { return _masterLv; }
    // The kind each button of the row stands for, in row order.
    const std::vector<int>& buttonKinds() const { return _buttonKinds; }
    const std::vector<std::shared_ptr<UISelectButton>>& buttons() const { return _buttons; }

private:
    void updateUI(int kind);
    void showCurrentMasterUI(const platform::Json* row, int kind);
    void showNextMasterUI(const platform::Json* row, int kind);
    void showPropertyUIByMasterLevel(int64_t level, int kind);
    void setOneProperty(const std::string& label, const platform::Json& row, int n);
    std::shared_ptr<UISelectButton> createCheckButton(int kind);
    // The items of a kind in slot order.
    std::vector<std::shared_ptr<BaseData>> itemsOf(int kind) const;

    std::shared_ptr<Pet> _data;
    std::array<int64_t, kKinds> _masterLevels{};
    std::map<int64_t, std::shared_ptr<BaseData>> _equipDataList, _holyDataList;
    int _currentIndex = 1;
    int64_t _masterLv = 0;
    std::shared_ptr<UIGroup> _group;
    std::vector<std::shared_ptr<UISelectButton>> _buttons;
    std::vector<int> _buttonKinds;
};
