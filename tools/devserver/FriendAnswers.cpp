/*
 * Keeps the role's friend lists and daily MP gifts in its friend block and answers the requests on
 * them. A request comes from the act table or from `answer`; both meet in `answerWith`, which
 * first brings the block to the current day and then hands a `Turn` to the method found in `acts`.
 * The methods check before they write, so a refusal leaves the lists alone, though the change of
 * day has already been stored. The ways to gain a friend all end in `befriend`, which also settles
 * the gift of the day.
 */
#include "devserver/FriendAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "devserver/WorldPlayers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// 2^53, up to which a double holds every whole number exactly, so an id survives a JSON reader
// that keeps numbers as doubles.
constexpr int64_t kLargestID = int64_t(1) << 53;

// Rounds down on both sides of zero: second -1 gives (0 / 86400) - 1 = day -1, and so does -86400,
// where plain division would put -1 on day 0 together with the first real day.
int64_t dayOf(int64_t now) {
    return now >= 0 ? now / FriendAnswers::kDaySeconds : (now + 1) / FriendAnswers::kDaySeconds - 1;
}

// A missing field, or one of another type, becomes an empty array, so callers can push and search
// without testing again.
Json& arrayIn(Json& object, const char* name) {
    if (!object[name].is_array()) object[name] = Json::array();
    return object[name];
}

// An entry that is not a whole number matches no id, and a value that is no array holds nothing.
bool holds(const Json& ids, int64_t id) {
    return ids.is_array() &&
           std::any_of(ids.begin(), ids.end(), [id](const Json& v) { return JsonField::whole(v) == id; });
}

// Removes every occurrence; whether there was one.
bool erase(Json& ids, int64_t id) {
    if (!ids.is_array()) return false;
    const size_t before = ids.size();
    // `erase` hands back the element after the removed one, so the step forward is taken only when
    // nothing was removed; otherwise a neighbouring duplicate would be skipped.
    for (auto it = ids.begin(); it != ids.end();) it = JsonField::whole(*it) == id ? ids.erase(it) : it + 1;
    return ids.size() != before;
}

// The time is 0 because only the existence of a record matters here, not its contents.
bool isWorldPlayer(int64_t id) { return WorldPlayers::record(id, 0).has_value(); }

// The block with its arrays in place, brought to the day of `now`: a new day clears the
// gifts received and sent and brings each world friend's gift of the day.
Json& blockOf(Json& state, int64_t now) {
    Json& db = state[FriendAnswers::BLOCK];
    if (!db.is_object()) db = Json::object();
    for (const char* name : {"listDB", "blacklistDB", "askDB", "mpGiven"}) arrayIn(db, name);
    if (!db["mpDB"].is_object()) db["mpDB"] = Json::object();
    Json& mp = db["mpDB"];
    arrayIn(mp, "mpRecv");
    arrayIn(mp, "mpSend");
    if (!mp.contains("mpNum")) mp["mpNum"] = 0;
    if (!db["hots"].is_object()) db["hots"] = Json::object();
    const int64_t today = dayOf(now);
    // A block made just now gets today's number, so the change of day below does not run for it.
    if (!db.contains("day")) db["day"] = today;
    if (JsonField::wholeOr(db, "day", today) != today) {
        db["day"] = today;
        mp["mpNum"] = 0;
        mp["mpSend"] = Json::array();
        db["mpGiven"] = Json::array();
        // `mpRecv` is not cleared: a gift left from an earlier day still waits, and the friend
        // adds no second one beside it. A friend with a gift waiting since yesterday still has one
        // entry, and three days away bring one gift, not three.
        for (const Json& v : db["listDB"])
            if (auto id = JsonField::whole(v); id && isWorldPlayer(*id)) {
                if (!holds(mp["mpRecv"], *id)) mp["mpRecv"].push_back(*id);
                db["mpGiven"].push_back(*id);
            }
    }
    return db;
}

// The record of a player as the role sees it: the world's own, else one the block keeps.
std::optional<Json> recordOf(const Json& db, int64_t id, int64_t now) {
    // The world's own record wins over a kept one, so a stale copy in `hots` cannot hide it.
    if (auto record = WorldPlayers::record(id, now)) return record;
    const Json* hots = JsonField::find(db, "hots");
    const Json* kept = hots ? JsonField::find(*hots, std::to_string(id)) : nullptr;
    if (kept && kept->is_object()) return *kept;
    return std::nullopt;
}

