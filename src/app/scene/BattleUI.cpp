/*
 * Runs the on-screen interface of a battle: it loads the layout, dresses it for the battle type,
 * shows rounds, damage and rewards, and turns taps into calls on the battle layer.
 * createBattleLayer() wires the parts together; build() has to come before the callback setters,
 * because two of them act at once on the speed and auto-cast choice already worked out or stored.
 * Speed, auto-cast and guide choices are kept in the local share under keys that carry the role
 * id, so they outlast a battle. Talks go to the newest overlay, which setGoBattle() renews, while
 * the end of a battle or the exit from the stage takes the skip mask away. Parts missing from the
 * layout are skipped, as are most steps whose manager is absent.
 */
#include "app/scene/BattleUI.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battle/BattleNormalLayer.h"
#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/common/LoadingView.h"
#include "app/common/c_Base.h"
#include "app/scene/BattleGuideLayer.h"
#include "app/scene/BattleMsgPanel.h"
#include "config/BattleTypeTraits.h"
#include "app/scene/FightTalk.h"
#include "app/utility/Local.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HandUpManager.h"
#include "managers/LevelManager.h"
#include "managers/PirateManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/anim/ArmatureDataManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using namespace G_BATTLE_TYPE_TAB;

namespace {

// Ids into the text tables. The two whose text takes a value, 127008 and 127141, go through
// getTextByID() with an argument; the others go through texts::get().
constexpr int kTextRoundOf = 127004;
constexpr int kTextAutoCastAfterTutorial = 127007;
constexpr int kTextSpeedFurther = 127008;
constexpr int kTextFasterNeedsVip = 127009;
constexpr int kTextFastestNeedsMonthCard = 127010;
constexpr int kTextSkip = 127131;
constexpr int kTextSpeedUp = 127132;
constexpr int kTextDamage = 127133;
constexpr int kTextGold = 127134;
constexpr int kTextRound = 127135;
constexpr int kTextRewards = 127136;
constexpr int kTextPerMinute = 127139;
constexpr int kTextFirstStage = 127140;
constexpr int kTextStageNumber = 127141;

// Width the layout is drawn for. Its middle, 320, is also written out as a plain number in
// setMinRound(), so a change here has to be made there too.
constexpr float kScreenWidth = 640;
constexpr float kCardWidth = 80;
constexpr float kCardGap = 10;
constexpr float kRowY = 40;

// The one skip mask of the program, held weakly: it lives on the battle layer.
std::weak_ptr<platform::Node>& skipMaskSlot() {
    // A function-local static is shared by all BattleUI objects, so one interface can take away a
    // mask that another one put up.
    static std::weak_ptr<platform::Node> slot;
    return slot;
}


// A missing database and a name without text give the same fallback, so callers cannot tell the
// two apart.
std::string ctrlText(const char* name) { return g_clientDB ? g_clientDB->getCtrlText(name).value_or("") : ""; }

// An empty result leaves the default to the caller: updateSpeed() then applies no level threshold,
// and onChangeAutoBarrier() takes 0 as the VIP level needed.
std::optional<double> ctrlNumber(const char* name) { return JsonField::numberFromText(ctrlText(name)); }

// The map row of the barrier the idle battle stands on; an empty object without one. A
// copy: before any barrier is passed the record is made afresh for the call.
Json currentBarrierRow() {
    if (!g_levelManager) return Json::object();
    auto record = g_levelManager->getBarrierData(g_levelManager->getCurBarrierID());
    // Both the record and its base row may be missing. Callers read fields with defaults, so the
    // empty object ends up as map number 0 and rewards of 0.
    return record && record->getBase() ? *record->getBase() : Json::object();
}

// The first tutorial battle: its own side never casts by itself.
bool inFirstTutorialBattle() {
    // The type alone is not enough: a scripted battle with an index other than 1 allows auto-cast
    // as usual.
    return g_battleManager && battleTraitsOf(g_battleManager->getBattleType()).scripted && g_battleManager->getIndex() == 1;
}

}  // namespace

// Building is a separate step after make_shared, because an object has no shared owner while its
// constructor runs and could not hand out weak or shared handles to itself. An object made without
// build() has no layout.
std::shared_ptr<BattleUI> BattleUI::create() {
    auto ui = std::make_shared<BattleUI>();
    ui->build();
    return ui;
}

// Creates the interface first, since the layer takes it as an argument, then hangs it under the
// layer's own UI node. Without a battle manager there is no battle to show and the result is null.
std::shared_ptr<BattleNormalLayer> BattleUI::createBattleLayer() {
    if (!g_battleManager) return nullptr;
    auto ui = create();
    auto layer = BattleNormalLayer::create(*g_battleManager, ui);
    // layoutHurtLine() takes this same offset off again, so the two places have to change
    // together.
    ui->setPositionX(static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X));
    layer->getBattleUINode()->addChild(ui);
    // The callbacks hold the layer weakly. The interface hangs below the layer, so a strong
    // pointer here would let the child keep its own parent alive.
    std::weak_ptr<BattleNormalLayer> weak = layer;
    ui->setClickHeadCb([weak](int pos) {
        if (auto l = weak.lock()) l->clickCastSkill(pos);
    });
    // This call may start auto-cast at once when the role has it stored, so the layer must already
    // exist.
    ui->setAutoCb([weak] {
        if (auto l = weak.lock()) l->autoFight();
    });
    // The setter calls back immediately, which is how the layer learns the speed that build() has
    // chosen.
    ui->setSpeedButtonCb([weak](double speed) {
        if (auto l = weak.lock()) l->speedFight(speed);
    });
    ui->setSkipCb([weak] {
        if (auto l = weak.lock()) l->skip();
    });
    ui->setSpeedupCb([weak] {
        if (auto l = weak.lock()) l->speedup();
    });
    // The tutorial layer stands above the interface and talks through it.
    auto guide = BattleGuideLayer::create();
    // The layer and the talk host are set before addChild(), so the guide has both by the time it
    // can enter the stage.
    guide->setBaseLayer(layer);
    guide->setTalkHost(ui);
    layer->getGuideLayerNode()->addChild(guide);
    ui->setGuideLayer(guide);
    // _showMask() asks the manager for the layer, so a skip mask for this battle has nowhere to go
    // until this is done.
    g_battleManager->setBattleLayer(layer);
    return layer;
}

