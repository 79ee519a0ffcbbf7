/*
 * Lights the stars of a chart one after another, in an order worked out from the last lit star's
 * id. Lighting one checks the asked star, its cost and the chosen reward, then takes the cost,
 * credits the reward and stores the new star with the choices for the next chosen-reward star.
 * Those stored choices are what a later request is checked against, so the two fields must be
 * written together.
 */
#include "devserver/StarAnswers.h"

#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/DrawGenerator.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

constexpr int64_t kItemDropType = 0;

// Brings the role's block into a usable shape before anyone reads it: a missing block or `choose`
// becomes an empty object, and a star of 0 becomes 10. Even a query therefore writes to the role.
Json& starBlock(Json& state) {
    Json& db = state[StarAnswers::BLOCK];
    if (!db.is_object()) db = Json::object();
    if (JsonField::wholeOr(db, "star", 0) == 0) db["star"] = 10;
    if (!db["choose"].is_object()) db["choose"] = Json::object();
    return db;
}

int64_t held(const Json& state, int64_t item) {
    const Json* bag = JsonField::find(state, "itemDB");
    return bag ? JsonField::wholeOr(*bag, std::to_string(item).c_str(), 0) : 0;
}

}  // namespace

// Rows without a whole `ID` are skipped; of two rows with the same star ID the later one wins.
StarAnswers::StarAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "starList.json"))
        if (auto id = JsonField::wholeAt(row, "ID")) _stars[*id] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "pet.json"))
        if (auto id = JsonField::wholeAt(row, "ID")) _pets.insert(*id);
}

// Five stars make a page, whose ids end in 1 to 5. From 12 comes 13; from 15 comes 10 * (24 / 10)
// + 1 = 21 by whole division; from 10 comes 11.
int64_t StarAnswers::nextStar(int64_t star) { return star % 5 == 0 ? 10 * ((star + 9) / 10) + 1 : star + 1; }

const std::map<std::string, StarAnswers::Act>& StarAnswers::acts() {
    static const std::map<std::string, Act> acts = {
        {"active", &StarAnswers::active},
        {"query", &StarAnswers::query}};
    return acts;
}

void StarAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Star." + name, [this, act = act](ActCall& call) {
            // The act changes the call's state in place, and the plain `this` must outlive the
            // table.
            return (this->*act)(ActParams::of(call.params), call.state);
        });
}

Reply StarAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_act_unknown");
    return (this->*found->second)(ActParams::of(params), state);
}

Reply StarAnswers::query(const Json&, Json& state) const { return Reply::success(Json{{BLOCK, starBlock(state)}}); }

// Searches strictly after `star`, in id order, for the first row with a chosen reward. Stars in
// between are passed over, so the same choices stay stored until that star is lit.
Json StarAnswers::choicesAfter(int64_t star) const {
    for (auto it = _stars.upper_bound(star); it != _stars.end(); ++it) {
        const Json& row = it->second;
        if (JsonField::wholeOr(row, "rewardPlan", 0) != 2 || JsonField::wholeOr(row, "rewardChoosable", 0) != 1)
            continue;
        Json choose = Json::object();
        const Json objects = row.value("chooseObj", Json::array());
        const Json counts = row.value("chooseNum", Json::array());
        for (size_t i = 0; i < objects.size(); ++i)
            if (auto id = JsonField::whole(objects[i]))
                choose[std::to_string(*id)] = i < counts.size() ? JsonField::whole(counts[i]).value_or(1) : 1;
        return choose;
    }
    return Json::object();
}

Reply StarAnswers::active(const Json& params, Json& state) const {
    Json& db = starBlock(state);
    const int64_t next = nextStar(JsonField::wholeOr(db, "star", 10));
    const auto asked = JsonField::wholeAt(params, "starID");
    const auto row = _stars.find(next);
    // The client must name the star it expects, so a repeated request for a star just lit is
    // refused instead of lighting the following one.
    if (!asked || *asked != next || row == _stars.end()) return Reply::error("star_not_next");
    const int64_t needObj = JsonField::wholeOr(row->second, "needObj", 0);
    const int64_t needNum = JsonField::wholeOr(row->second, "needNum", 0);
    if (held(state, needObj) < needNum) return Reply::error("item_not_enough");

    const int64_t objectID = JsonField::wholeOr(params, "objectID", 0);
    int64_t rewardID = 0, rewardCount = 0;
    if (JsonField::wholeOr(row->second, "rewardPlan", 0) == 2) {
        if (JsonField::wholeOr(row->second, "rewardChoosable", 0) == 1) {
            const std::string key = std::to_string(objectID);
            // The choice is checked against what the role was offered, and the count comes from
            // there too, not from the chart row.
            if (!db["choose"].contains(key)) return Reply::error("star_reward_invalid");
            rewardCount = JsonField::wholeOr(db["choose"], key.c_str(), 1);
        } else {
            // The fallback of -1 keeps a request without `objectID`, which reads as 0, from
            // matching a row that has no icon.
            if (objectID != JsonField::wholeOr(row->second, "rewardShowIcon", -1))
                return Reply::error("star_reward_invalid");
            rewardCount = 1;
        }
        rewardID = objectID;
    } else if (objectID != 0) {
        return Reply::error("star_reward_invalid");
    }

    // The refusals are all behind this point; the cost leaves the bag before the reward comes in.
    RoleLedger::credit(state, needObj, -needNum);
    Json drops = Json::array();
    if (rewardID != 0) {
        // A pet joins as one whatever count was offered.
        const bool pet = _pets.count(rewardID) > 0;
        drops.push_back({{"objectID", rewardID},
                         {"objectCount", pet ? 1 : rewardCount},
                         {"dropType", pet ? DrawGenerator::PET_DROP_TYPE : kItemDropType}});
        RoleLedger::creditDrops(state, drops);
    }
    // The block is fetched again, as the ledger has written to the role since `db` was taken.
    Json& stored = starBlock(state);
    stored["star"] = next;
    stored["choose"] = choicesAfter(next);
    return Reply::success(Json{{BLOCK, stored},
                               {"objectIDExpend", needObj},
                               {"objectNumExpend", needNum},
                               {"dropDataArr", drops}});
}

namespace {

// Constructed at program start, which hands over the callback that registers the acts.
const ActModules::Module registered("StarAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<StarAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
