#pragma once
// The description panel of the equipment information tip: the piece's `instruction`,
// indented and wrapped at 400 points.
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Equip;
class EquipInfo;

class EquipInfoDes : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/equipInfo_des.json";
    static constexpr float kWrap = 400;

    const char* kind() const override { return "EquipInfoDes"; }
    void setDelegate(std::weak_ptr<EquipInfo> tip) { _delegate = std::move(tip); }
    void setData(std::shared_ptr<Equip> piece);

private:
    void init() override;

    std::shared_ptr<Equip> _piece;
    std::weak_ptr<EquipInfo> _delegate;
};
