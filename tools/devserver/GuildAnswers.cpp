/*
 * Answers the guild requests from a block stored inside the role's own state, so each role has its
 * own list of guilds and its own applications. Requests enter through the handlers of registerActs
 * or through answer(), and both go through answerWith, which checks the team level, makes sure the
 * block exists and turns away roles without a guild where the act asks for membership. The chosen
 * function then works on the block through references, so changing it is what saves the result.
 * worldOf and appliesOf create their parts on first use.
 */
#include "devserver/GuildAnswers.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/RoleEdits.h"
#include "devserver/RoleLedger.h"
#include "devserver/GuildWarAnswers.h"
#include "devserver/GuildDonateAnswers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// Returns a copy, with an empty object standing in for a key that is absent or not an object; a
// change to the result does not reach the block.
Json objectAt(const Json& block, const char* key) {
    const Json* found = JsonField::find(block, key);
    return found && found->is_object() ? *found : Json::object();
}

bool inGuild(const Json& block) { return JsonField::wholeOr(objectAt(block, "allianceDB"), "alliance_id", 0) > 0; }

// Once written, the sample list is the role's own and stays: create appends to it, and later calls
// return it as it stands.
Json& worldOf(Json& block) {
    Json& world = block["worldDB"];
    if (!world.is_array()) world = GuildAnswers::sampleGuilds();
    return world;
}

Json& appliesOf(Json& block) {
    Json& applies = block["applyDB"];
    if (!applies.is_object()) applies = Json::object();
    return applies;
}

// A world guild as the list shows it to this role: with its pending application's id.
Json rowFor(const Json& guild, Json& block) {
    // The copy keeps apply_id out of the stored guild; the pending id lives in applyDB and is
    // joined in whenever a row is shown.
    Json row = guild;
    const std::string id = std::to_string(JsonField::wholeOr(guild, "alliance_id", 0));
    row["apply_id"] = JsonField::wholeOr(appliesOf(block), id.c_str(), 0);
    return row;
}

// The test for an id above 0 keeps a request without an id from matching a stored guild without
// one, as both read as 0.
Json* guildById(Json& world, int64_t id) {
    for (Json& guild : world)
        if (id > 0 && JsonField::wholeOr(guild, "alliance_id", 0) == id) return &guild;
    return nullptr;
}

int64_t capOf(int64_t level) {
    // The member caps of the client's guild levels.
    static const int64_t caps[] = {25, 30, 35, 40, 45};
    // Level 0 takes the cap of level 1, 25, and level 9 that of level 5, 45, so the index stays
    // within the array.
    if (level < 1) level = 1;
    if (level > 5) level = 5;
    return caps[level - 1];
}

Reply listing(const Json&, Json&, Json& block, int64_t) {
    Json& world = worldOf(block);
    Json list = Json::array();
    for (const Json& guild : world) list.push_back(rowFor(guild, block));
    return Reply::success({{"list", list}});
}

Reply search(const Json& params, Json&, Json& block, int64_t) {
    Json& world = worldOf(block);
    const std::optional<std::string> name = RoleEdits::decodeName(JsonField::textOr(params, "name", ""));
    if (!name) return Reply::error("common_text_invalid");
    if (name->empty()) return Reply::error("common_game_praram");
    Json found = Json::array();
    for (const Json& guild : world)
        if (JsonField::textOr(guild, "alliance_name", "") == *name) found.push_back(rowFor(guild, block));
    return Reply::success(found);
}

Reply cancel(const Json& params, Json&, Json& block, int64_t) {
    // Called for its effect: the sample guilds are stored even if this is the role's first
    // request.
    worldOf(block);
    const int64_t applyID = JsonField::wholeOr(params, "applyID", 0);
    Json& applies = appliesOf(block);
    // Applications are keyed by guild id, so the one to withdraw is searched by its value.
    // Returning straight after the erase matters, because the iterator is no longer valid.
    for (auto it = applies.begin(); it != applies.end(); ++it)
        if (applyID > 0 && JsonField::wholeOr(applies, it.key().c_str(), 0) == applyID) {
            applies.erase(it);
            return Reply::success();
        }
    return Reply::error("alliance_apply_not_exists");
}

