#pragma once
// The parts the single gift pages of the hub (the first-recharge gift, the level login
// gift, the register-day reward) share: their row of object icons made from the layout's
// project nodes `ProjectNode_1` to `ProjectNode_n` (a tap opens the object's
// information), one icon filled or hidden, and an effect animation centred on its holder.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Node.h"

class GiftPageParts {
public:
    static std::string iconName(int i) { return "ProjectNode_" + std::to_string(i); }
    // Makes the holder an object icon.
    static void makeIcon(const platform::NodePtr& holder);
    // Shows the object with its name below and its count; an id not above 0 hides the icon.
    static void showIcon(const platform::NodePtr& holder, int64_t id, double count);
    // The effect `name` of the scene folder, playing at the holder's centre.
    static void addEffect(const platform::NodePtr& holder, const std::string& name);
};
