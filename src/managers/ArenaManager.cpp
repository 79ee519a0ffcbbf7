/*
 * Parses the arena replies into a map of players by user id and a separate top list, then answers
 * rank, opponent and reward questions from that state. The lists of a reply are merged in a fixed
 * order, so a later one can change the kind an earlier one gave, and sorting waits until the
 * screen asks. `setCurOpponent` by id searches that map, so it has to run after `setArenaData` and
 * before `clear`. The reward lookups don't touch the lists: they walk the daily reward table and
 * fall back on `_rank` when no rank is passed.
 */
#include "managers/ArenaManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/SelfModel.h"

std::unique_ptr<ArenaManager> g_arenaManager;

using platform::Json;
using platform::JsonField;

namespace {

// The entries of one list of the arena reply: (user id, rank). A key that is no user id
// or an entry without a rank is logged and left out rather than shown as player 0.
template <typename Visit>
void eachEntry(const Json& reply, const char* list, Visit visit) {
    const Json* entries = JsonField::find(reply, list);
    // An absent list counts as empty, so the reply's other lists are still taken.
    if (!entries || !entries->is_object()) return;
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        const auto id = JsonField::wholeFromText(it.key());
        const auto rank = JsonField::wholeAt(it.value(), "rank");
        if (!id || !rank) {
            platform::Log::warning("arena: {} entry '{}' has no user id or rank; left out", list, it.key());
            continue;
        }
        visit(*id, *rank);
    }
}

// The details are looked up in `hots` under the id as text; without an entry there the row is
// given its id, rank and kind and nothing more.
ArenaPlayer filled(const Json& reply, int64_t id, int64_t rank, int kind) {
    ArenaPlayer player(id, rank, kind);
    const Json* hots = JsonField::find(reply, "hots");
    if (const Json* detail = hots ? JsonField::find(*hots, std::to_string(id)) : nullptr) player.setData(*detail);
    return player;
}

// The bands of the daily reward table in table order: (from, to, row).
template <typename Visit>
void eachBand(Visit visit) {
    if (!g_clientDB) return;
    // Once `visit` answers true this flag skips the remaining rows, so the first fitting band in
    // table order wins. A row lacking either bound is not shown to `visit`.
    bool stopped = false;
    g_clientDB->getArenaDailyRewardConfig().forEachRow([&](const Json& row) {
        if (stopped) return;
        const auto from = JsonField::wholeAt(row, "from");
        const auto to = JsonField::wholeAt(row, "to");
        if (!from || !to) return;
        stopped = visit(*from, *to, row);
    });
}

}  // namespace

void ArenaManager::setArenaData(const Json& reply) {
    std::map<int64_t, ArenaPlayer> players;
    // Read before the lists, because the kinds below are computed from it. Without a `rank` it is
    // 0, and each `topN` player with a positive rank then counts as below the player.
    _rank = JsonField::wholeOr(reply, "rank", 0);
    _topRank = JsonField::wholeAt(reply, "topRank");
    const int64_t self = g_selfModel ? g_selfModel->getRoleID() : 0;

    eachEntry(reply, "topN", [&](int64_t id, int64_t rank) {
        int kind = ArenaPlayer::ArenaTop;
        // With an own rank of 50, rank 55 is a loser, rank 40 is exactly ten places up and can be
        // challenged, and rank 39 is eleven up and stays a top row.
        if (_rank < rank)
            kind = ArenaPlayer::ArenaLoser;
        else if (_rank - rank <= 10)
            kind = ArenaPlayer::ArenaChallenge;
        players.insert_or_assign(id, filled(reply, id, rank, kind));
    });
    eachEntry(reply, "frontN", [&](int64_t id, int64_t rank) {
        // A player already taken from `topN` keeps that row's rank and details; just the kind
        // changes.
        if (auto it = players.find(id); it != players.end())
            it->second.type = ArenaPlayer::ArenaChallenge;
        else
            players.insert_or_assign(id, filled(reply, id, rank, ArenaPlayer::ArenaChallenge));
    });
    // Placed after both lists so that it replaces a row they may have made for the player himself.
    players.insert_or_assign(self, filled(reply, self, _rank, ArenaPlayer::ArenaSelf));
    eachEntry(reply, "backN", [&](int64_t id, int64_t rank) {
        // The own row stays the player's own even when the list below names him.
        if (id == self) return;
        players.insert_or_assign(id, filled(reply, id, rank, ArenaPlayer::ArenaLoser));
    });
    // The map is built aside and moved in whole, so nobody from the previous reply lingers.
    _playerList = std::move(players);
}

// Hands out copies, which stay usable after `clear` or the next reply.
std::vector<ArenaPlayer> ArenaManager::getArenaPlayers() const {
    std::vector<ArenaPlayer> list;
    if (!_playerList) return list;
    for (const auto& [id, player] : *_playerList) list.push_back(player);
    // The map already orders by user id, so a stable sort by rank settles ties by id.
    std::stable_sort(list.begin(), list.end(), [](const ArenaPlayer& a, const ArenaPlayer& b) { return a.rank < b.rank; });
    return list;
}