// The records of the ids of each list that the world knows, by id as text.
Json hotsOf(const Json& db, std::initializer_list<const char*> lists, int64_t now) {
    // Indexing a const object needs the key to exist, so `db` must have gone through `blockOf`. An
    // id in two lists gives one entry, and an id without a record is left out while it stays in
    // its list.
    Json hots = Json::object();
    for (const char* list : lists)
        for (const Json& v : db[list])
            if (auto id = JsonField::whole(v))
                if (auto record = recordOf(db, *id, now)) hots[std::to_string(*id)] = *record;
    return hots;
}

std::optional<int64_t> idParam(const Json& params, const char* name) {
    return ActParams::within(params, name, 1, kLargestID);
}

}  // namespace

// The `value` column is read as text and parsed; text that is no whole number gives 0. A limit
// left at 0 makes `befriend` report a full list and `takeGifts` refuse at the first gift.
FriendAnswers::FriendAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = JsonField::textOr(row, "name", "");
        const int64_t value = JsonField::wholeFromText(JsonField::textOr(row, "value", "")).value_or(0);
        if (name == "friend_list_max") _maxFriends = value;
        if (name == "friend_mp_recv_max") _maxGifts = value;
    }
}

// The one list of acts, shared by `registerActs` and `answer`, so a new act needs only its row
// here and its method.
const std::map<std::string, FriendAnswers::Act>& FriendAnswers::acts() {
    static const std::map<std::string, Act> acts = {
        {"queryFriend", &FriendAnswers::queryFriend}, {"friendQueryAskDB", &FriendAnswers::queryAsks},
        {"recommend", &FriendAnswers::recommend},     {"agreeAskFor", &FriendAnswers::agree},
        {"refuseAskFor", &FriendAnswers::refuse},     {"delFriend", &FriendAnswers::deleteFriend},
        {"addBlacklist", &FriendAnswers::block},      {"delBlacklist", &FriendAnswers::unblock},
        {"sendMP", &FriendAnswers::sendGift},         {"recvMP", &FriendAnswers::takeGifts},
        {"askForFriend", &FriendAnswers::ask},        {"askForFriendEx", &FriendAnswers::askByName}};
    return acts;
}

void FriendAnswers::registerActs(ActTable& table) const {
    // The table knows the acts as "Friend." plus the name, while `answer` takes the bare name. The
    // handlers keep `this`, so the object must outlive the table's use of them.
    for (const auto& [name, act] : acts())
        table.add("Friend." + name, [this, act = act](ActCall& call) {
            return answerWith(act, call.params, call.state, call.context.now, &call.context);
        });
}

// There is no context on this path, so `askByName` finds only the world's own players here.
Reply FriendAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return answerWith(found->second, params, state, now, nullptr);
}

Reply FriendAnswers::answerWith(Act act, const Json& rawParams, Json& state, int64_t now,
                                const ActContext* context) const {
    Json& db = blockOf(state, now);
    // Without a role id `self` is 0, which no accepted id equals, since those start at 1.
    const int64_t self = JsonField::wholeOr(JsonField::find(state, "roleDB"), "roleID", 0);
    Turn turn{ActParams::of(rawParams), db, state, self, now, context};
    return (this->*act)(turn);
}

Json FriendAnswers::counters(const Json& state, int64_t now) {
    if (!state.is_object() || !state.contains(BLOCK)) return {{"friendMpNum", 0}, {"friendAskNum", 0}};
    // `blockOf` writes, so it works on a copy holding just this block. The counts are already
    // those of the new day, while the stored block turns only with the next friend act: two world
    // friends with nothing waiting count as 2 gifts on the first heartbeat after midnight.
    Json copy = {{BLOCK, state[BLOCK]}};
    const Json& db = blockOf(copy, now);
    return {{"friendMpNum", db["mpDB"]["mpRecv"].size()}, {"friendAskNum", db["askDB"].size()}};
}

// ---- queries ----

