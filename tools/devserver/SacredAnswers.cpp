/*
 * Answers the acts of a five-seat team battle from the role's stored JSON state alone; the other
 * players are computed from small numbers rather than read from live accounts. An act, reached
 * through registerActs or by name through answer, goes through answerWith, which checks the level,
 * makes sure the record exists and lends the act the server number for its duration. Most room
 * acts then take a Seat from seatOf, let roomRefusal turn the role away, change the state in place
 * and reply with statusOf. The record block and the room block must agree: a role is in a room
 * only when the record names one and the slots are there. The config tables are read once, in the
 * constructor, and the acts are const, so what changes between calls lives in the state passed in.
 */
#include "devserver/SacredAnswers.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>
#include <utility>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// Gives a null value unless `data` is an object, so leaderBoards can look for its board in the
// result without checking the canned reply first.
Json dataOf(const Json& canned) {
    const Json* data = JsonField::find(canned, "data");
    return data && data->is_object() ? *data : Json();
}

// leaderBoards indexes this by place without wrapping round, so kBoardSize must not exceed the
// number of names here.
const char* const kNames[] = {"Brisk", "Coral", "Dune", "Ember", "Frost", "Gale", "Haze", "Iris", "Jade", "Kestrel"};

// exchangeOf spells the upper bound out as the character '5', and startBattle relies on an odd
// number to rule out a draw, so a change here has to reach both.
constexpr int64_t kSlots = 5;
// Where an act's state holds, while the act runs, the game server the role plays on: a
// room's own slot names it, and only the request knows it.
constexpr const char* kServedOn = "servedOn";
constexpr int64_t kWorldPlayer = 9000;  // the world's players: 9001, 9002, ...

// A world player of the given number (1 to 10), as a room member.
Json worldMember(int64_t n, bool captain) {
    // The number alone decides every field, so the same player looks alike wherever it is built.
    // Number 1 gives role 9001, Brisk, vip 1, face 1, title 1005 and power 21500. A member who is
    // no captain comes out ready; callers that seat one who has yet to agree set `ready` back to
    // 0.
    return {{"roleID", kWorldPlayer + n}, {"name", kNames[(n - 1) % 10]}, {"vip", n % 4}, {"face", (n - 1) % 6 + 1},
            {"svrID", 1}, {"symbol", captain ? 1 : 0}, {"ready", captain ? 0 : 1}, {"titleID", 1006 - n % 5},
            {"power", 20000 + n * 1500}, {"challenge_num", n % 3}};
}

// A snapshot taken when the role sits down: later changes to its name, power or title do not reach
// the slot. It reads the server from kServedOn, so it gives the real one only while answerWith has
// that key set.
Json ownMember(const Json& state, bool captain) {
    const Json* role = JsonField::find(state, "roleDB");
    const Json* db = JsonField::find(state, SacredAnswers::BLOCK);
    const Json* rank = JsonField::find(state, SacredAnswers::RANK);
    return {{"roleID", JsonField::wholeOr(role, "roleID", 0)},
            {"name", JsonField::textOr(role, "roleName", "")},
            {"vip", JsonField::wholeOr(role, "vip", 0)},
            {"face", JsonField::wholeOr(role, "face", 1)},
            {"svrID", JsonField::wholeOr(state, kServedOn, 1)},
            {"symbol", captain ? 1 : 0},
            {"ready", 0},  // a captain is marked by `symbol`, never by readiness
            {"titleID", JsonField::wholeOr(rank, "titleID", 0)},
            {"power", JsonField::wholeOr(role, "fight", 0)},  // the power its last fight reported
            {"challenge_num", JsonField::wholeOr(db, "challenge_num", 0)}};
}

// Empty slots are stored as {} and not left out, so the array keeps its five positions and a slot
// number stays a valid index.
Json emptyRoom() {
    Json slots = Json::array();
    for (int64_t s = 0; s < kSlots; ++s) slots.push_back(Json::object());
    return {{"data", slots}, {"open", 1}, {"script", 0}, {"activeAdd", 0}, {"friendAdd", 0}, {"allianceAdd", 0}};
}

// A slot without a `roleID`, such as {}, reads as 0 and so counts as empty.
bool occupied(const Json& slot) { return JsonField::wholeOr(slot, "roleID", 0) != 0; }

