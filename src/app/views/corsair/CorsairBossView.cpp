#include "app/views/corsair/CorsairBossView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/scenes/CityScene.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/PirateBossManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    CityScene::registerView(CorsairBossView::FOLDER, CorsairBossView::VIEW,
                            {[] { return CorsairBossView::create(); },
                             [](platform::Node& view, const Json& data) {
                                 if (auto* boss = dynamic_cast<CorsairBossView*>(&view)) boss->receive(data);
                             }});
    return true;
}();

std::string controlText(const char* name) {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(name) : nullptr;
    return row ? JsonField::textOr(*row, "value", "") : std::string();
}

void setText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

}  // namespace

std::shared_ptr<CorsairBossView> CorsairBossView::create() {
    auto view = std::make_shared<CorsairBossView>();
    view->init();
    return view;
}

CorsairBossView::CorsairBossView() { setName(VIEW); }
CorsairBossView::~CorsairBossView() = default;

void CorsairBossView::onExit() {
    _timer = platform::Registration();
    ScopedNode::onExit();
}

void CorsairBossView::receive(const Json& data) {
    _showRewardLayer = data.is_object() && data.value("showRewardLayer", Json(false)) == Json(true);
}

std::shared_ptr<platform::Node> CorsairBossView::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

std::string CorsairBossView::weekdayLine(std::string_view control) {
    std::string line;
    for (int day : PirateBossManager::parseWeekdays(control)) {
        if (!line.empty()) line += "、";
        line += texts::get(kTextEvery) + texts::get(kTextMonday + day - 1);
    }
    return line;
}

std::string CorsairBossView::scheduleText() {
    return texts::get(kTextSchedule, weekdayLine(controlText("pirate_boss_weekday")), controlText("pirate_boss_time"));
}

std::string CorsairBossView::placeText(int64_t place) {
    return place >= 1 && place <= 20 ? std::to_string(place) : texts::get(kTextUnranked);
}

void CorsairBossView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (const auto& bg = city->getBgLayer()) {
            auto picture = platform::Sprite::create(kBackground);
            picture->setAnchorPoint(platform::Vec2(0, 0));
            const platform::Size size = picture->getContentSize();
            if (size.width > 0 && size.height > 0) picture->setScale(screen.width / size.width, screen.height / size.height);
            bg->addChild(picture);
        }
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    setText(part("lblTitle"), texts::get(kTextTitle));
    setText(part("lblHonorCap"), texts::get(kTextHonorCap));
    setText(part("lblDamageCap"), texts::get(kTextDamageCap));
    setText(part("lblGuildCap"), texts::get(kTextGuildCap));
    setText(part("lblBossCap"), texts::get(kTextBossCap));
    setText(part("lblSchedule"), scheduleText());
    auto wire = [this](const char* name, auto action) {
        if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(part(name)))
            button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnBack", [](CorsairBossView&) {
        // The adventure hub, or the view recorded last (the pirate hub when it opened this).
        if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "risk"}, {"view", "RiskView"}});
    });
    wire("btnBoss", [](CorsairBossView& v) { v.onBossTapped(); });
    wire("btnBuy", [](CorsairBossView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams(kBuyTip, Json());
    });
    // The boss dialogs: the two leaderboards, the rewards and, while open, the event log.
    wire("btnHonorRank", [](CorsairBossView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("CorsairBossRank", Json{{"rankType", 1}});
    });
    wire("btnDamageRank", [](CorsairBossView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("CorsairBossRank", Json{{"rankType", 2}});
    });
    wire("btnReward", [](CorsairBossView&) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams("CorsairBossRewardView", Json());
    });
    wire("btnReport", [](CorsairBossView& v) {
        if (v.isOpen() && g_tipManager) g_tipManager->showTipLayerWithParams("CorsairReport", Json());
    });
    updateRedPoint();
    onDataRsp();
    refresh(true);
}

void CorsairBossView::refresh(bool masked) {
    if (!g_svrManager) return;
    _timer = platform::Registration();
    SvrManager::SendOptions options;
    options.showMask = masked;
    // A refresh that fails leaves nothing to fight after: the next timed one must not.
    options.onFailure = whileAlive([this] {
        _challengeAsked = false;
        startTicks();
    });
    Json params = Json::object();
    if (_refreshTime > 0) params["refreshTime"] = _refreshTime;
    g_svrManager->s_httpRequest("getPirateBossData", whileAlive([this](const Json&, const std::string&) { onDataRsp(); }),
                                params, options);
}

void CorsairBossView::startTicks() {
    _ticks = 0;
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
    tick();
}