Reply FriendAnswers::queryFriend(Turn& t) const {
    // The three fields are picked by name, and `day` and `mpGiven` stay the block's own
    // bookkeeping.
    const Json& mp = t.db["mpDB"];
    return Reply::success({{"listDB", t.db["listDB"]},
                           {"blacklistDB", t.db["blacklistDB"]},
                           {"mpDB", {{"mpNum", mp["mpNum"]}, {"mpRecv", mp["mpRecv"]}, {"mpSend", mp["mpSend"]}}},
                           {"hots", hotsOf(t.db, {"listDB", "blacklistDB"}, t.now)}});
}

Reply FriendAnswers::queryAsks(Turn& t) const {
    return Reply::success({{"askDB", t.db["askDB"]}, {"hots", hotsOf(t.db, {"askDB"}, t.now)}});
}

Reply FriendAnswers::recommend(Turn& t) const {
    Json members = Json::array(), hots = Json::object();
    for (int64_t id : WorldPlayers::ids()) {
        if (id == t.self || holds(t.db["listDB"], id) || holds(t.db["blacklistDB"], id) || holds(t.db["askDB"], id))
            continue;
        members.push_back(id);
        // The record is taken without a test, so each id that `ids` lists must have one.
        hots[std::to_string(id)] = *WorldPlayers::record(id, t.now);
    }
    return Reply::success({{"members", members}, {"hots", hots}});
}

// ---- requests ----

Reply FriendAnswers::befriend(Turn& t, int64_t id) const {
    // Both refusals come before the first write. Blacklist and requests are cleared only on
    // success, so a request agreed to while the list is full keeps waiting.
    if (holds(t.db["listDB"], id)) return Reply::error("friend_already");
    if (static_cast<int64_t>(t.db["listDB"].size()) >= _maxFriends) return Reply::error("friend_list_full");
    t.db["listDB"].push_back(id);
    erase(t.db["blacklistDB"], id);
    erase(t.db["askDB"], id);
    // `mpGiven` outlives a deletion, so dropping a friend and asking again on the same day brings
    // no second gift.
    if (isWorldPlayer(id) && !holds(t.db["mpGiven"], id)) {
        t.db["mpGiven"].push_back(id);
        if (!holds(t.db["mpDB"]["mpRecv"], id)) t.db["mpDB"]["mpRecv"].push_back(id);
    }
    return Reply::success({{"targetID", id}});
}

Reply FriendAnswers::agree(Turn& t) const {
    const auto id = idParam(t.params, "targetID");
    if (!id) return Reply::error("common_game_praram");
    if (!holds(t.db["askDB"], *id)) return Reply::error("friend_ask_none");
    return befriend(t, *id);
}

Reply FriendAnswers::refuse(Turn& t) const {
    const auto id = idParam(t.params, "targetID");
    if (!id) return Reply::error("common_game_praram");
    // The removal is also the test: `erase` reports whether the request was there.
    if (!erase(t.db["askDB"], *id)) return Reply::error("friend_ask_none");
    return Reply::success({{"targetID", *id}});
}

Reply FriendAnswers::ask(Turn& t) const {
    const auto id = idParam(t.params, "targetID");
    if (!id || *id == t.self) return Reply::error("common_game_praram");
    // A player of another role counts as known only when the block keeps a record in `hots`.
    if (!recordOf(t.db, *id, t.now)) return Reply::error("friend_player_unknown");
    if (!isWorldPlayer(*id)) {
        // Another role: the request waits on that player, nothing changes here.
        if (holds(t.db["listDB"], *id)) return Reply::error("friend_already");
        return Reply::success({{"targetID", *id}});
    }
    return befriend(t, *id);
}

Reply FriendAnswers::askByName(Turn& t) const {
    const Json* nickname = JsonField::find(t.params, "nickname");
    // The type is tested first because `get_ref` throws when the value is not a string.
    if (!nickname || !nickname->is_string() || nickname->get_ref<const std::string&>().empty())
        return Reply::error("common_game_praram");
    const std::string& name = nickname->get_ref<const std::string&>();
    if (name == JsonField::textOr(JsonField::find(t.state, "roleDB"), "roleName", "")) return Reply::error("common_game_praram");
    if (auto id = WorldPlayers::byName(name)) {
        return befriend(t, *id);
    }
    // Another role of this world: the request waits on that player, nothing changes here.
    const ActContext* c = t.context;
    // Only reached for a name that is no world player's. The reply is empty because the lookup
    // yields no id to send back.
    if (c && c->session && c->session->nameTaken(c->gameID, name, c->account ? c->account->id : 0))
        return Reply::success(Json::object());
    return Reply::error("friend_player_unknown");
}

