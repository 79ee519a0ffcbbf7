// The friend replies: the three queries replace the friend, request and recommendation
// blocks of the friend store, each record stamped with the seconds since its player was
// last seen, counted from this reply's own server time; the other replies change the
// store in place. Every handler then hands the reply's data to its caller, so a screen
// that reads the store again in its callback sees the new state.
//
// Of the friend red point's two counts the request query sets the waiting requests to
// their number; the friend view moves them on its own replies (RiskManager says how).
#include <nlohmann/json.hpp>

#include "managers/FriendManager.h"
#include "managers/ReplyFields.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

// The records of a query reply with their `interval` set.
Json stampedHots(const Json& data, int64_t serverTime) {
    Json hots = reply::field(data, "hots");
    if (!hots.is_object()) hots = Json::object();
    FriendManager::stampInterval(hots, serverTime);
    return hots;
}

// The reply's id in `name` (a number or its text); nothing when it is no whole number.
std::optional<int64_t> idIn(const Json& data, const char* name) { return JsonField::whole(reply::field(data, name)); }

// A handler that changes the store by the reply's one id in `name`, then answers.
SvrManager::Handler byID(const char* name, void (*change)(int64_t id)) {
    return [name, change](const std::string& code, const Json& data, const SvrManager::Callback& callback, const Json&,
                          const Json&) {
        if (auto id = idIn(data, name); id && g_friendManager) change(*id);
        reply::call(callback, data, code);
    };
}

void answerOnly(const std::string& code, const Json& data, const SvrManager::Callback& callback, const Json&,
                const Json&) {
    reply::call(callback, data, code);
}

}  // namespace

SVR_REPLY_FAMILY(FriendReplies) {
    setHandler("s_friendQueryFriendCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                                const Json&, const Json&) {
        if (g_friendManager)
            g_friendManager->setValue("friendDB", {{"listDB", reply::field(data, "listDB")},
                                                   {"blacklistDB", reply::field(data, "blacklistDB")},
                                                   {"mpDB", reply::field(data, "mpDB")},
                                                   {"hots", stampedHots(data, getLastServerTime())}});
        reply::call(callback, data, code);
    });
    setHandler("s_friendQueryAskDBCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                               const Json&, const Json&) {
        const Json& asks = reply::field(data, "askDB");
        if (g_friendManager)
            g_friendManager->setValue("askDB", {{"members", asks}, {"hots", stampedHots(data, getLastServerTime())}});
        if (g_riskManager) g_riskManager->setFriendAskNum(asks.is_array() ? static_cast<int64_t>(asks.size()) : 0);
        reply::call(callback, data, code);
    });
    setHandler("s_friendRecommendCbk", [this](const std::string& code, const Json& data, const Callback& callback,
                                              const Json&, const Json&) {
        if (g_friendManager)
            g_friendManager->setValue("recommendDB", {{"members", reply::field(data, "members")},
                                                      {"hots", stampedHots(data, getLastServerTime())}});
        reply::call(callback, data, code);
    });
    // The requester becomes a friend with the record the request brought; a request the
    // store does not hold adds nobody and still answers.
    setHandler("s_friendAgreeAskForCbk", byID("targetID", [](int64_t id) {
                   if (auto record = g_friendManager->getAskPlayerInfo(id)) g_friendManager->addFriend(*record);
                   g_friendManager->removeAskPlayerByID(id);
               }));
    setHandler("s_friendRefuseAskForCbk",
               byID("targetID", [](int64_t id) { g_friendManager->removeAskPlayerByID(id); }));
    setHandler("s_friendDelFriendCbk", byID("friendID", [](int64_t id) { g_friendManager->removeFriendByID(id); }));
    setHandler("s_friendAddBlacklistCbk",
               byID("friendID", [](int64_t id) { g_friendManager->addPlayerToBlacklist(id); }));
    setHandler("s_friendDelBlacklistCbk",
               byID("friendID", [](int64_t id) { g_friendManager->removePlayerFromBlacklist(id); }));
    setHandler("s_friendSendMPCbk", byID("friendID", [](int64_t id) { g_friendManager->addSendMp(id); }));
    // The gifts taken: the ids leave the waiting list and the received count rises by as
    // many, as the server counted them.
    setHandler("s_friendRecvMPCbk", [](const std::string& code, const Json& data, const Callback& callback,
                                       const Json&, const Json&) {
        if (g_friendManager) g_friendManager->recvMp(FriendManager::readIDs(reply::field(data, "friendArr")));
        reply::call(callback, data, code);
    });
    // The requests sent change nothing here: the reply, with its `targetID`, goes to the
    // screen.
    setHandler("s_friendAskForFriendCbk", answerOnly);
    setHandler("s_friendAskForFriendExCbk", answerOnly);
}
