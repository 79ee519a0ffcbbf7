#pragma once
// The enhance tab of the equipment development host: one piece raised by one step or by
// five for gold. It shows the main attribute at the current and the next level, checks the
// cap (the role level) and the gold before it asks, and plays the server's result: the
// levels gained and the critical steps fly into the labels they change, which then count
// up, and a risen enhance master level of the wearing pet is announced.
//
// The feedback belongs to the tab: its flying labels, count-ups and effects end when the
// tab goes, and a new enhance first clears what still flies.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/views/equip/EquipFuncTab.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

class StrongFunc : public platform::ui::Screen<platform::Node>, public EquipFuncTab {
public:
    // Loaded by init without taking its size.
    static constexpr const char* kLayout = "ccs/equip/upgradeEquipLayer.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kLoopEffect = "eft_ui_215";
    static constexpr const char* kHitEffect = "eft_ui_22";
    static constexpr const char* kCritImage = "pic/battle/buffer/crit.png";
    static constexpr const char* kSound = "STRONG_SOUND";
    static constexpr int kTextNow = 102095, kTextNext = 102096, kTextFive = 102097, kTextOne = 102098,
                         kTextCap = 102099, kTextOneStep = 102100, kTextSteps = 102101;

    StrongFunc();
    ~StrongFunc() override;
    const char* kind() const override { return "StrongFunc"; }

    void setData(std::shared_ptr<Equip> piece, std::optional<int> slot, std::shared_ptr<Pet> pet) override;
    platform::NodePtr upBtn() const override;
    void updInfo();
    // 1: five steps, 2: one step.
    void onCmd(int kind);
    void success_strong(const platform::Json& enhanceNum, const platform::Json& result);
    void changeEquipLeft();
    void changeEquipRight();

    const std::shared_ptr<Equip>& piece() const { return _piece; }
    std::optional<int> slot() const { return _slot; }
    // The level text of the last result shown.
    const std::string& resultText() const { return _resultText; }

private:
    void init() override;
    void setArrows();
    // The nearest slot 1 to 3 steps away in the direction (-1, +1) that holds a piece of
    // the pet; nothing without one.
    void showChange(const platform::Json& result);
    void clearFeedback();

    std::shared_ptr<Equip> _piece;
    std::optional<int> _slot;
    std::shared_ptr<Pet> _pet, _owner;
    std::optional<int64_t> _masterLevel;
    std::shared_ptr<platform::Node> _icon;
    std::string _resultText;
};
