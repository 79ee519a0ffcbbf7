#pragma once
// "c_GuildAwardIcon": one prize of a guild copy group's treasure in the overview: the
// item's icon (a tap opens its information; the touch goes on to the list), "x" and the
// amount (from a million on, text 200088 with the amount in ten thousands), and how many
// boxes of this amount are still closed out of how many there are; a rare prize (one or
// two boxes) plays its effect.
#include <cstdint>
#include <memory>

#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

namespace platform {
class Armature;
}

class c_GuildAwardIcon : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/common/c_GuildAwardIcon.json";
    static constexpr const char* kRareEffect = "eft_ui_65";
    static constexpr int64_t kMillion = 1000000, kTenThousand = 10000;
    static constexpr int kTextTenThousands = 200088, kTextBoxes = 105011;

    c_GuildAwardIcon(int64_t item, int64_t amount, int64_t boxes, int64_t group);
    const char* kind() const override { return "c_GuildAwardIcon"; }

    const std::shared_ptr<platform::Armature>& effect() const { return _effect; }
    std::shared_ptr<platform::Node> part(const char* name) const;

private:
    std::shared_ptr<platform::Node> _root;
    std::shared_ptr<platform::Armature> _effect;
};
