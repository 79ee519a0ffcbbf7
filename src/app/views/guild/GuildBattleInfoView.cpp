/*
 * Shows the guild war from the member's own side or, after scouting, from the enemy's, with a map
 * of buildings and a countdown. Server replies do not paint anything themselves: they set _camp
 * and call draw, which repaints from the guild store and restarts the timer. countdownStep runs on
 * that timer, and when the sign-up time has run out it asks for the war afresh, which leads back
 * to draw. init must have built the map view and noted the name's place before the first draw.
 */
#include "app/views/guild/GuildBattleInfoView.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_GuildIcon.h"
#include "app/views/CityViewClass.h"
#include "app/views/guild/GuildBuild.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::add<GuildBattleInfoView>();

// Pads to at least two digits: 7 gives "07", while 123 stays "123".
std::string twoDigits(int64_t n) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
    return text;
}

// An enemyDB object alone is not enough: its alliance_id must be present and not null. drawVersus
// relies on this before it indexes enemyDB directly.
bool hasOpponent(const Json& fight) {
    const Json* enemy = JsonField::find(fight, "enemyDB");
    return enemy && enemy->is_object() && JsonField::find(*enemy, "alliance_id") &&
           !(*enemy)["alliance_id"].is_null();
}

}  // namespace

GuildBattleInfoView::GuildBattleInfoView() { setName(VIEW); }
GuildBattleInfoView::~GuildBattleInfoView() = default;

// Dropping the handle stops the countdown; draw schedules it again.
void GuildBattleInfoView::onExit() {
    _tick.reset();
    Screen::onExit();
}

void GuildBattleInfoView::init() {
    if (!hasLayout()) return;
    // The layout goes above the map, which is added at z-order 0 below, so that the map does not
    // cover the buttons and labels.
    root()->setLocalZOrder(1);
    // The emblem views are made once here; each draw only looks them up and gives them new data.
    for (const char* name : {"nodeEmblem", "nodeEmblemL", "nodeEmblemR"})
        if (auto node = part(name)) c_Base::createNodeFromNode_ccs(node, "c_GuildIcon");
    auto pressable = [this](const char* name, void (GuildBattleInfoView::*act)()) {
        GuildBuild::makePressable(part<platform::ui::Widget>(name),
                                  whileAlive([this, act] { (this->*act)(); }), true);
    };
    pressable("btnReport", &GuildBattleInfoView::onReport);
    pressable("btnRank", &GuildBattleInfoView::onRank);
    pressable("btnReward", &GuildBattleInfoView::onReward);
    auto button = [this](const char* name, void (GuildBattleInfoView::*act)()) {
        if (auto b = part<platform::ui::Button>(name))
            b->addClickEventListener(whileAlive([this, act](platform::ui::Widget*) { (this->*act)(); }));
    };
    button("btnHelp", &GuildBattleInfoView::onHelp);
    button("btnCamp", &GuildBattleInfoView::onCamp);
    button("btnBack", &GuildBattleInfoView::onBack);
    // Has to be read before the first draw, since drawVersus moves this label to the middle when
    // there is no opponent.
    if (auto name = part("lblNameR")) _rightNameX = name->getPositionX();
    _map = platform::ui::ScrollView::create();
    _map->setName("mapView");
    addChild(_map, 0);
    draw();
}

// Switches to the enemy only from the own side, because onCamp is a toggle and would otherwise
// switch back.
void GuildBattleInfoView::receive(const Json& params) {
    if (JsonField::find(params, "isEnemy") && params["isEnemy"] == true && _camp == cPlayer) onCamp();
}

