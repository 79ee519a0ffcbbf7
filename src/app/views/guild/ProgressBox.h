#pragma once
// One chest of the donation bar, "GuildDonate.ProgressBox", made on its layout node (`box1`
// to `box4`): its picture by state and the label with its threshold. A full chest carries
// the looping glow "eft_ui_64" above it; leaving "full" takes the glow away.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/scene/Node.h"

namespace platform {
class Armature;
}

class ProgressBox {
public:
    enum STATE { kClosed = 1, kFull = 2, kEmpty = 3 };
    static constexpr const char* kEffect = "eft_ui_64";
    static constexpr float kEffectScale = 2, kEffectLeft = 15, kEffectUp = 30, kSide = 64;
    // The closed, full and empty pictures of chests 1 to 4.
    static constexpr std::array<std::array<const char*, 3>, 4> kImages = {{
        {"ui/mission/dungeon_038.png", "ui/mission/dungeon_036.png", "ui/mission/dungeon_037.png"},
        {"ui/mission/dungeon_032.png", "ui/mission/dungeon_030.png", "ui/mission/dungeon_031.png"},
        {"ui/mission/dungeon_035.png", "ui/mission/dungeon_033.png", "ui/mission/dungeon_034.png"},
        {"ui/mission/dungeon_039.png", "ui/mission/dungeon_043.png", "ui/mission/dungeon_044.png"},
    }};

    // Nothing without the node or for a number outside 1 to 4.
    static std::unique_ptr<ProgressBox> create(const platform::NodePtr& node, int boxID);

    void setState(int state);
    int state() const { return _state; }
    int boxID() const { return _boxID; }
    void setNeed(int64_t threshold);
    const platform::NodePtr& node() const { return _node; }
    platform::NodePtr image() const;
    const std::shared_ptr<platform::Armature>& effect() const { return _effect; }

private:
    ProgressBox(platform::NodePtr node, int boxID) : _node(std::move(node)), _boxID(boxID) {}

    platform::NodePtr _node;
    int _boxID;
    int _state = 0;
    std::shared_ptr<platform::Armature> _effect;
};
