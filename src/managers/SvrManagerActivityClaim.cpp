// The claims of the activity pages that store one progress block and show their drops:
// check-in, the VIP daily gift, the login, top-up, time and level gifts, the monthly fund
// and the five-star praise. Each stores the reply's block of its row under the block's own
// name (the five-star praise stores none; a block the reply leaves out keeps what the store
// had), credits `dropData` with the reward dialog, and hands the reply's data back.
#include <nlohmann/json.hpp>

#include "managers/ActivityManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"

using platform::Json;

namespace {

struct Claim {
    const char* cbk;
    const char* block;  // null: the claim stores no block
};

constexpr Claim kClaims[] = {
    {"s_takeVipDailyAwardCbk", "actVipDB"},
    {"s_checkNormalCbk", "activityDB"},
    {"s_checkVipCbk", "activityDB"},
    {"s_takeLoginGiftCbk", "activityDB"},
    {"s_takeTopupOnceAwardCbk", "activityDB"},
    {"s_takeTopupAccuAwardCbk", "activityDB"},
    {"s_takeTopupAccuAwardMultipleCbk", "activityDB"},
    {"s_takeTopupOnceGreaterAndTimeAward", "activityDB"},
    {"s_takeJoinTimeAwardCbk", "activityDB"},
    {"s_takeUserTimeAwardCbk", "activityDB"},
    {"s_takeRoleLevelLoginGiftCbk", "activityDB"},
    {"s_takeMonthFundAward", "activityDB"},
    {"s_takeIOSFiveStartCbk", nullptr},
};

}  // namespace

SVR_REPLY_FAMILY(ActivityClaimReplies) {
    for (const Claim& claim : kClaims)
        setHandler(claim.cbk, [this, block = claim.block](const std::string& code, const Json& data,
                                                          const Callback& callback, const Json&, const Json&) {
            if (const Json& value = block ? reply::field(data, block) : Json(); g_activityManager && !value.is_null())
                g_activityManager->setValue(block, value);
            dealWithDropDataList(reply::field(data, "dropData"));
            reply::call(callback, data, code);
        });
}
