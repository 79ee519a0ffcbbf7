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
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    CityScene::registerView(LeagueView::FOLDER, LeagueView::VIEW, {[] { return LeagueView::create(); }, nullptr});
    return true;
}();

void setText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

void show(const std::shared_ptr<platform::Node>& node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

std::shared_ptr<LeagueView> LeagueView::create() {
    auto view = std::make_shared<LeagueView>();
    view->init();
    return view;
}

LeagueView::LeagueView() { setName(VIEW); }
LeagueView::~LeagueView() = default;

void LeagueView::onExit() {
    _timer = platform::Registration();
    if (!_leavingByBack && g_sceneManager)
        g_sceneManager->recordLastLayerInfo(Json{{"folder", FOLDER}, {"view", VIEW}});
    ScopedNode::onExit();
}

std::shared_ptr<platform::Node> LeagueView::part(const char* name) const {
    return _root ? _root->findByName(name) : nullptr;
}

void LeagueView::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    setContentSize(_root->getContentSize());
    setText(part("lblTitle"), texts::get(kTextTitle));
    setText(part("lblMedalCap"), texts::get(kTextMedals));
    setText(part("lblEntry"), texts::get(kTextEntry));
    setText(part("lblCountdownCap"), texts::get(kTextCountdown));
    if (auto second = std::dynamic_pointer_cast<platform::ui::Button>(part("btnSecond"))) {
        second->setTitleText(texts::get(kTextSoon));
        second->setEnabled(false);
        second->setVisible(false);
    }
    auto wire = [this](const char* name, auto action) {
        if (auto button = std::dynamic_pointer_cast<platform::ui::Button>(part(name)))
            button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnBack", [](LeagueView& v) {
        v._leavingByBack = true;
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
    if (!g_leagueManager || !_root) return;
    setText(part("lblMedal"), lazy::intToString(double(g_selfModel ? g_selfModel->getMedal() : 0)));
    _time = g_leagueManager->getPointRaceTime();
    const int64_t state = JsonField::wholeOr(g_leagueManager->getScoreDB(), "state", 0);
    if (auto old = part(kEffectName)) old->removeFromParent();
    auto entry = std::dynamic_pointer_cast<platform::ui::Button>(part("btnEntry"));
    if (entry) {
        entry->setTitleText(texts::get(state == 1 ? kTextEnter : state == 2 ? kTextResults : kTextSoon));
        entry->setEnabled(state == 1 || state == 2);
        entry->setBright(state == 1 || state == 2);
    }
    show(part("pnlCountdown"), state == 1);
    auto flag = std::dynamic_pointer_cast<platform::ui::ImageView>(part("imgFlag"));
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
    setText(part("lblCountdown"), LeagueManager::getTimeStr(_time));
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
        setText(part("lblCountdown"), LeagueManager::getTimeStr(_time));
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
