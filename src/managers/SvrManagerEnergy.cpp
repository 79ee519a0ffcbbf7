// The plunder contest's replies. The contest reply becomes the manager's record, stamped
// with the server time; a refresh replaces the offered opponents, a purchase the player's
// contest state (and takes its diamonds); a claim marks the reward taken and credits its
// drops, with the reward dialog for a reach reward and silently for a rank reward. The
// battle result adds its honour and credits its drops silently, and still hands the reply
// on to the battle flow. The purchase and the claim tell the screens after the caller.
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/EnergyManager.h"
#include "managers/ReplyFields.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr int64_t kBuyReason = 201057;
constexpr int64_t kHonorReason = 201070;
constexpr int64_t kRankAward = 2;

void tell(const char* name) {
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", name}});
}

}  // namespace

SVR_REPLY_FAMILY(EnergyReplies) {
    setHandler("s_EnergyGetOpponentDataCbk", [this](const std::string& code, const Json& data,
                                                    const Callback& callback, const Json&, const Json&) {
        if (g_energyManager && data.is_object()) g_energyManager->setRecord(data, getNowServerTime());
        reply::call(callback, g_energyManager ? g_energyManager->getRecord() : data, code);
    });
    setHandler("s_EnergyRefreshOpponentCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                                const Json&, const Json&) {
        const Json& opponents = reply::field(data, "opponentInfo");
        if (g_energyManager && opponents.is_array()) g_energyManager->setOpponents(opponents);
        reply::call(callback, data, code);
    });
    setHandler("s_EnergyBuyChallengeNumCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                                const Json&, const Json&) {
        if (g_energyManager) g_energyManager->setRoleInfo(reply::field(data, "energyRoleInfo"));
        reply::spendDiamonds(reply::field(data, "diamond"), kBuyReason);
        reply::call(callback, data, code);
        tell(ENERGY::REVENGE_NUM);
    });
    setHandler("s_EnergyTakeAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                              const Json& params, const Json&) {
        if (auto id = JsonField::whole(reply::field(data, "awardID")); id && g_energyManager)
            g_energyManager->markAwardTaken(*id);
        const Json& drops = reply::field(data, "dropData");
        if (drops.is_array() || drops.is_object())
            dealWithDropDataList(drops, JsonField::wholeOr(params, "type", 0) == kRankAward);
        reply::call(callback, data, code);
        tell(ENERGY::TAKE_AWARD);
    });
    setHandler("s_EnergyAttackOpponentCbk", [this](const std::string& code, const Json& data,
                                                   const Callback& callback, const Json&, const Json&) {
        const int64_t honor = JsonField::whole(reply::field(data, "honor")).value_or(0);
        if (g_selfModel && honor != 0) g_selfModel->addHonor(honor, texts::get(kHonorReason));
        const Json& drops = reply::field(data, "dropData");
        if (drops.is_array() || drops.is_object()) dealWithDropDataList(drops, true);
        reply::call(callback, data, code);
    });
    for (const char* key : {"s_EnergyLeaderBoardsCbk", "s_EnergyGetRevengeListCbk", "s_EnergyGetBattleReportCbk"})
        setHandler(key, [](const std::string& code, const Json& data, const Callback& callback, const Json&,
                           const Json&) { reply::call(callback, data, code); });
}
