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
//
// It carries the message panel (the report and, in the idle battle, the world chat) and
// the talk overlay of battles that talk: a new hidden overlay per wave, on which the
// battle's tutorial layer talks through it; the layer's tutorial hooks go to that layer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/battle/BattleHost.h"
#include "app/battleflow/BattleTypes.h"
#include "app/scene/BattleTalkHost.h"
#include "platform/core/Registration.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform {
class Label;
namespace ui {
class Text;
class Widget;
}  // namespace ui
}  // namespace platform

class BattleBaseLayer;
class BattleGuideLayer;
class BattleMsgPanel;
class BattleNormalLayer;
class FightTalk;

class BattleUI : public platform::ui::Screen<platform::Node>, public BattleHost, public BattleTalkHost {
public:
    static constexpr const char* kLayout = "s_BattleUi";
    static constexpr int kZOrder = 800;
    static constexpr const char* kFightFaceOn = "ui/battle/battle_034.png";
    static constexpr const char* kFightFaceOff = "ui/battle/battle_033.png";
    static constexpr int kTalkZOrder = 1000;
    static constexpr float kSpeedupTimeScale = 10;
    // The round panel drops in from this far above, fading in after a short wait.
    static constexpr float kBgDropHeight = 300;
    static constexpr float kBgDelay = 0.3f;
    static constexpr float kBgDuration = 0.5f;
    // Tutorial targets of the idle battle's controls.
    static constexpr const char* kGuideTargets[] = {"battle.BattleUI.Bt_Fight", "battle.BattleUI.Bt_Speed",
                                                    "battle.BattleUI.Bt_ChangeTeam", "battle.BattleUI.Bt_RewardBox"};

    static std::shared_ptr<BattleUI> create();
    // A normal battle layer for the battle the manager holds, with a new interface over its
    // field and the layer's five callbacks wired into it, and its tutorial layer above the
    // interface; registered with the manager as the layer in progress.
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
    // The wave's start and the battle's end go to the tutorial layer when there is one.
    void stepGuideStart(int wave, std::function<void()> bringIn) override;
    void guideGoGameOver(bool win, std::function<void()> close) override;

    // ---- BattleTalkHost ----
    // On the newest talk overlay; without one the talk logs and ends at once.
    void talk(std::function<void()> endFunc, const platform::Json& talkId, bool isEnd) override;
    void talkHide() override;
    void setInterfaceVisible(bool visible) override { setVisible(visible); }

    // ---- the tutorial layer and the talk overlay ----
    void setGuideLayer(const std::shared_ptr<BattleGuideLayer>& layer) { _guideLayer = layer; }
    std::shared_ptr<BattleGuideLayer> guideLayer() const { return _guideLayer.lock(); }
    const std::shared_ptr<FightTalk>& talker() const { return _talker; }

    // ---- the message panel ----
    const std::shared_ptr<BattleMsgPanel>& msgPanel() const { return _msgPanel; }
    // The private chat dialog asks for it when it closes.
    void updatePrivateChatRedPoint() override;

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
    // The speed-up button's handler (the button never shows): auto-cast on, the button
    // disabled, and the rest of the battle at time scale 10 through the layer.
    void onSpeedupClicked();
    bool isSpeedup() const { return _Speedup; }
    // The head-card tap: the head callback, unless the battle is sped up.
    void clickHeadHandler(int battlePos);

    // ---- presentations nothing calls ----
    // The round panel drops in from above and fades in.
    void showBgAction();
    // A floating reward text in the centre panel: pops up after `delay`, rises, fades out.
    std::shared_ptr<platform::Node> showRewardTip(const std::string& text, double delay);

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
    // The interface is laid out part by part; what the battle type shows is its row's look.
    void build();
    void buildDecorations(float sub);
    void buildSkipAndSpeed(float sub);
    void buildRoundAndTitles(float sub, const BattleTypes::Look& look);
    void buildHurtPanel(const BattleTypes::Look& look);
    void buildMessagePanel(float sub);
    void buildIdleControls();
    void hideIdleControls();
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
    std::shared_ptr<BattleMsgPanel> _msgPanel;
    std::shared_ptr<FightTalk> _talker;
    std::weak_ptr<BattleGuideLayer> _guideLayer;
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