// Points into the state, so writes through it change the stored room. The keys are tested before
// they are indexed, because indexing a missing key would insert a null there. Null means there is
// no usable room block.
Json* slotsOf(Json& state) {
    if (!state.is_object() || !state.contains(SacredAnswers::ROOM)) return nullptr;
    Json& room = state[SacredAnswers::ROOM];
    if (!room.is_object() || !room.contains("data") || !room["data"].is_array()) return nullptr;
    return &room["data"];
}

// The first empty slot, or none when the room is full.
Json* firstEmpty(Json& slots) {
    for (Json& slot : slots)
        if (!occupied(slot)) return &slot;
    return nullptr;
}

// Two slot numbers "a,b", each 1 to 5 and different.
std::optional<std::pair<int64_t, int64_t>> exchangeOf(const Json& value) {
    // Asking a JSON value of another type for a string throws, so the type is tested first.
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    const size_t comma = text.find(',');
    // Rejects text with no comma, with nothing before it (",3") or with nothing after it ("3,").
    if (comma == std::string::npos || comma == 0 || comma + 1 >= text.size()) return std::nullopt;
    auto number = [](const std::string& part) -> std::optional<int64_t> {
        // Exactly one digit per side: "2,5" gives 2 and 5, while "1,2,3" fails because its second
        // part is "2,3". modifyRoom subtracts 1 and indexes the slots directly, so this range is
        // what keeps it inside the array.
        if (part.size() != 1 || part[0] < '1' || part[0] > '5') return std::nullopt;
        return part[0] - '0';
    };
    const auto a = number(text.substr(0, comma));
    const auto b = number(text.substr(comma + 1));
    if (!a || !b || *a == *b) return std::nullopt;
    return std::make_pair(*a, *b);
}

// Serves both the player lists and a room's slots. An entry without a `roleID` reads as 0, so
// looking for id 0 in a room finds an empty slot; kickRoom has to exclude that id itself.
Json* entryOf(Json& list, int64_t id) {
    if (!list.is_array()) return nullptr;
    for (Json& entry : list)
        if (JsonField::wholeOr(entry, "roleID", 0) == id) return &entry;
    return nullptr;
}

// Removes the first match only and stops there, since the erase shifts the later entries. Pointers
// from entryOf into the same list are no longer valid afterwards, so callers copy what they need
// first.
void eraseEntry(Json& list, int64_t id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (JsonField::wholeOr(list[i], "roleID", 0) == id) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Sends the room only when the record names one, so a room block left behind by itself does not
// show up in a reply.
Json statusOf(Json& state) {
    Json data = {{"wonderDB", state[SacredAnswers::BLOCK]}};
    const Json* room = JsonField::find(state, SacredAnswers::ROOM);
    if (JsonField::wholeOr(state[SacredAnswers::BLOCK], "room", 0) > 0 && room && room->is_object())
        data[SacredAnswers::ROOM] = *room;
    return data;
}

}  // namespace

// A control row that the table lacks leaves its member at 0. Without `fierce_level`, for example,
// every level from 0 up passes the check in answerWith.
SacredAnswers::SacredAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = row.value("name", std::string());
        // A value that is missing or no whole number counts as 0.
        const int64_t value = JsonField::whole(row.value("value", Json())).value_or(0);
        if (name == "fierce_level") _openLevel = value;
        if (name == "fierce_challengenum") _challenges = value;
        if (name == "fierce_challengenum_buy") _purchases = value;
        if (name == "fierce_reward_fight_win_honor") _winHonor = value;
        if (name == "fierce_reward_fight_lose_honor") _loseHonor = value;
        if (name == "fierce_reward_fight_win_score") _winScore = value;
        if (name == "fierce_reward_fight_lose_score") _loseScore = value;
    }
    // The cost table holds other cost types too; only rows of kCostType are kept, keyed by which
    // purchase they price. Of two rows with the same count, the later one stands.
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json"))
        if (JsonField::wholeOr(row, "costType", 0) == kCostType)
            _costs[JsonField::wholeOr(row, "count", 0)] = JsonField::wholeOr(row, "cost", 0);
}

