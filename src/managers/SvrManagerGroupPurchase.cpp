// The group purchase's replies. The query keeps the goods' sale counts and the player's
// record by name; a purchase credits the goods with the reward panel, takes its diamonds
// and keeps both again; a claim credits its reward with the panel, keeps the record, and
// after the caller's callback tells the open screens that a reward was taken. Each hands
// the reply to its caller.
#include <nlohmann/json.hpp>

#include "engine/Context.h"
#include "managers/GroupPurchaseManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"

using platform::Json;

namespace {

constexpr int64_t kBuyReasonText = 201063;
constexpr const char* kTakeAwardEvent = "GroupPurchaseTakeAward";

void keep(const Json& data, std::initializer_list<const char*> names) {
    if (!g_groupPurchaseManager) return;
    for (const char* name : names) g_groupPurchaseManager->setValue(name, reply::field(data, name));
}

}  // namespace

SVR_REPLY_FAMILY(GroupPurchaseReplies) {
    setHandler("s_QueryGroupPurchaseInfoCbk",
               [](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   keep(data, {"saleCount", "roleInfo"});
                   reply::call(callback, data, code);
               });

    setHandler("s_GroupPurchaseBuyCbk",
               [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   dealWithDropDataList(reply::field(data, "dropData"));
                   reply::spendDiamonds(reply::field(data, "diamond"), kBuyReasonText);
                   keep(data, {"saleCount", "roleInfo"});
                   reply::call(callback, data, code);
               });

    setHandler("s_GroupPurchaseTakeAwardCbk",
               [this](const std::string& code, const Json& data, const Callback& callback, const Json&, const Json&) {
                   dealWithDropDataList(reply::field(data, "dropData"));
                   keep(data, {"roleInfo"});
                   reply::call(callback, data, code);
                   if (g_gameContext) {
                       Json event = {{"name", kTakeAwardEvent}};
                       g_gameContext->dispatchEvt(event);
                   }
               });
}
