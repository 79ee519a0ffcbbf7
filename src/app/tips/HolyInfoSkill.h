#pragma once
// The skills panel of the relic information tip (relics of quality 1 or better): one line
// per skill of the relic, green once the relic's refine level has reached the skill's,
// light beige before. A relic without skill rows has no panel (the tip leaves it out).
#include <memory>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class Holy;

class HolyInfoSkill : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/HolyInfoSkill.json";
    static constexpr int kTextSkill = 103065;
    static constexpr float kWidth = 600, kWrap = 580, kGap = 2;

    const char* kind() const override { return "HolyInfoSkill"; }
    void setData(std::shared_ptr<Holy> holy);
    const std::vector<std::shared_ptr<platform::Node>>& lines() const { return _lines; }

private:
    void init() override;

    std::shared_ptr<Holy> _holy;
    std::vector<std::shared_ptr<platform::Node>> _lines;
};
