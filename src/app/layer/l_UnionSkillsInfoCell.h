#pragma once
// One union's members as a row of icons on a framed background, plus signs between them
// and a marker on the first (the pet shown). A tap on an icon opens its ways to obtain.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/Node.h"

class BaseData;

class l_UnionSkillsInfoCell : public platform::Node {
public:
    static constexpr float kWidth = 485, kHeight = 180;
    static constexpr float kIconWidth = 100, kGap = 76.3f;

    explicit l_UnionSkillsInfoCell(std::vector<int64_t> typeIDs);
    const char* kind() const override { return "l_UnionSkillsInfoCell"; }
    static void onItemClicked(const std::shared_ptr<BaseData>& record);
    // The icons in order.
    const std::vector<std::shared_ptr<platform::Node>>& icons() const { return _icons; }

private:
    std::vector<std::shared_ptr<platform::Node>> _icons;
};
