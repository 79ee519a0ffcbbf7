#pragma once
// One team position of the opponent's battle pet panel, over the layout node "dep_" + i:
// its caption (text 101124 and the position number) and the effect the battle pet gives
// that position, "name+value" in gold (a percent with one decimal), or 23 dashes in white.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/scene/Node.h"

class BattlePetDepEffectPanel {
public:
    static constexpr const char* kNoEffect = "-----------------------";
    static constexpr int kTextPosition = 101124;

    BattlePetDepEffectPanel(std::shared_ptr<platform::Node> node, int position);
    // (type, value); type 0: no effect.
    void setData(std::pair<int64_t, double> entry);
    static std::string line(int64_t type, double value);
    std::shared_ptr<platform::Node> effectLabel() const;

private:
    std::shared_ptr<platform::Node> _node;
};