bool CorsairBossView::isOpenNow() const {
    if (g_pirateBossManager && g_pirateBossManager->checkIsOpen()) return true;
    return PirateBossManager::isScheduledAt(g_svrManager ? g_svrManager->getNowServerTime() : 0);
}

void CorsairBossView::tick() {
    if (!isOpenNow()) return;
    // The countdown asks again only once it has run down here; a reply that brings 0
    // waits for the 8-tick refresh, or every reply would ask at once again.
    if (_ticks >= kRefreshTicks || _ranDown) {
        _ranDown = false;
        refresh(false);
        return;
    }
    setText(part("lblCountdown"), texts::get(kTextCountdown, _countdown / 3600, _countdown / 60 % 60, _countdown % 60));
    ++_ticks;
    if (_countdown > 0 && --_countdown == 0) _ranDown = true;
}

void CorsairBossView::updateRand() {
    if (!g_pirateBossManager) return;
    setText(part("lblHonorRank"), placeText(g_pirateBossManager->getHonorRank()));
    setText(part("lblDamageRank"), placeText(g_pirateBossManager->getDamageRank()));
    const int64_t guild = g_pirateBossManager->getAllianceHonorRank();
    setText(part("lblGuildRank"), guild >= 1 && guild <= 20 ? std::to_string(guild) : texts::get(kTextUnranked));
}

void CorsairBossView::updateRedPoint() {
    if (auto red = part("imgRewardRed")) red->setVisible(g_riskManager && g_riskManager->isBossAward());
}

void CorsairBossView::onDataRsp() {
    if (!g_pirateBossManager) return;
    _timer = platform::Registration();
    _open = g_pirateBossManager->checkIsOpen();
    _countdown = g_pirateBossManager->getChallengeResetTime();
    _ranDown = false;
    updateRand();
    const Json& record = g_pirateBossManager->getBossRoleInfo();
    if (auto footer = part("pnlFooter")) footer->setVisible(_open);
    if (auto closed = part("pnlClosed")) closed->setVisible(!_open);
    setText(part("lblChallenges"), texts::get(kTextChallenges, JsonField::wholeOr(record, "challenge_num", 0)));
    const Json info = g_pirateBossManager->getBossInfo();
    const bool hasBoss = JsonField::find(info, "bossID") != nullptr;
    if (auto boss = part("btnBoss")) boss->setVisible(hasBoss);
    if (auto mark = part("imgDead")) mark->setVisible(_open && hasBoss && isBossDead());
    setText(part("lblBossLevel"), "LV." + std::to_string(g_pirateBossManager->getSvrBossLevel()));
    if (_showRewardLayer) {
        _showRewardLayer = false;
        if (g_tipManager) g_tipManager->showTipLayerWithParams("CorsairBossRewardView", Json());
    }
    if (_challengeAsked) {
        _challengeAsked = false;
        onFight();
    }
    if (g_svrManager) _refreshTime = g_svrManager->getNowServerTime();
    startTicks();
}

bool CorsairBossView::isBossDead() {
    if (!g_pirateBossManager) return true;
    // Killed and the next one not yet come: a revive countdown above 0 and below 20.
    const int64_t revive = g_pirateBossManager->getBossReviveCD();
    if (revive > 0 && revive < kLiveReviveCD) return true;
    int64_t life = 0;
    for (const Json& hp : g_pirateBossManager->getSvrBossMonsterHp()) life += JsonField::whole(hp).value_or(0);
    return life <= 0;
}

void CorsairBossView::onBossTapped() {
    if (!_open) return;
    _challengeAsked = true;
    refresh(true);
}

void CorsairBossView::onFight() {
    if (!g_pirateBossManager) return;
    if (isBossDead()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextDead));
        return;
    }
    const Json& record = g_pirateBossManager->getBossRoleInfo();
    if (JsonField::wholeOr(record, "challenge_num", 0) <= 0) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams(kBuyTip, Json());
        return;
    }
    if (JsonField::wholeOr(record, "camp", 0) == 0) {
        if (g_tipManager) g_tipManager->showTipLayerWithParams(kCampTip, Json());
        return;
    }
    if (g_battleManager) g_battleManager->battleStart(kBattleType, stationMonsters(), Json::object());
}

Json CorsairBossView::stationMonsters() {
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("piratebossdatamonster", Json(1)) : std::nullopt;
    Json enemies = Json::array();
    for (int station = 1; station <= kStations; ++station)
        enemies.push_back(row ? JsonField::wholeOr(*row, "monsterStation" + std::to_string(station), 0) : 0);
    return enemies;
}

void CorsairBossView::buyChallengeNum(int64_t count) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("boosBuyChallengeNum", whileAlive([this](const Json&, const std::string&) {
                                    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextBought));
                                    onDataRsp();
                                }),
                                Json{{"buyNum", count}});
}