const std::map<std::string, SacredAnswers::Act>& SacredAnswers::acts() {
    using S = SacredAnswers;
    // Built once, at the first call, and shared by every instance: it holds member pointers, not
    // objects. The names here lack the "Wonder." that registerActs puts in front, and answer
    // expects them in this short form.
    static const std::map<std::string, Act> acts = {
        {"wonderqueryInfo", &S::queryInfo},       {"wonderbuyChallengeNum", &S::buyChallenges},
        {"wonderleaderBoards", &S::leaderBoards}, {"wondercreateRoom", &S::createRoom},
        {"wonderleaveRoom", &S::leaveRoom},       {"wonderkickRoom", &S::kickRoom},
        {"wondermodifyRoom", &S::modifyRoom},     {"wonderready", &S::ready},
        {"wonderoneKeyInvite", &S::oneKeyInvite}, {"wonderjoin", &S::join},
        {"wonderstartBattle", &S::startBattle},   {"wonderbattle", &S::battleScript},
        {"wonderfriendList", &S::friendList},     {"wonderinvite", &S::invite},
        {"wonderinviteList", &S::inviteList},     {"wonderapplyList", &S::applyList},
        {"wonderroomList", &S::roomList},         {"wonderreject", &S::reject},
        {"wonderapply", &S::apply}};
    return acts;
}

// The handlers keep `this`, so the object must outlive the table's use of them. The member pointer
// is copied into each handler, which spares a lookup by name at each call; `act = act` is needed
// because C++17 does not let a lambda capture a structured binding directly.
void SacredAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Wonder." + name, [this, act = act](ActCall& call) {
            return answerWith(act, call.params, call.state, call.canned, call.context.now, call.context.gameID);
        });
}

// Fills in the starting record only when the block is no object; an existing one is returned as it
// stands, even with fields missing, which is why readers still give defaults. Calling it again
// changes nothing.
Json& SacredAnswers::record(Json& state) const {
    Json& db = state[BLOCK];
    if (!db.is_object())
        db = {{"room", 0}, {"captain", 0}, {"challenge_num", _challenges}, {"buy_challenge_num", _purchases},
              {"score", 0}, {"honor", 0}};
    return db;
}

Json SacredAnswers::rooms() {
    // Three rooms of the world, keyed by their captains: of three, five (full) and two.
    Json list = Json::array();
    // Each room takes the next free numbers: 9001 to 9003, 9004 to 9008, then 9009 and 9010. The
    // list is the same at every call, so an id shown by roomList is found again by apply.
    int64_t next = 1;
    for (int64_t members : {3, 5, 2}) {
        Json room = worldMember(next, true);
        room["level"] = 40 + next;
        room["title"] = room["titleID"];
        room["alliance_name"] = "Harbour";
        room["num"] = members;
        Json slots = Json::array();
        // The first member is the captain, and the seats past `members` are filled with {}, so the
        // array has kSlots entries whatever the room's size.
        for (int64_t m = 0; m < kSlots; ++m) slots.push_back(m < members ? worldMember(next + m, m == 0) : Json::object());
        room["members"] = slots;
        list.push_back(room);
        next += members;
    }
    return list;
}

Reply SacredAnswers::answer(const std::string& act, const Json& rawParams, Json& state, const Json& canned,
                            int64_t now, int64_t server) const {
    auto found = acts().find(act);
    // Any other act is taken for one of the room's, which refuses it.
    return answerWith(found == acts().end() ? &SacredAnswers::unknownRoomAct : found->second, rawParams, state, canned,
                      now, server);
}

Reply SacredAnswers::answerWith(Act act, const Json& rawParams, Json& state, const Json& canned, int64_t now,
                                int64_t server) const {
    const Json* role = JsonField::find(state, "roleDB");
    // Checked before the record is made, so a role of too low a level gets no block from a refused
    // act.
    if (JsonField::wholeOr(role, "level", 0) < _openLevel) return Reply::error("common_system_not_open");
    record(state);
    // Put in the state because ownMember sees nothing else of the request; it is taken out again
    // after the act so that it does not stay among the role's blocks.
    state[kServedOn] = server;
    Reply reply = (this->*act)(ActParams::of(rawParams), state, canned, now);
    state.erase(kServedOn);
    return reply;
}

int64_t SacredAnswers::myRank(const Json& state) {
    return JsonField::wholeOr(JsonField::find(state, RANK), "myRank", 0);
}

