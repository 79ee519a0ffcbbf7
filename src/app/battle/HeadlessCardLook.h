#pragma once
// The card avatar as the battle plays it without a drawing backend: a node with its card
// node and upper effect layer, the life bar as a percentage, and each animation's reports at
// the card's own times (unit T = 0.5 s): a long attack lands at 0.8 T and ends at 1.1 T, a
// close one lands and ends at 1.2 T; a skill or combo shows its "dark" moment at 0.8 T and
// lands 0.05 s later (close ones both at 1.2 T); a hit ends at T; standing and moving report
// a cycle every 2 T. A blow of n hits raises n hit events 0.1 s apart, the end after the
// last. Every pending report belongs to the look and goes with it.
#include <list>
#include <memory>
#include <string>

#include "app/battle/SoldierLook.h"
#include "platform/core/Registration.h"

class HeadlessCardLook : public SoldierLook {
public:
    HeadlessCardLook();
    ~HeadlessCardLook() override;

    std::shared_ptr<platform::Node> createAvatar(const FightVo& record, const std::string& code, double curHp,
                                                 double maxHp, int side, bool card) override;
    std::shared_ptr<platform::Node> getCardNode() const override { return _cardNode; }
    double getCardNodeScale() const override { return _cardBaseScale; }
    void setCardNodeScale(double scale) override;
    std::shared_ptr<platform::Node> getEftUpLayer() const override { return _eftUpLayer; }
    void setHpBar(double current, double maximum) override;
    void playDeath(bool skip) override;
    void playDodge() override {}
    void dropBlood(double, int) override {}
    void showHurtEft(const SkillVo&, bool, int) override {}
    void showEftType(int, const std::string&, double, const std::string&) override {}
    void setAvatarVisible(bool visible) override;
    void showBattleCard() override {}
    void clearEft() override;
    bool playImgAnimation(const std::string& name, bool loop, std::optional<platform::Vec2> targetPos, int hits,
                          MoveCallback onMove, FrameCallback onFrame) override;

    double getHpPercent() const { return _hpPercent; }
    // The animation playing, for tests.
    const std::string& playing() const { return _playing; }

private:
    void at(double seconds, std::function<void()> fn);

    std::shared_ptr<platform::Node> _avatar, _cardNode, _eftUpLayer;
    double _cardBaseScale = 1;
    double _hpPercent = 100;
    std::string _playing;
    platform::Registration _loop;
    std::list<platform::Registration> _pending;
};
