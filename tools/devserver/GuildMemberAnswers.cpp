#include "devserver/GuildMemberAnswers.h"

#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/GuildAnswers.h"
#include "devserver/RoleEdits.h"
#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

constexpr int64_t kMember = 0, kVice = 1, kLeader = 2;

Json& objectIn(Json& block, const char* key) {
    Json& found = block[key];
    if (!found.is_object()) found = Json::object();
    return found;
}

int64_t idOf(const Json& row) { return JsonField::wholeOr(row, "roleID", 0); }
int64_t rankOf(const Json& row) { return JsonField::wholeOr(row, "rank", 0); }

// The member rows with the role's own kept from its role and membership records.
Json& rowsOf(Json& state, Json& block, int64_t now) {
    const Json* role = JsonField::find(state, "roleDB");
    const int64_t self = JsonField::wholeOr(role, "roleID", 0);
    Json& rows = block["membersDB"];
    if (!rows.is_array()) rows = Json::array();
    Json* own = nullptr;
    for (Json& row : rows)
        if (idOf(row) == self) own = &row;
    if (!own) {
        rows.push_back({{"roleID", self}, {"join_time", now}, {"honor", 0}, {"charge", 0}});
        own = &rows.back();
    }
    const Json& member = objectIn(block, "memberDB");
    (*own)["name"] = JsonField::textOr(role, "roleName", "");
    (*own)["face"] = JsonField::wholeOr(role, "face", 1);
    (*own)["lvl"] = JsonField::wholeOr(role, "level", 1);
    (*own)["vip"] = JsonField::wholeOr(role, "vip", 0);
    (*own)["power"] = JsonField::wholeOr(role, "power", 0);
    (*own)["rank"] = JsonField::wholeOr(member, "rank", 0);
    (*own)["honor"] = JsonField::wholeOr(member, "honor", JsonField::wholeOr(*own, "honor", 0));
    (*own)["heartbeat"] = now;
    return rows;
}

Json* rowById(Json& rows, int64_t id) {
    for (Json& row : rows)
        if (id > 0 && idOf(row) == id) return &row;
    return nullptr;
}

Json* leaderRow(Json& rows) {
    for (Json& row : rows)
        if (rankOf(row) == kLeader) return &row;
    return nullptr;
}

// The guild record (and its entry in the world list) after the rows changed.
void writeGuild(Json& block, const Json& rows) {
    Json& guild = objectIn(block, "allianceDB");
    guild["member_num"] = static_cast<int64_t>(rows.size());
    for (const Json& row : rows)
        if (rankOf(row) == kLeader) guild["leader_name"] = JsonField::textOr(row, "name", "");
    Json& world = block["worldDB"];
    if (!world.is_array()) return;
    const int64_t id = JsonField::wholeOr(guild, "alliance_id", 0);
    for (Json& entry : world)
        if (JsonField::wholeOr(entry, "alliance_id", 0) == id)
            for (const char* key : {"member_num", "leader_name", "internal_notice", "external_notice", "symbol",
                                    "frame"})
                if (guild.contains(key)) entry[key] = guild[key];
}

void logEvent(Json& block, const std::string& text, int64_t now) { objectIn(block, "eventDB")[text] = now; }

void setOwnRank(Json& block, Json& rows, int64_t self, int64_t rank) {
    objectIn(block, "memberDB")["rank"] = rank;
    if (Json* own = rowById(rows, self)) (*own)["rank"] = rank;
}

Reply recordsReply(Json& block) {
    return Reply::success({{"allianceDB", objectIn(block, "allianceDB")}, {"memberDB", objectIn(block, "memberDB")}});
}

// The role out of the guild; a disbanded guild also leaves the world.
void leaveGuild(Json& block, int64_t now, bool disband) {
    const int64_t id = JsonField::wholeOr(objectIn(block, "allianceDB"), "alliance_id", 0);
    Json& world = block["worldDB"];
    if (world.is_array())
        for (auto it = world.begin(); it != world.end(); ++it)
            if (JsonField::wholeOr(*it, "alliance_id", 0) == id) {
                if (disband) world.erase(it);
                else (*it)["member_num"] = std::max<int64_t>(0, JsonField::wholeOr(*it, "member_num", 1) - 1);
                break;
            }
    block["allianceDB"] = Json::object();
    block["memberDB"] = Json::object();
    block["membersDB"] = Json::array();
    block["eventDB"] = Json::object();
    block["applyNum"] = 0;
    block["leaveTime"] = now;
}

}  // namespace

void GuildMemberAnswers::registerActs(ActTable& table) {
    for (const char* act : {"allianceMembers", "allianceRecordEvent", "allianceKick", "alliancePromote",
                            "allianceTransfer", "allianceImpeachment", "allianceLeave", "allianceDisband",
                            "allianceNotice", "allianceSymbol"}) {
        const std::string name = act;
        table.add(std::string("Alliance.") + act,
                  [name](ActCall& call) { return answer(name, call.params, call.state, call.context.now); });
    }
}

