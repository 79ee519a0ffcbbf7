#pragma once
// The picture of a skill: a hit effect at the attacker, on the victim or over the middle of
// the opposing field, a missile or a falling object that the battle loop flies to its
// victim, and the blast at the end of an area skill. It keeps no state: the loop calls it,
// moves the missiles, applies the damage when they land and removes them. What is drawn is
// chosen by the skill row's columns (`efttype`, `processEftRes`/`processEftKey`,
// `processscaling`, `zoomtype`, `orignallength`, `target`, `boomEftRes`/`boomEftKey`).
#include <memory>
#include <optional>

#include "platform/core/Geometry.h"

namespace platform {
class Node;
}  // namespace platform

class Soldier;
class SkillVo;

class SkillEffects {
public:
    // A missile made for the loop: the node (already on the effect node), where it starts
    // and where it lands.
    struct Flight {
        std::shared_ptr<platform::Node> node;
        platform::Vec2 start;
        platform::Vec2 dest;
    };

    // The hit effect of effect types 0, 6, 10, 1, 7 and 5; `eftsNode` takes the type 5
    // effect over the opposing field. Null for other types, a failed target check or a row
    // without an effect.
    static std::shared_ptr<platform::Node> onceEft(Soldier& attacker, Soldier* victim, const SkillVo& skill,
                                                   platform::Node& eftsNode);
    // The missile of types 2, 3 and 8 on `eftsNode`; nothing for other types, a failed
    // target check, a victim of the attacker's own side (a heal) or a row without an effect.
    static std::optional<Flight> flyEft(platform::Node& eftsNode, Soldier& attacker, Soldier* victim,
                                        const SkillVo& skill, int victimPos);
    // The flying part of an area skill (types 4 and 9), made like a type 2 missile; without
    // a victim `aim` is a grid position of the other side.
    static std::optional<Flight> flyArea(platform::Node& eftsNode, Soldier& attacker, Soldier* victim,
                                         const SkillVo& skill, int aim);
    // The blast of an area skill at `point`; null without one.
    static std::shared_ptr<platform::Node> eftBoom(platform::Node& eftsNode, const SkillVo& skill,
                                                   platform::Vec2 point);

    // The row's `target`: 1 only a victim of the attacker's side, 2 only one of the other
    // side, anything else no restriction; without a victim the check passes.
    static bool checkTarget(const Soldier& attacker, const Soldier* victim, const SkillVo& skill);
    // The screen point of an aimed grid position: above 10 among the enemy side's points,
    // else among the player's (the area skills aim at 15 and 5, the middles of the fields).
    static platform::Vec2 getDefaultPos(int position);
    // The effect of the row, scaled and fitted to the distance from the attacker to the
    // victim (or the victim position's default point); null without one.
    static std::shared_ptr<platform::Node> processHand(Soldier& attacker, Soldier* victim, const SkillVo& skill,
                                                       std::optional<int> victimPos, bool removeAtEnd);
    // Fits an effect to `distance`: stretched along its length (`zoomtype` 1, or any type
    // when the effect is no longer than the distance) or cut by a mask (2 and 3). Returns
    // what goes on the stage: the effect, or the clipping node holding it (tag 100 inside).
    static std::shared_ptr<platform::Node> processZoom(const std::shared_ptr<platform::Node>& effect,
                                                       double distance, const SkillVo& skill);
    // Turns the length axis of `node` from `from` towards `to`.
    static void turn(platform::Node& node, platform::Vec2 from, platform::Vec2 to);

    // The tag of an effect inside its clipping node; pausing a soldier's effects finds it.
    static constexpr int kClippedTag = 100;
};
