#pragma once
// The description panel of the relic information tip: the relic's `instruction`, indented
// and wrapped.
#include <memory>

#include "platform/scene/Node.h"

class Holy;

class HolyInfoDes : public platform::Node {
public:
    static constexpr const char* kLayout = "ccs/equipInfo_des.json";
    static constexpr float kWrap = 400;

    static std::shared_ptr<HolyInfoDes> create();
    const char* kind() const override { return "HolyInfoDes"; }
    void setData(std::shared_ptr<Holy> holy);
    platform::NodePtr part(const std::string& name) const;

private:
    platform::NodePtr _root;
};
