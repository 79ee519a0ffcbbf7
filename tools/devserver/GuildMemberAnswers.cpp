/*
 * Runs the acts on a guild's member list, from the checks they share to the change and its reply.
 * A call reaches answerWith, which refuses a role below the opening level or without a guild,
 * copies the guild block and refreshes the role's own row in that copy. The act's handler then
 * tests its own conditions, edits the copy and calls commit, which recounts the members and stores
 * the copy whole, so an error returned earlier leaves the stored rows as they were. Leaving and
 * disbanding empty the stored block directly instead.
 */
#include "devserver/GuildMemberAnswers.h"

#include <functional>
#include <map>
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

// The numbers rise with power, so handlers compare ranks directly. A row or record without a rank
// reads as 0, a plain member.
constexpr int64_t kMember = 0, kVice = 1, kLeader = 2;

// A missing key or a value of another type becomes an empty object in the block, so the reference
// can be written to at once.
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
    // The pointer is taken after push_back, since growing the array can move its rows.
    if (!own) {
        rows.push_back({{"roleID", self}, {"join_time", now}, {"honor", 0}, {"charge", 0}});
        own = &rows.back();
    }
    // roleDB and memberDB decide these fields, so a change made to the role's row alone is
    // overwritten on the next act. Honour keeps the row's value when the membership record has
    // none.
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

// An id of 0 or less finds nothing, so a request without a target cannot match a row that lacks
// its roleID, which also reads as 0.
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
    // The count is taken from the rows, so a kick only has to erase one: 8 rows become 7, and
    // member_num follows.
    guild["member_num"] = static_cast<int64_t>(rows.size());
    for (const Json& row : rows)
        if (rankOf(row) == kLeader) guild["leader_name"] = JsonField::textOr(row, "name", "");
    Json& world = block["worldDB"];
    if (!world.is_array()) return;
    const int64_t id = JsonField::wholeOr(guild, "alliance_id", 0);
    // Keys the guild record lacks are skipped, so the world's entry keeps its own value for them.
    for (Json& entry : world)
        if (JsonField::wholeOr(entry, "alliance_id", 0) == id)
            for (const char* key : {"member_num", "leader_name", "internal_notice", "external_notice", "symbol",
                                    "frame"})
                if (guild.contains(key)) entry[key] = guild[key];
}

// The text is the key: the same event again moves its time on and adds no second entry.
void logEvent(Json& block, const std::string& text, int64_t now) { objectIn(block, "eventDB")[text] = now; }

// Both places need the rank. rowsOf copies it from memberDB on the next act, so a rank set in the
// row alone would be lost.
void setOwnRank(Json& block, Json& rows, int64_t self, int64_t rank) {
    objectIn(block, "memberDB")["rank"] = rank;
    if (Json* own = rowById(rows, self)) (*own)["rank"] = rank;
}

// Reads whatever block it is given, so callers commit first and pass the stored one.
Reply recordsReply(Json& block) {
    return Reply::success({{"allianceDB", objectIn(block, "allianceDB")}, {"memberDB", objectIn(block, "memberDB")}});
}

// The role out of the guild; a disbanded guild also leaves the world.
void leaveGuild(Json& block, int64_t now, bool disband) {
    // Read before allianceDB is emptied below, as the id is what finds the world's entry.
    const int64_t id = JsonField::wholeOr(objectIn(block, "allianceDB"), "alliance_id", 0);
    Json& world = block["worldDB"];
    if (world.is_array())
        for (auto it = world.begin(); it != world.end(); ++it)
            if (JsonField::wholeOr(*it, "alliance_id", 0) == id) {
                // Erasing invalidates the iterator, so the loop has to stop right after. An entry
                // without a member_num counts as 1 and drops to 0 when the role leaves.
                if (disband) world.erase(it);
                else (*it)["member_num"] = std::max<int64_t>(0, JsonField::wholeOr(*it, "member_num", 1) - 1);
                break;
            }
    // With alliance_id gone, answerWith refuses later member acts with "alliance_not_member".
    block["allianceDB"] = Json::object();
    block["memberDB"] = Json::object();
    block["membersDB"] = Json::array();
    block["eventDB"] = Json::object();
    block["applyNum"] = 0;
    block["leaveTime"] = now;
}

}  // namespace


namespace {

// What an act on the guild's members works on: the stored block, and a working copy of it
// whose member rows only the acts that change them write back (`commit`).
struct Members {
    const Json& params;
    Json& state;
    Json& block;
    int64_t now;
    Json work;
    // Points into work, not into block, so row edits are stored only by commit. A copied Members
    // would still point at the first one's rows; pass it by reference.
    Json* rows = nullptr;
    int64_t self = 0;
    int64_t own = 0;  // the role's rank
    std::string name;

