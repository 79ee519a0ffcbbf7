// The ranking boards' and the ranking contests' replies. A board reply rebuilds the asked
// board (1 when the request named none) from its ids in board order and its records, and
// keeps the own place, the praises left, the praised ids and the lucky places; on the
// popularity board it also keeps the praises the player received. A praise credits its
// reward with the panel, keeps the count and the ids, and after the caller's callback has
// the city refresh the board's red point. The slogan and the contests' boards store
// nothing; the contests' awards credit theirs with the panel and go back whole.
#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "managers/RankManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kRankSystem = 2800;
constexpr int64_t kPopularityBoard = 3;

int64_t whole(const Json& data, const char* name) { return JsonField::whole(reply::field(data, name)).value_or(0); }

void keepPraises(const Json& data) {
    g_rankManager->setPraiseCount(whole(data, "praiseCnt"));
    g_rankManager->setPraiseList(reply::field(data, "praiseArray"));
}

}  // namespace

SVR_REPLY_FAMILY(RankReplies) {
    setHandler("s_rankGetRank", [](const std::string& code, const Json& data, const Callback& callback,
                                   const Json& params, const Json&) {
        if (g_rankManager) {
            const int64_t type = JsonField::wholeOr(params, "rankType", 1);
            g_rankManager->setRankByType(type, reply::field(data, "rankArray"), reply::field(data, "hots"));
            g_rankManager->setMyRank(whole(data, "myRank"));
            if (type == kPopularityBoard) g_rankManager->setMyPraise(whole(data, "praise"));
            keepPraises(data);
            g_rankManager->setLuckSeat(reply::field(data, "luckSeat"));
        }
        reply::call(callback, Json(), code);
    });

    setHandler("s_rankPraise",
               [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   dealWithDropDataList(reply::field(data, "dropData"));
                   if (g_rankManager) keepPraises(data);
                   reply::call(callback, Json(), code);
                   if (g_gameContext) {
                       Json event = {{"name", CITY_MSG::RED_POINT}, {"sysID", kRankSystem}};
                       g_gameContext->dispatchEvt(event);
                   }
               });

    setHandler("s_rankSetRankNotice", [](const std::string& code, const Json&, const Callback& callback, const Json&,
                                         const Json&) { reply::call(callback, Json(), code); });

    for (const char* cbk : {"s_GetPowerRank", "s_GetTopupRank", "s_GetLevelRank"})
        setHandler(cbk, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                           const Json&) { reply::call(callback, data, code); });

    for (const char* cbk : {"s_TakePowerRankAward", "s_TakeTopupRankAward", "s_TakeLevelRankAward"})
        setHandler(
            cbk, [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                dealWithDropDataList(reply::field(data, "dropData"));
                reply::call(callback, data, code);
            });
}
