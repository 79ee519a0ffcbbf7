/*
 * Lets a guild's officers settle applications and ranks the world's guilds for its members. Each
 * act goes through answerWith, which refuses a role below the opening level or without a guild and
 * hands the handler the stored guild block itself, not a copy. There is no commit step, so a
 * handler has to finish its refusals before its first write. The applicant list, its applyNum
 * count, the guild's member_num and the member rows share that block, and join changes them
 * together. The ranking works on copies and writes nothing.
 */
#include "devserver/GuildReviewAnswers.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>
#include <vector>

#include "devserver/ActModules.h"
#include "devserver/GuildAnswers.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// Returns a copy, empty when the key is missing or holds something else, so reading adds no key to
// the block.
Json objectAt(const Json& block, const char* key) {
    const Json* found = JsonField::find(block, key);
    return found && found->is_object() ? *found : Json::object();
}

Json& applicantsOf(Json& block) {
    Json& applicants = block[GuildReviewAnswers::APPLICANTS];
    if (!applicants.is_array()) applicants = Json::array();
    return applicants;
}

// The applicant of that application, as its position in the list; the list's size when none.
size_t applicantIndex(const Json& applicants, int64_t applyID) {
    // An id of 0 or less matches nothing, so a request without an applyID cannot pick a row that
    // lacks its apply_id.
    for (size_t i = 0; i < applicants.size(); ++i)
        if (applyID > 0 && JsonField::wholeOr(applicants[i], "apply_id", 0) == applyID) return i;
    return applicants.size();
}

// The index must lie below the list's size, which both callers check first, as erasing at the end
// is not allowed. applyNum is counted again from what is left.
void dropApplicant(Json& block, size_t index) {
    Json& applicants = applicantsOf(block);
    applicants.erase(applicants.begin() + static_cast<std::ptrdiff_t>(index));
    block["applyNum"] = applicants.size();
}

// What the ranking shows of a guild, every field filled.
Json rankRow(const Json& guild, int64_t chapter) {
    // The sort reads these fields from const rows with get, where a missing key is undefined
    // behaviour, so each needs its default. The chapter is passed in because the role's guild
    // keeps it elsewhere than the others do.
    return {{"alliance_id", JsonField::wholeOr(guild, "alliance_id", 0)},
            {"alliance_name", JsonField::textOr(guild, "alliance_name", "")},
            {"symbol", JsonField::wholeOr(guild, "symbol", 1)},
            {"frame", JsonField::wholeOr(guild, "frame", 1)},
            {"level", JsonField::wholeOr(guild, "level", 1)},
            {"exp", JsonField::wholeOr(guild, "exp", 0)},
            {"leader_name", JsonField::textOr(guild, "leader_name", "")},
            {"member_num", JsonField::wholeOr(guild, "member_num", 1)},
            {"chapter_max", chapter}};
}

Reply ranking(const Json& params, const Json& block) {
    const int64_t type = JsonField::wholeOr(params, "type", 0);
    if (type != 1 && type != 2) return Reply::error("common_game_praram");
    const Json own = objectAt(block, "allianceDB");
    const int64_t ownID = JsonField::wholeOr(own, "alliance_id", 0);
    const Json* world = JsonField::find(block, "worldDB");
    // Without a stored world list the sample guilds are ranked; they are not written to the block.
    const Json guilds = world && world->is_array() ? *world : GuildAnswers::sampleGuilds();
    std::vector<Json> rows;
    // The role's own guild as its block has it (the member count and the copy move there
    // first), with what the block leaves out from the world's entry.
    Json ownRecord = Json::object();
    for (const Json& guild : guilds) {
        const int64_t id = JsonField::wholeOr(guild, "alliance_id", 0);
        if (id <= 0) continue;
        // Held back here and added once after the loop, so the role's guild is not listed twice.
        if (id == ownID) {
            if (guild.is_object()) ownRecord = guild;
            continue;
        }
        rows.push_back(rankRow(guild, JsonField::wholeOr(guild, "chapter_max", 1)));
    }
    // The block's values win over the world's entry: with 5 members in the entry and 6 in the
    // block, the row shows 6, while a field found only in the entry stays.
    ownRecord.update(own);
    rows.push_back(rankRow(ownRecord, JsonField::wholeOr(objectAt(block, "copyDB"), "maxMap", 1)));
    std::stable_sort(rows.begin(), rows.end(), [type](const Json& a, const Json& b) {
        auto key = [type](const Json& row) {
            const int64_t first = type == 1 ? row["level"].get<int64_t>() : row["chapter_max"].get<int64_t>();
            const int64_t second = type == 1 ? row["exp"].get<int64_t>() : row["level"].get<int64_t>();
            // Negated so that higher values sort first, while ids stay ascending. For type 1,
            // level 5 with 100 experience gives (-5, -100) and comes before level 5 with 50, which
            // gives (-5, -50).
            return std::make_tuple(-first, -second, row["alliance_id"].get<int64_t>());
        };
        return key(a) < key(b);
    });
    Json list = Json::array();
    int64_t myrank = 0;
    for (const Json& row : rows) {
        list.push_back(row);
        // The row is already in the list, so the size is its place counted from 1.
        if (row["alliance_id"].get<int64_t>() == ownID) myrank = static_cast<int64_t>(list.size());
    }
    return Reply::success({{"list", list}, {"myrank", myrank}});
}

}  // namespace