Reply SacredAnswers::leaderBoards(const Json& params, Json& state, const Json& canned, int64_t) const {
    // An absent or malformed type is an empty optional, which is unequal to 0 and so refused as
    // well.
    if (JsonField::whole(params.value("ranktype", Json())) != 0) return Reply::error("common_game_praram");
    const Json own = dataOf(canned);
    // The world's own board replaces the generated one whole, while `myRank` comes from the role's
    // state in both cases.
    if (const Json* board = JsonField::find(own, "rankinfo"); board && board->is_array())
        return Reply::success(Json{{"myRank", myRank(state)}, {"rankinfo", *board}});
    // The made-up honor falls by 300 a place, from 4700 for the first to 2000 for the tenth.
    Json board = Json::array();
    for (int64_t r = 1; r <= kBoardSize; ++r)
        board.push_back({{"rank", r},
                         {"face", (r - 1) % 6 + 1},
                         {"vip", r % 3},
                         {"name", kNames[r - 1]},
                         {"honor", 5000 - r * 300},
                         {"server", 1},
                         {"ID", r}});  // an arena ladder place: its detail is answered
    return Reply::success(Json{{"myRank", myRank(state)}, {"rankinfo", board}});
}

Reply SacredAnswers::queryInfo(const Json&, Json& state, const Json&, int64_t) const {
    Json& db = record(state);
    Json data = {{"wonderDB", db},
                 {"myRank", myRank(state)},
                 {"titleID", JsonField::wholeOr(JsonField::find(state, RANK), "titleID", 0)},
                 {"startBattleCD", 0}};
    const Json* room = JsonField::find(state, ROOM);
    if (JsonField::wholeOr(db, "room", 0) > 0 && room && room->is_object()) data[ROOM] = *room;
    return Reply::success(data);
}

Reply SacredAnswers::buyChallenges(const Json& params, Json& state, const Json&, int64_t) const {
    return buy(params, state);
}

// Prices each unit by its position among all purchases made so far. The record is changed only
// after the diamonds are spent, so a role that cannot pay keeps its counts.
Reply SacredAnswers::buy(const Json& params, Json& state) const {
    const auto num = JsonField::whole(params.value("num", Json()));
    if (!num || *num < 1) return Reply::error("common_game_praram");
    Json& db = record(state);
    const int64_t left = JsonField::wholeOr(db, "buy_challenge_num", 0);
    // Also bounds the pricing loop below, which runs once per unit asked for.
    if (*num > left) return Reply::error("wonder_buy_num_not_enough");
    // With 10 purchases allowed and 7 left, 3 are already made, so buying 2 adds up the prices of
    // the 4th and the 5th.
    const int64_t bought = _purchases - left;
    int64_t price = 0;
    for (int64_t i = 1; i <= *num; ++i) {
        auto cost = _costs.find(bought + i);
        // A purchase number without a row in the cost table adds nothing to the price.
        price += cost == _costs.end() ? 0 : cost->second;
    }
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    db["buy_challenge_num"] = left - *num;
    db["challenge_num"] = JsonField::wholeOr(db, "challenge_num", 0) + *num;
    Json data = {{"wonderDB", db}, {"diamondExpend", price}};
    const Json* room = JsonField::find(state, ROOM);
    if (JsonField::wholeOr(db, "room", 0) > 0 && room && room->is_object()) data[ROOM] = *room;
    return Reply::success(data);
}

// `db` refers to the record inside the state, so an act can write through even a const Seat; the
// flags are a snapshot and do not follow such writes. A record that names a room whose block is
// missing or malformed counts as outside, which lets the role create or join anew.
SacredAnswers::Seat SacredAnswers::seatOf(Json& state) const {
    Json& db = record(state);
    const bool inRoom = JsonField::wholeOr(db, "room", 0) > 0 && slotsOf(state);
    return {db, inRoom, inRoom && JsonField::wholeOr(db, "captain", 0) == 1,
            JsonField::wholeOr(JsonField::find(state, "roleDB"), "roleID", 0)};
}

// Sets the room block and both record fields together, which seatOf and statusOf rely on. The room
// comes by value, as the caller's finished copy.
void SacredAnswers::sit(Json& state, Json& db, Json room, int64_t key, bool asCaptain) {
    state[ROOM] = std::move(room);
    db["room"] = key;
    db["captain"] = asCaptain ? 1 : 0;
}

// Being outside a room is reported before not being captain. An empty result lets the act go on,
// and also assures it that slotsOf is not null, so callers dereference that without a test.
std::optional<Reply> SacredAnswers::roomRefusal(const Seat& seat, bool captainOnly) {
    if (!seat.inRoom) return Reply::error("wonder_not_in_room");
    if (captainOnly && !seat.captain) return Reply::error("wonder_not_captain");
    return std::nullopt;
}