Reply FriendAnswers::deleteFriend(Turn& t) const {
    const auto id = idParam(t.params, "friendID");
    if (!id) return Reply::error("common_game_praram");
    if (!erase(t.db["listDB"], *id)) return Reply::error("friend_not_friend");
    // A gift not yet taken goes with the friend; one taken before stays counted in `mpNum`.
    erase(t.db["mpDB"]["mpRecv"], *id);
    return Reply::success({{"friendID", *id}});
}

Reply FriendAnswers::block(Turn& t) const {
    const auto id = idParam(t.params, "friendID");
    if (!id || *id == t.self) return Reply::error("common_game_praram");
    if (holds(t.db["blacklistDB"], *id)) return Reply::error("friend_blocked_already");
    if (!recordOf(t.db, *id, t.now)) return Reply::error("friend_player_unknown");
    // Unlike deletion, this needs no friendship: the three removals do nothing for an id that is
    // not there.
    erase(t.db["listDB"], *id);
    erase(t.db["askDB"], *id);
    erase(t.db["mpDB"]["mpRecv"], *id);
    t.db["blacklistDB"].push_back(*id);
    return Reply::success({{"friendID", *id}});
}

Reply FriendAnswers::unblock(Turn& t) const {
    const auto id = idParam(t.params, "friendID");
    if (!id) return Reply::error("common_game_praram");
    if (!erase(t.db["blacklistDB"], *id)) return Reply::error("friend_not_blocked");
    return Reply::success({{"friendID", *id}});
}

// ---- gifts ----

Reply FriendAnswers::sendGift(Turn& t) const {
    const auto id = idParam(t.params, "friendID");
    if (!id) return Reply::error("common_game_praram");
    if (!holds(t.db["listDB"], *id)) return Reply::error("friend_not_friend");
    if (holds(t.db["mpDB"]["mpSend"], *id)) return Reply::error("friend_mp_sent");
    // `mpSend` is the day's memory of gifts sent; `blockOf` empties it when the day changes.
    t.db["mpDB"]["mpSend"].push_back(*id);
    return Reply::success({{"friendID", *id}});
}

Reply FriendAnswers::takeGifts(Turn& t) const {
    const Json* list = JsonField::find(t.params, "friendArr");
    if (!list || !list->is_array() || list->empty()) return Reply::error("common_game_praram");
    // The whole list is read, then checked against the waiting gifts, then against the limit,
    // before anything is taken. The set refuses a repeated id, which would otherwise be paid twice
    // for one gift.
    std::set<int64_t> seen;
    Json ids = Json::array();
    for (const Json& v : *list) {
        const auto id = JsonField::whole(v);
        if (!id || *id <= 0 || !seen.insert(*id).second) return Reply::error("common_game_praram");
        ids.push_back(*id);
    }
    Json& mp = t.db["mpDB"];
    for (const Json& id : ids)
        if (!holds(mp["mpRecv"], id.get<int64_t>())) return Reply::error("friend_mp_none");
    const int64_t taken = JsonField::wholeOr(mp, "mpNum", 0);
    // All or nothing: with a limit of 30 and 28 taken, a list of three is refused whole, and a
    // list of two still passes.
    if (taken + static_cast<int64_t>(ids.size()) > _maxGifts) return Reply::error("friend_mp_limit");
    for (const Json& id : ids) erase(mp["mpRecv"], id.get<int64_t>());
    mp["mpNum"] = taken + static_cast<int64_t>(ids.size());
    RoleLedger::addToRole(t.state, "mp", static_cast<int64_t>(ids.size()));
    return Reply::success({{"friendArr", ids}});
}

namespace {

// Constructed at namespace scope, so the module announces itself without being called by name. The
// acts then run on the instance that `modules` gives.
const ActModules::Module registered("FriendAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<FriendAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
