/*
 * Keeps three stored JSON blocks of player ids and records, and serves sorted copies of them.
 * Blocks enter through setValue, which turns their ids into numbers; the changing methods then go
 * through changeBlock, which edits a copy and writes it back through the base class. Readers walk
 * an id array and look each id up in the block's `hots`, so the arrays decide who belongs to a
 * list and `hots` only supplies the details. stampInterval is meant for a reply's `hots` before it
 * is stored, because the sorting reads the `interval` it writes.
 */
#include "managers/FriendManager.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<FriendManager> g_friendManager;

namespace {

constexpr const char* kFriendDB = "friendDB";
constexpr const char* kAskDB = "askDB";
constexpr const char* kRecommendDB = "recommendDB";

// Order and duplicates survive, unreadable entries drop out, and a null input gives an empty
// array.
Json idArray(const Json& ids) {
    Json out = Json::array();
    for (int64_t id : FriendManager::readIDs(ids)) out.push_back(id);
    return out;
}

// The block with its id arrays made numbers (a missing one empty) and its records an
// object, so that every later test compares numbers and every change finds its parts.
Json normalised(const std::string& key, const Json& block) {
    // A null or other non-object block is stored as it came, so the getters' null test still
    // recognises an absent block.
    if (!block.is_object()) return block;
    Json out = block;
    // A missing list becomes an empty array here, which the later push_back and eraseFirst calls
    // rely on.
    auto fix = [](Json& where, const char* name) { where[name] = idArray(JsonField::find(where, name) ? where[name] : Json()); };
    if (key == kFriendDB) {
        fix(out, "listDB");
        fix(out, "blacklistDB");
        // operator[] inserts a null `mpDB` when there is none, and the test then replaces it, so
        // the two fixes below have an object to write into.
        if (!out["mpDB"].is_object()) out["mpDB"] = Json::object();
        fix(out["mpDB"], "mpRecv");
        fix(out["mpDB"], "mpSend");
    } else {
        fix(out, "members");
    }
    if (!out["hots"].is_object()) out["hots"] = Json::object();
    return out;
}

bool holds(const Json* ids, int64_t id) {
    if (!ids || !ids->is_array()) return false;
    // An entry that reads as no whole number gives an empty optional, which equals no id, so it is
    // passed over.
    return std::any_of(ids->begin(), ids->end(), [id](const Json& v) { return JsonField::whole(v) == id; });
}

// Removes the first occurrence of the id; whether there was one.
bool eraseFirst(Json& ids, int64_t id) {
    if (!ids.is_array()) return false;
    for (auto it = ids.begin(); it != ids.end(); ++it)
        if (JsonField::whole(*it) == id) {
            // The erase invalidates the iterator, so the loop has to end here.
            ids.erase(it);
            return true;
        }
    return false;
}

const Json* recordIn(const Json& block, int64_t id) {
    const Json* hots = JsonField::find(block, "hots");
    return hots ? JsonField::find(*hots, std::to_string(id)) : nullptr;
}

// A record without `interval` counts as 0 and so sorts to the front.
int64_t intervalOf(const Json& record) { return JsonField::wholeOr(record, "interval", 0); }

// Copies of the records of `ids` that `block.hots` holds, each with `ID`, in id order.
Json copies(const Json& block, const Json* ids) {
    Json list = Json::array();
    if (!ids || !ids->is_array()) return list;
    for (const Json& v : *ids) {
        const auto id = JsonField::whole(v);
        const Json* record = id ? recordIn(block, *id) : nullptr;
        if (!record || !record->is_object()) continue;
        Json copy = *record;
        // The id comes from the array and replaces any `ID` the record itself carried, so a caller
        // can use it to find the player again.
        copy["ID"] = *id;
        list.push_back(std::move(copy));
    }
    return list;
}

// The first id of the block's list `ids` whose record has exactly that name; an id without
// a record is passed over.
std::optional<int64_t> firstNamed(const Json& block, const char* ids, const std::string& name) {
    // The search follows the id array and not `hots`, since `hots` can hold records whose id has
    // left the list, such as those removePlayerFromBlacklist leaves behind.
    const Json* list = JsonField::find(block, ids);
    if (!list || !list->is_array()) return std::nullopt;
    for (const Json& v : *list) {
        const auto id = JsonField::whole(v);
        const Json* record = id ? recordIn(block, *id) : nullptr;
        if (record && JsonField::textAt(*record, "name") == name) return id;
    }
    return std::nullopt;
}

// Changes a copy of the stored block `key` and stores it when `change` says so; nothing
// while the block is absent.
void changeBlock(FriendManager& store, const char* key, const std::function<bool(Json& block)>& change) {
    Json block = store.getValue(key);
    // The write goes past FriendManager::setValue because a stored block is already normalised; a
    // change must therefore add ids as numbers and keep the arrays in place. When `change` returns
    // false the copy is dropped and the stored block stays as it was.
    if (block.is_object() && change(block)) store.BaseManager::setValue(key, block);
}

Json byInterval(Json list) {
    // The stable sort keeps players with equal intervals in the order of the server's id array.
    std::stable_sort(list.begin(), list.end(),
                     [](const Json& a, const Json& b) { return intervalOf(a) < intervalOf(b); });
    return list;
}

}  // namespace

