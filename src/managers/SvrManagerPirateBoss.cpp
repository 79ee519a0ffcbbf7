// The pirate boss's replies. The event data goes into the boss manager key by key; a
// leaderboard stores the own place by the request's kind and camp; a chosen camp and a
// purchase replace the player's boss record (a purchase also the recovery countdown, and
// its diamonds are taken); a taken reward is recorded under its kind and its drops are
// applied and shown. The event log stores nothing. Each then hands the reply on.
// The battle result "attackBoss" is the battle flow's.
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/PirateBossManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kBuyReasonText = 201056;

int64_t paramOf(const Json& params, const char* name) { return JsonField::wholeOr(params, name, 0); }

}  // namespace

SVR_REPLY_FAMILY(PirateBossReplies) {
    setHandler("s_getPirateBossData", [](const std::string& code, const Json& data, const Callback& callback,
                                         const Json&, const Json&) {
        if (g_pirateBossManager && data.is_object()) g_pirateBossManager->setData(data);
        reply::call(callback, data, code);
    });

    setHandler("s_bossLeaderBoards", [](const std::string& code, const Json& data, const Callback& callback,
                                        const Json& params, const Json&) {
        if (g_pirateBossManager)
            g_pirateBossManager->storeLeaderBoard(paramOf(params, "type"), paramOf(params, "campID"), data);
        reply::call(callback, data, code);
    });

    setHandler("s_bossSelectCamp", [](const std::string& code, const Json& data, const Callback& callback,
                                      const Json&, const Json&) {
        const Json& record = reply::field(data, "pirateBossRoleInfo");
        if (g_pirateBossManager && record.is_object()) g_pirateBossManager->setValue("pirateBossRoleInfo", record);
        reply::call(callback, data, code);
    });

    setHandler("s_bossTakeAward", [this](const std::string& code, const Json& data, const Callback& callback,
                                         const Json& params, const Json&) {
        const Json& awardID = reply::field(data, "awardID");
        if (g_pirateBossManager && !awardID.is_null())
            g_pirateBossManager->addTakenAward(paramOf(params, "type"), awardID);
        const Json& drops = reply::field(data, "dropData");
        if (drops.is_array() || drops.is_object()) dealWithDropDataList(drops);
        reply::call(callback, data, code);
    });

    setHandler("s_boosBuyChallengeNum", [](const std::string& code, const Json& data, const Callback& callback,
                                           const Json&, const Json&) {
        if (g_pirateBossManager) {
            const Json& record = reply::field(data, "pirateBossRoleInfo");
            if (record.is_object()) g_pirateBossManager->setValue("pirateBossRoleInfo", record);
            g_pirateBossManager->setValue("challenge_reset_time", reply::field(data, "challenge_reset_time"));
        }
        reply::spendDiamonds(reply::field(data, "diamond"), kBuyReasonText);
        reply::call(callback, data, code);
    });

    setHandler("s_bossRecordEvent", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) { reply::call(callback, data, code); });
}