BattleUI::BattleUI() { setName("BattleUI"); }

BattleUI::~BattleUI() = default;

// The result may be null when the layout lacks the part; callers test it and skip the step.
std::shared_ptr<platform::Node> BattleUI::widget(const std::string& name) const { return optionalPart(name); }

// The shared pointer is dropped on return, so the raw pointer lasts just as long as the widget
// stays in the tree. Use it at once and do not store it.
platform::ui::Text* BattleUI::text(const std::string& name) const {
    return optionalPart<platform::ui::Text>(name).get();
}

void BattleUI::setText(const std::string& name, const std::string& value) const {
    if (auto* t = text(name)) t->setString(value);
}

// The battle type is read once here and kept; later methods go by _battleType, not by what the
// manager says at that time. Without a manager the type is 0.
void BattleUI::build() {
    _battleType = g_battleManager ? g_battleManager->getBattleType() : 0;
    _node = c_Base::createNode_ccs(kLayout);
    if (!_node) {
        platform::Log::warning("battle: no layout {}", kLayout);
        // An empty node stands in for a missing layout, so the builders below still run and simply
        // find no widgets.
        _node = platform::Node::create();
    }
    addChild(_node);
    adoptLayout(_node);
    setContentSize(_node->getContentSize());
    // Extra screen height beyond the layout's 960. The builders move parts by half of it or, for
    // the top panel, by all of it.
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    const BattleTypes::Look& look = BattleTypes::of(_battleType).look;

    buildDecorations(sub);
    buildSkipAndSpeed(sub);
    buildRoundAndTitles(sub, look);
    buildHurtPanel(look);
    buildMessagePanel(sub);
    if (look.idleControls)
        buildIdleControls();
    else
        hideIdleControls();
}

void BattleUI::buildDecorations(float sub) {
    // The decorations along the top edge.
    const float width = kScreenWidth;
    // The first two share one animation and stand 225 to either side of the middle: 320 - 225 = 95
    // and 320 + 225 = 545.
    for (auto [name, x, y] : {std::tuple{"eft_ui_221", 95.f, 885.f}, std::tuple{"eft_ui_221", 545.f, 885.f},
                              std::tuple{"eft_ui_222", width / 2, 890.f}}) {
        const std::string folder = std::string("animation/scene/") + name + "/" + name + ".json";
        // The animation data has to be registered before create() can find the armature by its
        // name.
        platform::ArmatureDataManager::getInstance().addArmatureFileInfo(folder);
        if (auto deco = platform::Armature::create(name)) {
            deco->setPosition(x, y + sub / 2);
            deco->getAnimation().play("play", -1, 1);
            addChild(deco);
        }
    }
}

void BattleUI::buildSkipAndSpeed(float sub) {
    if (auto skip = part<platform::ui::Button>("skipButton")) {
        skip->setPositionY(skip->getPositionY() - sub / 2);
        skip->setPressedActionEnabled(true);
        skip->setZoomScale(0.1f);
        skip->setVisible(false);
        // The callback is read at the moment of the tap, so setSkipCb() may be called after the
        // button is built.
        skip->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (_clickSkipFunc) _clickSkipFunc();
        }));
    }
    if (auto speedup = part<platform::ui::Button>("speedupButton")) {
        speedup->setVisible(false);
        speedup->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onSpeedupClicked(); }));
    }
    // Settles _speed and _maxSpeed during the build, because setSpeedButtonCb() passes _speed on
    // as soon as it is called.
    chooseSpeed();
}

void BattleUI::buildRoundAndTitles(float sub, const BattleTypes::Look& look) {
    if (auto* round = text("Text_Round")) {
        round->setTextColor(platform::Color4B(255, 255, 255, 255));
        round->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    }
    setText("Text_BoxCount", "0");
    setText("Text_Skip", texts::get(kTextSkip));
    setText("Text_SpeedUp", texts::get(kTextSpeedUp));
    if (auto top = widget("PanelTop")) {
        top->setVisible(look.topPanel);
        // 960 + sub is the top edge of the screen. With sub 100 and a panel 60 high, the panel is
        // put at y 1000, and its upper side meets the edge if it is anchored at the bottom.
        top->setPositionY(960 + sub - top->getContentSize().height);
        if (look.topPanel)
            if (auto round = widget("Text_Round")) round->setPositionX(370);
    }
    // General titles for the hurt line. buildHurtPanel() runs later and may replace Text_3, so the
    // order of the two builders matters.
    setText("Text_1", texts::get(kTextDamage));
    setText("Text_3", texts::get(kTextGold));
    setText("Text_5", texts::get(kTextRound));
}

