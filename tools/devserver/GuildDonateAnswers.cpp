/*
 * Keeps a guild's daily donations and the chests they open, all in the role's own state. A request
 * passes the level and membership checks in answerWith, which then calls donate or takeChest
 * through a member pointer. Both fetch the donation record through chargeOf, which clears it when
 * the day has changed, so that call has to come before any field of the record is read. Donating
 * adds points and guild experience, and the points decide which chests can be taken. Both acts end
 * by recomputing the signal that a chest is waiting.
 */
#include "devserver/GuildDonateAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/GuildAnswers.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// A missing or wrongly typed value is replaced by an empty object inside the parent, so writing
// through the returned reference changes the stored state.
Json& objectIn(Json& parent, const char* key) {
    Json& slot = parent[key];
    if (!slot.is_object()) slot = Json::object();
    return slot;
}

Json& listIn(Json& parent, const char* key) {
    Json& slot = parent[key];
    if (!slot.is_array()) slot = Json::array();
    return slot;
}

// An absent counter reads as 0, so callers can add to it without creating it first.
int64_t whole(const Json& object, const std::string& name) { return JsonField::wholeOr(object, name.c_str(), 0); }

// Rounds down for times before zero too: plain division would put -1 into day 0 together with 1,
// while this gives (-1 + 1) / kDaySeconds - 1 = -1.
int64_t dayOf(int64_t now) {
    return now >= 0 ? now / GuildDonateAnswers::kDaySeconds : (now + 1) / GuildDonateAnswers::kDaySeconds - 1;
}

// An entry that is not a whole number becomes 0 instead of being dropped, because takeChest pairs
// two of these lists by index and a gap would shift every later pair.
std::vector<int64_t> numbers(const Json& row, const std::string& name) {
    std::vector<int64_t> out;
    const Json* list = JsonField::find(row, name);
    if (list && list->is_array())
        for (const Json& v : *list) out.push_back(JsonField::whole(v).value_or(0));
    return out;
}

bool taken(const Json& charge, int64_t box) {
    const Json* list = JsonField::find(charge, "chargeAward");
    if (!list || !list->is_array()) return false;
    return std::any_of(list->begin(), list->end(), [box](const Json& v) { return JsonField::whole(v) == box; });
}
}  // namespace

// Rows without a whole key are skipped, and of two rows with the same key the later one wins.
GuildDonateAnswers::GuildDonateAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "guildCharge.json"))
        if (auto id = JsonField::wholeAt(row, "id")) _levels[*id] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "guildLevel.json"))
        if (auto level = JsonField::wholeAt(row, "level")) _guild[*level] = row;
}

const std::map<std::string, GuildDonateAnswers::Act>& GuildDonateAnswers::acts() {
    static const std::map<std::string, Act> acts = {{"allianceCharge", &GuildDonateAnswers::donate},
                                                    {"allianceChargeAward", &GuildDonateAnswers::takeChest}};
    return acts;
}

// The handlers capture this, so the object must outlive the table. They work on the call's state
// directly, without the answerOnCopy step that answer goes through.
void GuildDonateAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add("Alliance." + name, [this, act = act](ActCall& call) {
            return answerWith(act, call.params, call.state, call.context.now);
        });
}

Json& GuildDonateAnswers::chargeOf(Json& guild, int64_t now) {
    Json& charge = objectIn(guild, BLOCK);
    const int64_t today = dayOf(now);
    // A record without a day is only stamped, so points already in it survive and the signals stay
    // as they were.
    if (!charge.contains("day")) {
        charge["day"] = today;
    } else if (whole(charge, "day") != today) {
        // Any other day, earlier or later, drops points, donation level and both lists at once;
        // the lines below refill them with zeros and empty lists.
        charge = {{"day", today}};
        objectIn(guild, "signal")["charge_times"] = 1;
        objectIn(guild, "signal")["charge_award"] = 0;
    }
    if (!charge.contains("point")) charge["point"] = 0;
    if (!charge.contains("chargeLvl")) charge["chargeLvl"] = 0;
    listIn(charge, "chargeList");
    listIn(charge, "chargeAward");
    return charge;
}

Json GuildDonateAnswers::info(Json& guild, int64_t now) {
    // This has to be a copy: erasing the day from the stored record would make the next chargeOf
    // take it for a new one and skip the daily reset.
    Json data = chargeOf(guild, now);
    data.erase("day");
    data["allianceLvl"] = JsonField::wholeOr(JsonField::find(guild, "allianceDB"), "level", 1);
    return data;
}

Reply GuildDonateAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) const {
    auto found = acts().find(act);
    if (found == acts().end()) return Reply::error("common_game_praram");
    return answerOnCopy(state, [&](Json& copy) { return answerWith(found->second, params, copy, now); });
}

Reply GuildDonateAnswers::answerWith(Act act, const Json& params, Json& state, int64_t now) const {
    if (JsonField::wholeOr(JsonField::find(state, "roleDB"), "level", 0) < GuildAnswers::kOpenLevel)
        return Reply::error("common_system_not_open");
    Json& guild = objectIn(state, GuildAnswers::BLOCK);
    if (JsonField::wholeOr(JsonField::find(guild, "allianceDB"), "alliance_id", 0) <= 0)
        return Reply::error("alliance_not_member");
    return (this->*act)(ActParams::of(params), state, guild, now);
}

