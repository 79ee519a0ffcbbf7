/*
 * Runs the pirate hub: the player's own pirate, friends' pirates in pages, the ranks and the ways
 * to the other pirate screens. init() wires the buttons and sends one query; its reply reaches
 * onDataRsp(), which copies the pirates from g_pirateManager into _self and _friendMonster, adds
 * the one just fought and draws. drawPanels() works from those two copies, and the fight panel's
 * callback leads to updateMonster(), which refreshes them by pID before drawing again.
 */
#include "app/views/corsair/CorsairView.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/CityViewClass.h"
#include "app/views/corsair/CorsairFight.h"
#include "app/views/corsair/CorsairRank.h"
#include "app/views/corsair/CorsairRew.h"
#include "app/views/corsair/CorsairRobber.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/PirateManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::add<CorsairView>();

int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

// A place shows as its number up to 200, else as the unranked text.
std::string placeText(const Json& place) {
    const auto n = PirateManager::shownPlace(place);
    return n ? std::to_string(*n) : texts::get(CorsairView::kTextUnranked);
}

// A pirate the list no longer holds: killed while it still had time left, else as it was.
Json goneFromList(Json pirate) {
    // An empty hp array stands for no life left. The pirate is taken by value, so the caller's
    // entry changes when it assigns the result.
    if (!PirateManager::isFled(pirate, now())) pirate["hp"] = Json::array();
    return pirate;
}

bool ownPirate(const Json& pirate) {
    if (!g_selfModel || !pirate.is_object()) return false;
    const Json finder = pirate.value("finder", Json());
    // The finder may be text or a number: "123" and 123 both match role 123, and text that is no
    // whole number matches nobody.
    const auto id = finder.is_string() ? JsonField::wholeFromText(finder.get<std::string>()) : JsonField::whole(finder);
    return id && *id == g_selfModel->getRoleID();
}

}  // namespace

// A null Json in _self means there is no own pirate; drawing and refreshing test is_object() for
// this.
CorsairView::CorsairView() : _self(std::make_unique<Json>()) { setName(VIEW); }
CorsairView::~CorsairView() = default;

void CorsairView::init() {
    CityViewClass::coverScreen(*this, kBackground);
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblFeatRankCap", texts::get(kTextFeatRank));
    setText("lblDamageRankCap", texts::get(kTextDamageRank));
    setText("lblFeatTodayCap", texts::get(kTextFeatToday));
    setText("lblEmpty1", texts::get(kTextEmpty1));
    setText("lblEmpty2", texts::get(kTextEmpty2));
    // A title of 0 leaves the button's text as the layout has it, and a button the layout lacks is
    // skipped. The actions get the view as an argument, inside whileAlive.
    auto wire = [this](const char* name, int title, auto action) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        if (title) button->setTitleText(texts::get(title));
        button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnBack", 0, [](CorsairView& v) { v.onBack(); });
    wire("btnLevel", kTextLevel, [](CorsairView& v) { v.onLevelMap(); });
    wire("btnHelp", 0, [](CorsairView& v) { v.onHelp(); });
    if (auto help = part("btnHelp")) help->setScale(kHelpScale);
    wire("btnLeft", 0, [](CorsairView& v) { v.turnPage(-1); });
    wire("btnRight", 0, [](CorsairView& v) { v.turnPage(1); });
    wire("btnReward", kTextReward, [](CorsairView& v) {
        if (!g_tipManager) return;
        auto rewards = std::dynamic_pointer_cast<CorsairRew>(g_tipManager->showTipLayerWithParams(CorsairRew::NAME, Json()));
        // The panel is shown by the tip manager and keeps this callback, so whileAlive guards the
        // captured view should the hub go first.
        if (rewards) rewards->setClaimListener(v.whileAlive([&v] { v.updateRedPoint(); }));
    });
    wire("btnRank", kTextRank, [](CorsairView& v) {
        if (!g_tipManager) return;
        auto ranks = std::dynamic_pointer_cast<CorsairRank>(g_tipManager->showTipLayerWithParams(CorsairRank::NAME, Json()));
        if (ranks) ranks->setRankListener(v.whileAlive([&v] { v.updateRank(); }));
    });
    // The shop, with this view as its way back.
    wire("btnShop", kTextShop, [](CorsairView&) {
        if (g_sceneManager)
            g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "CorsairShopView"}},
                                          Json{{"folder", FOLDER}, {"view", VIEW}});
    });
    wire("btnFriend", kTextFriend, [](CorsairView&) {
        if (g_tipManager) g_tipManager->showRecommendFriend();
    });
    wire("btnBoss", kTextBoss, [](CorsairView&) {
        // Opens the boss itself: a view recorded before the hub (the elite chapter that
        // offered it) must not take the boss's place. Leaving, the hub records itself, so
        // the boss's back comes here.
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "CorsairBossView"}});
    });
    const bool bossOpen = g_systemModelManager && g_systemModelManager->isSystemOpen(kBossSystem).value_or(false);
    show("btnBoss", bossOpen);
    // The mark needs the system open as well, so it does not show beside a hidden button.
    show("imgBossRed", bossOpen && g_riskManager && (g_riskManager->isBossOpen() || g_riskManager->isBossAward()));
    // Hidden until the reply, so that the empty note is not shown before the pirates are known.
    for (const char* name : {"btnLeft", "btnRight", "emptyPanel", "imgRewardRed"})
        show(name, false);

    if (auto holder = part("friendPanel")) {
        _pages = platform::ui::PageView::create();
        _pages->setName("friendPages");
        _pages->setContentSize(holder->getContentSize());
        holder->addChild(_pages);
    }
    if (g_svrManager)
        g_svrManager->s_httpRequest("CorsairQueryPirate", whileAlive([this](const Json&, const std::string&) { onDataRsp(); }));
}