void BattleUI::buildHurtPanel(const BattleTypes::Look& look) {
    using Hurt = BattleTypes::Look::Hurt;
    // The battle type's own hook runs before the panel's visibility and titles are set, so the
    // lines below have the last word on them.
    if (look.opened) look.opened();
    if (auto hurt = widget("Image_2")) hurt->setVisible(look.hurt != Hurt::None);
    if (look.hurt == Hurt::DamageTotal) setText("Text_3", texts::get(look.hurtTitle) + ":");
    // The damage looks give up the round pair, Text_5 and Text_6; the star look below does the
    // reverse and keeps just that pair.
    if (look.hurt == Hurt::Damage || look.hurt == Hurt::DamageTotal)
        for (const char* name : {"Text_5", "Text_6"})
            if (auto t = widget(name)) t->setVisible(false);
    if (look.hurt == Hurt::Stars)
        for (const char* name : {"Text_1", "Text_2", "Text_3", "Text_4"})
            if (auto t = widget(name)) t->setVisible(false);
    // Puts in the starting values and lays out the line. A type without hurtValues keeps its texts
    // and gets the layout alone.
    setHurtInfo(0);
    for (const char* name : {"Img_Box", "Text_BoxCount"})
        if (auto w = widget(name)) w->setVisible(look.boxes);
    for (const char* name : {"lblCondition", "lblCurValueTitle", "lblCurValue"})
        if (auto* t = text(name)) t->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
}

void BattleUI::buildMessagePanel(float sub) {
    if (auto center = widget("Panel_Center")) center->setPositionY(center->getPositionY() + sub / 2);
    // The report and, in the idle battle, the world chat; the panel adapts its own frame
    // and pages to the screen and selects the report tab.
    _msgPanel = BattleMsgPanel::create(_node, _battleType);
    setText("Text_Name", texts::get(kTextRewards));
    // setText() reaches one widget per name, so the Text_Unit inside Panel_DropItem_2 is looked up
    // from that panel below.
    setText("Text_Unit", texts::get(kTextPerMinute));
    if (auto drop2 = widget("Panel_DropItem_2"))
        if (auto unit = platform::ui::findPart<platform::ui::Text>(drop2, "Text_Unit", kind()))
            unit->setString(texts::get(kTextPerMinute));
}

void BattleUI::buildIdleControls() {
    if (auto panel = widget("Panel_18")) panel->setVisible(false);
    auto button = [this](const char* name) { return part<platform::ui::Widget>(name); };
    if (auto fight = button("Bt_Fight")) {
        fight->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onFightBtnClicked(); }));
        // Starts with no text and sits on the fight button as its child, so it moves and scales
        // with it; onChangeAutoBarrier() can hide it.
        _coolLabel = platform::Label::createWithSystemFont("", "Arial", 28);
        _coolLabel->setName("Bt_FightCoolLabel");
        _coolLabel->setTextColor(platform::Color4B(255, 0, 0, 255));
        _coolLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        _coolLabel->setPosition(fight->getContentSize().width / 2, fight->getContentSize().height / 2 + 12);
        fight->addChild(_coolLabel, 10);
    }
    if (auto speed = button("Bt_Speed"))
        speed->addClickEventListener([](platform::ui::Widget*) {
            // This handler and the next two use nothing but global managers, so they capture no
            // pointer to the interface and need no whileAlive guard.
            if (g_tipManager) g_tipManager->showTipLayerWithParams("SpeedRewardQueryTip", Json::array());
        });
    if (auto team = button("Bt_ChangeTeam"))
        team->addClickEventListener([](platform::ui::Widget*) {
            if (g_tipManager) g_tipManager->showArrangeCurrentTeam(true);
        });
    if (auto box = button("Bt_RewardBox"))
        box->addClickEventListener([](platform::ui::Widget*) {
            if (g_tipManager) g_tipManager->showLevelRewardTip();
            // Opening the reward box can be a step of the guide, so the tap also moves the guide
            // on.
            if (g_guideManager) g_guideManager->nextStep();
        });
    for (const char* name : {"Bt_Fight", "Bt_Speed", "Bt_ChangeTeam"})
        if (auto b = part<platform::ui::Button>(name)) {
            b->setPressedActionEnabled(true);
            b->setZoomScale(0.1f);
        }
    showAutoFightUI(true);
    updatePanelMsg();
    fillIdleControls();
    // Also the handler of an event; called here once so that the red point is right before the
    // first event comes.
    onUpdateRedPoint();
}

void BattleUI::hideIdleControls() {
    // The panel has hidden the chat tab and stood the report tab in its place.
    for (const char* name : {"Bt_RewardBox", "Panel_DropItem_1", "Panel_DropItem_2", "Bt_Fight", "Fight_Img", "Bt_Img",
                             "Bt_Speed", "Bt_ChangeTeam", "Img_StageFrame"})
        if (auto w = widget(name)) w->setVisible(false);
}

// Joins prefix and role id, so that roles on one device keep separate settings: "battle_speed" for
// role 42 becomes "battle_speed42". Without a role, or with id 0, the bare prefix is the key.
std::string BattleUI::roleKey(const std::string& prefix) const {
    const int64_t roleID = g_selfModel ? g_selfModel->getRoleID() : 0;
    return prefix + (roleID ? std::to_string(roleID) : std::string());
}

