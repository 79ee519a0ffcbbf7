#pragma once
// The avatar of a pet soldier: one battle card that plays the soldier's animations with
// moves, scales and tints, and reports the blow and the end of each movement back to the
// soldier. Everything runs as actions of the card node, on the clock of the stage, so a
// card that goes takes its pending reports with it.
//
// Times are in units of T = 0.5 s: a long attack lands at 0.8 T and ends at 1.1 T, a close
// one lands and ends at 1.2 T and is back home 0.5 T later; a skill or combo shows its
// "dark" moment at the landing (close) or after the rise (long), landing 0.05 s later;
// a hit ends at T; standing and moving report a cycle every 2 T. A blow of n hits raises
// n hit events 0.1 s apart, the end after the last.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/ScopedNode.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {
class Action;
}  // namespace platform

class FightVo;
class Soldier;
class c_BattleCard;

class SoldierCard : public platform::ScopedNode<platform::Node> {
public:
    static constexpr float T = 0.5f;
    // The action tags of the stand and move loops: every new animation stops them.
    static constexpr int kIdleTag = 7101;
    static constexpr int kRunTag = 7102;

    using MoveCallback = std::function<void(const std::string& name)>;
    using FrameCallback = std::function<void(const std::string& event)>;

    static std::shared_ptr<SoldierCard> create(const FightVo& record);
    SoldierCard() = default;
    const char* kind() const override { return "SoldierCard"; }

    void setCardNodeScale(double scale);
    double getCardNodeScale() const { return _cardBaseScale; }
    const std::shared_ptr<platform::Node>& getCardNode() const { return _cardNode; }
    c_BattleCard* getBattleCard() const;
    // Where a skill's start effect plays: on the card node, scaled by 3.
    const std::shared_ptr<platform::Node>& getEftUpLayer() const { return _eftUpLayer; }
    // Whether the battle is skipped: the soldier's battle tells.
    bool getSkip() const;
    void showBattleCard();

    // Plays one animation ("stand", "move", "beat", "attack", "skill", "fit", "win");
    // `targetPos` is the point a close action goes to. `loop` is the soldier's wish; the
    // card's loops are its own.
    void playImgAnimation(const std::string& name, bool loop, std::optional<platform::Vec2> targetPos, int hits,
                          MoveCallback onMove, FrameCallback onFrame);

private:
    // The soldier the card stands on (its parent), if any.
    Soldier* soldier() const;
    void stopLoops();
    std::shared_ptr<platform::Action> bob(float height, MoveCallback onMove, const std::string& name) const;
    bool isClose(const std::string& name, const std::optional<platform::Vec2>& targetPos) const;

    std::shared_ptr<platform::Node> _cardNode, _eftUpLayer;
    double _cardBaseScale = 1;
    int _attackDir = 1;
    bool _closeNormal = false, _closeSkill = false, _closeCombo = false;
};
