#pragma once
// The refine panel of the equipment information tip: the refine level against the piece's
// limit, its two refine attributes, and the button into the refine tab. A drag of the
// tip's list that starts on the button opens nothing.
#include <memory>

#include "app/tips/GearInfoPanel.h"

class Equip;
class EquipInfo;

class EquipInfoJinglian : public GearInfoPanel {
public:
    static constexpr const char* kLayout = "ccs/equipInfo_jinglian.json";
    static constexpr int kTextLevel = 102005, kTextButton = 102038, kTextClosed = 102004;

    const char* kind() const override { return "EquipInfoJinglian"; }
    void setDelegate(std::weak_ptr<EquipInfo> tip) { _delegate = std::move(tip); }
    void setData(std::shared_ptr<Equip> piece);
    void onPress(bool dragged) override;

private:
    void init() override;

    std::shared_ptr<Equip> _piece;
    std::weak_ptr<EquipInfo> _delegate;
};