Reply SacredAnswers::createRoom(const Json&, Json& state, const Json&, int64_t) const {
    const Seat seat = seatOf(state);
    if (seat.inRoom) return Reply::error("wonder_in_room");
    Json room = emptyRoom();
    room["data"][0] = ownMember(state, true);
    // A room is keyed by its captain, so the key is the role's own id.
    sit(state, seat.db, room, seat.self, true);
    return Reply::success(statusOf(state));
}

// Type 2 is a captain's act on the room it has, while types 0 and 1 need a role without one; hence
// the opposite room checks on the two paths.
Reply SacredAnswers::join(const Json& params, Json& state, const Json&, int64_t) const {
    const Seat seat = seatOf(state);
    const auto type = JsonField::whole(params.value("type", Json()));
    const int64_t id = JsonField::whole(params.value("id", Json())).value_or(0);
    if (type == 2) {
        if (auto refused = roomRefusal(seat, true)) return *refused;
        // Indexing gives null when the list was never made; entryOf finds nothing in a value that
        // is no array, so the answer is then "wonder_no_invite".
        Json& applies = state["wonderApplies"];
        Json* applicant = entryOf(applies, id);
        if (!applicant) return Reply::error("wonder_no_invite");
        Json* place = firstEmpty(*slotsOf(state));
        if (!place) return Reply::error("wonder_room_full");
        // Works on a copy, so the entry in the list is untouched until the seat is taken. Both
        // marks are cleared because an entry may carry those of another room, and a second
        // `symbol` of 1 would pass startBattle without being ready.
        Json member = *applicant;
        member["symbol"] = 0;
        member["ready"] = 0;
        *place = member;
        // Only after seating: an applicant refused for a full room stays on the list.
        eraseEntry(applies, id);
        return Reply::success(statusOf(state));
    }
    if (type != 0 && type != 1) return Reply::error("common_game_praram");
    if (seat.inRoom) return Reply::error("wonder_in_room");
    // Built aside and handed to sit at the very end, so a refusal on the way leaves the role
    // without a half-made room.
    Json room = emptyRoom();
    int64_t key = 0;
    if (type == 1) {
        Json& invites = state["wonderInvites"];
        Json* inviter = entryOf(invites, id);
        if (!inviter) return Reply::error("wonder_no_invite");
        // Copied before eraseEntry removes the entry it points to. The inviter becomes captain in
        // the first slot, the role takes the second, and the inviter's id becomes the room's key.
        Json host = *inviter;
        host["symbol"] = 1;
        host["ready"] = 0;
        room["data"][0] = host;
        room["data"][1] = ownMember(state, false);
        key = id;
        eraseEntry(invites, id);
    } else {
        for (const Json& world : rooms()) {
            // Skips full rooms. With the list from rooms() the first one has three members, so the
            // role joins 9001's room in the fourth slot.
            if (JsonField::wholeOr(world, "num", 0) >= kSlots) continue;
            room["data"] = world["members"];
            key = JsonField::wholeOr(world, "roleID", 0);
            break;
        }
        // A key still 0 means no room had space.
        Json* place = key ? firstEmpty(room["data"]) : nullptr;
        if (!place) return Reply::error("wonder_not_auto_room");
        *place = ownMember(state, false);
    }
    sit(state, seat.db, room, key, false);
    return Reply::success(statusOf(state));
}

Reply SacredAnswers::leaveRoom(const Json&, Json& state, const Json&, int64_t) const {
    const Seat seat = seatOf(state);
    if (auto refused = roomRefusal(seat, false)) return *refused;
    // The block and the record's two fields are cleared together, the reverse of sit. This drops
    // the whole room, whether the role led it or not.
    state.erase(ROOM);
    seat.db["room"] = 0;
    seat.db["captain"] = 0;
    return Reply::success(statusOf(state));
}

Reply SacredAnswers::ready(const Json& params, Json& state, const Json&, int64_t) const {
    const Seat seat = seatOf(state);
    if (auto refused = roomRefusal(seat, false)) return *refused;
    const auto ready = JsonField::whole(params.value("ready", Json()));
    // A captain has no readiness to set: startBattle accepts its slot by `symbol` alone.
    if (seat.captain || !ready || (*ready != 0 && *ready != 1)) return Reply::error("common_game_praram");
    if (Json* own = entryOf(*slotsOf(state), seat.self)) (*own)["ready"] = *ready;
    return Reply::success(statusOf(state));
}