Json BattleUI::stored(const std::string& prefix) const {
    // Callers take null as "not chosen yet", which is also what they get when there is no local
    // share.
    return g_localShare ? g_localShare->get(roleKey(prefix)) : Json();
}

void BattleUI::store(const std::string& prefix, const Json& value) const {
    // Without a local share the value is dropped silently and the choice holds for this interface
    // alone.
    if (g_localShare) g_localShare->update(roleKey(prefix), value);
}

// ---- speed ----

double BattleUI::computeMaxSpeed() const {
    // Stands in for a missing or empty speed list, so that front(), back() and the size arithmetic
    // below have at least one element.
    static const std::vector<double> kNone{1};
    const auto& s = g_battleManager && !g_battleManager->getFightSpeeds().empty() ? g_battleManager->getFightSpeeds()
                                                                                  : kNone;
    // Clamps the index to the last entry: at(1) on a list with one speed gives that one speed.
    auto at = [&s](size_t i) { return s[std::min(i, s.size() - 1)]; };
    const size_t n = s.size();
    // The checks go from the strongest right to the weakest, and the first that fits decides. With
    // speeds {1, 2, 3, 4} a month card gives 4 and enough VIP gives 3; otherwise the main campaign
    // gives 1 or 2 by progress, a scripted battle 1 and other types 2.
    if (g_selfModel && g_selfModel->isPlayerMonCard()) return s.back();
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    if (g_battleManager && vip >= g_battleManager->getFightSpeedNeedVip()) return at(n >= 2 ? n - 2 : 0);
    if (battleTraitsOf(_battleType).isMainCampaign()) {
        const int64_t next = g_levelManager ? g_levelManager->getLastSceneID() : 0;
        // Campaign progress below the configured scene keeps the first speed; reaching that scene
        // opens the second.
        return next < (g_battleManager ? g_battleManager->getFightSpeedMapData() : 0) ? s.front() : at(1);
    }
    if (battleTraitsOf(_battleType).scripted) return s.front();
    return at(1);
}

void BattleUI::chooseSpeed() {
    _maxSpeed = computeMaxSpeed();
    const auto& s = g_battleManager ? g_battleManager->getFightSpeeds() : std::vector<double>{};
    const double first = s.empty() ? 1 : s.front();
    // A stored speed wins over the computed maximum but is raised to the first speed of the list:
    // 0.5 stored with a list starting at 1 gives 1.
    if (auto value = JsonField::number(stored("battle_speed")))
        _speed = std::max(*value, first);
    else
        _speed = _maxSpeed;
    // The first-recharge bump: only a record that says it was recharged gives it.
    if (g_activityManager && s.size() >= 2) {
        const Json& record = g_activityManager->getFirstRechargeDB();
        const Json* flag = JsonField::find(record, "isRecharged");
        // Accepts a boolean or a number as the flag. A missing field, or one of another type,
        // counts as not recharged.
        const bool recharged = flag && ((flag->is_boolean() && flag->get<bool>()) ||
                                        (flag->is_number() && flag->get<double>() != 0));
        // The marker makes the bump happen once per role. It overrides the speed chosen above with
        // the last but one, 2 out of {1, 2, 3}, and stores it so that later battles start with it.
        if (recharged && stored("frist_recharge").is_null()) {
            _speed = s[s.size() - 2];
            store("frist_recharge", 1);
            store("battle_speed", _speed);
        }
    }
}

void BattleUI::setSpeedButtonCb(std::function<void(double)> fn) {
    // Calls the new callback at once with the current speed. updateSpeed() does not call it, so
    // its caller has to act on the result.
    _speedBtnCb = std::move(fn);
    if (_speedBtnCb) _speedBtnCb(_speed);
}

// With restore it reloads the stored speed; otherwise it moves one step on or explains by a
// message why a faster speed is closed.
bool BattleUI::updateSpeed(bool restore) {
    const auto& s = g_battleManager ? g_battleManager->getFightSpeeds() : std::vector<double>{};
    if (s.empty()) return false;
    if (restore) {
        // Restoring takes the stored value as it is. With none stored, the first speed is used and
        // saved, so the next restore finds it.
        if (auto value = JsonField::number(stored("battle_speed"))) {
            _speed = *value;
        } else {
            _speed = s.front();
            store("battle_speed", _speed);
        }
        return true;
    }
    // Below the maximum, a tap moves to the next speed and saves it: with {1, 2, 3} and a maximum
    // of 3, speed 1 becomes 2.
    if (_speed < _maxSpeed) {
        size_t pos = 1;  // a value the list does not hold counts as the second place
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i] == _speed) pos = i;
        _speed = pos + 1 < s.size() ? s[pos + 1] : s.front();
        store("battle_speed", _speed);
        return true;
    }
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    // No level threshold unless the control table names one.
    const auto needLevel = ctrlNumber("fight_speed_need_level");
    const bool belowVip = g_battleManager && vip < g_battleManager->getFightSpeedNeedVip();
    // Without a configured level this is false, and so the branch below is not taken however low
    // the VIP level is.
    const bool belowLevel = needLevel && level < *needLevel;
    // Both the VIP level and the player level must be too low to land here; reaching either one
    // leads on to the month-card check.
    if (belowVip && belowLevel) {
        const int64_t next = g_levelManager ? g_levelManager->getLastSceneID() : 0;
        // Early in the campaign, progress will open the next speed, so the message names it and
        // the current speed stays as it is.
        if (battleTraitsOf(_battleType).isMainCampaign() && g_battleManager && next < g_battleManager->getFightSpeedMapData()) {
            if (g_tipManager && g_clientDB)
                g_tipManager->flyMsg(g_clientDB->getTextByID(kTextSpeedFurther, s.size() > 1 ? s[1] : s[0]));
            return false;
        }
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextFasterNeedsVip));
        _speed = s.front();
        return false;
    }
    if (!(g_selfModel && g_selfModel->isPlayerMonCard())) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextFastestNeedsMonthCard), false, std::nullopt, 4.0);
        _speed = s.front();
        return false;
    }
    // A month-card player at the maximum goes round to the start: a tap at 3 in {1, 2, 3} gives 1.
    _speed = s.front();
    return true;
}

