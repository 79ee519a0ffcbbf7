#pragma once
// What a soldier shows of itself on the field: its avatar with the card node and life bar,
// the animation of each state change, the dodge, hit numbers and effects, tips, the battle
// card and the grid moves. The soldier keeps the rules (life, energy, buffs, state names);
// the look only plays them. The card avatar implements it; tests record the calls. A
// soldier without a look shows nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"

namespace platform {
class Node;
}  // namespace platform

class FightVo;
class SkillVo;

class SoldierLook {
public:
    virtual ~SoldierLook() = default;

    // The avatar node: a battle card when `card`, else a plain figure of `code`. The soldier
    // adds it to itself at z-order 10 and drops the one before.
    virtual std::shared_ptr<platform::Node> createAvatar(const FightVo& record, const std::string& code,
                                                         double curHp, double maxHp, int side, bool card) = 0;
    // The avatar's card node (buff icons stand on it) and its base scale; none without avatar.
    virtual std::shared_ptr<platform::Node> getCardNode() const = 0;
    virtual double getCardNodeScale() const = 0;
    virtual void setHpBar(double current, double maximum) = 0;
    // The energy bar and the state changes (`event` what was sent, `state` the new name):
    // the card avatar shows neither, so by default a look does nothing with them.
    virtual void setEnBar(double current, double maximum) { (void)current, (void)maximum; }
    virtual void playState(const std::string& event, const std::string& state) { (void)event, (void)state; }
    // The death's look: the avatar fades (hides at once in skip mode) and the death effect.
    virtual void playDeath(bool skip) = 0;
    virtual void playDodge() = 0;
    // A hit number (damage above 0, healing below) of hit kind T_CRIT, T_DODGE or 0.
    virtual void dropBlood(double value, int kind) = 0;
    // The hit effect of `skill` on the soldier; `ally` when the hit healed.
    virtual void showHurtEft(const SkillVo& skill, bool ally, int idx) = 0;
    // kind 3 immune, 4 per-turn damage, 5 gain, 6 loss; font "g", "r" or "y"; no number below 0.
    virtual void showEftType(int kind, const std::string& image, double number, const std::string& font) = 0;
    virtual void setAvatarVisible(bool visible) = 0;
    virtual void showBattleCard() = 0;
    // Empties the effect layers of the avatar.
    virtual void clearEft() = 0;
    // The grid moves of the once-only buffs: they change the soldier's current cell, and the
    // card avatar shows nothing of them.
    virtual void knockBack() {}
    virtual void pull() {}
    virtual void collect() {}

    // The layer on the card node where a skill's start effect plays; the loop waits while it
    // holds anything. None without a card.
    virtual std::shared_ptr<platform::Node> getEftUpLayer() const { return nullptr; }
    // The card node's scale by the soldier's column; it becomes the card's base scale.
    virtual void setCardNodeScale(double scale) { (void)scale; }
    // Plays one animation of a card avatar: "stand", "move", "beat", "attack", "skill",
    // "fit", "win" or "stop". `hits` hit events ("attackcb", "skillcb" or "fitcb") are raised
    // for a blow, then the movement's end. False when the look has no card to play it on:
    // the soldier then completes at once.
    using MoveCallback = std::function<void(const std::string& name)>;
    using FrameCallback = std::function<void(const std::string& event)>;
    virtual bool playImgAnimation(const std::string& name, bool loop, std::optional<platform::Vec2> targetPos,
                                  int hits, MoveCallback onMove, FrameCallback onFrame) {
        (void)name;
        (void)loop;
        (void)targetPos;
        (void)hits;
        (void)onMove;
        (void)onFrame;
        return false;
    }
};
