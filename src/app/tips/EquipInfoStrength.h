#pragma once
// The enhance panel of the equipment information tip: the enhance level against its cap
// (the role level), the main attribute's value, and the button into the enhance tab, with
// its red point when the next step can be paid now. A drag of the tip's list that starts on
// the button opens nothing.
#include <memory>

#include "app/tips/GearInfoPanel.h"

class Equip;
class EquipInfo;

class EquipInfoStrength : public GearInfoPanel {
public:
    static constexpr const char* kLayout = "ccs/equipInfo_strength.json";
    static constexpr const char* kGuideButton = "tips.equipInfo.EquipInfoStrength.btnEnhance";
    static constexpr int kTextLevel = 102031, kTextNext = 102033, kTextButton = 102034, kTextClosed = 102004;

    const char* kind() const override { return "EquipInfoStrength"; }
    void setDelegate(std::weak_ptr<EquipInfo> tip) { _delegate = std::move(tip); }
    void setData(std::shared_ptr<Equip> piece);
    // The button's release; `dragged`: the press was a drag of the list.
    void onPress(bool dragged) override;

    std::shared_ptr<platform::Node> redPoint() const { return _redPoint.lock(); }

    void onExit() override;

private:
    void init() override;

    std::shared_ptr<Equip> _piece;
    std::weak_ptr<EquipInfo> _delegate;
    std::weak_ptr<platform::Node> _redPoint;
};