// Repaints the whole view for the current _camp and war phase. It may run any number of times, so
// whatever a branch hides or moves has to be put back here or in drawVersus.
void GuildBattleInfoView::draw() {
    if (!g_guildManager || !root()) return;
    const Json& base = g_guildManager->getBaseInfo();
    const Json& fight = g_guildManager->getAllianceFight();
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    setText("lblRoleScore", texts::get(kTextRoleScore, JsonField::wholeOr(fight, "role_score", 0)));
    setText("lblCountdown", "");
    // The old timer goes first so that two never count at once. The step with 0 then writes the
    // countdown immediately instead of leaving it blank until the first tick.
    _tick.reset();
    countdownStep(0);
    // Reads as used over allowed, for example 3/5; a missing limit shows as 0.
    const Json* limit = g_clientDB ? g_clientDB->getCtrlCfgBtName("guild_battle_attackNum") : nullptr;
    if (auto l = text("lblAttacks"))
        l->setString(texts::get(kTextAttacks) + std::to_string(JsonField::wholeOr(fight, "battleNum", 0)) + "/" +
                     (limit ? JsonField::textOr(*limit, "value", "0") : std::string("0")));
    auto attacks = part("lblAttacks");
    auto camp = part<platform::ui::Button>("btnCamp");
    auto single = part("singlePanel");
    auto versus = part("versusPanel");
    // Returns to the common state, attacks and switch shown and both panels hidden, before the
    // phase below changes it. Without this, a button hidden during sign-up would stay hidden in
    // the fight.
    if (attacks) attacks->setVisible(true);
    if (camp) camp->setVisible(true);
    if (single) single->setVisible(false);
    if (versus) versus->setVisible(false);
    const int64_t phase = JsonField::wholeOr(fight, "status", 0);
    // Serves both the own guild during sign-up and the scouted enemy, which differ only in record,
    // score and name.
    auto fillSingle = [&](const Json& record, int64_t score, const std::string& name) {
        if (single) single->setVisible(true);
        if (auto* icon = c_Base::viewOf<c_GuildIcon>(part("nodeEmblem").get())) icon->setData(record);
        setText("lblSingleCaption", texts::get(kTextSingleCaption));
        setText("lblSingleScore", std::to_string(score));
        setText("lblSingleName", name);
    };
    if (_camp == cPlayer) {
        setText("lblMapTitle", texts::get(kTextOwnTitle));
        // Sign-up shows the own guild alone, without attacks or the switch to the enemy. Waiting,
        // fight and finish show both sides, and an unknown phase shows neither panel.
        if (phase == GUILD_BATTLE_STATUS::kSign) {
            fillSingle(base, JsonField::wholeOr(base, "battle_score", 0), JsonField::textOr(fight, "alliance_name", ""));
            if (attacks) attacks->setVisible(false);
            if (camp) camp->setVisible(false);
        } else if (phase == GUILD_BATTLE_STATUS::kWait || phase == GUILD_BATTLE_STATUS::kBattle ||
                   phase == GUILD_BATTLE_STATUS::kFinish) {
            drawVersus(fight, base);
        } else {
            if (attacks) attacks->setVisible(false);
            if (camp) camp->setVisible(false);
        }
    } else {
        setText("lblMapTitle", texts::get(kTextEnemyTitle));
        const Json* enemy = JsonField::find(fight, "enemyDB");
        // With no enemy record an empty object stands in, giving score 0 and an empty name.
        const Json record = enemy && enemy->is_object() ? *enemy : Json::object();
        fillSingle(record, JsonField::wholeOr(record, "battle_score", 0), JsonField::textOr(record, "alliance_name", ""));
        if (camp) camp->setTitleText(texts::get(kTextOwnSide));
    }
    // One flag chooses both the city data and how fillMap treats it, so the two cannot disagree.
    const bool scouted = _camp == cEnemy;
    _buildings = GuildBuild::fillMap(*_map, scouted ? g_guildManager->getRecceCityInfo() : g_guildManager->getCityInfo(),
                                     GuildBuild::kWar, scouted);
    _tick = platform::Director::getInstance().getScheduler().schedule(
        whileAlive([this](float dt) { countdownStep(dt); }), kTickSeconds);
    // The step of the drawing may already have found no time left.
    if (!(JsonField::numberOr(fight, "battleTime", 0) > 0)) _tick.reset();
}

// Fills both sides of the versus panel. On the left the emblem and name come from the guild's base
// data, but the score comes from the war record.
void GuildBattleInfoView::drawVersus(const Json& fight, const Json& base) {
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    show("versusPanel", true);
    if (auto* icon = c_Base::viewOf<c_GuildIcon>(part("nodeEmblemL").get())) icon->setData(base);
    setText("lblCaptionL", texts::get(kTextVersusCaption));
    setText("lblScoreL", std::to_string(JsonField::wholeOr(fight, "battle_score", 0)));
    setText("lblNameL", JsonField::textOr(base, "alliance_name", ""));
    const bool opponent = hasOpponent(fight);
    // Set in both directions, so an opponent that appears in a later draw brings its widgets back.
    for (const char* name : {"nodeEmblemR", "lblCaptionR", "lblScoreR"})
        if (auto node = part(name)) node->setVisible(opponent);
    auto name = text("lblNameR");
    if (opponent) {
        const Json& enemy = fight["enemyDB"];
        if (auto* icon = c_Base::viewOf<c_GuildIcon>(part("nodeEmblemR").get())) icon->setData(enemy);
        setText("lblCaptionR", texts::get(kTextVersusCaption));
        setText("lblScoreR", std::to_string(JsonField::wholeOr(enemy, "battle_score", 0)));
        if (name) {
            name->setString(JsonField::textOr(enemy, "alliance_name", ""));
            // Undoes the centring that an earlier draw without an opponent may have done.
            name->setPositionX(_rightNameX);
        }
        if (g_guildManager) g_guildManager->writeSelBuildData("enemySID", JsonField::wholeOr(enemy, "sid", 0));
    } else {
        if (name) {
            name->setString(texts::get(kTextNoOpponent));
            if (auto panel = part("versusPanel")) name->setPositionX(panel->getContentSize().width / 2);
        }
        // With nobody to scout or attack, both go; draw shows them again at its next start.
        for (const char* hidden : {"lblAttacks", "btnCamp"})
            if (auto node = part(hidden)) node->setVisible(false);
    }
    // Only the caption depends on the phase: under either wording the button runs onCamp and sends
    // the same request.
    if (auto camp = part<platform::ui::Button>("btnCamp"))
        camp->setTitleText(texts::get(JsonField::wholeOr(fight, "status", 0) == GUILD_BATTLE_STATUS::kBattle
                                          ? kTextAttack
                                          : kTextScout));
}