void FriendManager::setValue(const std::string& key, const Json& value) {
    if (key == kFriendDB || key == kAskDB || key == kRecommendDB)
        BaseManager::setValue(key, normalised(key, value));
    else
        BaseManager::setValue(key, value);
}

void FriendManager::stampInterval(Json& hots, int64_t serverTime) {
    if (!hots.is_object()) return;
    for (auto& [key, record] : hots.items()) {
        (void)key;
        if (!record.is_object()) continue;
        // With a serverTime of 1000 and a heartbeat of 940 the interval is 60. A missing heartbeat
        // counts as 0 and gives 1000, which sorts that player behind the recently seen ones.
        record["interval"] = serverTime - JsonField::wholeOr(record, "heartbeat", 0);
    }
}

std::vector<int64_t> FriendManager::readIDs(const Json& ids) {
    std::vector<int64_t> out;
    if (!ids.is_array()) return out;
    for (const Json& v : ids) {
        if (auto id = JsonField::whole(v))
            out.push_back(*id);
        else
            platform::Log::warning("friend: {} is no player id", v.dump());
    }
    return out;
}

// ---- reading ----

Json FriendManager::getFriendList() const {
    const Json& db = getValue(kFriendDB);
    // Null tells the caller that no friend block is stored yet; an empty array means there is a
    // block but nobody to show.
    if (db.is_null()) return Json();
    Json list = copies(db, JsonField::find(db, "listDB"));
    // Every copy needs `mpSend` before the sort, because the comparator reads it as a bool without
    // testing for it.
    for (Json& record : list) record["mpSend"] = isAlreadySendMpToFriend(record["ID"].get<int64_t>());
    std::stable_sort(list.begin(), list.end(), [](const Json& a, const Json& b) {
        const bool sentA = a["mpSend"].get<bool>(), sentB = b["mpSend"].get<bool>();
        // The gift flag outranks the interval: an ungifted friend at 500 comes before a gifted one
        // at 5.
        if (sentA != sentB) return !sentA;
        return intervalOf(a) < intervalOf(b);
    });
    return list;
}

Json FriendManager::getRecvMpList() const {
    const Json& db = getValue(kFriendDB);
    if (db.is_null()) return Json();
    const Json* mp = JsonField::find(db, "mpDB");
    // Only ids are kept in `mpRecv`; the givers' records come from the friend block's own `hots`.
    return byInterval(copies(db, mp ? JsonField::find(*mp, "mpRecv") : nullptr));
}

Json FriendManager::getBlackList() const {
    const Json& db = getValue(kFriendDB);
    if (db.is_null()) return Json();
    return byInterval(copies(db, JsonField::find(db, "blacklistDB")));
}

Json FriendManager::getAskList() const {
    const Json& db = getValue(kAskDB);
    if (db.is_null()) return Json();
    return byInterval(copies(db, JsonField::find(db, "members")));
}

Json FriendManager::getRecommendList() const {
    const Json& db = getValue(kRecommendDB);
    if (db.is_null()) return Json();
    return byInterval(copies(db, JsonField::find(db, "members")));
}

int64_t FriendManager::getFriendNum() const {
    const Json* ids = JsonField::find(getValue(kFriendDB), "listDB");
    return ids && ids->is_array() ? static_cast<int64_t>(ids->size()) : 0;
}

bool FriendManager::isFriend(int64_t id) const { return holds(JsonField::find(getValue(kFriendDB), "listDB"), id); }

bool FriendManager::isFriendByName(const std::string& name) const {
    return firstNamed(getValue(kFriendDB), "listDB", name).has_value();
}

bool FriendManager::isPlayerInBlacklist(int64_t id) const {
    return holds(JsonField::find(getValue(kFriendDB), "blacklistDB"), id);
}

std::optional<int64_t> FriendManager::isPlayerInBlacklistByName(const std::string& name) const {
    return firstNamed(getValue(kFriendDB), "blacklistDB", name);
}

bool FriendManager::isAlreadySendMpToFriend(int64_t id) const {
    const Json* mp = JsonField::find(getValue(kFriendDB), "mpDB");
    return mp && holds(JsonField::find(*mp, "mpSend"), id);
}

