#pragma once
// The battle's effect functions. The one in use is the hit effect: the pictures that play
// on a soldier each time a hit number of a skill drops on it, with the skill's end sound
// on the first hit of an action.
#include <memory>
#include <utility>

namespace platform {
class Node;
}  // namespace platform

class SkillVo;
class Soldier;

class EftsManager {
public:
    // The upper and lower effects (either may be missing): the friendly pair when `ally`
    // (the hit healed), else the normal pair. `index` is the hit's number in the action;
    // the end sound plays on the first only, and never while the battle's sound is off.
    static std::pair<std::shared_ptr<platform::Node>, std::shared_ptr<platform::Node>> setHurtEft(
        Soldier& soldier, const SkillVo& skill, bool ally, int index);
};
