#pragma once
// The description panel of the relic information tip: the relic's `instruction`, indented
// and wrapped.
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Holy;

class HolyInfoDes : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/equipInfo_des.json";
    static constexpr float kWrap = 400;

    const char* kind() const override { return "HolyInfoDes"; }
    void setData(std::shared_ptr<Holy> holy);

private:
    void init() override;
};
