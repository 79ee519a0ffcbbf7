#pragma once
// The interface laid over every battle: the round counter, the expedition's pass condition,
// the damage line of pirate, pirate-boss and guild-copy battles, the box counter, the skip
// button with its mask, and in the idle battle the idle controls (the fight button with the
// auto-next-barrier face, the formation and speed-reward buttons, the campaign reward box,
// the stage name and the gold and experience earned per minute). It is the battle layer's
// host: the layer shows what it has to show through it.
//
// The skip mask is one for the whole program: the slot holds it weakly, so a mask that
// goes with its battle layer leaves the slot empty, and every battle end takes it away.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/battle/BattleHost.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"

namespace platform {
class Label;
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace platform

class BattleBaseLayer;
class BattleNormalLayer;

class BattleUI : public platform::Node, public BattleHost {
public:
    static constexpr const char* kLayout = "s_BattleUi";
    static constexpr int kZOrder = 800;
    static constexpr const char* kFightFaceOn = "ui/battle/battle_034.png";
    static constexpr const char* kFightFaceOff = "ui/battle/battle_033.png";
    // Tutorial targets of the idle battle's controls.
    static constexpr const char* kGuideTargets[] = {"battle.BattleUI.Bt_Fight", "battle.BattleUI.Bt_Speed",
                                                    "battle.BattleUI.Bt_ChangeTeam", "battle.BattleUI.Bt_RewardBox"};

    static std::shared_ptr<BattleUI> create();
    // A normal battle layer for the battle the manager holds, with a new interface over its
    // field and the layer's five callbacks wired into it; registered with the manager as
    // the layer in progress.
    static std::shared_ptr<BattleNormalLayer> createBattleLayer();

    BattleUI();
    ~BattleUI() override;
    const char* kind() const override { return "BattleUI"; }

    void onEnter() override;
    void onExit() override;

    // ---- wiring, in the order the battle layer calls them ----
    void setClickHeadCb(std::function<void(int)> fn) { _clickHeadFunc = std::move(fn); }
    void setAutoCb(std::function<void()> fn);
    void setSpeedButtonCb(std::function<void(double)> fn);
    void setSkipCb(std::function<void()> fn) { _clickSkipFunc = std::move(fn); }
    void setSpeedupCb(std::function<void()> fn) { _clickSpeedupFunc = std::move(fn); }

    // ---- BattleHost ----
    void setGoBattle(const std::vector<int>& ownPositions, bool first, int wave) override;
    void setMinRound(int round, int max) override;
    void setHurtInfo(double amount, bool final = false) override;
    void setPassCondition(const std::string& text) override;
    void setCurCondition(const std::string& title, const std::string& value) override;
    void gameOver() override;
    void showMask() override { _showMask(); }
    void hideMask() override { _hideMask(); }
    void flyMsg(int textId) override;
    void showAutoFightUI(bool show) override;
    void updatePanelMsg() override;
    bool showsPresentation() const override { return true; }

    // ---- the skip mask, one for the program ----
    // Replaces whatever mask stands with a new busy overlay on the manager's battle layer.
    static void _showMask();
    static void _hideMask();
    static std::shared_ptr<platform::Node> currentSkipMask();

    // ---- auto-cast, speed ----
    bool IsAutoFight() const { return true; }
    bool getAutoFightFlag() const { return isAutoFight; }
    void onAutoBtnClicked();
    void removeGuide();
    double getSpeed() const { return _speed; }
    double getMaxSpeed() const { return _maxSpeed; }
    // Cycles the speed level; no control calls it. True when the level moved as asked.
    bool updateSpeed(bool restore);

    // ---- the idle controls ----
    void onFightBtnClicked();
    void onChangeAutoBarrier(const platform::Json& event);
    void onUpdateRedPoint();
    void onAddBoxCount();
    int getBoxCount() const { return _boxCount; }

    // The list positions the slots of a head-card row of n cards take, left to right.
    static std::vector<int> headCardSlots(int count);

    // The layout's widget of that name (depth-first, first match); null when missing.
    std::shared_ptr<platform::Node> widget(const std::string& name) const;
    const std::shared_ptr<platform::Node>& goBattleNode() const { return _goBattleNode; }

    bool gameOverFlag = false;

private:
    void build();
    void chooseSpeed();
    double computeMaxSpeed() const;
    void layoutHurtLine();
    void fillIdleControls();
    void shakeForever(platform::Node& node) const;
    void showAutoFightGuide();
    void setupAutoFight();
    std::string roleKey(const std::string& prefix) const;
    platform::Json stored(const std::string& prefix) const;
    void store(const std::string& prefix, const platform::Json& value) const;
    platform::ui::Text* text(const std::string& name) const;
    void setText(const std::string& name, const std::string& value) const;

    std::shared_ptr<platform::Node> _node;
    std::shared_ptr<platform::Node> _goBattleNode;
    std::shared_ptr<platform::Label> _coolLabel;
    std::vector<std::shared_ptr<platform::Node>> _cardList;
    std::vector<platform::Registration> _handlers;
    int _battleType = 0;
    int _boxCount = 0;
    double _speed = 1;
    double _maxSpeed = 1;
    bool isAutoFight = false;
    bool _Speedup = false;
    bool hasAFGuide = false;
    std::function<void(int)> _clickHeadFunc;
    std::function<void()> _autoFunc;
    std::function<void(double)> _speedBtnCb;
    std::function<void()> _clickSkipFunc;
    std::function<void()> _clickSpeedupFunc;
};