Reply SacredAnswers::kickRoom(const Json& params, Json& state, const Json&, int64_t) const {
    const Seat seat = seatOf(state);
    if (auto refused = roomRefusal(seat, true)) return *refused;
    const int64_t kick = JsonField::whole(params.value("kickID", Json())).value_or(0);
    Json* member = kick == seat.self ? nullptr : entryOf(*slotsOf(state), kick);
    // Id 0, also what a missing or malformed `kickID` becomes, is refused here because entryOf
    // would match it to an empty slot.
    if (!member || kick == 0) return Reply::error("common_game_praram");
    *member = Json::object();
    return Reply::success(statusOf(state));
}

// An `exchange` is handled first and ends the act, so an `open` sent with it is ignored.
Reply SacredAnswers::modifyRoom(const Json& params, Json& state, const Json&, int64_t) const {
    const Seat seat = seatOf(state);
    if (auto refused = roomRefusal(seat, true)) return *refused;
    if (params.contains("exchange")) {
        const auto pair = exchangeOf(params["exchange"]);
        if (!pair) return Reply::error("common_game_praram");
        Json& slots = *slotsOf(state);
        // Slot numbers count from 1 and the array from 0: "2,5" swaps entries 1 and 4. The captain
        // may be moved too, which is why the rest of the code knows it by `symbol` and not by
        // position. The order matters in startBattle, where each slot meets the opponent of the
        // same number.
        std::swap(slots[static_cast<size_t>(pair->first - 1)], slots[static_cast<size_t>(pair->second - 1)]);
        return Reply::success(statusOf(state));
    }
    const auto open = JsonField::whole(params.value("open", Json()));
    if (!open || (*open != 0 && *open != 1)) return Reply::error("common_game_praram");
    state[ROOM]["open"] = *open;
    return Reply::success(statusOf(state));
}

Reply SacredAnswers::oneKeyInvite(const Json&, Json& state, const Json&, int64_t) const {
    const Seat seat = seatOf(state);
    if (auto refused = roomRefusal(seat, true)) return *refused;
    Json& slots = *slotsOf(state);
    if (!firstEmpty(slots)) return Reply::error("wonder_room_full");
    // Numbers from 6 up also keep clear of 9001 to 9005, the opponents in startBattle, whose
    // entries share one map with the room's members keyed by role id.
    int64_t n = 6;  // world players who sit in no world room's first seats
    // Ends because each pass fills one slot with a non-zero id; with the captain seated, at most
    // four are empty, so the numbers go no further than 9.
    while (Json* place = firstEmpty(slots)) {
        Json member = worldMember(n++, false);
        member["ready"] = 0;
        *place = member;
    }
    return Reply::success(statusOf(state));
}

// Ends in an error on every path; only the reason differs: no room, not the captain, then bad
// parameters.
Reply SacredAnswers::unknownRoomAct(const Json&, Json& state, const Json&, int64_t) const {
    if (auto refused = roomRefusal(seatOf(state), true)) return *refused;
    return Reply::error("common_game_praram");
}

// Creates what is missing and returns the stored friends. Acts that need only the two lists call
// it for that effect and ignore the result.
Json& SacredAnswers::friendsOf(Json& state, int64_t now) const {
    record(state);
    Json& friends = state["wonderFriends"];
    if (!friends.is_object()) {
        // Three friends: online, at the edge of online, offline.
        friends = Json::object();
        int64_t n = 1;
        // Seconds since each friend was last seen, turned into fixed times once: made at 1000, the
        // heartbeats are 990, 800 and 600. They are stored, so later calls do not renew them.
        for (int64_t idle : {10, 200, 400}) {
            Json f = worldMember(n, false);
            friends[std::to_string(kWorldPlayer + n)] = {{"face", f["face"]},      {"name", f["name"]},
                                                          {"lvl", 40 + n},         {"titleID", f["titleID"]},
                                                          {"power", f["power"]},   {"alliance_name", "Harbour"},
                                                          {"heartbeat", now - idle}, {"invite_time", 0}};
            ++n;
        }
    }
    // Checked at each call, even when the friends exist already, so the lists are sent as [] and
    // never as null.
    for (const char* list : {"wonderInvites", "wonderApplies"})
        if (!state[list].is_array()) state[list] = Json::array();
    return friends;
}

Reply SacredAnswers::friendList(const Json&, Json& state, const Json&, int64_t now) const {
    return Reply::success(Json{{"list", friendsOf(state, now)}});
}

