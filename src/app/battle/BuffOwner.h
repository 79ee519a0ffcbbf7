#pragma once
// What a buff pool needs of the soldier that owns it: its record and place, its life and
// energy, its current action, its tips, its card node and its moves. The soldier
// implements it; tests record what the pool asks.
#include <memory>
#include <string>

#include "platform/core/Geometry.h"

namespace platform {
class Node;
}  // namespace platform

class FightVo;

class BuffOwner {
public:
    virtual ~BuffOwner() = default;

    virtual FightVo& getPetData() = 0;
    virtual int getBattlePos() const = 0;
    virtual bool isDead() const = 0;
    virtual bool isSkip() const = 0;
    // Rounds of immunity to dizziness left; dizziness is refused while above 0.
    virtual int getNoDizz() const { return 0; }
    // A change of life by a buff's per-turn damage; the soldier books it under its own place.
    virtual void addHpByBuff(double delta) = 0;
    virtual void addEnergy(double delta) = 0;
    // A stun breaks off the current action: the soldier goes back to its place, idle, and its
    // turn in this round counts as done.
    virtual void breakAction() = 0;
    virtual void setCureRate(double rate) = 0;
    // kind 3 immune, 4 per-turn damage, 5 gain, 6 loss; font "g" green or "r" red; a number
    // below 0 shows none.
    virtual void showEftType(int kind, const std::string& image, double number, const std::string& font) = 0;
    // Where the buff icons stand: the avatar's card node (none without avatar), its base
    // scale and the avatar's nominal size.
    virtual std::shared_ptr<platform::Node> getAvatarCardNode() = 0;
    virtual double getCardNodeScale() const = 0;
    virtual platform::Size getAvatarSize() const = 0;
    virtual void knockBack() = 0;
    virtual void pull() = 0;
    virtual void collect() = 0;
};