Reply apply(const Json& params, Json&, Json& block, int64_t now) {
    Json& world = worldOf(block);
    if (inGuild(block)) return Reply::error("alliance_joined_alliance");
    const int64_t left = JsonField::wholeOr(block, "leaveTime", 0);
    // With a leaveTime of 1000 and now at 50000, the wait left is 1000 + 86400 - 50000 = 37400
    // seconds; from 87400 on the role may apply.
    if (left > 0 && now < left + GuildAnswers::kRejoinWait) {
        Reply reply = Reply::error("alliance_self_leave_apply_time_not_enough");
        reply.dataText = std::to_string(left + GuildAnswers::kRejoinWait - now);
        return reply;
    }
    const int64_t id = JsonField::wholeOr(params, "alliance_id", 0);
    const Json* guild = guildById(world, id);
    if (!guild) return Reply::error("common_game_praram");
    // A level 1 guild with 25 members is at its cap of 25 and refuses; with 24 it would accept.
    if (JsonField::wholeOr(*guild, "member_num", 0) >= capOf(JsonField::wholeOr(*guild, "level", 1)))
        return Reply::error("common_game_praram");
    Json& applies = appliesOf(block);
    const std::string key = std::to_string(id);
    if (JsonField::wholeOr(applies, key.c_str(), 0) > 0) return Reply::error("common_game_praram");
    // The counter only goes up and cancel does not lower it, so the id of a withdrawn application
    // is not given out again.
    const int64_t applyID = JsonField::wholeOr(block, "lastApplyID", 0) + 1;
    block["lastApplyID"] = applyID;
    applies[key] = applyID;
    return Reply::success({{"apply_id", applyID}});
}

Reply create(const Json& params, Json& state, Json& block, int64_t) {
    Json& world = worldOf(block);
    if (inGuild(block)) return Reply::error("alliance_joined_alliance");
    const std::optional<std::string> decoded = RoleEdits::decodeName(JsonField::textOr(params, "name", ""));
    if (!decoded) return Reply::error("common_text_invalid");
    const std::string& name = *decoded;
    const size_t length = RoleEdits::characters(name);
    const int64_t symbol = JsonField::wholeOr(params, "symbol", 0);
    if (length < 2 || length > 6 || symbol < 1 || symbol > 3) return Reply::error("common_game_praram");
    // One pass does two jobs: it finds a taken name and the highest id. On the sample guilds, 7 to
    // 9, the new guild gets 10.
    int64_t top = 0;
    for (const Json& guild : world) {
        if (JsonField::textOr(guild, "alliance_name", "") == name) return Reply::error("common_game_praram");
        top = std::max(top, JsonField::wholeOr(guild, "alliance_id", 0));
    }
    // Payment comes after the other checks, so a refused name or symbol costs nothing, and what
    // follows cannot refuse.
    if (!RoleLedger::spendFromRole(state, "diamond", GuildAnswers::kCreatePrice))
        return Reply::error("role_diamond_not_enough");
    const Json* role = JsonField::find(state, "roleDB");
    Json guild = {{"alliance_id", top + 1},
                  {"alliance_name", name},
                  {"level", 1},
                  {"exp", 0},
                  {"symbol", symbol},
                  {"frame", 1},
                  {"leader_name", JsonField::textOr(role, "roleName", "")},
                  {"member_num", 1},
                  {"external_notice", ""},
                  {"internal_notice", ""}};
    // The list and allianceDB each receive their own copy of the record; changing one later leaves
    // the other as it was.
    world.push_back(guild);
    block["allianceDB"] = guild;
    block["memberDB"] = {{"rank", 2}, {"honor", 0}};
    block["applyNum"] = 0;
    // Founding drops the pending applications but not lastApplyID, so the numbering carries on.
    block["applyDB"] = Json::object();
    return Reply::success({{"diamond", GuildAnswers::kCreatePrice}});
}

Reply info(const Json&, Json&, Json& block, int64_t) {
    if (!inGuild(block)) return Reply::success({{"allianceDB", Json::object()}, {"memberDB", Json::object()}});
    return Reply::success({{"allianceDB", objectAt(block, "allianceDB")}, {"memberDB", objectAt(block, "memberDB")}});
}

Reply chargeInfo(const Json&, Json&, Json& block, int64_t now) {
    return Reply::success(GuildDonateAnswers::info(block, now));
}

Reply registerBattle(const Json&, Json&, Json& block, int64_t) {
    Json& signal = block["signal"];
    if (JsonField::wholeOr(objectAt(block, "memberDB"), "rank", 0) <= 0) return Reply::error("alliance_no_power");
    // Only phase 2 passes, so a second sign-up, which finds 3, is refused.
    if (JsonField::wholeOr(signal, "alliance_battle_state", 0) != GuildAnswers::kCanSign)
        return Reply::error("alliance_battle_not_sign_time");
    signal["alliance_battle_state"] = GuildAnswers::kSigned;
    return Reply::success({{"status", GuildAnswers::kSigned}});
}

