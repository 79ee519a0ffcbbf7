#pragma once
// The pirate boss as a widget (layout c_Corsair/CorsairBoss.json), drawn by the boss view
// from the boss manager: its name in its quality's colour, its creature and "LV." level
// and, while the event is open, its life bar (240 wide at full life) and life line. A boss
// whose stations are all at 0 is dead: the kill mark shows and the creature turns grey.
// Just after a kill (a revive countdown above 0 and below 20) the widget shows the level
// killed at 0 of the full life of that level, with the seconds until the next boss counted
// down each second and the killer's name; at 0 it draws itself again as the live boss and
// hides both lines. A live boss of the open event carries the battle effect.
//
// Tapping the open boss asks the view for a refresh and a challenge; the view then calls
// onFight: a dead boss says so, no challenge left opens the purchase, no camp the camp
// choice (which runs the challenge again once a camp is taken), else the boss battle.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class CorsairBoss : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/c_Corsair/CorsairBoss.json";
    static constexpr int kTextRevive = 122080, kTextKiller = 122081, kTextDead = 122028;
    // A revive countdown from this up draws the live boss of the current level.
    static constexpr int64_t kLiveReviveCD = 20;
    static constexpr float kHpBarWidth = 240;
    static constexpr float kSpecialNameShift = 50;
    static constexpr float kEffectScale = 0.5f;
    static constexpr float kPressedScale = 1.1f;
    static constexpr int kBattleType = 13;
    static constexpr int kStations = 15;

    CorsairBoss();
    ~CorsairBoss() override;
    const char* kind() const override { return "CorsairBoss"; }

    // What the widget asks of its view: the refresh before a challenge, and the purchase.
    struct Delegate {
        std::function<void()> askChallenge;
        std::function<void()> openBuyDialog;
    };
    void setDelegate(Delegate delegate) { _delegate = std::move(delegate); }
    // Draws the boss of the manager; the life, the dead look and the lines only when open.
    void setData(bool open);
    // The challenge: dead, no challenge, no camp, else the boss battle.
    void onFight();
    void setHPBarVisible(bool shown);
    // The kill mark and the grey creature.
    void setDead(bool dead);
    // The closed look: the name bar moved 50 to the right.
    void setNameBarShowSpecial(bool closed);

    // The monster ids of stations 1 to 15 of the boss row, 0 where a station is empty.
    static platform::Json stationMonsters();

    bool isDead() const { return _dead; }
    bool isKilledState() const { return _reviveCD > 0; }
    int64_t reviveCountdown() const { return _reviveCD; }
    float hpBarWidth() const;

private:
    void init() override;
    // Draws with a revive countdown of the caller's: the manager's, or 0 once it ran out.
    void draw(bool open, int64_t revive);
    void onTapped();

    Delegate _delegate;
    std::shared_ptr<platform::Node> _effect;
    platform::Registration _timer;  // the revive countdown, while it runs
    float _nameBarX = 0;
    int64_t _reviveCD = 0;
    bool _open = false;
    bool _dead = false;
};
