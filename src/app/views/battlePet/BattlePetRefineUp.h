#pragma once
// The refine tab of the battle pet growth host (tab 3): the current refine level's team
// effects and attribute bonus beside the next one's, the refine exp bar and the three
// stone buttons. A tap spends one stone; a held button spends one stone every 0.2 s on
// screen and sends one request with the total when the next refine level is complete,
// when the stones run out or when the finger lifts.
//
// The exp a held press spends on screen is kept by the tab (BattlePetRefinePress), never
// added into the record the manager shares: the tab draws the record plus that pending
// exp, and only a reply changes the record. A request that fails drops the pending exp.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BattlePet;
class BattlePetRefinePress;

class BattlePetRefineUp : public platform::ui::Screen<platform::Node> {
public:
    // Loaded by init, the tab keeping the screen's size.
    static constexpr const char* kLayout = "ccs/battlePet/BattlePetRefineUp.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kHintBubble = "ui/public/public_039.png";
    static constexpr int kTab = 3;
    static constexpr float kPetScale = 0.55f, kButtonScale = 0.7f;
    static constexpr double kLongAfter = 0.1, kFirstTick = 0.3, kTickEvery = 0.2;
    static constexpr int kTextPositions = 101162, kTextRefineCaption = 101147, kTextAtTop = 101163,
                         kTextNeedLevel = 101164, kTextLevel = 101142, kTextExp = 101165, kTextStoneExp = 101166,
                         kTextTitle = 101171, kTextBonus = 101172, kTextGate = 101090, kTextHint = 101173,
                         kTextBonusUp = 101092, kTextHeadline = 101174, kTextOneKeyTop = 101091,
                         kTextOneKeyNone = 101170;

    explicit BattlePetRefineUp(std::shared_ptr<BattlePet> battlePet);
    ~BattlePetRefineUp() override;
    const char* kind() const override { return "BattlePetRefineUp"; }

    void updateView();
    // Stone i (1..3): a tap, the finger down and the finger up.
    void onRefineClicked(int stone);
    void onRefinePressed(int stone);
    void onRefineRelease(int stone);
    void onOneKeyClicked();
    // The one-key dialog's confirm: the three stone counts.
    void onOneKeyConfirm(int64_t first, int64_t second, int64_t third);

    const std::shared_ptr<BattlePet>& battlePet() const { return _battlePet; }
    // The exp a held press has spent on screen and not yet sent.
    int64_t pendingExp() const;
    std::string textOf(const std::string& name) const;
    // One line of a team position: name, " +", the value (a percentage whole, with "%").
    static std::string effectLine(int64_t type, double value);

private:
    void init() override;
    void updateAttr(const char* title, const char* first, const char* bonus, int64_t refineLevel, bool next);
    void drawExp();
    void tick(int stone, int press);
    // `stoneEffect`: the reply plays the stone effect on the picture (a tap, a completed level).
    void send(const platform::Json& item, bool stoneEffect);
    void showAddExpEffect(int stone);
    void showLevelUpEffect();
    void showLongPressTips();
    bool levelGate() const;
    int64_t gateLevel() const;

    std::shared_ptr<BattlePet> _battlePet;
    std::shared_ptr<platform::Node> _picture;
    std::unique_ptr<BattlePetRefinePress> _press;
    int _pressId = 0;
    int _pressStone = 0;
    double _pressStart = 0;
    bool isLongTouch = false;
    bool isRequest = false;
    int64_t _oldRefineLevel = 0;
    bool _hintShowing = false;
};