namespace {
std::optional<Json> recordCopy(const Json& block, int64_t id) {
    const Json* record = recordIn(block, id);
    if (!record || !record->is_object()) return std::nullopt;
    Json copy = *record;
    copy["ID"] = id;
    return copy;
}
}  // namespace

std::optional<Json> FriendManager::getAskPlayerInfo(int64_t id) const { return recordCopy(getValue(kAskDB), id); }

std::optional<Json> FriendManager::getRecommendPlayerInfo(int64_t id) const {
    return recordCopy(getValue(kRecommendDB), id);
}

int64_t FriendManager::getMaxFriendNum() const {
    return g_clientDB ? g_clientDB->getCtrlWhole("friend_list_max").value_or(0) : 0;
}

int64_t FriendManager::getMaxDrawMpNum() const {
    return g_clientDB ? g_clientDB->getCtrlWhole("friend_mp_recv_max").value_or(0) : 0;
}

int64_t FriendManager::getMpNum() const {
    return JsonField::wholeOr(JsonField::find(getValue(kFriendDB), "mpDB"), "mpNum", 0);
}

std::vector<int64_t> FriendManager::getMpRecvIDs() const {
    const Json* mp = JsonField::find(getValue(kFriendDB), "mpDB");
    const Json* ids = mp ? JsonField::find(*mp, "mpRecv") : nullptr;
    return ids ? readIDs(*ids) : std::vector<int64_t>();
}

// ---- changing ----

void FriendManager::addFriend(const Json& record) {
    const auto id = JsonField::wholeAt(record, "ID");
    if (!id) return;
    changeBlock(*this, kFriendDB, [&](Json& db) {
        Json copy = record;
        copy["ID"] = *id;
        if (!holds(&db["listDB"], *id)) db["listDB"].push_back(*id);
        db["hots"][std::to_string(*id)] = std::move(copy);
        return true;
    });
}

void FriendManager::removeFriendByID(int64_t id) {
    changeBlock(*this, kFriendDB, [&](Json& db) {
        eraseFirst(db["listDB"], id);
        // The record leaves with the id, so a gift still waiting from this player no longer shows
        // in getRecvMpList, while getMpRecvIDs still names it.
        db["hots"].erase(std::to_string(id));
        return true;
    });
}

void FriendManager::addPlayerToBlacklist(int64_t id) {
    // Both lookups read the stored blocks before the change starts. Being a friend takes
    // precedence, so the recommended record is fetched only for someone who is not one.
    const bool isFriendNow = isFriend(id);
    std::optional<Json> recommended = isFriendNow ? std::nullopt : getRecommendPlayerInfo(id);
    changeBlock(*this, kFriendDB, [&](Json& db) {
        // Without a record from either source the blacklist could not show the player, so the
        // block is left unstored.
        if (!isFriendNow && !recommended) return false;
        db["blacklistDB"].push_back(id);
        // A friend's record already sits in the `hots` that both lists share, so only the id has
        // to move.
        if (isFriendNow)
            eraseFirst(db["listDB"], id);
        else
            db["hots"][std::to_string(id)] = std::move(*recommended);
        return true;
    });
}

void FriendManager::removePlayerFromBlacklist(int64_t id) {
    // Passing on eraseFirst's result means nothing is stored when the id was not listed.
    changeBlock(*this, kFriendDB, [&](Json& db) { return eraseFirst(db["blacklistDB"], id); });
}

void FriendManager::removeAskPlayerByID(int64_t id) {
    changeBlock(*this, kAskDB, [&](Json& db) {
        eraseFirst(db["members"], id);
        db["hots"].erase(std::to_string(id));
        return true;
    });
}

void FriendManager::addSendMp(int64_t id) {
    changeBlock(*this, kFriendDB, [&](Json& db) {
        // getFriendList derives each friend's `mpSend` from this array, so its next call sorts
        // this friend behind those still ungifted.
        db["mpDB"]["mpSend"].push_back(id);
        return true;
    });
}

void FriendManager::recvMp(const std::vector<int64_t>& ids) {
    changeBlock(*this, kFriendDB, [&](Json& db) {
        Json& mp = db["mpDB"];
        for (int64_t id : ids) eraseFirst(mp["mpRecv"], id);
        // The count rises by all ids passed in, not by those erased: with `mpNum` 3, ids 7 and 8
        // and only 7 waiting, 7 leaves the array and `mpNum` becomes 5.
        mp["mpNum"] = JsonField::wholeOr(mp, "mpNum", 0) + static_cast<int64_t>(ids.size());
        return true;
    });
}