    Json& rowList() { return *rows; }
    void commit() {
        // Has to come before the copy, or the stored count and leader name would lag behind the
        // rows.
        writeGuild(work, *rows);
        block = work;
    }
};

// Commits although it changes no one else, so the role's refreshed row and heartbeat are stored
// too.
Reply members(Members& m) {
    m.commit();
    return Reply::success(m.block["membersDB"]);
}

Reply recordEvent(Members& m) { return Reply::success(objectIn(m.block, "eventDB")); }

Reply leave(Members& m, bool disband) {
    if (disband && m.own != kLeader) return Reply::error("alliance_no_power");
    // A leader goes by disbanding, or hands over the lead first; the guild would otherwise lose
    // its leading row.
    if (!disband && m.own == kLeader) return Reply::error("common_game_praram");
    // The rows include the role's own: a guild of 10 can be disbanded, one of 11 cannot.
    if (disband && static_cast<int64_t>(m.rowList().size()) > GuildMemberAnswers::kDisbandMost)
        return Reply::error("common_game_praram");
    // No commit may follow: it would write the working copy, with the guild still in it, over the
    // emptied block.
    leaveGuild(m.block, m.now, disband);
    return Reply::success();
}

Reply impeach(Members& m) {
    Json* leader = leaderRow(m.rowList());
    if (m.own == kLeader || !leader) return Reply::error("common_game_praram");
    // A leader row without a heartbeat counts as idle for 0 seconds. After 6 days, 518400 seconds,
    // a vice leader (432000) may impeach and a plain member (604800) may not.
    const int64_t idle = m.now - JsonField::wholeOr(*leader, "heartbeat", m.now);
    if (idle < (m.own == kVice ? GuildMemberAnswers::kViceIdle : GuildMemberAnswers::kMemberIdle))
        return Reply::error("common_game_praram");
    // Paid after the other refusals, because the price comes out of the state and not the working
    // copy, and no later step gives it back.
    if (!RoleLedger::spendFromRole(m.state, "diamond", GuildMemberAnswers::kImpeachPrice))
        return Reply::error("role_diamond_not_enough");
    (*leader)["rank"] = kMember;
    // The leader pointer stays good for the log line below, since no row is added or removed in
    // between.
    setOwnRank(m.work, m.rowList(), m.self, kLeader);
    logEvent(m.work, m.name + " impeached " + JsonField::textOr(*leader, "name", ""), m.now);
    m.commit();
    return recordsReply(m.block);
}

Reply symbol(Members& m) {
    if (m.own < kVice) return Reply::error("alliance_no_power");
    Json& guild = objectIn(m.work, "allianceDB");
    const int64_t symbol = JsonField::wholeOr(m.params, "symbol", 0);
    const int64_t frame = JsonField::wholeOr(m.params, "frame", 0);
    const int64_t level = JsonField::wholeOr(guild, "level", 1);
    // A symbol or frame left out reads as 0 and is refused here.
    if (symbol < 1 || symbol > 3 || frame < 1 || frame > 3) return Reply::error("common_game_praram");
    // At guild level 4, frame 2 passes and frame 3 is refused; level 5 opens it.
    if ((frame == 2 && level < 2) || (frame == 3 && level < 5)) return Reply::error("common_game_praram");
    guild["symbol"] = symbol;
    guild["frame"] = frame;
    m.commit();
    return Reply::success(m.block["allianceDB"]);
}

Reply notice(Members& m) {
    if (m.own < kVice) return Reply::error("alliance_no_power");
    Json& guild = objectIn(m.work, "allianceDB");
    const Json& params = m.params;
    // When both keys are sent, the internal notice is changed and the external one ignored.
    const char* key = params.contains("internal_notice")   ? "internal_notice"
                      : params.contains("external_notice") ? "external_notice"
                                                           : nullptr;
    if (!key) return Reply::error("common_game_praram");
    const std::optional<std::string> decoded = RoleEdits::decodeName(JsonField::textOr(params, key, ""));
    if (!decoded) return Reply::error("common_text_invalid");
    const std::string& text = *decoded;
    const size_t most =
        std::string(key) == "internal_notice" ? GuildMemberAnswers::kInternalMost : GuildMemberAnswers::kExternalMost;
    // Measured after decoding, so percent escapes do not use up the limit.
    if (RoleEdits::characters(text) > most) return Reply::error("common_game_praram");
    guild[key] = text;
    m.commit();
    return Reply::success({{"allianceDB", m.block["allianceDB"]}});
}

// The member another act names under `field`, other than the role; null when there is none.
Json* otherMember(Members& m, const char* field) {
    const int64_t target = JsonField::wholeOr(m.params, field, 0);
    Json* row = rowById(m.rowList(), target);
    return row && target != m.self ? row : nullptr;
}

Reply kick(Members& m) {
    Json* row = otherMember(m, "kick_id");
    if (!row) return Reply::error("common_game_praram");
    // The id and name are copied out now, because erasing the row leaves the pointer unusable.
    const int64_t target = idOf(*row);
    const std::string their = JsonField::textOr(*row, "name", "");
    // The target must rank below the role: a vice leader (1) can remove rank 0, the leader (2)
    // ranks 0 and 1.
    if (m.own < kVice || rankOf(*row) >= m.own) return Reply::error("alliance_no_power");
    Json& rows = m.rowList();
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (idOf(*it) == target) {
            rows.erase(it);
            break;
        }
    logEvent(m.work, their + " was removed from the guild", m.now);
    m.commit();
    return Reply::success();
}

Reply promote(Members& m) {
    Json* row = otherMember(m, "target_id");
    if (!row) return Reply::error("common_game_praram");
    if (m.own != kLeader) return Reply::error("alliance_no_power");
    const int64_t theirs = rankOf(*row);
    // A missing rank becomes -1, which matches neither allowed change and is refused below.
    const int64_t rank = JsonField::wholeOr(m.params, "rank", -1);
    if (!((rank == kVice && theirs == kMember) || (rank == kMember && theirs == kVice)))
        return Reply::error("common_game_praram");
    (*row)["rank"] = rank;
    const std::string their = JsonField::textOr(*row, "name", "");
    logEvent(m.work, their + (rank == kVice ? " became a vice leader" : " became a member"), m.now);
    m.commit();
    return Reply::success();
}

Reply transfer(Members& m) {
    Json* row = otherMember(m, "target_id");
    if (!row) return Reply::error("common_game_praram");
    if (m.own != kLeader) return Reply::error("alliance_no_power");
    (*row)["rank"] = kLeader;
    const std::string their = JsonField::textOr(*row, "name", "");
    // The role steps down before commit, so writeGuild finds the new leader's row alone in the
    // lead and takes leader_name from it.
    setOwnRank(m.work, m.rowList(), m.self, kVice);
    logEvent(m.work, their + " leads the guild", m.now);
    m.commit();
    return recordsReply(m.block);
}

using Act = std::function<Reply(Members& m)>;

// Each act's answer, by the act's name.
const std::map<std::string, Act>& acts() {
    // Built on the first call, so the table is ready even when registration runs during static
    // initialisation.
    static const std::map<std::string, Act> acts = {
        {"allianceMembers", &members},
        {"allianceRecordEvent", &recordEvent},
        {"allianceLeave", [](Members& m) { return leave(m, false); }},
        {"allianceDisband", [](Members& m) { return leave(m, true); }},
        {"allianceImpeachment", &impeach},
        {"allianceNotice", &notice},
        {"allianceSymbol", &symbol},
        {"allianceKick", &kick},
        {"alliancePromote", &promote},
        {"allianceTransfer", &transfer}};
    return acts;
}

// `act`'s answer for a member of a guild.
Reply answerWith(const Act& act, const Json& params, Json& state, int64_t now) {
    const Json* role = JsonField::find(state, "roleDB");
    if (JsonField::wholeOr(role, "level", 0) < GuildAnswers::kOpenLevel) return Reply::error("common_system_not_open");
    if (!state[GuildAnswers::BLOCK].is_object()) state[GuildAnswers::BLOCK] = Json::object();
    Json& block = state[GuildAnswers::BLOCK];
    if (JsonField::wholeOr(objectIn(block, "allianceDB"), "alliance_id", 0) <= 0)
        return Reply::error("alliance_not_member");
    Members m{params, state, block, now, block};
    // Has to come before the handler runs, which reads the rows through this pointer, and works on
    // the copy so that a refusal does not store the refreshed row.
    m.rows = &rowsOf(state, m.work, now);
    m.self = JsonField::wholeOr(role, "roleID", 0);
    m.own = JsonField::wholeOr(m.work["memberDB"], "rank", 0);
    m.name = JsonField::textOr(role, "roleName", "");
    return act(m);
}

}  // namespace

void GuildMemberAnswers::registerActs(ActTable& table) {
    // The init capture gives each closure its own copy of the function; C++17 does not let a
    // lambda capture a structured binding by its plain name.
    for (const auto& [name, act] : acts())
        table.add("Alliance." + name, [act = act](ActCall& call) {
            return answerWith(act, call.params, call.state, call.context.now);
        });
}

Reply GuildMemberAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) {
    auto found = acts().find(act);
    // Any other act is taken for a transfer of the lead, as the screen sends nothing else.
    return answerWith(found == acts().end() ? Act(&transfer) : found->second, params, state, now);
}

namespace {

// Exists for its constructor, which hands over the function that adds these acts to the table.
const ActModules::Module registered("GuildMemberAnswers", [](ActModules&, ActTable& table) {
    GuildMemberAnswers::registerActs(table);
});

}  // namespace

}  // namespace devserver
