#pragma once
// How a soldier looks on a field that is drawn: a pet as its battle card (SoldierCard), any
// other fighter as a plain picture of its icon; its hit numbers and tips over the field,
// the hit effects of the skills that touch it, its dodge and its death.
//
// Hit numbers and tips are holders in the battle layer's hit-effect node at the soldier's
// position: a picture and a number side by side, each running the motion of the tip's mode
// as a copy of the holder's, so their moves and scales add up. Every motion is an action of
// its node and ends by removing it; the holder also goes 3 s after it was made. Nothing is
// shown while the battle is skipped. Their offsets come from the battle's generator of what
// is only shown, so showing them never changes what the battle draws.
#include <memory>
#include <optional>
#include <string>

#include "app/battle/SoldierLook.h"

class Soldier;
class SoldierCard;

class SoldierCardLook : public SoldierLook {
public:
    // The modes of showEftType: the number of a hit, the critical label, the dodge, an
    // immunity, a per-round tick, a buff gain and a buff loss.
    enum Mode { HitNumber = 0, CritLabel = 1, Dodge = 2, Immune = 3, RoundTick = 4, Gain = 5, Loss = 6, Unused = 7 };
    static constexpr double kHolderLife = 3;
    // Hit-number fonts: cells of 21 by 27 from "0"; the cell after "9" is the sign.
    static constexpr int kDigitWidth = 21;
    static constexpr int kDigitHeight = 27;

    // Makes this look what every battle's soldiers get unless their host says otherwise.
    static void install();

    std::shared_ptr<platform::Node> createAvatar(const FightVo& record, const std::string& code, double curHp,
                                                 double maxHp, int side, bool card) override;
    std::shared_ptr<platform::Node> getCardNode() const override;
    double getCardNodeScale() const override;
    void setCardNodeScale(double scale) override;
    std::shared_ptr<platform::Node> getEftUpLayer() const override { return _eftUpLayer; }
    void setHpBar(double current, double maximum) override;
    void playDeath(bool skip) override;
    void playDodge() override;
    void dropBlood(double value, int kind) override { dropBlood_(value, kind); }
    void showHurtEft(const SkillVo& skill, bool ally, int idx) override;
    void showEftType(int kind, const std::string& image, double number, const std::string& font) override;
    void setAvatarVisible(bool visible) override;
    void showBattleCard() override;
    void clearEft() override;
    bool playImgAnimation(const std::string& name, bool loop, std::optional<platform::Vec2> targetPos, int hits,
                          MoveCallback onMove, FrameCallback onFrame) override;

    // A hit number: damage above 0, healing below; a critical hit adds its label. The
    // number's holder, none while skipping or off a drawn field.
    std::shared_ptr<platform::Node> dropBlood_(double value, int kind);
    // A tip of a mode with its picture (none when empty) and its value (none when absent);
    // its holder, none while skipping or off a drawn field.
    std::shared_ptr<platform::Node> showTip(int mode, const std::string& picture, std::optional<double> value,
                                                const std::string& font);
    // The holder of a tip, placed at the soldier's position in the hit-effect node.
    std::shared_ptr<platform::Node> createEftObj(const std::string& picture, std::optional<double> value,
                                                 const std::string& font);
    // The number font's file for a font letter, or by the value's sign without one.
    static std::string numberFont(const std::string& font, double value);

    const std::shared_ptr<SoldierCard>& getCard() const { return _card; }
    double getHpPercent() const { return _hpPercent; }

private:
    Soldier* soldier() const;

    std::shared_ptr<platform::Node> _avatar, _eftUpLayer;
    std::shared_ptr<SoldierCard> _card;
    double _hpPercent = 100;
};