// Moves the war clock on by dt and writes the time left; draw passes 0 to refresh the label alone.
// An empty result ends the timer, and during sign-up it also asks the server for the war again.
void GuildBattleInfoView::countdownStep(float dt) {
    if (!g_guildManager) return;
    const int64_t phase = JsonField::wholeOr(g_guildManager->getAllianceFight(), "status", 0);
    const auto left = g_guildManager->countWarDown(dt);
    if (!left) {
        _tick.reset();
        if (phase == GUILD_BATTLE_STATUS::kSign) askFight();
        return;
    }
    // Negative time counts as 0. For 3725.9 seconds the parts are 1, 2 and 5, shown as 01, 02 and
    // 05.
    const double t = std::max(0.0, *left);
    const auto hours = static_cast<int64_t>(std::floor(t / 3600));
    const auto minutes = static_cast<int64_t>(std::floor((t - static_cast<double>(hours) * 3600) / 60));
    const auto seconds = static_cast<int64_t>(std::floor(std::fmod(t, 60)));
    auto label = part<platform::ui::Text>("lblCountdown");
    if (!label) return;
    const std::string h = twoDigits(hours), m = twoDigits(minutes), s = twoDigits(seconds);
    // The finish phase shows a fixed text without the time. An unknown phase leaves the label as
    // it was, which after a draw is empty.
    switch (phase) {
        case GUILD_BATTLE_STATUS::kSign: label->setString(texts::get(kTextSignLeft, h, m, s)); break;
        case GUILD_BATTLE_STATUS::kWait: label->setString(texts::get(kTextWaitLeft, h, m, s)); break;
        case GUILD_BATTLE_STATUS::kBattle: label->setString(texts::get(kTextBattleLeft, h, m, s)); break;
        case GUILD_BATTLE_STATUS::kFinish: label->setString(texts::get(kTextFinished)); break;
        default: break;
    }
}

// Asks for the war at most once per kAskAgainSeconds. The reply draws, the drawing steps the
// countdown, and if the server still reports an expired sign-up that step lands here again;
// without the block, each reply would at once send the next request.
void GuildBattleInfoView::askFight() {
    if (_askBlocked) {
        _askWanted = true;
        return;
    }
    _askBlocked = true;
    delayCall(kAskAgainSeconds, [this] {
        _askBlocked = false;
        // Goes through countdownStep rather than asking directly, so a request follows only if the
        // sign-up is still out of time. Calls made during the block are merged into this one.
        if (!_askWanted) return;
        _askWanted = false;
        countdownStep(0);
    });
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceFight", whileAlive([this](const Json&, const std::string&) {
                                        // The fresh war is shown from the own side, even if the
                                        // enemy's was open.
                                        _camp = cPlayer;
                                        draw();
                                    }),
                                    Json::object());
}

// _camp changes in the reply, not at the tap, so the old side stays on screen until the data for
// the other has arrived.
void GuildBattleInfoView::onCamp() {
    if (!g_svrManager) return;
    if (_camp == cPlayer) {
        g_svrManager->s_httpRequest("AllianceRecce", whileAlive([this](const Json&, const std::string&) {
                                        _camp = cEnemy;
                                        draw();
                                    }),
                                    Json::object());
    } else {
        // Going back also asks the server, so the own side returns with the current war rather
        // than the one left behind.
        g_svrManager->s_httpRequest("AllianceFight", whileAlive([this](const Json&, const std::string&) {
                                        _camp = cPlayer;
                                        draw();
                                    }),
                                    Json::object());
    }
}

// The tip opens only once the reply is there, since the reply is its parameter.
void GuildBattleInfoView::onReport() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceRecordBattle", whileAlive([](const Json& reply, const std::string&) {
                                        if (g_tipManager) g_tipManager->showTipLayerWithParam("GuildBattleReport", reply);
                                    }),
                                    Json::object());
}

// Works like onReport, with the ranking reply handed to the tip "GuildPop".
void GuildBattleInfoView::onRank() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceRoleRankScore", whileAlive([](const Json& reply, const std::string&) {
                                        if (g_tipManager) g_tipManager->showTipLayerWithParam("GuildPop", reply);
                                    }),
                                    Json::object());
}

void GuildBattleInfoView::onReward() {
    if (g_tipManager) g_tipManager->showTipLayer("GuildBattleReward");
}

void GuildBattleInfoView::onHelp() {
    if (g_tipManager) g_tipManager->showTipLayer("GuildBattleHelpTip");
}

void GuildBattleInfoView::onBack() {
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", FOLDER}, {"view", "GuildMainView"}});
}