void ArenaManager::setTopRankList(const Json& reply) {
    std::vector<ArenaPlayer> list;
    const Json* topn = JsonField::find(reply, "topn");
    // Without a `topn` array an empty list is still stored, so `hasTopRankList` turns true and an
    // empty answer differs from none.
    if (topn && topn->is_array()) {
        for (const auto& entry : *topn) {
            const auto id = JsonField::wholeAt(entry, "roleID");
            if (!id) {
                platform::Log::warning("arena: a top list entry has no role id; left out");
                continue;
            }
            // Here the details stand in the entry itself, not in `hots`, so the fields are filled
            // one by one.
            ArenaPlayer player(*id, JsonField::wholeOr(entry, "rank", 0), ArenaPlayer::ArenaTop);
            player.name = JsonField::textOr(entry, "name", "");
            player.level = JsonField::wholeOr(entry, "level", 0);
            if (const Json* face = JsonField::find(entry, "face"); face && g_uiHelper)
                player.face = g_uiHelper->getFaceResByID(*face);
            player.power = JsonField::wholeOr(entry, "power", 0);
            list.push_back(std::move(player));
        }
    }
    _rankList = std::move(list);
}

std::shared_ptr<const ArenaPlayer> ArenaManager::setCurOpponent(int64_t userid) {
    if (!_playerList) return nullptr;
    const auto it = _playerList->find(userid);
    if (it == _playerList->end()) {
        platform::Log::warning("arena: user {} is not listed; no opponent taken", userid);
        return nullptr;
    }
    _curOpponentId = userid;
    // Copies the row, since the one in the map goes with the next reply or `clear`.
    _curOpponent = std::make_shared<const ArenaPlayer>(it->second);
    // Saved now because `_rank` can change through `setRank` or a new reply while the fight runs.
    _oldRank = _rank;
    _oldTopRank = getTopRank();
    return _curOpponent;
}

// Leaves the saved ranks as they are, unlike the overload by id.
void ArenaManager::setCurOpponent(const ArenaPlayer& opponent) {
    _curOpponentId = opponent.userid;
    _curOpponent = std::make_shared<const ArenaPlayer>(opponent);
}

int64_t ArenaManager::getHonor() const { return g_selfModel ? g_selfModel->getHonor() : 0; }

std::map<int64_t, int64_t> ArenaManager::getRankReward(std::optional<int64_t> rank) const {
    const int64_t wanted = rank.value_or(_rank);
    std::map<int64_t, int64_t> reward;
    eachBand([&](int64_t from, int64_t to, const Json& row) {
        // Both ends belong to the band: one from 6 to 10 holds 6 and 10.
        if (from > wanted || to < wanted) return false;
        const Json* ids = JsonField::find(row, "objID");
        const Json* nums = JsonField::find(row, "objNum");
        if (ids && nums && ids->is_array() && nums->is_array()) {
            // Ids and amounts pair up by index and the shorter list sets the limit: ids [1, 2, 3]
            // with amounts [50, 20] give two rewards. An id repeated in the row keeps its last
            // amount, not the sum.
            const size_t n = std::min(ids->size(), nums->size());
            for (size_t i = 0; i < n; ++i) {
                const auto id = JsonField::whole((*ids)[i]);
                const auto num = JsonField::whole((*nums)[i]);
                if (id && num) reward[*id] = *num;
            }
        }
        return true;
    });
    return reward;
}

std::optional<int64_t> ArenaManager::getNextRank(std::optional<int64_t> rank) const {
    const int64_t wanted = rank.value_or(_rank);
    std::optional<int64_t> before;
    eachBand([&](int64_t from, int64_t to, const Json&) {
        if (from <= wanted && to >= wanted) return true;
        // Remembers the end of each band passed over. With bands 1-1, 2-5 and 6-10, rank 7 passes
        // two bands and gets 5, while rank 1 matches at once and gets nothing.
        before = to;
        return false;
    });
    return before;
}

std::map<int64_t, int64_t> ArenaManager::getNextRankReward(std::optional<int64_t> rank) const {
    const auto next = getNextRank(rank);
    // The rank found is the end of the better band, so looking it up again lands in that band and
    // yields its reward.
    return next ? getRankReward(*next) : std::map<int64_t, int64_t>{};
}

void ArenaManager::setArenaDB(const Json& db) { _arenaDB = std::make_shared<const Json>(db); }

void ArenaManager::clear() {
    // Reset to no value, not to an empty list, so `hasPlayerList` and `hasTopRankList` answer
    // false again. A pointer taken from `getTopRankList` must not be used after this.
    _playerList.reset();
    _rankList.reset();
}

void ArenaManager::clearOldRank() {
    _winDiamond = 0;
    _oldRank = 0;
    _oldTopRank = 0;
}