namespace {

// A guild's applicants are reviewed by its officers (a rank above 0): the refusal of anyone else.
std::optional<Reply> powerRefusal(const Json& block) {
    // A membership record that is missing or has no rank reads as 0 and is refused.
    if (JsonField::wholeOr(objectAt(block, "memberDB"), "rank", 0) <= 0) return Reply::error("alliance_no_power");
    return std::nullopt;
}

Json applicantList(const Json& block) {
    const Json* stored = JsonField::find(block, GuildReviewAnswers::APPLICANTS);
    return stored && stored->is_array() ? *stored : Json::array();
}

// Has no officer check, so plain members may see the ranking as well.
Reply rank(const Json& params, Json& block, int64_t) { return ranking(params, block); }

Reply applyList(const Json&, Json& block, int64_t) {
    if (auto refused = powerRefusal(block)) return *refused;
    return Reply::success(applicantList(block));
}

Reply reject(const Json& params, Json& block, int64_t) {
    if (auto refused = powerRefusal(block)) return *refused;
    const Json applicants = applicantList(block);
    const size_t index = applicantIndex(applicants, JsonField::wholeOr(params, "applyID", 0));
    if (index == applicants.size()) return Reply::error("alliance_apply_not_exists");
    dropApplicant(block, index);
    return Reply::success();
}

Reply join(const Json& params, Json& block, int64_t now) {
    if (auto refused = powerRefusal(block)) return *refused;
    // The search runs on a copy, but the index also holds for the stored list, which stays
    // unchanged until dropApplicant.
    const Json applicants = applicantList(block);
    const size_t index = applicantIndex(applicants, JsonField::wholeOr(params, "applyID", 0));
    if (index == applicants.size()) return Reply::error("alliance_apply_not_exists");
    // The application stays in the list after this refusal, until an officer rejects it.
    if (JsonField::wholeOr(applicants[index], "alliance_id", 0) > 0) return Reply::error("alliance_joined_alliance");
    Json& guild = block["allianceDB"];
    const int64_t members = JsonField::wholeOr(guild, "member_num", 1);
    // The last refusal; the writes start below it. A count equal to the cap is already full.
    if (members >= GuildAnswers::memberCap(JsonField::wholeOr(guild, "level", 1)))
        return Reply::error("alliance_member_full");
    guild["member_num"] = members + 1;
    const int64_t id = JsonField::wholeOr(guild, "alliance_id", 0);
    // Tested with contains first, because the subscript would add an empty worldDB to a block that
    // has none.
    if (Json* world = block.contains("worldDB") ? &block["worldDB"] : nullptr; world && world->is_array())
        for (Json& entry : *world)
            if (JsonField::wholeOr(entry, "alliance_id", 0) == id) entry["member_num"] = members + 1;
    // The newcomer is a plain member of the member list from now on.
    const Json& newcomer = applicants[index];
    // The row has to go with the raised count, since GuildMemberAnswers counts member_num again
    // from the rows. In a guild of one without rows, the count goes from 1 to 2 here; the
    // newcomer's row and the role's own, added there on its next act, make 2 again.
    Json& rows = block["membersDB"];
    if (!rows.is_array()) rows = Json::array();
    rows.push_back({{"roleID", JsonField::wholeOr(newcomer, "roleID", 0)},
                    {"name", JsonField::textOr(newcomer, "name", "")},
                    {"face", JsonField::wholeOr(newcomer, "face", 1)},
                    {"lvl", JsonField::wholeOr(newcomer, "lvl", 1)},
                    {"vip", JsonField::wholeOr(newcomer, "vip", 0)},
                    {"power", JsonField::wholeOr(newcomer, "power", 0)},
                    {"rank", 0},
                    {"join_time", now},
                    {"heartbeat", now},
                    {"honor", 0},
                    {"charge", 0}});
    dropApplicant(block, index);
    return Reply::success({{"allianceDB", guild}});
}

using Act = Reply (*)(const Json& params, Json& block, int64_t now);

// Each act's answer, by the act's name.
const std::map<std::string, Act>& acts() {
    // A local static, built on first use, so registration can read it at any point of program
    // start.
    static const std::map<std::string, Act> acts = {
        {"allianceApplyList", &applyList},
        {"allianceJoin", &join},
        {"allianceReject", &reject},
        {"allianceRank", &rank}};
    return acts;
}

// `act`'s answer for a member of a guild.
Reply answerWith(Act act, const Json& params, Json& state, int64_t now) {
    const Json* role = JsonField::find(state, "roleDB");
    if (JsonField::wholeOr(role, "level", 0) < GuildAnswers::kOpenLevel) return Reply::error("common_system_not_open");
    if (!state[GuildAnswers::BLOCK].is_object()) state[GuildAnswers::BLOCK] = Json::object();
    Json& block = state[GuildAnswers::BLOCK];
    // Handlers rely on this: past it, allianceDB is an object with an id above 0, which join edits
    // without checking again.
    if (JsonField::wholeOr(objectAt(block, "allianceDB"), "alliance_id", 0) <= 0)
        return Reply::error("alliance_not_member");
    return act(params, block, now);
}

}  // namespace

void GuildReviewAnswers::registerActs(ActTable& table) {
    // The names in the map are bare; the table knows them with the prefix, while answer looks them
    // up without it.
    for (const auto& [name, act] : acts())
        table.add("Alliance." + name, [act = act](ActCall& call) {
            return answerWith(act, call.params, call.state, call.context.now);
        });
}

Reply GuildReviewAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) {
    auto found = acts().find(act);
    // Any other act is taken for an applicant's acceptance, as the screen sends nothing else.
    return answerWith(found == acts().end() ? &join : found->second, params, state, now);
}

namespace {

// Adds the acts through its constructor, so no other function here has to call registerActs.
const ActModules::Module registered("GuildReviewAnswers", [](ActModules&, ActTable& table) {
    GuildReviewAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