Reply SacredAnswers::inviteList(const Json&, Json& state, const Json&, int64_t now) const {
    friendsOf(state, now);
    return Reply::success(Json{{"list", state["wonderInvites"]}});
}

Reply SacredAnswers::applyList(const Json&, Json& state, const Json&, int64_t now) const {
    friendsOf(state, now);
    if (!seatOf(state).captain) return Reply::error("wonder_not_captain");
    return Reply::success(Json{{"list", state["wonderApplies"]}});
}

Reply SacredAnswers::roomList(const Json&, Json& state, const Json&, int64_t now) const {
    friendsOf(state, now);
    Json list = rooms();
    // The seats are only for join, which copies them; the room list goes out with the captain's
    // fields and the member count.
    for (Json& room : list) room.erase("members");
    return Reply::success(Json{{"list", list}});
}

Reply SacredAnswers::invite(const Json& params, Json& state, const Json&, int64_t now) const {
    Json& friends = friendsOf(state, now);
    if (!seatOf(state).inRoom) return Reply::error("wonder_not_in_room");
    const int64_t id = JsonField::whole(params.value("fID", Json())).value_or(0);
    const std::string key = std::to_string(id);
    if (!friends.contains(key) || !friends[key].is_object()) return Reply::error("wonder_not_friend");
    Json* f = &friends[key];
    // An invitation at 1000 blocks the next until 1059, and 1060 is accepted. The time is kept per
    // friend, so inviting one does not delay another.
    if (now - JsonField::wholeOr(*f, "invite_time", 0) < kInviteCooldown) return Reply::error("wonder_invite_cd");
    (*f)["invite_time"] = now;
    return Reply::success(statusOf(state));
}

Reply SacredAnswers::reject(const Json& params, Json& state, const Json&, int64_t now) const {
    friendsOf(state, now);
    const auto type = JsonField::whole(params.value("type", Json()));
    const int64_t id = JsonField::whole(params.value("id", Json())).value_or(0);
    if (type != 1 && type != 2) return Reply::error("common_game_praram");
    // Applications belong to the room's captain, whereas invitations (type 1) are the role's own
    // and can be turned down from anywhere.
    if (type == 2 && !seatOf(state).captain) return Reply::error("wonder_not_captain");
    Json& list = state[type == 1 ? "wonderInvites" : "wonderApplies"];
    if (!entryOf(list, id)) return Reply::error("wonder_no_invite");
    eraseEntry(list, id);
    return Reply::success(Json::object());
}

Reply SacredAnswers::apply(const Json& params, Json& state, const Json&, int64_t now) const {
    friendsOf(state, now);
    if (seatOf(state).inRoom) return Reply::error("wonder_in_room");
    const int64_t key = JsonField::whole(params.value("room", Json())).value_or(0);
    // Checks the request against the world's rooms and stores nothing: 9001 and 9009 are accepted,
    // 9004 is full, and any other key, including the 0 of a missing one, does not exist.
    for (const Json& room : rooms()) {
        if (JsonField::wholeOr(room, "roleID", 0) != key) continue;
        if (JsonField::wholeOr(room, "num", 0) >= kSlots) return Reply::error("wonder_room_full");
        return Reply::success(Json::object());
    }
    return Reply::error("wonder_room_not_exist");
}

Reply SacredAnswers::battleScript(const Json&, Json& state, const Json&, int64_t) const {
    Json& db = record(state);
    if (!(JsonField::wholeOr(db, "room", 0) > 0 ? slotsOf(state) : nullptr)) return Reply::error("wonder_not_in_room");
    const Json* script = JsonField::find(state, "wonderBattle");
    // A stored battle is not enough: the room's own `script` must be 2 as well, so a battle from
    // an earlier room does not show in a new one, which starts at 0.
    if (JsonField::wholeOr(state[ROOM], "script", 0) != 2 || !script || !script->is_object())
        return Reply::error("wonder_no_battle");
    return Reply::success(Json{{"battlescript", *script}});
}

