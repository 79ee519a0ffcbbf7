/*
 * Shows one pirate with its life, level and remaining time, and starts a normal or a full attack
 * on it. setData keeps a copy in _pirate and draws it; setTime counts the time down and notes when
 * it has run out. Opening the panel and a refused attack both ask for the pirates again, and
 * onPirateQueryCallback looks the same pID up in the manager's list and passes the result back
 * through setData. onFight checks life, time and orders here before it asks the server, and hands
 * over to the battle manager on success.
 */
#include "app/views/corsair/CorsairFight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/battleflow/BattleManager.h"
#include "app/views/corsair/CorsairRobber.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/PirateManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs during static initialisation, so the panel can be opened by name without a call from
// elsewhere. The pirate is expected under "a" of the data; without it the panel opens with no
// pirate set.
const bool registered = [] {
    TipManager::setOpener(CorsairFight::NAME, [](const TipManager::TipArgs& args) {
        auto panel = std::make_shared<CorsairFight>();
        if (args.data && args.data->contains("a")) panel->setData((*args.data)["a"]);
        return panel;
    });
    return true;
}();

int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }
int64_t orders() { return g_selfModel ? g_selfModel->getWp() : 0; }
// Rounds up, so a pirate with 0.2 life left reads 1 and not 0.
std::string whole(double v) { return std::to_string(static_cast<int64_t>(std::ceil(v))); }

}  // namespace

CorsairFight::~CorsairFight() = default;

// _pirate starts as a null JSON value, never as a null pointer; the is_object test in
// onPirateQueryCallback takes that to mean no pirate has been set.
CorsairFight::CorsairFight() : _pirate(std::make_unique<Json>()) {
    if (!loadContent(kLayout)) return;
    auto set = [this](const char* name, int id) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(texts::get(id));
    };
    set("lblInfo", kTextInfo);
    set("lblSaleTitle", kTextSale);
    set("lblRewardTitle", kTextReward);
    set("lblTimeCap", kTextTime);
    set("lblOrderCap", kTextOrders);
    set("lblNormalCostCap", kTextCost);
    set("lblFullCostCap", kTextCost);
    // A title of 0 leaves the button's caption as the layout has it.
    auto wire = [this](const char* name, int title, std::function<void()> action) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        if (title) button->setTitleText(texts::get(title));
        button->addClickEventListener(whileAlive([action](platform::ui::Widget*) { action(); }));
    };
    // 0 is the normal attack and 1 the full one; the same number picks the price in costOf and
    // goes to the pirate manager as the fight type.
    wire("btnNormal", kTextNormal, [this] { onFight(0); });
    wire("btnFull", kTextFull, [this] { onFight(1); });
    wire("btnClose", 0, [this] { hide(); });
    wire("btnAdd", 0, [] {
        if (g_tipManager) g_tipManager->showEasyBuyTip(Json(ITEM_ORDER), kQuickBuyZ);
    });
    wire("btnFormation", 0, [this] { onFormation(); });
    // Without this node _robber stays null, which setData checks for.
    if (auto holder = part("robberNode")) {
        _robber = platform::ui::create<CorsairRobber>();
        _robber->setShowType(CorsairRobber::SHOW_ICON_AND_ISKILL, false);
        _robber->setScale(0.6f);
        holder->addChild(_robber);
    }
    refreshCosts();
    // Repeated each second because the price of the full attack depends on the server time and the
    // number of orders can change while the panel is open.
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { refreshCosts(); }), 1));
    // The pirate handed to the panel may be out of date, so the list is asked for on opening and
    // compared by pID in the callback.
    if (g_svrManager)
        g_svrManager->s_httpRequest("CorsairQueryPirate",
                                    whileAlive([this](const Json&, const std::string&) { onPirateQueryCallback(); }));
}

std::string CorsairFight::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}

void CorsairFight::setData(const Json& pirate, std::function<void()> callback) {
    // Data that is no object is ignored and the pirate shown before stays.
    if (!pirate.is_object()) return;
    *_pirate = pirate;
    // An empty callback keeps the one already set; onPirateQueryCallback counts on this when it
    // passes only the pirate.
    if (callback) _callback = std::move(callback);
    // Lifted for the new data; setTime below sets it again at once if no time is left.
    _runAway = false;
    // The widget gets setTime as its callback. Apart from the direct call further down nothing
    // here calls setTime, so the countdown moves on only through the widget.
    if (_robber) _robber->setData(pirate, whileAlive([this] { setTime(); }));
    // Without a table row the name is left empty and its colour is not touched.
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("pirateData", JsonField::wholeOr(pirate, "id", 0))
                                : std::nullopt;
    setText("lblPirateName", row ? texts::name(row->value("name", Json())) : std::string());
    if (auto name = part<platform::ui::Text>("lblPirateName"); name && row) {
        const auto c = UIHelper::getLabelColorByQuality(JsonField::wholeOr(*row, "monsterQuality", 0));
        name->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
    }
    setText("lblLevel", texts::get(kTextLevel, JsonField::wholeOr(pirate, "level", 0)));
    // One more than the time left, because setTime takes 1 off before it draws: 60 seconds are
    // stored as 61 and shown as 00:01:00.
    _timeValue = PirateManager::getTimeLeft(pirate, now()) + 1;
    setTime();
    const double full = PirateManager::getFullHp(pirate);
    const double current = PirateManager::getCurrentHp(pirate);
    // Clamped to the bar's range: 50 of 200 gives 25. A full life of 0 gives an empty bar instead
    // of a division by zero.
    if (auto bar = part<platform::ui::LoadingBar>("barLife"))
        bar->setPercent(full > 0 ? static_cast<float>(std::clamp(current / full, 0.0, 1.0) * 100) : 0);
    setText("lblLife", texts::get(kTextHp) + ":" + whole(current) + "/" + whole(full));
    refreshCosts();
}

