#pragma once
// What the battle layer shows through the screens built around it: the battle interface
// (head cards, round counter, bars, damage totals, the skip mask, the end), the tutorial
// layer (guided waves and closing talks), floating messages, and the look of each soldier.
// The battle scene implements it; headless, nothing is shown, a guided wave brings its
// troops in at once and a closing talk closes at once. Tests record the calls.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Json.h"

class FightVo;
class SoldierLook;

class BattleHost {
public:
    virtual ~BattleHost() = default;

    // ---- the battle interface ----
    // The own fighters of the wave (battle positions) for the head cards.
    virtual void setGoBattle(const std::vector<int>& ownPositions, bool first, int wave) {
        (void)ownPositions;
        (void)first;
        (void)wave;
    }
    virtual void setMinRound(int round, int max) {
        (void)round;
        (void)max;
    }
    virtual void setBar(const platform::Json& param) { (void)param; }
    virtual void setEnBar(const platform::Json& param) { (void)param; }
    virtual void setHurtInfo(double value, bool close = false) {
        (void)value;
        (void)close;
    }
    virtual void setPassCondition(const std::string& text) { (void)text; }
    virtual void setCurCondition(const std::string& title, const std::string& value) {
        (void)title;
        (void)value;
    }
    virtual void gameOver() {}
    virtual void showMask() {}
    virtual void hideMask() {}
    virtual void flyMsg(int textId) { (void)textId; }
    // The idle battle's controls (formation, fight and speed-reward buttons) shown or
    // hidden, and the fight button's animation stopped; an idle battle's start asks both.
    virtual void showAutoFightUI(bool show) { (void)show; }
    virtual void updatePanelMsg() {}
    // The private chat dialog, as it closes: the private-chat button's red point follows
    // the unread whispers again.
    virtual void updatePrivateChatRedPoint() {}

    // ---- the tutorial layer ----
    virtual void stepGuideStart(int wave, std::function<void()> bringIn) {
        (void)wave;
        bringIn();
    }
    virtual void guideGoGameOver(bool win, std::function<void()> close) {
        (void)win;
        close();
    }

    // The look of a new soldier; none shows nothing and completes every animation at once.
    // By default the look the drawing side installed, else the headless card.
    virtual std::unique_ptr<SoldierLook> createLook(const FightVo& record);

    // ---- the presentation ----
    // Whether the battle is shown: the entrances, the interlude, the skill banners and
    // effects, the battle-pet overlay and the layer's displays then play on the clock. A
    // host that shows nothing has them end on the next frame (at once while skipping).
    virtual bool showsPresentation() const { return false; }
    // The hidden head card of an own soldier at a battle position shows.
    virtual void showSolderIcon(int battlePos) { (void)battlePos; }
    // The drawn looks live above the engine; the toolkit installs their maker at start.
    using LookMaker = std::function<std::unique_ptr<SoldierLook>(const FightVo& record)>;
    static void setDefaultLook(LookMaker maker);
};
