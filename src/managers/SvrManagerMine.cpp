// The mine base's replies. Every reply's sites are stamped with the server time on
// receipt, so the digging clock counts from then. The base reply replaces the whole
// record; an upgrade, a tax and the replies about the player's own base replace the stored
// sites; a dig, a repair or a reward on a friend's base leaves the player's own sites as
// they are (only the owner named in the request decides), but the dig and the reward still
// store the scores and the pets. Costs come off the role; rewards go to the drop handling.
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/MineBaseManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kUpgradeReason = 201060;
constexpr int64_t kRepairReason = 201061;
constexpr int64_t kDigReason = 201068;

// The reply with its sites stamped.
Json stamped(const Json& data, int64_t now) {
    Json copy = data;
    if (copy.is_object() && copy.contains("MineDB")) MineBaseManager::stamp(copy["MineDB"], now);
    return copy;
}

// The request names the player as the base's owner (ids come as texts or numbers).
bool namesPlayer(const Json& params, const char* key) {
    if (!g_selfModel || !params.is_object()) return false;
    auto it = params.find(key);
    return it != params.end() && JsonField::whole(*it) == g_selfModel->getRoleID();
}

void storeSites(const Json& data) {
    if (const Json& sites = reply::field(data, "MineDB"); g_mineBaseManager && sites.is_object())
        g_mineBaseManager->setMineDB(sites);
}

void storeFour(const Json& data) {
    if (g_mineBaseManager) g_mineBaseManager->setFourValues(data);
}

}  // namespace

SVR_REPLY_FAMILY(MineReplies) {
    setHandler("s_MineGetDataCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        Json record = stamped(data, getNowServerTime());
        if (g_mineBaseManager && record.is_object()) g_mineBaseManager->setValue("mineBaseData", record);
        reply::call(callback, record, code);
    });

    setHandler("s_MineUpgradeCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json&, const Json&) {
        Json record = stamped(data, getNowServerTime());
        storeSites(record);
        reply::spendDiamonds(reply::field(record, "diamondExpend"), kUpgradeReason);
        reply::call(callback, record, code);
    });

    setHandler("s_MineGetFriendMineCbk", [this](const std::string& code, const Json& data,
                                                const Callback& callback, const Json&, const Json&) {
        Json record = data;
        const int64_t now = getNowServerTime();
        if (record.is_object() && record.contains("friendInfo") && record["friendInfo"].is_array())
            for (auto& entry : record["friendInfo"])
                if (entry.is_object() && entry.contains("MineDB")) MineBaseManager::stamp(entry["MineDB"], now);
        reply::call(callback, record, code);
    });

    setHandler("s_MineDigMineCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json& params, const Json&) {
        Json record = stamped(data, getNowServerTime());
        const int64_t mp = JsonField::whole(reply::field(record, "mp")).value_or(0);
        if (g_selfModel && mp != 0) g_selfModel->addMp(-mp, texts::get(kDigReason));
        if (namesPlayer(params, "opponetID")) storeSites(record);
        storeFour(record);
        reply::call(callback, record, code);
    });

    setHandler("s_MineFixMineCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                          const Json& params, const Json&) {
        Json record = stamped(data, getNowServerTime());
        // A repair on a friend's base brings the friend's sites: they never replace the
        // player's own.
        if (namesPlayer(params, "opponetID")) storeSites(record);
        Json site;
        const Json& sites = reply::field(record, "MineDB");
        if (auto id = JsonField::whole(params.is_object() ? params.value("mineID", Json()) : Json());
            id && sites.is_object())
            if (auto it = sites.find(std::to_string(*id)); it != sites.end()) site = *it;
        if (g_gameContext) {
            Json event{{"name", "MineFixMine"}};
            if (!site.is_null()) event["data"] = site;
            g_gameContext->dispatchEvt(std::move(event));
        }
        reply::spendDiamonds(reply::field(record, "diamondExpend"), kRepairReason);
        reply::call(callback, record, code);
    });

    setHandler("s_MineTaxCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        Json record = stamped(data, getNowServerTime());
        dealWithDropDataList(reply::field(record, "dropData"));
        storeSites(record);
        storeFour(record);
        reply::call(callback, record, code);
    });

    setHandler("s_MineGetRewardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                            const Json& params, const Json&) {
        Json record = stamped(data, getNowServerTime());
        dealWithDropDataList(reply::field(record, "dropData"));
        if (namesPlayer(params, "roleID")) storeSites(record);
        storeFour(record);
        reply::call(callback, record, code);
    });

    setHandler("s_MineGetRankCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) { reply::call(callback, data, code); });
}
