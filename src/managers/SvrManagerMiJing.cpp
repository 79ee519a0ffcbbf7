// The secret realm's replies: the query fills the realm's record, and each reply that
// changes it (a fight's result, a reset, the next scene, a treasure draw) brings a new
// `theFameDB` that replaces the held one whole. A reply without one keeps the record as
// it was. The rank and the role detail hand their data to the caller unchanged.
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/MiJingManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kTreasureDrawReason = 201067;

void replaceRecord(const Json& data) {
    const Json& db = reply::field(data, "theFameDB");
    if (g_miJingManager && db.is_object()) g_miJingManager->setTheFameDB(db);
}

bool hasDrops(const Json& drops) { return (drops.is_array() || drops.is_object()) && !drops.empty(); }

}  // namespace

SVR_REPLY_FAMILY(MiJingReplies) {
    setHandler("s_QueryTheFameInfoCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
        if (g_miJingManager) g_miJingManager->setData(data);
        reply::call(callback, data, code);
    });
    setHandler("s_TheFameRankCbk", [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                                      const Json&) { reply::call(callback, data, code); });
    // The fight's result: the record with the defenders' life carried over, the node's
    // drops without the reward dialog (the result panel shows them), then the battle flow.
    setHandler("s_TheFameChallengeCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                               const Json&, const Json&) {
        replaceRecord(data);
        if (hasDrops(reply::field(data, "dropData"))) dealWithDropDataList(reply::field(data, "dropData"), true);
        reply::call(callback, data, code);
    });
    for (const char* name : {"s_TheFamerResetCbk", "s_TheFameEnterNextSceneCbk"})
        setHandler(name, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                            const Json&) {
            replaceRecord(data);
            reply::call(callback, Json(), code);
        });
    setHandler("s_TheFameTakeAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                               const Json&, const Json&) {
        replaceRecord(data);
        if (hasDrops(reply::field(data, "dropData"))) dealWithDropDataList(reply::field(data, "dropData"));
        reply::spendDiamonds(reply::field(data, "diamond"), kTreasureDrawReason);
        reply::call(callback, Json(), code);
    });
    // Another player's record, for the opponent information dialog and the rank cells.
    setHandler("s_QueryRoleDetailInfoCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                              const Json&, const Json&) { reply::call(callback, data, code); });
}
