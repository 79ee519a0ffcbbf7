#pragma once
// The expedition's acts of the local world, over the role's stored run (`expeditionDB`):
// the record, the fight's result, a buff bought with the run's stars, the reset (free ones
// first, then paid ones up to the VIP level's limit), the sweep of a group won at the top
// difficulty before, the run's treasure and the rank. Each refuses what a real server would
// with its own code.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class ExpeditionAnswers {
public:
    static constexpr const char* BLOCK = "expeditionDB";
    static constexpr int64_t kSweepLevel = 52;

    explicit ExpeditionAnswers(const std::string& configFolder);

    void registerActs(ActTable& table) const;
    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

private:
    using Act = Reply (ExpeditionAnswers::*)(const platform::Json& params, platform::Json& state) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    // `act`'s answer once the expedition is open; null is an act of none of these, refused.
    Reply answerWith(Act act, const platform::Json& params, platform::Json& state) const;
    Reply getData(const platform::Json& params, platform::Json& state) const;
    Reply getRank(const platform::Json& params, platform::Json& state) const;
    Reply challenge(const platform::Json& params, platform::Json& state) const;
    Reply chooseBuff(const platform::Json& params, platform::Json& state) const;
    Reply reset(const platform::Json& params, platform::Json& state) const;
    Reply mopup(const platform::Json& params, platform::Json& state) const;
    Reply buyTreasure(const platform::Json& params, platform::Json& state) const;
    // Credits a passed barrier at `star` and, when it ends a group, offers the buffs and
    // ends the climb after the last group; the barrier's gold and titan are returned.
    std::pair<int64_t, int64_t> pass(platform::Json& state, int64_t group, int64_t scene, int64_t star) const;
    int64_t resetLimit(const platform::Json& state) const;

    std::map<int64_t, platform::Json> _barriers;   // `expeditionData` rows by barrier id
    int64_t _groups = 0;                           // the `expeditionGroup` rows
    std::vector<int64_t> _buffs;                   // `expeditionBuff` ids in table order
    std::map<int64_t, platform::Json> _treasures;  // `expeditionTreasure` rows by ID
    std::map<int64_t, int64_t> _resetCosts;        // paid reset n -> diamonds (`costCount` type 106)
    std::map<int64_t, int64_t> _vipResets;         // VIP level -> paid resets allowed
    int64_t _openLevel = 0;
    int64_t _freeResets = 1;
};

}  // namespace devserver