// ---- auto-cast ----

void BattleUI::setAutoCb(std::function<void()> fn) {
    // The callback has to be in place before setupAutoFight(), which may simulate a tap; without
    // it the flag would flip and the layer would not hear of it.
    _autoFunc = std::move(fn);
    setupAutoFight();
}

void BattleUI::setupAutoFight() {
    // onAutoBtnClicked() stores 1 for on and 2 for off; -1 here means that nothing usable is
    // stored.
    const auto value = JsonField::whole(stored("auto_fight")).value_or(-1);
    // The simulated tap is a toggle, so this counts on isAutoFight still being false. A second
    // setAutoCb() call with auto-cast on would switch it off and store that.
    if (value == 1 && !inFirstTutorialBattle())
        onAutoBtnClicked();
    else
        showAutoFightGuide();
}

void BattleUI::onAutoBtnClicked() {
    if (isAutoFight) {
        isAutoFight = false;
    } else if (inFirstTutorialBattle()) {
        flyMsg(kTextAutoCastAfterTutorial);
    } else {
        isAutoFight = true;
    }
    // The callback carries no argument, so isAutoFight is settled before it is called. The choice
    // is stored just when there is a callback to act on it.
    if (_autoFunc) {
        _autoFunc();
        store("auto_fight", isAutoFight ? 1 : 2);
    }
    removeGuide();
}

void BattleUI::showAutoFightGuide() {
    // A stored auto_fight value, on or off, means that the player has met the button already and
    // needs no hint.
    if (!battleTraitsOf(_battleType).isMainCampaign() || !stored("auto_fight").is_null() || !g_levelManager) return;
    const Json& before = g_levelManager->getLevelDataBeforeFight();
    // Map and level are packed into one number: map 1, level 3 gives 103 and still gets the guide,
    // while level 4 gives 104 and does not. Missing fields count as 0.
    const int64_t barrier = JsonField::wholeOr(before, "mapid", 0) * 100 + JsonField::wholeOr(before, "levelid", 0);
    if (barrier < 104 && !hasAFGuide) {
        hasAFGuide = true;
        if (stored("fight_guide").is_null() && g_battleManager) g_battleManager->setNeedGuideShow(true);
    }
}

void BattleUI::removeGuide() {
    // The record is written once per role, so later taps on the auto button end here.
    if (!stored("fight_guide").is_null()) return;
    store("fight_guide", 1);
    if (g_battleManager) g_battleManager->setNeedGuideShow(false);
    // The head cards carry no hint in this row; nothing more to take away.
}

// ---- what the battle layer shows ----

void BattleUI::setMinRound(int round, int max) {
    // The round is cut to the maximum, so round 21 of 20 is shown as 20/20.
    const int shown = std::min(round, max);
    setText("Text_Round", texts::get(kTextRoundOf) + std::to_string(shown) + "/" + std::to_string(max));
    if (!battleTraitsOf(_battleType).roundStars) return;
    auto* label = text("Text_5");
    auto* value = text("Text_6");
    if (!label || !value) return;
    value->setString(std::to_string(shown));
    // The content size does not include the scale, so it is multiplied in to get the width on
    // screen.
    const float w5 = label->getContentSize().width * label->getScaleX();
    const float w6 = value->getContentSize().width * value->getScaleX();
    label->setAnchorPoint({0, 0.5f});
    value->setAnchorPoint({0, 0.5f});
    // Both stand in the hurt panel; the pair is centred on the screen's middle.
    const float panelX = label->getParent() ? label->getParent()->convertToWorldSpace({0, 0}).x -
                                                  convertToWorldSpace({0, 0}).x
                                            : 0;
    // The world difference above turns the screen's middle into panel coordinates. With widths 60
    // and 20 and a panel at x 40, the label goes to 320 - 40 - 40 = 240 and the value to 300,
    // which spans 280 to 360 in the interface.
    label->setPositionX(320 - (w5 + w6) / 2 - panelX);
    value->setPositionX(label->getPositionX() + w5);
}

void BattleUI::setHurtInfo(double amount, bool final) {
    if (const auto& values = BattleTypes::of(_battleType).look.hurtValues) {
        const auto [damage, earned] = values(amount, final);
        setText("Text_2", damage);
        setText("Text_4", earned);
    }
    // The widths change with the digits, so the line is laid out again after each new value.
    layoutHurtLine();
}

