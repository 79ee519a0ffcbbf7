#include "app/views/league/LeagueView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/scenes/CityScene.h"
#include "app/tips/CorsairCampTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    CityScene::registerView(LeagueView::FOLDER, LeagueView::VIEW, {[] { return platform::ui::create<LeagueView>(); }, nullptr});
    return true;
}();

}  // namespace

LeagueView::LeagueView() { setName(VIEW); }
LeagueView::~LeagueView() = default;

void LeagueView::onExit() {
    _timer = platform::Registration();
    Screen::onExit();
}

Json LeagueView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

void LeagueView::init() {
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblMedalCap", texts::get(kTextMedals));
    setText("lblEntry", texts::get(kTextEntry));
    setText("lblCountdownCap", texts::get(kTextCountdown));
    if (auto second = part<platform::ui::Button>("btnSecond")) {
        second->setTitleText(texts::get(kTextSoon));
        second->setEnabled(false);
        second->setVisible(false);
    }
    auto wire = [this](const char* name, auto action) {
        if (auto button = part<platform::ui::Button>(name))
            button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnBack", [](LeagueView& v) {
        v.leaveByReturn();
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", "risk"}, {"view", "RiskView"}});
    });
    wire("btnHelp", [](LeagueView&) {
        if (g_leagueManager) g_leagueManager->showHelp();
    });
    wire("btnShop", [](LeagueView&) {
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", kShopView}});
    });
    wire("btnEntry", [](LeagueView& v) { v.onEntry(); });

    if (g_leagueManager) g_leagueManager->setCardsNeedRefresh(true);
    if (g_leagueManager && g_leagueManager->hasScoreDB()) onDataRsp();
    else fetch();
}

void LeagueView::fetch() {
    if (!g_svrManager) return;
    _timer = platform::Registration();
    g_svrManager->s_httpRequest("LeagueGetData", whileAlive([this](const Json&, const std::string&) { onDataRsp(); }));
}

void LeagueView::onDataRsp() {
    if (!g_leagueManager || !root()) return;
    setText("lblMedal", lazy::intToString(double(g_selfModel ? g_selfModel->getMedal() : 0)));
    _time = g_leagueManager->getPointRaceTime();
    const int64_t state = JsonField::wholeOr(g_leagueManager->getScoreDB(), "state", 0);
    if (auto old = part(kEffectName)) old->removeFromParent();
    auto entry = part<platform::ui::Button>("btnEntry");
    if (entry) {
        entry->setTitleText(texts::get(state == 1 ? kTextEnter : state == 2 ? kTextResults : kTextSoon));
        entry->setEnabled(state == 1 || state == 2);
        entry->setBright(state == 1 || state == 2);
    }
    show("pnlCountdown", state == 1);
    auto flag = part<platform::ui::ImageView>("imgFlag");
    if (flag) {
        flag->setVisible(state != 1);
        flag->loadTexture(state == 2 ? kOverFlag : kClosedFlag);
    }
    if (state == 1 && entry)
        if (auto effect = getAnim("scene", kEffect)) {
            effect->setName(kEffectName);
            effect->setScale(kEffectScale);
            effect->setPosition(entry->getPosition());
            if (auto parent = entry->getParent()) parent->addChild(effect, entry->getLocalZOrder() + 1);
        }
    setText("lblCountdown", LeagueManager::getTimeStr(_time));
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
}

void LeagueView::tick() {
    if (!g_leagueManager) return;
    if (g_leagueManager->getNeedRefresh()) {
        g_leagueManager->setNeedRefresh(false);
        fetch();
        return;
    }
    if (_time > 0) {
        --_time;
        if (_time == 0) {
            fetch();
            return;
        }
        setText("lblCountdown", LeagueManager::getTimeStr(_time));
    }
}

void LeagueView::onEntry() {
    if (!g_leagueManager || !g_sceneManager) return;
    const int64_t state = JsonField::wholeOr(g_leagueManager->getScoreDB(), "state", 0);
    if (state == 1 && g_leagueManager->getCampID() == 0) {
        CorsairCampTip::open(whileAlive([](const Json&) {
                                 if (g_sceneManager) g_sceneManager->changeViewBySysID(kPointRaceID);
                             }),
                             true);
        return;
    }
    g_sceneManager->changeViewBySysID(kPointRaceID);
}
