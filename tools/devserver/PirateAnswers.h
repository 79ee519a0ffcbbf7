#pragma once
// The pirates' acts of the local world, over the role's stored pirates (`corsairDB`: the
// pirates it sees by id, its finders `hots`, its feats and the feat rewards taken, its
// places and the rank lists with their `rankHots`): the list, the ranks, the check before
// a fight, a feat reward and sharing a pirate. A fight's result is the battle results'
// act. Each refuses what a real server would with its own code: a pirate the role does not
// see, one killed or fled, a friend's pirate not shared, sharing twice or another's pirate,
// the ranks for a role below the pirates' team level. The ranks place the role where it
// stands in a top list, else at its stored place, else at 0 (not ranked). A won elite
// barrier fight may turn up a pirate (findOnBarrier, called by the barrier fight's act).
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class PirateAnswers {
public:
    static constexpr const char* BLOCK = "corsairDB";
    // The team level from which the pirates are open (system 1600).
    static constexpr int64_t kOpenLevel = 5;
    // The first id a found pirate may take.
    static constexpr int64_t kFirstPirateID = 7001;

    explicit PirateAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // `now`: the world's clock, against which a pirate's `time` and its row's `fleeTime` run.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now = 0) const;

    // A won elite barrier fight turns up a pirate for a role of the pirates' team level that
    // has no pirate of its own with life and time left (its own beaten or fled ones leave
    // the list, so it sees one of its own at a time): the `pirateData` row of the highest
    // `level` not above the role's (the lowest row for a lower role), at full life on every
    // occupied station, found now, unshared, stored under the next free id; the finder's
    // name joins `hots`. Answers the barrier reply's `pirateEvent` list: the pirate found
    // ({`id` the row, `level`, `pID`}), or none.
    platform::Json findOnBarrier(platform::Json& state, const platform::Json& params, int64_t now) const;

private:
    // An act on the role's pirate record `db` (its `corsairDB`).
    using Act = Reply (PirateAnswers::*)(const platform::Json& params, platform::Json& state, platform::Json& db,
                                         int64_t now) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply queryPirate(const platform::Json& params, platform::Json& state, platform::Json& db, int64_t now) const;
    Reply queryRank(const platform::Json& params, platform::Json& state, platform::Json& db, int64_t now) const;
    Reply queryFight(const platform::Json& params, platform::Json& state, platform::Json& db, int64_t now) const;
    Reply sharePirate(const platform::Json& params, platform::Json& state, platform::Json& db, int64_t now) const;
    Reply takeAward(const platform::Json& params, platform::Json& state, platform::Json& db, int64_t now) const;
    // The role's id, and whether it found `pirate`.
    static std::optional<int64_t> selfOf(const platform::Json& state);
    static bool owns(const platform::Json& state, const platform::Json& pirate);

    std::map<int64_t, platform::Json> _featRewards;  // `pirateFeatsReward` rows by id
    std::map<int64_t, int64_t> _fleeTimes;           // `pirateData` rows' `fleeTime` by id
    std::map<int64_t, platform::Json> _rows;         // `pirateData` rows by id
    std::map<int64_t, double> _monsterLife;          // `monster` rows' `attr2` by ID
};

}  // namespace devserver
