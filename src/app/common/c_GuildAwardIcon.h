#pragma once
// "c_GuildAwardIcon": one prize of a guild copy group's treasure in the overview: the
// item's icon (a tap opens its information; the touch goes on to the list), "x" and the
// amount (from a million on, text 200088 with the amount in ten thousands), and how many
// boxes of this amount are still closed out of how many there are; a rare prize (one or
// two boxes) plays its effect.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"

class c_Icon;

namespace platform {
class Armature;
}

class c_GuildAwardIcon : public c_Base {
public:
    static constexpr const char* NAME = "c_GuildAwardIcon";
    static constexpr const char* kRareEffect = "eft_ui_65";
    static constexpr int64_t kMillion = 1000000, kTenThousand = 10000;
    static constexpr int kTextTenThousands = 200088, kTextBoxes = 105011;

    // The widget of a prize, made by its layout name and shown.
    static platform::ui::WidgetPtr make(int64_t item, int64_t amount, int64_t boxes, int64_t group);
    void setData(int64_t item, int64_t amount, int64_t boxes, int64_t group);

    const std::shared_ptr<platform::Armature>& effect() const { return _effect; }
    c_Icon* item() const;

private:
    std::shared_ptr<platform::Armature> _effect;
};