Reply GuildMemberAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) {
    const Json* role = JsonField::find(state, "roleDB");
    if (JsonField::wholeOr(role, "level", 0) < GuildAnswers::kOpenLevel) return Reply::error("common_system_not_open");
    if (!state[GuildAnswers::BLOCK].is_object()) state[GuildAnswers::BLOCK] = Json::object();
    Json& block = state[GuildAnswers::BLOCK];
    if (JsonField::wholeOr(objectIn(block, "allianceDB"), "alliance_id", 0) <= 0)
        return Reply::error("alliance_not_member");
    const int64_t self = JsonField::wholeOr(role, "roleID", 0);
    // Work on a copy: a refusal leaves the stored rows as they were.
    Json work = block;
    Json& rows = rowsOf(state, work, now);
    const int64_t own = JsonField::wholeOr(work["memberDB"], "rank", 0);
    const std::string name = JsonField::textOr(role, "roleName", "");
    auto commit = [&] {
        writeGuild(work, rows);
        block = work;
    };

    if (act == "allianceMembers") {
        commit();
        return Reply::success(block["membersDB"]);
    }
    if (act == "allianceRecordEvent") return Reply::success(objectIn(block, "eventDB"));
    if (act == "allianceLeave" || act == "allianceDisband") {
        const bool disband = act == "allianceDisband";
        if (disband && own != kLeader) return Reply::error("alliance_no_power");
        if (!disband && own == kLeader) return Reply::error("common_game_praram");
        if (disband && static_cast<int64_t>(rows.size()) > kDisbandMost) return Reply::error("common_game_praram");
        leaveGuild(block, now, disband);
        return Reply::success();
    }
    if (act == "allianceImpeachment") {
        Json* leader = leaderRow(rows);
        if (own == kLeader || !leader) return Reply::error("common_game_praram");
        const int64_t idle = now - JsonField::wholeOr(*leader, "heartbeat", now);
        if (idle < (own == kVice ? kViceIdle : kMemberIdle)) return Reply::error("common_game_praram");
        if (!RoleLedger::spendFromRole(state, "diamond", kImpeachPrice)) return Reply::error("role_diamond_not_enough");
        (*leader)["rank"] = kMember;
        setOwnRank(work, rows, self, kLeader);
        logEvent(work, name + " impeached " + JsonField::textOr(*leader, "name", ""), now);
        commit();
        return recordsReply(block);
    }
    if (act == "allianceNotice" || act == "allianceSymbol") {
        if (own < kVice) return Reply::error("alliance_no_power");
        Json& guild = objectIn(work, "allianceDB");
        if (act == "allianceSymbol") {
            const int64_t symbol = JsonField::wholeOr(params, "symbol", 0);
            const int64_t frame = JsonField::wholeOr(params, "frame", 0);
            const int64_t level = JsonField::wholeOr(guild, "level", 1);
            if (symbol < 1 || symbol > 3 || frame < 1 || frame > 3) return Reply::error("common_game_praram");
            if ((frame == 2 && level < 2) || (frame == 3 && level < 5)) return Reply::error("common_game_praram");
            guild["symbol"] = symbol;
            guild["frame"] = frame;
            commit();
            return Reply::success(block["allianceDB"]);
        }
        const char* key = params.contains("internal_notice") ? "internal_notice"
                          : params.contains("external_notice") ? "external_notice"
                                                               : nullptr;
        if (!key) return Reply::error("common_game_praram");
        const std::optional<std::string> decoded = RoleEdits::decodeName(JsonField::textOr(params, key, ""));
        if (!decoded) return Reply::error("common_text_invalid");
        const std::string& text = *decoded;
        const size_t most = std::string(key) == "internal_notice" ? kInternalMost : kExternalMost;
        if (RoleEdits::characters(text) > most) return Reply::error("common_game_praram");
        guild[key] = text;
        commit();
        return Reply::success({{"allianceDB", block["allianceDB"]}});
    }

    // The acts on another member.
    const int64_t target = JsonField::wholeOr(params, act == "allianceKick" ? "kick_id" : "target_id", 0);
    Json* row = rowById(rows, target);
    if (!row || target == self) return Reply::error("common_game_praram");
    const int64_t theirs = rankOf(*row);
    const std::string their = JsonField::textOr(*row, "name", "");
    if (act == "allianceKick") {
        if (own < kVice || theirs >= own) return Reply::error("alliance_no_power");
        for (auto it = rows.begin(); it != rows.end(); ++it)
            if (idOf(*it) == target) {
                rows.erase(it);
                break;
            }
        logEvent(work, their + " was removed from the guild", now);
        commit();
        return Reply::success();
    }
    if (own != kLeader) return Reply::error("alliance_no_power");
    if (act == "alliancePromote") {
        const int64_t rank = JsonField::wholeOr(params, "rank", -1);
        if (!((rank == kVice && theirs == kMember) || (rank == kMember && theirs == kVice)))
            return Reply::error("common_game_praram");
        (*row)["rank"] = rank;
        logEvent(work, their + (rank == kVice ? " became a vice leader" : " became a member"), now);
        commit();
        return Reply::success();
    }
    // allianceTransfer
    (*row)["rank"] = kLeader;
    setOwnRank(work, rows, self, kVice);
    logEvent(work, their + " leads the guild", now);
    commit();
    return recordsReply(block);
}

namespace {

const ActModules::Module registered("GuildMemberAnswers", [](ActModules&, ActTable& table) {
    GuildMemberAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
