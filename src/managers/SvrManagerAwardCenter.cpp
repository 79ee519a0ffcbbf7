// The award centre's replies: the periodic status poll that the login chain ends with
// and the city repeats as its heartbeat, and the claim of one waiting award.
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "managers/GroupPurchaseManager.h"
#include "managers/GuildManager.h"
#include "managers/LeagueManager.h"
#include "managers/RichManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

namespace {

constexpr const char* kAwardCenterGetData = "AwardCenterGetData";
// One name serves twice: as the request sent when the poll reports a change, and as the event
// dispatched once that request is answered.
constexpr const char* kGetHolyDB = "GetHolyDB";
constexpr int TEXT_LEFT_GUILD = 116012;
constexpr int TEXT_JOINED_GUILD = 116013;
// 2960 is not among the ids isGuildView accepts, so a player already on this view is not sent to
// it again.
constexpr int kGuildApplyView = 2960;
constexpr int kGuildHallView = 2900;

// A missing field, or a reply that is no object, yields a shared static null, so callers can read
// any field without checking first.
const Json& part(const Json& data, const char* name) {
    static const Json none;
    if (!data.is_object()) return none;
    auto it = data.find(name);
    return it == data.end() ? none : *it;
}

void dispatch(const char* name, const Json& data) {
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", name}, {"data", data}});
}

// No current view counts as not being on a guild view.
bool isGuildView(std::optional<int> view) {
    if (!view) return false;
    for (int id : {2900, 2910, 2920, 2930, 2970})
        if (*view == id) return true;
    return false;
}

// The key is tested before it is read because operator[] on a const object requires the key to
// exist. An emptied record therefore counts as no alliance.
bool hasAlliance(const Json& baseInfo) {
    return baseInfo.is_object() && baseInfo.contains("alliance_id") && !baseInfo["alliance_id"].is_null();
}

bool onLoginScene() {
    platform::Director* director = platform::Director::current();
    auto scene = director ? director->getRunningScene() : nullptr;
    return scene && scene->getName() == SceneManager::LOGIN_SCENE;
}

}  // namespace

// What the login chain needs is stored before the callback; guild, holy and group-purchase work
// follows it. The reply must stay valid until the end, since it is still read after the callback
// returns.
void SvrManager::onAwardCenter(const Json& reply, const Callback& callback) {
    if (g_selfModel) g_selfModel->setAwardCenterDB(part(reply, "awardCenterDB"));
    // The flag is only ever raised here: a value of 0 or a missing one leaves it as it was.
    if (auto refresh = platform::JsonField::number(part(reply, "scoreMatchRefreshInfo")); refresh && *refresh > 0)
        if (g_leagueManager) g_leagueManager->setNeedRefresh(true);
    if (g_riskManager) g_riskManager->setRiskValues(reply);
    // The login chain ends here; what follows runs after it in the same turn.
    if (callback) callback(Json(), "success");

    if (g_richManager) g_richManager->isMagicClockRedPoint(part(reply, "timeMagicClockAward"));
    if (g_guildManager) {
        // A reply without the count stores 0, which clears an earlier number.
        g_guildManager->setAllianceApplyNum(platform::JsonField::whole(part(reply, "allianceApplyNum")).value_or(0));
        g_guildManager->setAllianceSignal(part(reply, "allianceSignal"));
    }
    // Listeners run before the membership check below, so they can still see the old guild record.
    dispatch(kAwardCenterGetData, reply);

    // Membership as the server counts it; both branches test the record noted here.
    const std::optional<int> view = g_sceneManager ? g_sceneManager->getCurrentViewID() : std::nullopt;
    // A reply without isMember leaves the guild records untouched.
    const auto member = platform::JsonField::whole(part(reply, "isMember"));
    if (g_guildManager && member) {
        const bool inGuild = hasAlliance(g_guildManager->getBaseInfo());
        // With an alliance held, isMember 0 clears it; with none held, isMember 1 fetches it. When
        // both sides agree nothing happens, so repeated polls do not repeat the move or the
        // message.
        if (inGuild && *member == 0) {
            g_guildManager->setBaseInfo(Json::object());
            g_guildManager->setSelfInfo(Json::object());
            if (isGuildView(view)) {
                if (g_sceneManager) g_sceneManager->changeViewBySysID(kGuildApplyView);
                (void)lazy::delayCall(1.0, [] {
                    // The managers are tested when the delay ends, not when it is set.
                    if (g_tipManager && g_clientDB) g_tipManager->flyMsg(g_clientDB->getTextByID(TEXT_LEFT_GUILD));
                });
            }
        } else if (!inGuild && *member == 1) {
            // The callback ignores its arguments and reads the guild manager, so it relies on the
            // AllianceInfo reply being stored by then. The view is the one seen at poll time.
            s_httpRequest("AllianceInfo", [view](const Json&, const std::string&) {
                // An unknown view also differs from 2960, so only a player who was on the apply
                // view is moved to the hall.
                if (!g_guildManager || view != kGuildApplyView) return;
                const Json& base = g_guildManager->getBaseInfo();
                if (platform::JsonField::wholeOr(base, "alliance_id", 0) <= 0) return;
                // The name is copied because the message outlives this callback and its reference
                // to the record.
                std::string name = platform::JsonField::textOr(base, "alliance_name", "");
                if (g_sceneManager) g_sceneManager->changeViewBySysID(kGuildHallView);
                (void)lazy::delayCall(1.0, [name] {
                    if (g_tipManager && g_clientDB)
                        g_tipManager->flyMsg(g_clientDB->getTextByID(TEXT_JOINED_GUILD, name));
                });
            });
        }
    }

    if (!onLoginScene() && platform::JsonField::whole(part(reply, "holyDBChanged")) == 1) {
        // The request is answered later, so the poll's reply is copied; the event carries that
        // copy, not the answer.
        Json kept = reply;
        s_httpRequest(kGetHolyDB, [kept](const Json&, const std::string&) { dispatch(kGetHolyDB, kept); });
    }

    if (g_groupPurchaseManager) {
        const Json& award = part(reply, "activityGroupPurchaseAward");
        // An absent award is stored as 0, replacing whatever an earlier poll left.
        g_groupPurchaseManager->setValue("activityGroupPurchaseAward", award.is_null() ? Json(0) : award);
    }
}

SVR_REPLY_FAMILY(AwardCenterReplies) {
    setHandler("s_GetAwardCenterCbk", [this](const std::string&, const Json& data, const Callback& callback,
                                             const Json&, const Json&) { onAwardCenter(data, callback); });
    setHandler("s_TakeAwardCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                        const Json&, const Json&) {
        dealWithDropDataList(part(data, "dropData"), false, 100);
        if (callback) callback(Json(), code);
    });
}
