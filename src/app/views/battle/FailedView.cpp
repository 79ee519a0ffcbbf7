/*
 * Plays the defeat as a chain of delayed steps and ends with a tap that leaves the battle. setData
 * fills the caption and calls showLoseEffect, which stages the title, the stars and, for some
 * battle types, a result panel; showContent then places the remaining panels and unlocks the
 * continue. The steps share _curNodePosY, the top edge for the next panel, which each placed panel
 * above the last lowers by its height, so their order decides the layout. Entering and leaving the
 * stage also handle a locally stored flag for defeats on one map.
 */
#include "app/views/battle/FailedView.h"

#include "app/battle/BattleBaseLayer.h"
#include "app/battleflow/BattleManager.h"
#include "app/layer/LevelUpLayer.h"
#include "app/utility/Local.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "managers/GuideManager.h"
#include "managers/LevelManager.h"
#include "serviceModel/SelfModel.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/battleflow/BattleTypes.h"
#include "app/views/battle/l_Expedition.h"
#include "app/views/battle/l_FightUp.h"
#include "app/views/battle/l_Prize.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "managers/GAudioManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace {
constexpr int kTextOutOfRounds = 127102;
constexpr int kTextTeamDefeated = 127103;
}  // namespace

using platform::Json;

namespace {
const bool registered = [] {
    c_Base::ccsClass<FailedView>(FailedView::NAME);
    return true;
}();

// Times are in seconds. With breaking stars, the stars come at 0.5, 0.75 and 1.0, the title rises
// at 0.5 + 1 = 1.5, the content follows at 1.75 and the marker at 1.75 + 1.2 = 2.95. Without them
// everything from the title's rise on comes 1 s earlier, and a result panel adds 0.25 before the
// content.
constexpr float kStarsDelay = 0.5f;
constexpr float kStarGap = 0.25f;
constexpr float kStarsWait = 1;
constexpr float kRise = 0.15f;
constexpr float kContentDelay = 0.25f;
constexpr float kExpeditionWait = 0.25f;
constexpr float kMarkerDelay = 1.2f;
// A distance in layout units, not a time like the constants above.
constexpr float kBelowTitle = 60;

// 0 stands for no manager as well as for a type not yet set.
int battleType() { return g_battleManager ? g_battleManager->getBattleType() : 0; }

// Before any type is set the loss is the campaign's.
bool breaksStars(int type) { return type == 0 || BattleTypes::of(type).lossBreaksStars; }

// Null and nodes other than a Text widget are passed over, as the cast then gives null.
void outline(const platform::NodePtr& n) {
    if (auto t = std::dynamic_pointer_cast<platform::ui::Text>(n)) t->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
}
}  // namespace

FailedView::FailedView() = default;

FailedView::~FailedView() = default;

void FailedView::init() {
    bindTitleAndMarker([this] { onGoon(); });
    _nodePrize = getUI("nodePrize");
    if (_nodePrize && c_Base::createNodeFromNode_ccs(_nodePrize, l_Prize::NAME)) {
        // With the anchor at the top left, a panel's y is its top edge. The stacking by
        // _curNodePosY relies on this.
        _nodePrize->setAnchorPoint(platform::Vec2(0, 1));
        _nodePrize->setVisible(false);
    }
    _nodeUpFight = getUI("nodeUpFight");
    if (_nodeUpFight && c_Base::createNodeFromNode_ccs(_nodeUpFight, l_FightUp::NAME)) {
        outline(platform::ui::findPart<platform::Node>(_nodeUpFight, "lblDesc", getClassName()));
        _nodeUpFight->setAnchorPoint(platform::Vec2(0, 1));
        _nodeUpFight->setVisible(false);
    }
}

void FailedView::setData(const Json& record) {
    // When start() returns false, nothing below is set up or scheduled.
    if (!start(record)) return;
    const int type = battleType();
    if (_imgGo) _imgGo->setVisible(false);
    centreAndLowerTitle();
    // The caption reads the round count of the layer still held; without one the battle
    // did not run out of rounds.
    auto layer = g_battleManager ? g_battleManager->getBattleLayer() : nullptr;
    // The limit itself still counts as a normal defeat: round 20 gives the defeat text, round 21
    // the out-of-rounds text.
    const bool outOfRounds = layer && layer->getCurrentRoundNum() > kRoundLimit;
    if (auto caption = part<platform::ui::Text>("lblStarDesc")) {
        outline(caption);
        caption->setString(texts::get(outOfRounds ? kTextOutOfRounds : kTextTeamDefeated));
        caption->setVisible(false);
    }
    if (auto exp = getUI("nodeExp")) exp->setVisible(!BattleTypes::of(type).warScore);
    showLoseEffect();
}

