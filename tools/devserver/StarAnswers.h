#pragma once
// The local world's star chart, on the role's stored `starDB` {star, choose}: `star` the id
// of the last lit star (10 or 0 before any), `choose` the rewards offered for the next
// chosen-reward star (object id as text -> count).
//
//   "Star.active" {starID, objectID} -> {starDB, objectIDExpend, objectNumExpend,
//       dropDataArr}: lights the next star, taking its `needNum` of `needObj` from the bag.
//       An attribute star (`rewardPlan` 1) is sent with `objectID` 0 and drops nothing; a
//       fixed reward star with its `rewardShowIcon`; a chosen reward star with one of the
//       offered ids, whose count it pays. A pet reward joins the role as a new pet (its drop
//       names the pet's id). The choices are then those of the next chosen-reward star
//       on the chart (its `chooseObj`/`chooseNum`), none when there is none.
//   "Star.query" -> {starDB}
//
// Refused, changing nothing: a star other than the next one, or none left: "star_not_next";
// too few of the cost item: "item_not_enough"; an `objectID` that is not the star's fixed
// reward or not offered: "star_reward_invalid".
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "devserver/ActTable.h"
#include "devserver/Reply.h"
#include "platform/core/Json.h"

namespace devserver {

class StarAnswers {
public:
    static constexpr const char* BLOCK = "starDB";

    explicit StarAnswers(const std::string& configFolder);
    void registerActs(ActTable& table) const;

    Reply answer(const std::string& act, const platform::Json& params, platform::Json& state) const;

    // The star lit after `star`: the first of the next page after a fifth star (or after
    // 10, nothing lit), else the next one.
    static int64_t nextStar(int64_t star);

private:
    using Act = Reply (StarAnswers::*)(const platform::Json& params, platform::Json& state) const;
    // Each act's answer, by the act's name.
    static const std::map<std::string, Act>& acts();
    Reply query(const platform::Json& params, platform::Json& state) const;
    Reply active(const platform::Json& params, platform::Json& state) const;
    platform::Json choicesAfter(int64_t star) const;

    std::map<int64_t, platform::Json> _stars;  // ID -> starList row
    std::set<int64_t> _pets;                   // the pet rows' ids
};

}  // namespace devserver