// True while at least one chest is both reached and not yet taken. The thresholds come from the
// row of the guild's current level, so a level gained must be stored before this is called.
bool GuildDonateAnswers::chestWaits(const Json& guild, const Json& charge) const {
    const auto row = _guild.find(JsonField::wholeOr(JsonField::find(guild, "allianceDB"), "level", 1));
    if (row == _guild.end()) return false;
    for (int64_t box = 1; box <= kChests; ++box)
        if (whole(charge, "point") >= whole(row->second, "chargeNeedProgress" + std::to_string(box)) &&
            !taken(charge, box))
            return true;
    return false;
}

Reply GuildDonateAnswers::donate(const Json& p, Json& state, Json& guild, int64_t now) const {
    const auto level = JsonField::wholeAt(p, "level");
    const auto row = level ? _levels.find(*level) : _levels.end();
    if (row == _levels.end()) return Reply::error("common_game_praram");
    Json& charge = chargeOf(guild, now);
    // The level donated at doubles as the mark that today's donation is done, so the once-a-day
    // rule relies on table ids above 0.
    if (whole(charge, "chargeLvl") > 0) return Reply::error("alliance_charge_times");
    if (JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipLevel", 0) < whole(row->second, "needVip"))
        return Reply::error("alliance_charge_vip");
    const int64_t costID = whole(row->second, "needId"), cost = whole(row->second, "needCount");
    // The name serves as the balance to spend from and as the reply's key for the cost; any other
    // currency id is refused before anything is paid.
    const char* currency = costID == kGold ? "gold" : costID == kDiamond ? "diamond" : nullptr;
    if (!currency) return Reply::error("common_game_praram");
    // Payment is the last check. Nothing below refuses, so a role that has paid gets the whole
    // donation booked.
    if (!RoleLedger::spendFromRole(state, currency, cost))
        return Reply::error(costID == kGold ? "role_gold_not_enough" : "role_diamond_not_enough");

    const int64_t progress = whole(row->second, "progress"), exp = whole(row->second, "rewardExp"),
                  honour = whole(row->second, "rewardContri");
    charge["point"] = whole(charge, "point") + progress;
    charge["chargeLvl"] = *level;
    const Json* role = JsonField::find(state, "roleDB");
    charge["chargeList"].push_back({{"roleID", JsonField::wholeOr(role, "roleID", 0)},
                                    {"name", JsonField::textOr(role, "roleName", "")},
                                    {"level", *level}});
    Json& record = objectIn(guild, "allianceDB");
    int64_t guildLevel = std::max<int64_t>(whole(record, "level"), 1), guildExp = whole(record, "exp") + exp;
    // The guild rises while it holds what the next level asks.
    for (auto next = _guild.find(guildLevel + 1); next != _guild.end() && guildExp >= whole(next->second, "exp");
         next = _guild.find(guildLevel + 1)) {
        // Only the surplus carries over, and one donation can raise several levels. If level 2
        // asks 100 and level 3 asks 150, a level 1 guild reaching 270 ends at level 3 with 20.
        // Past the last row the experience just accumulates.
        guildExp -= whole(next->second, "exp");
        ++guildLevel;
    }
    record["level"] = guildLevel;
    record["exp"] = guildExp;
    Json& member = objectIn(guild, "memberDB");
    member["honor"] = whole(member, "honor") + honour;
    member["total_honor"] = whole(member, "total_honor") + honour;
    Json& signal = objectIn(guild, "signal");
    signal["charge_times"] = 0;
    // Runs after the new level and points are stored, since chestWaits reads both.
    signal["charge_award"] = chestWaits(guild, charge) ? 1 : 0;
    return Reply::success({{"allianceDB", record},
                           {"memberDB", member},
                           {"point", charge["point"]},
                           {"chargeList", charge["chargeList"]},
                           {"chargeAward", charge["chargeAward"]},
                           {"chargeReward", Json::array({progress, exp, honour})},
                           {currency, cost}});
}

// Points are compared, not spent, so one total can open several chests, each once a day. Whether
// the role itself donated is not asked.
Reply GuildDonateAnswers::takeChest(const Json& p, Json& state, Json& guild, int64_t now) const {
    const auto box = JsonField::wholeAt(p, "box");
    if (!box || *box < 1 || *box > kChests) return Reply::error("common_game_praram");
    Json& charge = chargeOf(guild, now);
    const auto row = _guild.find(JsonField::wholeOr(JsonField::find(guild, "allianceDB"), "level", 1));
    if (row == _guild.end()) return Reply::error("common_game_praram");
    const std::string n = std::to_string(*box);
    if (whole(charge, "point") < whole(row->second, "chargeNeedProgress" + n))
        return Reply::error("alliance_charge_award_not_reach");
    if (taken(charge, *box)) return Reply::error("alliance_charge_award_taken");
    // Marked as taken before the signal is recomputed, or this chest would still count as waiting.
    charge["chargeAward"].push_back(*box);
    Json drops = Json::array();
    const auto ids = numbers(row->second, "chargeRewardItem" + n);
    const auto counts = numbers(row->second, "chargeRewardCount" + n);
    // Stops at the shorter list, so an id without a count gives no drop.
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i)
        drops.push_back({{"objectID", ids[i]}, {"objectCount", counts[i]}, {"dropType", 0}});
    RoleLedger::creditDrops(state, drops);
    objectIn(guild, "signal")["charge_award"] = chestWaits(guild, charge) ? 1 : 0;
    return Reply::success({{"dropData", drops},
                           {"allianceDB", objectIn(guild, "allianceDB")},
                           {"memberDB", objectIn(guild, "memberDB")},
                           {"chargeList", charge["chargeList"]},
                           {"chargeAward", charge["chargeAward"]}});
}

namespace {

// Constructing this constant during static initialization hands over the callback; nothing else
// here refers to it.
const ActModules::Module registered("GuildDonateAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<GuildDonateAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
