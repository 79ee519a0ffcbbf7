#pragma once
// The pirates' acts of the local world, over the role's stored pirates (`corsairDB`: the
// pirates it sees by id, its feats and the feat rewards taken): the list, the ranks, the
// check before a fight, a feat reward and sharing a pirate. A fight's result is the battle
// results' act. Each refuses what a real server would with its own code.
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
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    std::map<int64_t, platform::Json> _featRewards;  // `pirateFeatsReward` rows by id
};

}  // namespace devserver