void BattleUI::layoutHurtLine() {
    auto* t1 = text("Text_1");
    auto* t2 = text("Text_2");
    auto* t3 = text("Text_3");
    auto* t4 = text("Text_4");
    if (!t1 || !t2 || !t3 || !t4) return;
    const float w2 = t2->getContentSize().width;
    const float w4 = t4->getContentSize().width;
    for (auto* t : {t1, t2, t3, t4}) t->setAnchorPoint({0, 0.5f});
    // The interface itself was shifted by the offset, so it is taken off here. With widths 80 and
    // 40 and no offset, the four texts start at 200, 250, 350 and 450.
    const float start = kScreenWidth / 2 - (120 + w2 + w4) / 2 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    t1->setPositionX(start);
    t2->setPositionX(start + 50);
    t3->setPositionX(t2->getPositionX() + w2 + 20);
    t4->setPositionX(t3->getPositionX() + 100);
}

void BattleUI::setPassCondition(const std::string& value) { setText("lblCondition", value); }

void BattleUI::setCurCondition(const std::string& title, const std::string& value) {
    auto* t = text("lblCurValueTitle");
    auto* v = text("lblCurValue");
    if (!t || !v) return;
    t->setString(title);
    v->setString(value);
    v->setAnchorPoint({0, t->getAnchorPoint().y});
    // Finds the title's right edge from its anchor and adds a gap of 4: a title at x 100, anchored
    // at 0.5 and 80 wide, ends at 140, so the value starts at 144.
    v->setPositionX(t->getPositionX() + (1 - t->getAnchorPoint().x) * t->getContentSize().width + 4);
}

void BattleUI::gameOver() {
    gameOverFlag = true;
    _hideMask();  // every battle end takes the skip mask away, whoever reached it
}

void BattleUI::flyMsg(int textId) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(textId));
}

// The list is in card order and holds the slot of each card: five cards get 1, 3, 5, 4, 2, and two
// get 1, 2. A count of zero or less gives an empty list.
std::vector<int> BattleUI::headCardSlots(int count) {
    // The first card keeps the left end and the second the right end; the third stands
    // next to the first and the later ones fill the middle from the right.
    std::vector<int> slots;
    if (count <= 0) return slots;
    slots.push_back(1);
    if (count >= 3) slots.push_back(3);
    for (int i = count; i >= 4; --i) slots.push_back(i);
    if (count >= 2) slots.push_back(2);
    return slots;
}

void BattleUI::setGoBattle(const std::vector<int>& ownPositions, bool first, int wave) {
    (void)ownPositions;
    (void)first;
    (void)wave;
    // The previous wave's node goes first, so that waves do not pile up in the tree.
    if (_goBattleNode) _goBattleNode->removeFromParent();
    _goBattleNode = platform::Node::create();
    _goBattleNode->setName("goBattleNode");
    _goBattleNode->setContentSize(platform::Size(kScreenWidth, 200));
    addChild(_goBattleNode, 5);
    _cardList.clear();
    // A battle that talks gets a new hidden overlay each wave; the talks go to the newest.
    const bool talks = g_battleManager && (g_battleManager->getTalk("talk1") || g_battleManager->getTalk("talk3") ||
                                           g_battleManager->hasDialogs());
    if (talks) {
        if (_talker) _talker->removeFromParent();
        _talker = FightTalk::create();
        _talker->setName("talker");
        _talker->setVisible(false);
        addChild(_talker, kTalkZOrder);
    }
    // The battle type's hook comes last, when the new node and any new overlay are already in
    // place.
    if (const auto& starts = BattleTypes::of(_battleType).look.waveSetsOut) starts();
}

// ---- the talks and the tutorial layer ----

void BattleUI::talk(std::function<void()> endFunc, const Json& talkId, bool isEnd) {
    if (!_talker) {
        // The script that asked still goes on and starts the battle loop.
        platform::Log::warning("battleui: no talk overlay for {}", talkId.dump());
        if (endFunc) endFunc();
        return;
    }
    _talker->setVisible(true);
    _talker->talk(std::move(endFunc), talkId, isEnd);
}

void BattleUI::talkHide() {
    // The overlay is hidden but kept, so the next talk can use it again.
    if (_talker) _talker->setVisible(false);
}

void BattleUI::stepGuideStart(int wave, std::function<void()> bringIn) {
    // A living guide takes over the start of the wave, and bringIn is not handed to it; the
    // callback runs here just when there is no guide.
    if (auto guide = _guideLayer.lock()) {
        guide->stepGuideStart(wave);
        return;
    }
    if (bringIn) bringIn();
}

void BattleUI::guideGoGameOver(bool win, std::function<void()> close) {
    // As in stepGuideStart(), the callback runs just when no guide is there to take over.
    auto guide = _guideLayer.lock();
    if (!guide) {
        if (close) close();
        return;
    }
    // The tutorial layer processes the end on its battle layer itself: the first tutorial
    // battle's outcome is a win whatever happened.
    guide->goGameOver(win);
}

void BattleUI::updatePrivateChatRedPoint() {
    if (_msgPanel) _msgPanel->updatePrivateChatRedPoint();
}

// ---- the speed-up button and the head-card taps ----

void BattleUI::onSpeedupClicked() {
    _Speedup = true;
    // Set directly instead of through onAutoBtnClicked(), which would switch auto-cast off if it
    // were already on and would overwrite the role's stored choice.
    isAutoFight = true;
    if (_autoFunc) _autoFunc();
    if (auto button = part<platform::ui::Widget>("speedupButton")) {
        // Disabled and dimmed before the callback goes out, so the same button cannot be tapped a
        // second time.
        button->setEnabled(false);
        button->setBright(false);
    }
    if (_clickSpeedupFunc) _clickSpeedupFunc();
}