void FailedView::showLoseEffect() {
    const int type = battleType();
    if (g_audioManager) {
        g_audioManager->stop();
        g_audioManager->playEffectByConfig("WAR_FAIL_SOUND");
    }
    if (_nodeTop) {
        const auto size = _nodeTop->getContentSize();
        CCSArmatureOptions options;
        options.loop = 0;
        if (auto title = loadCCSArmature("", "eft_ui_12", options)) {
            title->setPosition(size.width / 2, size.height / 2 + 20);
            _nodeTop->addChild(title, 10);
        }
    }
    float wait = 0;
    if (breaksStars(type)) {
        // Holds back the title's rise until the stars have had their time; other types leave the
        // wait at 0.
        wait = kStarsWait;
        delayCall(kStarsDelay, [this] {
            for (int i = 1; i <= 3; ++i) {
                // All three calls are queued together with delays of 0, 0.25 and 0.5 s, and i is
                // copied so that each handles its own star.
                delayCall(kStarGap * static_cast<float>(i - 1), [this, i] {
                    const std::string n = std::to_string(i);
                    auto grey = getUI("imgStar" + n);
                    auto place = getUI("starNode" + n);
                    CCSArmatureOptions options;
                    options.loop = 0;
                    auto star = place ? loadCCSArmature("", "eft_ui_45", options) : nullptr;
                    if (star) {
                        star->getAnimation().setSpeedScale(2);
                        place->addChild(star);
                    }
                    if (grey) grey->setVisible(false);
                    // The caption waits for the third star, whether or not that star's animation
                    // could be loaded.
                    if (i == 3)
                        if (auto caption = getUI("lblStarDesc")) caption->setVisible(true);
                });
            }
        });
    } else {
        // The layout's stars and caption have no meaning for these types, so all of them are
        // hidden, the grey ones included.
        for (const char* name : {"imgStar1", "imgStar2", "imgStar3", "starNode1", "starNode2", "starNode3",
                                 "lblStarDesc"})
            if (auto n = getUI(name)) n->setVisible(false);
    }
    delayCall(kStarsDelay + wait, [this, type] {
        if (_nodeTop) _nodeTop->runAction(platform::MoveBy::create(kRise, platform::Vec2(0, _lift)));
        // The content's edge follows the title up by _lift and then keeps 60 below that. With a
        // lift of 200 the edge moves up by 140.
        _curNodePosY += _lift - kBelowTitle;
        delayCall(kContentDelay, [this, type] {
            const BattleTypes::Row& row = BattleTypes::of(type);
            if (row.lossShowsResultPanel && !row.resultPanel.empty()) {
                if (auto panel = c_Base::createNode_ccs(row.resultPanel)) {
                    panel->setAnchorPoint(platform::Vec2(0, 1));
                    panel->setPosition(0, _curNodePosY);
                    float height = panel->getContentSize().height;
                    if (auto* view = c_Base::viewOf<l_Expedition>(panel.get())) {
                        view->setData(*_data);
                        // The expedition panel's height is asked for only after setData has filled
                        // it; another kind of panel counts with its content size.
                        height = view->getHeight();
                    }
                    _curNodePosY -= height;
                    if (auto root = node()) root->addChild(panel);
                }
                // The wait and the content follow even when the panel could not be made, so the
                // continue is still reached.
                delayCall(kExpeditionWait, [this] { showContent(); });
            } else {
                showContent();
            }
        });
    });
}

void FailedView::showContent() {
    const int type = battleType();
    const BattleTypes::Row& row = BattleTypes::of(type);
    if (_nodePrize && row.lossShowsPrize) {
        if (auto* prize = c_Base::viewOf<l_Prize>(_nodePrize.get())) {
            prize->setData(*_data, false);
            _nodePrize->setPosition(0, _curNodePosY);
            _nodePrize->setVisible(true);
            // Read after setData, so the height belongs to the filled panel. When no prize is
            // shown the edge stays, and the growth panel moves up into its place.
            _curNodePosY -= prize->getHeight();
        }
    }
    // Placed now but shown only with the marker; for war score types it stays hidden.
    if (_nodeUpFight) _nodeUpFight->setPosition(0, _curNodePosY);
    delayCall(kMarkerDelay, [this, warScore = row.warScore] {
        if (_nodeUpFight && !warScore) _nodeUpFight->setVisible(true);
        if (_imgGo) {
            _imgGo->setVisible(true);
            lazy::fadeEver(_imgGo, 1);
        }
        _canContinue = true;
    });
}

void FailedView::onGoon() {
    // Set before anything else happens, so a second tap can't add another level-up screen or leave
    // the battle twice.
    if (_continued) return;
    _continued = true;
    auto view = self();
    // Taken before hide(), because the level-up screen goes to the same parent once this view is
    // closed.
    auto parent = view ? view->getParentPtr() : nullptr;
    hide();
    const Json* levelEvent = platform::JsonField::find(*_data, "levelEvent");
    if (levelEvent && !levelEvent->empty() && !levelEvent->is_null()) {
        // The level gained is shown first; its continue leaves the battle.
        if (parent) parent->addChild(platform::ui::create<LevelUpLayer>(*_data), 10);
        return;
    }
    if (g_battleManager) g_battleManager->exitBattleScene();
}

std::string FailedView::insertCfg6Key() {
    // Without a self model the key is just the prefix, shared by any player on the device.
    return "isInsertCfg6_" + (g_selfModel ? g_selfModel->getRoleIDText() : std::string());
}

void FailedView::onNodeEnter(platform::Node& n) {
    BattleEndView::onNodeEnter(n);
    auto barrier = g_levelManager ? g_levelManager->getBarrierData(g_levelManager->getCurBarrierID()) : nullptr;
    _onMap8 = barrier && platform::JsonField::wholeOr(barrier->getBase(), "mapdataID", 0) == 8;
    // Written only when nothing is stored yet, so a value left by an earlier defeat is not reset
    // to 1.
    if (_onMap8 && g_localShare && g_localShare->get(insertCfg6Key()).is_null()) g_localShare->update(insertCfg6Key(), 1);
}

void FailedView::onNodeExit(platform::Node& n) {
    if (_onMap8 && g_localShare && g_guideManager) {
        const Json value = g_localShare->get(insertCfg6Key());
        // The type is tested first, since get<double> on a stored string would throw. Only a value
        // of exactly 1 starts the guide's check.
        if (value.is_number() && value.get<double>() == 1) g_guideManager->checkInsertCfg6();
    }
    c_Base::onNodeExit(n);
}