void CorsairView::onDataRsp() {
    if (!g_pirateManager) return;
    updateRank();
    const auto self = g_pirateManager->getSelfMonster();
    (*_self) = self ? *self : Json();
    _friendMonster = g_pirateManager->getFriendMonster();

    // Back from a battle: the pirate fought stays in view even once the list has lost it.
    const Json fightID = g_pirateManager->getFightPirateID();
    Json fought;
    bool madeOwn = false;
    if (!fightID.is_null()) {
        const auto listed = g_pirateManager->getPirateByID(fightID);
        if (listed) {
            fought = *listed;
        } else {
            // The list has lost the pirate, so the saved copy is used, its life emptied to show it
            // as killed. founderName is set because CorsairRobber falls back to it when hots has
            // no name for the finder.
            fought = g_pirateManager->getFightPirate();
            fought["hp"] = Json::array();
            fought["founderName"] = g_pirateManager->getFightFounder();
            if (ownPirate(fought)) {
                // An own pirate that the manager already reports keeps the panel; the fought one
                // is then shown by openFight() alone.
                if ((*_self).is_null()) {
                    (*_self) = fought;
                    madeOwn = true;
                }
            } else {
                // Placed at the front, so that it lands on the first page.
                _friendMonster.insert(_friendMonster.begin(), fought);
            }
        }
    }
    drawPanels();
    if (!fightID.is_null()) {
        openFight(fought);
        // A lost pirate that was just put into the own panel is not offered for sharing.
        if (!madeOwn) offerSharing(fought);
        // Cleared once the fight is handled: the next reply must not open the panel again, and
        // wayBackRecord() gives no record while the id is set.
        g_pirateManager->setFightPirateID(nullptr);
    }
    updateRedPoint();
}

void CorsairView::offerSharing(const Json& pirate) {
    if (!g_pirateManager || !g_pirateManager->isFightBack()) return;
    // The flag is used up before the other tests, so one return from battle prompts at most once,
    // even when there is nothing to share.
    g_pirateManager->setFightBack(false);
    if (!ownPirate(pirate) || JsonField::wholeOr(pirate, "share", 0) != 0 || !g_tipManager) return;
    if (PirateManager::isKilled(pirate)) {
        g_tipManager->flyMsg(texts::get(kTextShareKilled));
        return;
    }
    if (PirateManager::isFled(pirate, now())) {
        g_tipManager->flyMsg(texts::get(kTextShareFled));
        return;
    }
    const Json pID = pirate.value("pID", Json());
    // pID is copied into the callback because the pirate belongs to the caller and may be gone
    // when the player answers. Button 2 sends the request; another answer does nothing.
    g_tipManager->showConfirm(whileAlive([pID](int button) {
                                  if (button != 2 || !g_svrManager) return;
                                  // The reply's callback touches no member, so it needs no
                                  // whileAlive, and its note can still appear after the hub has
                                  // closed.
                                  g_svrManager->s_httpRequest(
                                      "CorsairSharePirate",
                                      [](const Json&, const std::string&) {
                                          if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextShared));
                                      },
                                      Json{{"pirateID", pID}});
                              }),
                              "", Json(texts::get(kTextShareAsk)), texts::get(kTextShareNo),
                              texts::get(kTextShareYes));
}

// Refreshes the pirates already held and adds none: one that is new to the list waits for the next
// onDataRsp(). A pirate the list has lost stays on screen, as killed if it still had, say, 30
// seconds left, or unchanged if its time was up.
void CorsairView::updateMonster() {
    if (!g_pirateManager) return;
    if ((*_self).is_object()) {
        const auto listed = g_pirateManager->getPirateByID((*_self).value("pID", Json()));
        (*_self) = listed ? *listed : goneFromList((*_self));
    }
    for (Json& pirate : _friendMonster) {
        const auto listed = g_pirateManager->getPirateByID(pirate.value("pID", Json()));
        pirate = listed ? *listed : goneFromList(pirate);
    }
    drawPanels();
    updateRedPoint();
}

