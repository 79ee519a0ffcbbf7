#pragma once
// The star panel of the equipment information tip (only for pieces whose quality allows
// stars): the lit and unlit stars up to the piece's highest, the effect of the current star
// at the highest or of the next one below it, and the button into the star tab.
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Equip;
class EquipInfo;

class EquipInfoRise : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/equipInfo_shengxing.json";
    static constexpr const char* kLit = "ui/public/public_051.png";
    static constexpr const char* kUnlit = "ui/public/public_050.png";
    static constexpr int kTextTitle = 102035, kTextButton = 102037, kTextClosed = 102006, kTextFull = 102007;

    const char* kind() const override { return "EquipInfoRise"; }
    void setDelegate(std::weak_ptr<EquipInfo> tip) { _delegate = std::move(tip); }
    void setData(std::shared_ptr<Equip> piece);
    void onPress();
    // Whether the piece has a star row for the star shown; without one the tip leaves the
    // panel out.
    bool hasRow() const { return _hasRow; }

private:
    void init() override;

    std::shared_ptr<Equip> _piece;
    std::weak_ptr<EquipInfo> _delegate;
    bool _hasRow = false;
};
