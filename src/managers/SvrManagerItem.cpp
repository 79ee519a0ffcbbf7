// The item replies of the server link: opening boxes and packages, the energy potions,
// and the awake items: their stock, composing, decomposing into star coins and the marks
// that flag wanted ones for the awake shop. Each handler applies the reply to the bag,
// the awake item stock or the role record, and calls the view back with the reply data
// (the potions with the energy gained).
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/AwakeItemManager.h"
#include "managers/ItemManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// These reasons are text ids: updateItem and the potion handlers resolve them with texts::get,
// while reply::bookItems takes the id itself.
constexpr int64_t kComposeReason = 201008;
constexpr int64_t kDecomposeReason = 201004;
constexpr int64_t kStaminaReason = 105033;
constexpr int64_t kMagicReason = 105034;
constexpr int64_t kWillReason = 105035;
// The drop kind of a bag item or currency in the reward dialog's entries.
constexpr int64_t kItemDrop = 16;

void dispatch(const char* name) {
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", name}});
}

// Adds to the count when given a positive number; the id of the reason is turned into its text
// here, so callers pass only the constant.
void updateItem(int64_t id, int64_t count, int64_t reason) {
    if (g_clientDB) g_clientDB->updateItem(Json(id), Json(count), Json(), texts::get(reason));
}

// Lowers a bag item by the reply's use count; `fallback` when the reply has none.
void useBagItem(const Json& id, const Json& count, int64_t fallback) {
    // Without a whole id there is nothing to take off, so the bag stays as it is and only a
    // warning is logged; the calling handler still goes on to its drops and callback.
    auto typeID = JsonField::whole(id);
    if (!typeID) {
        platform::Log::warning("svr: a used item without an id");
        return;
    }
    // A missing or non-whole count becomes the fallback, but an explicit 0 is kept. With a
    // fallback of 1, a useNum of 3 changes the bag by -3, no useNum by -1, and 0 by nothing.
    const int64_t used = count.is_null() ? fallback : JsonField::whole(count).value_or(fallback);
    if (g_itemManager) g_itemManager->updateMyItemCountByTypeID(*typeID, -used);
}

}  // namespace

SVR_REPLY_FAMILY(ItemReplies) {
    setHandler("s_OpenBoxCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                      const Json& params, const Json&) {
        useBagItem(reply::field(data, "boxID"), reply::field(data, "useNum"), 1);
        // The key is looked up first because reading a missing key of a const Json with [] is
        // undefined. Only the boolean true counts; a number 1 does not compare equal to it.
        const bool notShow = JsonField::find(params, "notShow") && params["notShow"] == true;
        dealWithDropDataList(reply::field(data, "dropData"), notShow);
        reply::call(callback, data, code);
    });

    setHandler("s_OpenPkgCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        useBagItem(reply::field(data, "packageID"), reply::field(data, "useNum"), 1);
        dealWithDropDataList(reply::field(data, "dropData"));
        reply::call(callback, data, code);
    });

    // One row for each energy potion: the three replies differ only in the handler's name, the
    // role field they raise, the reason text and the event.
    struct Potion {
        const char* handler;
        const char* energy;
        int64_t reason;
        const char* event;  // after the callback; null for none
    };
    for (const Potion& potion : {Potion{"s_UseHPCbk", "hp", kStaminaReason, MODIFY_MSG::ENERGY},
                                 Potion{"s_UseMPCbk", "mp", kMagicReason, MODIFY_MSG::MAGIC},
                                 Potion{"s_UseWPCbk", "wp", kWillReason, nullptr}}) {
        // The row is captured by copy, since the handler runs long after the loop and its
        // temporary list are gone.
        setHandler(potion.handler, [potion](const std::string& code, const Json& data, const Callback& callback,
                                            const Json&, const Json&) {
            const Json& roleDB = reply::field(data, "roleDB");
            int64_t gain = 0;
            if (g_selfModel) {
                // The old energy must be read before setRoleData overwrites it, or the gain would
                // come out as 0. With 40 before and 100 in the reply the gain is 60; a reply
                // without the field falls back to the old value and gives 0.
                const int64_t before = JsonField::wholeOr(g_selfModel->getRoleVo(), potion.energy, 0);
                gain = JsonField::wholeOr(roleDB, potion.energy, before) - before;
                g_selfModel->setRoleData(roleDB, texts::get(potion.reason));
            }
            useBagItem(reply::field(data, "itemID"), reply::field(data, "itemCount"), 1);
            // The caller gets the gained energy as a plain number instead of the reply data; it is
            // 0 when there is no self model.
            reply::call(callback, Json(gain), code);
            if (potion.event) dispatch(potion.event);
        });
    }

    setHandler("s_getAwakeItemDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
        if (g_awakeItemManager) g_awakeItemManager->setAwakeItemDB(reply::field(data, "awakeItemDB"));
        reply::call(callback, data, code);
    });

    setHandler("s_composeAwakeItemCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
        // One composed item is added per reply. A reply without an itemID only logs a warning, and
        // the materials below are still booked.
        if (auto id = JsonField::whole(reply::field(data, "itemID"))) updateItem(*id, 1, kComposeReason);
        else platform::Log::warning("svr: composeAwakeItem names no item");
        // The factor -1 turns the listed amounts into losses.
        reply::bookItems(reply::field(data, "itemExpend"), -1, kComposeReason);
        reply::call(callback, data, code);
        // Sent after the callback, so listeners hear of the composing once the stock is updated
        // and the requester has been answered.
        dispatch(AWAKE_ITEM::COMPOSE);
    });

    setHandler("s_decomposeAwakeItemCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                                 const Json&, const Json&) {
        reply::bookItems(reply::field(data, "itemExpend"), -1, kDecomposeReason);
        // Stays empty until a star coin entry turns up, which tells a decomposition without star
        // coins from one that has them.
        std::optional<int64_t> starCoins;
        reply::forEachCount(reply::field(data, "itemDrop"), [&starCoins](int64_t id, int64_t n) {
            updateItem(id, n, kDecomposeReason);
            // Entries with the same id add up: 30 and then 20 star coins are shown as a single
            // reward of 50.
            if (id == ITEM_STAR) starCoins = starCoins.value_or(0) + n;
        });
        // Only the star coins get the reward dialog; other drops were already added by updateItem
        // above and are not shown here.
        if (starCoins && g_tipManager) {
            Json drop = {{"dropType", kItemDrop}, {"objectID", ITEM_STAR}, {"objectCount", *starCoins}};
            g_tipManager->showGetReward(Json::array({getConfigDataByTypeAndID(drop)}));
        }
        reply::call(callback, data, code);
    });

    setHandler("s_getMarksDataCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        if (g_awakeItemManager) g_awakeItemManager->setMarkData(reply::field(data, "marks"));
        reply::call(callback, data, code);
    });

    setHandler("s_marksCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                const Json&) {
        if (g_awakeItemManager) g_awakeItemManager->setMarkData(reply::field(data, "marks"));
        reply::call(callback, data, code);
        // Only this reply announces the marks; s_getMarksDataCbk stores them the same way but
        // sends no event.
        dispatch(AWAKE_ITEM::MARK);
    });
}
