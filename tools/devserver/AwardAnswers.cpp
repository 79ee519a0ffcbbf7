/*
 * Keeps a role's untaken awards as a JSON array inside the role state and answers requests by
 * reading or shrinking it. startingAwards builds that array once from the canned reply, and later
 * acts work on the stored copy. Crediting happens in the registered takeAward handler, so a call
 * through answer removes the award and reports its drops without crediting them.
 */
#include "devserver/AwardAnswers.h"

#include <algorithm>
#include <map>

#include "devserver/ActModules.h"
#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

void AwardAnswers::registerActs(ActTable& table) {
    table.add("awardCenter", [](ActCall& call) {
        return awardCenter(call.params, call.state, call.cannedOf("AwardCenter", "awardCenter"));
    });
    // The award's objects are the role's once it is taken.
    table.add("takeAward", [](ActCall& call) {
        Reply result = takeAward(call.params, call.state, call.cannedOf("AwardCenter", "awardCenter"));
        if (result.code == "success") {
            // Parsing runs with exceptions off, so unreadable text gives a discarded value that
            // fails is_object and credits nothing.
            Json data = Json::parse(result.dataText, nullptr, false);
            if (data.is_object() && data.contains("dropData")) RoleLedger::creditDrops(call.state, data["dropData"]);
        }
        return result;
    });
}

Json AwardAnswers::startingAwards(const Json& canned, int64_t now) {
    const Json* data = JsonField::find(canned, "data");
    const Json* list = data ? JsonField::find(*data, BLOCK) : nullptr;
    if (!list || !list->is_array()) return Json::array();
    // The edits below go to a copy, which leaves the canned reply as it was for the next new role.
    Json awards = *list;
    for (Json& award : awards) {
        if (!award.is_object() || !award.contains("awardAge")) continue;
        // An age that is not a whole number of seconds, or lies ahead, makes the award now.
        const int64_t age = std::max<int64_t>(0, JsonField::wholeOr(award, "awardAge", 0));
        award.erase("awardAge");
        // With now at 1000, an age of 300 gives 700, and an age of -5 was raised to 0 and gives
        // 1000.
        award["awardTime"] = now - age;
    }
    return awards;
}

std::optional<Reply> AwardAnswers::answer(const std::string& act, const Json& params, Json& state, const Json& canned) {
    static const std::map<std::string, Reply (*)(const Json&, Json&, const Json&)> acts = {
        {"awardCenter", &AwardAnswers::awardCenter}, {"takeAward", &AwardAnswers::takeAward}};
    auto found = acts.find(act);
    if (found == acts.end()) return std::nullopt;
    return found->second(params, state, canned);
}

Json& AwardAnswers::listOf(Json& state) {
    if (!state[BLOCK].is_array()) state[BLOCK] = Json::array();
    return state[BLOCK];
}

Reply AwardAnswers::awardCenter(const Json&, Json& state, const Json& canned) {
    Json& list = listOf(state);
    // The canned reply supplies the other fields, and only its award block is replaced by the
    // role's own list. Without a canned object, a bare success is the base.
    Json reply = canned.is_object() ? canned : Json{{"code", "success"}};
    if (!reply["data"].is_object()) reply["data"] = Json::object();
    reply["data"][BLOCK] = list;
    if (auto answered = Reply::fromJson(reply)) return *answered;
    return Reply::success({{BLOCK, list}});
}

Reply AwardAnswers::takeAward(const Json& params, Json& state, const Json&) {
    Json& list = listOf(state);
    auto id = JsonField::whole(params.value("awardID", Json()));
    if (!id) return Reply::error("common_game_praram");
    for (auto award = list.begin(); award != list.end(); ++award) {
        if (JsonField::wholeOr(*award, "awardID", 0) != *id) continue;
        Json drops = Json::array();
        // The objects are keyed by type id in text form. A key that is not a whole number is left
        // out of the drops.
        if (const Json* objs = JsonField::find(*award, "objs"); objs && objs->is_object())
            for (auto it = objs->begin(); it != objs->end(); ++it) {
                auto typeID = JsonField::wholeFromText(it.key());
                if (typeID) drops.push_back({{"objectID", *typeID}, {"objectCount", it.value()}});
            }
        // Erasing comes after the drops are built because objs points into this award. Returning
        // at once also keeps the invalidated iterator from being used.
        list.erase(award);
        return Reply::success({{"dropData", drops}});
    }
    return Reply::error("common_game_praram");
}

namespace {

const ActModules::Module registered("AwardAnswers", [](ActModules&, ActTable& table) {
    AwardAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