Reply fight(const Json&, Json&, Json& block, int64_t) {
    Json fight = {{"status", JsonField::wholeOr(block["signal"], "alliance_battle_state", 1)},
                  {"petDB", Json::object()},
                  {"cityDB", objectAt(block, "cityDB")}};
    // Merged last, so a key that warInformation also returns replaces the one set above.
    fight.update(GuildWarAnswers::warInformation(block));
    return Reply::success(fight);
}

Reply city(const Json&, Json&, Json& block, int64_t) {
    return Reply::success({{"cityDB", objectAt(block, "cityDB")},
                           {"role_score", JsonField::wholeOr(objectAt(block, "memberDB"), "role_score", 0)}});
}

struct Act {
    Reply (*answer)(const Json& params, Json& state, Json& block, int64_t now);
    bool membersOnly = false;  // refused "alliance_not_member" to a role outside a guild
};

// Each act's answer, by the act's name.
const std::map<std::string, Act>& acts() {
    static const std::map<std::string, Act> acts = {
        {"allianceListing", {&listing}},
        {"allianceSearch", {&search}},
        {"allianceApply", {&apply}},
        {"allianceCancel", {&cancel}},
        {"allianceCreate", {&create}},
        {"allianceInfo", {&info}},
        {"allianceChargeInfo", {&chargeInfo, true}},
        {"allianceRegisterBattle", {&registerBattle, true}},
        {"allianceFight", {&fight, true}},
        {"allianceCity", {&city, true}}};
    return acts;
}

Reply answerWith(const Act& act, const Json& params, Json& state, int64_t now) {
    const Json* role = JsonField::find(state, "roleDB");
    // Checked before the block is touched, so a role below the level gets no guildDB entry from
    // the request.
    if (JsonField::wholeOr(role, "level", 0) < GuildAnswers::kOpenLevel) return Reply::error("common_system_not_open");
    if (!state[GuildAnswers::BLOCK].is_object()) state[GuildAnswers::BLOCK] = Json::object();
    Json& block = state[GuildAnswers::BLOCK];
    if (act.membersOnly) {
        if (!inGuild(block)) return Reply::error("alliance_not_member");
        // registerBattle writes into signal and fight reads it, both counting on an object here.
        Json& signal = block["signal"];
        if (!signal.is_object()) signal = Json::object();
    }
    return act.answer(params, state, block, now);
}

}  // namespace

void GuildAnswers::registerActs(ActTable& table) {
    for (const auto& [name, act] : acts())
        table.add("Alliance." + name, [act = act](ActCall& call) {
            return answerWith(act, call.params, call.state, call.context.now);
        });
}

Json GuildAnswers::sampleGuilds() {
    auto guild = [](int64_t id, const char* name, int64_t level, const char* leader, int64_t members,
                    const char* notice, int64_t symbol, int64_t frame) {
        return Json{{"alliance_id", id},     {"alliance_name", name},    {"level", level},
                    {"leader_name", leader}, {"member_num", members},    {"external_notice", notice},
                    {"symbol", symbol},      {"frame", frame}};
    };
    return Json::array({guild(7, "Tide", 2, "Oren", 12, "Friendly guild, daily donations.", 2, 2),
                        guild(8, "Ember", 1, "Kaia", 3, "New guild, everyone welcome!", 1, 1),
                        guild(9, "Granite", 1, "Brom", 25, "Full for now.", 3, 3)});
}

// Takes the bare act name, without the "Alliance." prefix used in the table.
Reply GuildAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) {
    auto found = acts().find(act);
    // Any other act answers the guild's cities, as "allianceCity" does.
    return answerWith(found == acts().end() ? Act{&city, true} : found->second, params, state, now);
}

// Works on a const state and a copied block, so asking for the counters does not create a block;
// without a guild all three come out 0 or empty.
Json GuildAnswers::counters(const Json& state) {
    const Json block = objectAt(state, BLOCK);
    const bool member = inGuild(block);
    return {{"isMember", member ? 1 : 0},
            {"allianceApplyNum", member ? JsonField::wholeOr(block, "applyNum", 0) : 0},
            {"allianceSignal", member ? objectAt(block, "signal") : Json::object()}};
}

int64_t GuildAnswers::memberCap(int64_t level) { return capOf(level); }

namespace {

const ActModules::Module registered("GuildAnswers", [](ActModules&, ActTable& table) {
    GuildAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
