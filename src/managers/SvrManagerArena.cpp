// The arena's replies: the list and the top list go to the arena manager; a challenge's
// result keeps the arena record, applies the fight's first card, replaces the role and
// hands the reply on to the battle flow before the hub's shop flag follows the server; a
// sweep applies each fight's cards before the role, the caller, the red point and the
// "ArenaMopup" event.
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ArenaManager.h"
#include "managers/ReplyFields.h"
#include "managers/RiskManager.h"
#include "managers/ShopManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kChallengeReason = 118024;
constexpr int64_t kMopupReason = 118025;
constexpr int64_t kAdventureSystem = 900;

void replaceRole(const Json& data, int64_t reason) {
    const Json& roleDB = reply::field(data, "roleDB");
    if (g_selfModel && roleDB.is_object()) g_selfModel->setRoleData(roleDB, texts::get(reason));
}

// The first list of a fight's `cardDrop`; null when it has none.
const Json* firstList(const Json& cardDrop) {
    if (!cardDrop.is_array() || cardDrop.empty() || !cardDrop[0].is_array()) return nullptr;
    return &cardDrop[0];
}

void event(const Json& e) {
    if (!g_gameContext) return;
    Json copy = e;
    g_gameContext->dispatchEvt(copy);
}

void redPointOfAdventure() { event(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", kAdventureSystem}}); }

constexpr int64_t kShopCostReason = 201005;

}  // namespace

SVR_REPLY_FAMILY(ArenaReplies) {
    setHandler("s_GetArenaDataCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                       const Json&) {
        if (g_arenaManager) g_arenaManager->setArenaData(data);
        reply::call(callback, Json(), code);
    });
    setHandler("s_ArenaGetRankCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                       const Json&) {
        if (g_arenaManager) g_arenaManager->setTopRankList(data);
        reply::call(callback, Json(), code);
    });
    setHandler("s_ArenaChallengeCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                             const Json&, const Json&) {
        if (g_arenaManager) g_arenaManager->setArenaDB(reply::field(data, "arenaDB"));
        if (const Json* cards = firstList(reply::field(data, "cardDrop")); cards && !cards->empty())
            dealWithDropDB((*cards)[0]);
        replaceRole(data, kChallengeReason);
        reply::call(callback, data, code);
        if (g_riskManager) g_riskManager->_arenaReward = JsonField::whole(reply::field(data, "arenaReward")).value_or(0);
        redPointOfAdventure();
    });
    setHandler("s_ArenaMopupCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        const Json& awards = reply::field(data, "awardArray");
        if (awards.is_array())
            for (const Json& award : awards)
                if (const Json* cards = firstList(reply::field(award, "cardDrop")))
                    for (const Json& drop : *cards) dealWithDropDB(drop);
        replaceRole(data, kMopupReason);
        reply::call(callback, data, code);
        redPointOfAdventure();
        event(Json{{"name", "ArenaMopup"}});
    });
    // The currency shops' replies (the arena's shop is the first to ask for them): a query
    // keeps its goods and the bought counts; a purchase counts the units bought, takes the
    // price, sets the hub's two shop flags from the reply (0 when absent), credits what it
    // gave without the reward dialog, then tells the caller, the red point and analytics.
    setHandler("s_ShopQueryCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                    const Json& params, const Json&) {
        const int64_t type = JsonField::wholeOr(params, "shopType", 0);
        if (g_shopManager) {
            g_shopManager->setShopItemList(type, reply::field(data, "goods"));
            g_shopManager->setShopDB(reply::field(data, "shopDB"));
        }
        reply::call(callback, Json(type), code);
    });
    setHandler("s_ShopBuyObjectCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
        const int64_t shopID = JsonField::wholeOr(data, "shopID", 0);
        const int64_t num = JsonField::wholeOr(data, "shopNum", 0);
        if (g_shopManager) g_shopManager->updateShopItemBuyTimes(shopID, num);
        reply::bookItems(reply::field(data, "objectExpend"), -1, kShopCostReason);
        if (g_riskManager) {
            g_riskManager->_arenaReward = JsonField::whole(reply::field(data, "arenaReward")).value_or(0);
            g_riskManager->_expeditionReward = JsonField::whole(reply::field(data, "expeditionReward")).value_or(0);
        }
        if (reply::field(data, "dropData").is_array()) dealWithDropDataList(reply::field(data, "dropData"), true);
        reply::call(callback, data, code);
        redPointOfAdventure();
        if (g_shopManager) g_shopManager->reportPurchase(shopID, num);
    });
}