// Builds the widgets anew from _self and _friendMonster, so robbers held from an earlier call are
// no longer the ones on screen, and each new countdown starts from the current server time.
void CorsairView::drawPanels() {
    if (auto holder = part("ownPanel")) {
        holder->removeAllChildren();
        _own = nullptr;
        if ((*_self).is_object()) {
            _own = platform::ui::create<CorsairRobber>();
            _own->setShowType(CorsairRobber::SHOW_ALL, true);
            _own->setScale(kOwnScale);
            _own->setData(*_self);
            _own->setOpenListener(whileAlive([this](const Json& p) { openFight(p); }));
            holder->addChild(_own);
        }
    }
    _friends.clear();
    if (_pages) {
        _pages->removeAllPages();
        const platform::Size size = _pages->getContentSize();
        // Two pirates share a page: five give the pairs 0 and 1, 2 and 3, and then 4 alone.
        for (size_t i = 0; i < _friendMonster.size(); i += 2) {
            auto page = platform::ui::Widget::create();
            page->setContentSize(size);
            for (size_t k = i; k < i + 2 && k < _friendMonster.size(); ++k) {
                auto robber = platform::ui::create<CorsairRobber>();
                robber->setShowType(CorsairRobber::SHOW_ALL, true);
                robber->setScale(kFriendScale);
                // The first of a pair stands at x 12, the second at 284.
                robber->setPosition(platform::Vec2(k == i ? 12.0f : 284.0f, 0));
                robber->setData(_friendMonster[k]);
                robber->setOpenListener(whileAlive([this](const Json& p) { openFight(p); }));
                page->addChild(robber);
                _friends.push_back(robber);
            }
            _pages->addPage(page);
        }
    }
    // Three pirates are the fewest that need a second page.
    const bool arrows = _friendMonster.size() >= 3;
    for (const char* name : {"btnLeft", "btnRight"})
        show(name, arrows);
    show("emptyPanel", _friendMonster.empty() && !(*_self).is_object());
}

void CorsairView::updateRank() {
    if (!g_pirateManager) return;
    setText("lblFeatRank", placeText(g_pirateManager->getFeatRank()));
    setText("lblDamageRank", placeText(g_pirateManager->getDamageRank()));
    setText("lblFeatToday", std::to_string(g_pirateManager->getFeatToday()));
    updateRedPoint();
}

void CorsairView::updateRedPoint() {
    if (!g_pirateManager) return;
    const Json daily = g_selfModel ? g_selfModel->getRoleVo().value("daily_level", Json()) : Json();
    const int waiting = g_pirateManager->countWaitingFeatRewards(JsonField::whole(daily).value_or(0));
    show("imgRewardRed", waiting > 0);
    // The count is stored before the event goes out, so a listener that reads it from the risk
    // manager gets the new value. A count of 0 is passed on too, which clears an earlier one.
    if (g_riskManager) g_riskManager->setPirateFeatAward(waiting);
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", 900}});
}

void CorsairView::openFight(const Json& pirate) {
    if (!g_tipManager) return;
    auto panel = std::dynamic_pointer_cast<CorsairFight>(
        g_tipManager->showTipLayerWithParams(CorsairFight::NAME, Json::array({pirate})));
    // The panel's callback redraws the hub through updateMonster(); whileAlive covers a panel that
    // outlasts this view.
    if (panel) panel->setData(pirate, whileAlive([this] { updateMonster(); }));
}

void CorsairView::onBack() {
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "risk"}, {"view", "RiskView"}});
}

void CorsairView::onHelp() {
    if (!g_tipManager) return;
    Json titles = Json::array(), bodies = Json::array();
    for (const HelpSection& section : kHelpTexts) {
        titles.push_back(texts::get(section.title));
        // A body is pushed even when it stays empty, so each title keeps its body at the same
        // index. An id of 0 is an unused slot.
        std::string body;
        for (int id : section.body)
            if (id) body += texts::get(id);
        bodies.push_back(body);
    }
    g_tipManager->showNewHelp(titles, bodies);
}

void CorsairView::onLevelMap() {
    if (g_sceneManager) g_sceneManager->changeViewBySysID(kLevelSystem, Json{{"bAni", true}});
}

void CorsairView::turnPage(int by) {
    // An empty page view must stop here: last would be -1, and std::clamp needs a low bound that
    // is not above the high one.
    if (!_pages || _arrowGuard || _pages->getPageCount() == 0) return;
    _arrowGuard = true;
    // Further clicks are dropped until the delay ends, even if the page did not move.
    delayCall(kArrowGuard, [this] { _arrowGuard = false; });
    const int last = static_cast<int>(_pages->getPageCount()) - 1;
    // With three pages last is 2: a step right from page 2 stays at 2, and a step left from page 0
    // stays at 0.
    _pages->scrollToPage(std::clamp(_pages->getCurrentPageIndex() + by, 0, last));
}

// Left for another screen, the hub is the way back; nothing is kept while a pirate fight is on.
Json CorsairView::wayBackRecord() const {
    // A null Json means no record. Recording works again once onDataRsp() has cleared the fight's
    // id.
    if (!g_pirateManager || !g_pirateManager->getFightPirateID().is_null()) return Json();
    return Json{{"folder", FOLDER}, {"view", VIEW}};
}
