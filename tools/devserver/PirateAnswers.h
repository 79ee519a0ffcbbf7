#pragma once
// The pirates' acts of the local world, over the role's stored pirates (`corsairDB`: the
// pirates it sees by id, its finders `hots`, its feats and the feat rewards taken, its
// places and the rank lists with their `rankHots`): the list, the ranks, the check before
// a fight, a feat reward and sharing a pirate. A fight's result is the battle results'
// act. Each refuses what a real server would with its own code: a pirate the role does not
// see, one killed or fled, a friend's pirate not shared, sharing twice or another's pirate.
#include <cstdint>
#include <map>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class PirateAnswers {
public:
    static constexpr const char* BLOCK = "corsairDB";

    explicit PirateAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    // `now`: the world's clock, against which a pirate's `time` and its row's `fleeTime` run.
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state, int64_t now = 0) const;

private:
    std::map<int64_t, platform::Json> _featRewards;  // `pirateFeatsReward` rows by id
    std::map<int64_t, int64_t> _fleeTimes;           // `pirateData` rows' `fleeTime` by id
};

}  // namespace devserver