void BattleUI::clickHeadHandler(int battlePos) {
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(nullptr);
    // Once the speed-up has been pressed, taps on the heads still click but cast nothing.
    if (_Speedup) return;
    if (_clickHeadFunc) _clickHeadFunc(battlePos);
}

// ---- presentations nothing calls ----

void BattleUI::showBgAction() {
    auto panel = widget("Panel_18");
    if (!panel) return;
    const auto rest = panel->getPosition();
    panel->stopAllActions();
    panel->setVisible(true);
    panel->setOpacity(0);
    panel->setPosition({rest.x, rest.y + kBgDropHeight});
    panel->runAction(platform::Sequence::create(
        {platform::DelayTime::create(kBgDelay),
         platform::Spawn::create({platform::MoveTo::create(kBgDuration, rest), platform::FadeIn::create(kBgDuration)})}));
}

std::shared_ptr<platform::Node> BattleUI::showRewardTip(const std::string& value, double delay) {
    auto center = widget("Panel_Center");
    if (!center) return nullptr;
    auto tip = platform::Label::createWithSystemFont(value, "Arial", 22);
    tip->setName("rewardTip");
    tip->setTextColor(platform::Color4B(170, 255, 0, 255));
    tip->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    tip->setPosition(320, 550);
    tip->setScale(0);
    center->addChild(tip);
    tip->runAction(platform::Sequence::create(
        {platform::DelayTime::create(static_cast<float>(delay)), platform::ScaleTo::create(0.5f, 1),
         platform::MoveBy::create(0.4f, {0, 80}),
         platform::Spawn::create({platform::MoveBy::create(0.4f, {0, 160}), platform::FadeOut::create(0.4f)}),
         platform::RemoveSelf::create()}));
    return tip;
}

// ---- the skip mask ----

void BattleUI::_showMask() {
    // Removes the old mask first, so there is at most one. This happens even when no layer is
    // found, in which case no new mask appears.
    _hideMask();
    auto layer = g_battleManager ? g_battleManager->getBattleLayer() : nullptr;
    if (!layer) return;
    auto mask = LoadingView::create();
    mask->setName("skipMask");
    layer->addChild(mask, 10000);
    // The layer owns the mask and the slot just watches it, so the slot turns empty by itself when
    // the layer goes.
    skipMaskSlot() = mask;
}

void BattleUI::_hideMask() {
    // The locked pointer keeps the mask alive while it is being removed. With no mask up, the call
    // does nothing, so it may be repeated freely.
    if (auto mask = skipMaskSlot().lock()) mask->removeFromParent();
    skipMaskSlot().reset();
}

std::shared_ptr<platform::Node> BattleUI::currentSkipMask() { return skipMaskSlot().lock(); }

// ---- the idle controls ----

void BattleUI::fillIdleControls() {
    // Without a level manager the barrier counts as 1, which leads to the first-stage text below.
    const int64_t current = g_levelManager ? g_levelManager->getCurBarrierID() : 1;
    const Json row = currentBarrierRow();
    const int64_t mapNumber = JsonField::wholeOr(row, "mapdataID", 0);
    if (current <= 1 || !g_clientDB)
        setText("Text_Stage", texts::get(kTextFirstStage));
    else
        setText("Text_Stage", g_clientDB->getTextByID(kTextStageNumber, mapNumber));
    const double time = JsonField::numberOr(row, "mapdataRewardTime", 0);
    // Scales a reward given per period of seconds to one minute and rounds down: 25 in 10 seconds
    // gives 150. A period of zero or less gives 0 instead of a division by zero.
    auto perMinute = [time](double amount) { return time > 0 ? std::floor(amount / time * 60) : 0.0; };
    const double gold = perMinute(JsonField::numberOr(row, "goldRewardPerMin", 0));
    const double exp = perMinute(JsonField::numberOr(row, "expRewardPerMin", 0));
    for (auto [panel, value] : {std::pair{"Panel_DropItem_1", gold}, std::pair{"Panel_DropItem_2", exp}})
        if (auto p = widget(panel))
            if (auto t = platform::ui::findPart<platform::ui::Text>(p, "Text_Value", kind()))
                t->setString(lazy::intToString(value));
}

void BattleUI::showAutoFightUI(bool show) {
    for (const char* name : {"Bt_ChangeTeam", "Bt_Fight"})
        if (auto w = widget(name)) w->setVisible(show);
    const Json row = currentBarrierRow();
    const int64_t mapNumber = JsonField::wholeOr(row, "mapdataID", 0);
    const int64_t inserted = g_localShare && g_selfModel
                                 ? JsonField::whole(g_localShare->get("isInsertCfg6_" + std::to_string(g_selfModel->getRoleID())))
                                       .value_or(0)
                                 : 0;
    // The speed button needs map number 9 or higher, or the stored flag set to 1; the show
    // argument alone does not bring it up.
    if (auto speed = widget("Bt_Speed")) speed->setVisible(show && (mapNumber >= 9 || inserted == 1));
}

void BattleUI::updatePanelMsg() {
    if (auto fight = widget("Bt_Fight")) fight->stopAllActions();
}