// At 0 both time labels disappear and _runAway stops further attacks until setData brings a pirate
// with time left.
void CorsairFight::setTime() {
    --_timeValue;
    const bool left = _timeValue > 0;
    for (const char* name : {"lblTime", "lblTimeCap"})
        if (auto p = part(name)) p->setVisible(left);
    if (!left) {
        _runAway = true;
        return;
    }
    char text[32];
    // 3661 seconds read 01:01:01. The hours are not cut at a day, so 90000 seconds read 25:00:00.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(_timeValue / 3600),
                  static_cast<long long>(_timeValue / 60 % 60), static_cast<long long>(_timeValue % 60));
    if (auto label = part<platform::ui::Text>("lblTime")) label->setString(text);
}

void CorsairFight::refreshCosts() {
    // More than display: costOf reads the price back from this label.
    if (auto label = part<platform::ui::Text>("lblFullCost"))
        label->setString(std::to_string(PirateManager::fullAttackCost(now())));
    if (auto label = part<platform::ui::Text>("lblOrder"))
        label->setString(std::to_string(orders()) + "/" + std::to_string(kOrdersShown));
}

// Takes the price from the label, so the check uses the number the player sees. lblNormalCost is
// not written in this code and keeps the layout's text. A text that is no whole number counts as 2
// for the full attack and 1 for the normal one.
int CorsairFight::costOf(int type) const {
    const std::string text = textOf(type == 1 ? "lblFullCost" : "lblNormalCost");
    const auto n = JsonField::wholeFromText(text);
    return static_cast<int>(n.value_or(type == 1 ? 2 : 1));
}

void CorsairFight::onFight(int type) {
    if (!g_tipManager) return;
    if (PirateManager::isKilled(*_pirate)) {
        g_tipManager->flyMsg(texts::get(kTextKilled));
        return;
    }
    // Two clocks are asked: the panel's own countdown, which may have run out first, and the
    // pirate's time against the server clock.
    if (_runAway || PirateManager::isFled(*_pirate, now())) {
        g_tipManager->flyMsg(texts::get(kTextFled));
        return;
    }
    // Opens the purchase and ends here; the attack is not resumed afterwards and has to be tapped
    // again.
    if (orders() < costOf(type)) {
        g_tipManager->showEasyBuyTip(Json(ITEM_ORDER), kQuickBuyZ);
        return;
    }
    if (!g_svrManager) return;
    // Copied for the callback, because a query reply may replace _pirate while the fight request
    // is under way.
    const Json pID = _pirate->value("pID", Json());
    g_svrManager->s_httpRequest(
        "CorsairQueryFight",
        whileAlive([this, type, pID](const Json&, const std::string& code) {
            // Refusals arrive in this callback too, so the code has to be tested before the battle
            // starts.
            if (code == "success") {
                Json ids = Json::array();
                for (int64_t id : PirateManager::enemyIds(*_pirate)) ids.push_back(id);
                // Set before battleStart, so the pirate and the fight type are in place when the
                // battle begins.
                if (g_pirateManager) {
                    g_pirateManager->setFightPirateID(pID);
                    g_pirateManager->setFightType(type);
                }
                if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleCorsair, ids);
                return;
            }
            if (g_tipManager && g_svrManager) g_tipManager->flyMsg(g_svrManager->getErrorText(code));
            // A refusal can mean that the pirate shown here is out of date, so the list is asked
            // for again and the panel redrawn from it.
            if (g_svrManager)
                g_svrManager->s_httpRequest("CorsairQueryPirate", whileAlive([this](const Json&, const std::string&) {
                                                onPirateQueryCallback();
                                            }));
        }),
        Json{{"pirateID", pID}});
}

void CorsairFight::onPirateQueryCallback() {
    if (!_pirate->is_object() || !g_pirateManager) return;
    const auto listed = g_pirateManager->getPirateByID(_pirate->value("pID", Json()));
    Json pirate = listed ? *listed : *_pirate;
    // A pirate missing from the list before its time is up is given an empty hp list, which
    // setData draws and isKilled judges below. One whose time has run out keeps its hp.
    if (!listed && !PirateManager::isFled(pirate, now())) pirate["hp"] = Json::array();
    setData(pirate);
    // Called once the panel shows the new state and before any message, also when the pirate is
    // unchanged.
    if (_callback) _callback();
    if (!g_tipManager) return;
    // Life is tested before time, so a pirate that is both dead and out of time is reported as
    // gone.
    if (PirateManager::isKilled(pirate))
        g_tipManager->flyMsg(texts::get(kTextGone));
    else if (PirateManager::isFled(pirate, now()))
        g_tipManager->flyMsg(texts::get(kTextFled));
}

void CorsairFight::onFormation() {
    if (!g_tipManager || !g_petManager) return;
    g_tipManager->showArrangeCurrentTeam(true);
}