Reply SacredAnswers::startBattle(const Json&, Json& state, const Json&, int64_t) const {
    Json& db = record(state);
    Json* slots = JsonField::wholeOr(db, "room", 0) > 0 ? slotsOf(state) : nullptr;
    if (!slots) return Reply::error("wonder_not_in_room");
    if (JsonField::wholeOr(db, "captain", 0) != 1) return Reply::error("wonder_not_captain");
    // Each slot must be taken, and by either the captain or a ready member. The duels below count
    // on five real members.
    for (const Json& slot : *slots)
        if (!occupied(slot) || (JsonField::wholeOr(slot, "symbol", 0) != 1 && JsonField::wholeOr(slot, "ready", 0) != 1))
            return Reply::error("wonder_member_not_ready");

    // The room meets the world's first room, filled up to five; the rooms fight slot by
    // slot, the stronger member winning, and the room with more duels won wins.
    const int64_t own = JsonField::wholeOr(db, "room", 0);
    constexpr int64_t other = kWorldPlayer + 1;
    Json roles = Json::object();
    Json rounds = Json::array();
    int64_t ownWins = 0;
    for (int64_t s = 0; s < kSlots; ++s) {
        const Json& mine = (*slots)[static_cast<size_t>(s)];
        const Json theirs = worldMember(s + 1, s == 0);
        const int64_t mineID = JsonField::wholeOr(mine, "roleID", 0);
        const int64_t theirID = kWorldPlayer + s + 1;
        // Equal power goes to the role's room. The opponents' powers rise with the slot: 21500,
        // 23000, 24500, 26000 and 27500.
        const bool won = JsonField::wholeOr(mine, "power", 0) >= JsonField::wholeOr(theirs, "power", 0);
        ownWins += won ? 1 : 0;
        // One body writes both fighters of the duel. `kills` compares the outcome with the side:
        // after a won duel the own row has true == true and gets 1, the other has true == false
        // and gets 0; after a lost one it is the reverse.
        for (const auto& [id, m, room] : {std::tuple{mineID, mine, own}, std::tuple{theirID, theirs, other}})
            roles[std::to_string(id)] = {{"roomid", room},         {"slot", s + 1},
                                         {"name", m.value("name", Json(""))}, {"title", m.value("titleID", Json(0))},
                                         {"petID", 10001},         {"vip", m.value("vip", Json(0))},
                                         {"power", m.value("power", Json(0))}, {"level", 40},
                                         {"kills", (won == (room == own)) ? 1 : 0}, {"face", m.value("face", Json(1))}};
        // Each duel starts at 100 on both sides; the winner ends with 40 and the loser with 0.
        rounds.push_back({{"atker", {{"role_id", mineID}, {"hp1", 100}, {"hp2", won ? 40 : 0}, {"kills", won ? 1 : 0}}},
                          {"defer", {{"role_id", theirID}, {"hp1", 100}, {"hp2", won ? 0 : 40}, {"kills", won ? 0 : 1}}},
                          {"winner", won ? mineID : theirID}});
    }
    // Three duels win (6 > 5) and two do not (4 > 5); with five slots there is no draw.
    const bool win = ownWins * 2 > kSlots;
    // Read before the challenge is spent, since the rewards shown and the record's gain both
    // depend on it. With none left the battle is still fought, for zero rewards.
    const int64_t left = JsonField::wholeOr(db, "challenge_num", 0);
    Json rewards = Json::object();
    for (const Json& slot : *slots)
        rewards[std::to_string(JsonField::wholeOr(slot, "roleID", 0))] =
            left > 0 ? Json{{"score", win ? _winScore : _loseScore}, {"honor", win ? _winHonor : _loseHonor}}
                     : Json{{"score", 0}, {"honor", 0}};
    // The script lists a reward for each member, but only this role's record is credited. A lost
    // battle costs a challenge too.
    if (left > 0) {
        db["challenge_num"] = left - 1;
        db["score"] = JsonField::wholeOr(db, "score", 0) + (win ? _winScore : _loseScore);
        db["honor"] = JsonField::wholeOr(db, "honor", 0) + (win ? _winHonor : _loseHonor);
    }
    // Members have to ready up again before the next start; the captain's slot is left alone.
    for (Json& slot : *slots)
        if (JsonField::wholeOr(slot, "symbol", 0) != 1) slot["ready"] = 0;
    Json script = {{"roleDB", roles},
                   {"rounds", rounds},
                   {"result", {{"win", win ? own : other}, {"rewards", rewards},
                               {"addbuff", {{std::to_string(own), 0}, {std::to_string(other), 0}}}}}};
    // Replaces the last battle, so battleScript can return only the latest one.
    state["wonderBattle"] = script;
    return Reply::success(Json{{"battlescript", script}});
}

namespace {

// Constructed during the program's static initialisation, which hands the callback over without
// any other code naming this class. The instance it fetches is the one whose address the
// registered handlers keep.
const ActModules::Module registered("SacredAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<SacredAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