void BattleUI::onFightBtnClicked() {
    if (!g_battleManager) return;
    const Json never = stored("isNeverAutoBarrierTip");
    const bool neverTip = never.is_boolean() && never.get<bool>();
    // Three cases: with auto-barrier off and the tip not silenced, the tap opens the level tip;
    // with auto-barrier on, it switches it off; with the tip silenced, it restores the stored
    // choice and goes straight to the next barrier.
    if (!neverTip && !g_battleManager->isAutoBarrier()) {
        if (g_tipManager && g_levelManager) {
            auto record = g_levelManager->getBarrierData(g_levelManager->getLastSceneID());
            Json barrier = record && record->getBase() ? *record->getBase() : Json::object();
            g_tipManager->showTipLayerWithParams("LevelTip", Json::array({barrier, "Level", true}));
        }
        if (g_guideManager) g_guideManager->nextStep();
    } else if (g_battleManager->isAutoBarrier()) {
        g_battleManager->setAutoBarrier(false, false);
    } else {
        const Json flag = stored("isAutoBarrier");
        // Anything but a stored boolean true counts as off; the next barrier is fought all the
        // same.
        g_battleManager->setAutoBarrier(flag.is_boolean() && flag.get<bool>(), false);
        if (g_handUpManager) g_handUpManager->onNextBarrierFight();
    }
}

void BattleUI::onChangeAutoBarrier(const Json& event) {
    (void)event;
    auto face = part<platform::ui::ImageView>("Fight_Img");
    // The state is read from the manager, not from the event, so the picture follows what holds
    // now.
    const bool on = g_battleManager && g_battleManager->isAutoBarrier();
    if (on) {
        if (face) face->loadTexture(kFightFaceOn);
        return;
    }
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    // Below the VIP level needed, the controls stay as they are. With no level configured the
    // limit is 0.
    if (vip < ctrlNumber("auto_fight_need_viplevel").value_or(0)) return;
    if (_coolLabel) _coolLabel->setVisible(false);
    if (auto inner = widget("Bt_Img")) inner->setVisible(true);
    if (face) face->loadTexture(kFightFaceOff);
}

void BattleUI::shakeForever(platform::Node& node) const {
    std::vector<platform::FiniteTimeActionPtr> shake;
    // Four pairs of 6 left and 6 right add up to no movement, so the node does not drift however
    // often it repeats. One cycle lasts 0.8 seconds of shaking and 3 of rest.
    for (int i = 0; i < 4; ++i) {
        shake.push_back(platform::MoveBy::create(0.1f, {-6, 0}));
        shake.push_back(platform::MoveBy::create(0.1f, {6, 0}));
    }
    shake.push_back(platform::DelayTime::create(3));
    node.runAction(platform::RepeatForever::create(platform::Sequence::create(shake)));
}

void BattleUI::onUpdateRedPoint() {
    bool claimable = false;
    // A status of 2 marks a reward that can be claimed, and one such row is enough.
    if (g_clientDB)
        for (const Json& row : g_clientDB->getMapRewardTenData())
            if (JsonField::wholeOr(row, "rewardBoxStatu", 0) == 2) claimable = true;
    auto box = widget("Bt_RewardBox");
    if (!box) return;
    // The shake repeats forever, so the old one is stopped first; otherwise every update would add
    // another on top.
    box->stopAllActions();
    if (auto red = platform::ui::findPart<platform::Node>(box, "Img_RedPoint", kind())) red->setVisible(claimable);
    if (claimable) shakeForever(*box);
}

void BattleUI::onAddBoxCount() {
    // One event counts as one box; its data is not read.
    ++_boxCount;
    setText("Text_BoxCount", std::to_string(_boxCount));
}

// ---- the stage ----

void BattleUI::onEnter() {
    Screen::onEnter();
    // The manager gets the layout node here, which is not the loading view that _showMask() puts
    // on the layer.
    if (g_battleManager) g_battleManager->setSkipMask(_node);
    if (!g_gameContext) return;
    keep(g_gameContext->addEvt(BATTLE_MSG::ADDBOX_COUNT, whileAlive([this](const Json&) { onAddBoxCount(); })));
    keep(g_gameContext->addEvt(BATTLE_MSG::UPDATE_RED_POINT, whileAlive([this](const Json&) { onUpdateRedPoint(); })));
    keep(g_gameContext->addEvt(BATTLE_MSG::CHANGE_AUTO_BARRIER,
                               whileAlive([this](const Json& e) { onChangeAutoBarrier(e); })));
    if (battleTraitsOf(_battleType).idle && g_guideManager) {
        // The order must match kGuideTargets, since the two are paired by index and onExit()
        // unregisters by the names in that list.
        const char* names[] = {"Bt_Fight", "Bt_Speed", "Bt_ChangeTeam", "Bt_RewardBox"};
        for (size_t i = 0; i < 4; ++i)
            if (auto w = widget(names[i])) g_guideManager->register_(kGuideTargets[i], w);
    }
}

void BattleUI::onExit() {
    // onEnter() subscribes afresh on each entry, so what it kept is let go here; left in place, an
    // old subscription would count each box twice.
    scope().drop();
    if (battleTraitsOf(_battleType).idle && g_guideManager)
        for (const char* name : kGuideTargets) g_guideManager->unregister(name);
    // The layer leaves with its interface: no skip mask outlives it.
    _hideMask();
    Screen::onExit();
}
