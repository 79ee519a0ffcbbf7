/*
 * Runs the guild's dungeon: maps of several monster groups whose remaining life is kept between
 * fights. The constructor reads monster life, map rows, prices and purchase limits into tables the
 * answers only read. An act passes through answerWith, which checks guild membership, completes
 * the stored record with copyOf and packs what the answer needs into a Copy. A battle takes two
 * requests in order: attackBegin notes the chosen group, then fightGroup accepts damage for that
 * group alone, spends a challenge and clears the note. A killed group makes its treasure boxes
 * available to openAwardBox.
 */
#include "devserver/GuildCopyAnswers.h"

#include <algorithm>
#include <cmath>
#include <map>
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

// Replaces whatever is not an object, including the null that operator[] just created, so callers
// can chain it to build nested records.
Json& objectIn(Json& parent, const std::string& key) {
    Json& slot = parent[key];
    if (!slot.is_object()) slot = Json::object();
    return slot;
}

std::string key(int64_t n) { return std::to_string(n); }

int64_t whole(const Json& object, const char* name) { return JsonField::wholeOr(object, name, 0); }

// A whole number of the request, nothing when absent or not whole.
std::optional<int64_t> param(const Json& p, const char* name) { return JsonField::wholeAt(p, name); }

// Builds the map row's column names: field(2, "station", 3) is group2station3, and field(2,
// "TreasureId") is group2TreasureId, as an n of 0 adds nothing.
std::string field(int64_t group, const char* what, int64_t n = 0) {
    return "group" + key(group) + what + (n > 0 ? key(n) : "");
}

// A list of whole numbers of the map row; empty when absent.
std::vector<int64_t> numbers(const Json& row, const std::string& name) {
    // Entries that are not whole stay as 0 so that positions still match the list read alongside,
    // such as objID with objNum.
    std::vector<int64_t> out;
    const Json* list = JsonField::find(row, name);
    if (list && list->is_array())
        for (const Json& v : *list) out.push_back(JsonField::whole(v).value_or(0));
    return out;
}

int64_t roleID(const Json& state) { return JsonField::wholeOr(JsonField::find(state, "roleDB"), "roleID", 0); }
std::string roleName(const Json& state) {
    return JsonField::textOr(JsonField::find(state, "roleDB"), "roleName", "");
}

// A group is down when no station has life above 0; one with no monster record or no stations
// therefore counts as down.
bool groupDown(const Json& group) {
    const Json* monster = JsonField::find(group, "monster");
    if (!monster || !monster->is_object()) return true;
    for (const auto& [station, hp] : monster->items())
        if (JsonField::whole(hp).value_or(0) > 0) return false;
    return true;
}
}  // namespace

GuildCopyAnswers::GuildCopyAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "monster.json"))
        if (auto id = JsonField::wholeAt(row, "ID")) {
            // An attr2 of 1000 with an attr52 of 5000 gives 1000 * (1 + 0.5) = 1500.
            const double hp = JsonField::numberOr(row, "attr2", 0) * (1 + JsonField::numberOr(row, "attr52", 0) / 10000);
            // The finite and positive test comes before the cast, because converting an infinite
            // or NaN double to an integer is undefined.
            _monsterHp[*id] = std::isfinite(hp) && hp > 0 ? static_cast<int64_t>(std::floor(hp)) : 0;
        }
    // Rows outside 1 to kWorldMaps are left out, so an id found in _maps is a valid map number for
    // the rest of the class.
    for (const Json& row : WorldFolder::readTable(configFolder + "guildMapData.json"))
        if (auto id = JsonField::wholeAt(row, "id"); id && *id >= 1 && *id <= kWorldMaps) _maps[*id] = row;
    // Keyed by the number of the purchase: the row with count 3 prices the third one.
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json"))
        if (JsonField::wholeOr(row, "costType", 0) == kBuyCostType)
            _prices[JsonField::wholeOr(row, "count", 0)] = JsonField::wholeOr(row, "cost", 0);
    // A row's id is one above the level it serves: the row with id 3 holds the limit for vipLevel
    // 2.
    for (const Json& row : WorldFolder::readTable(configFolder + "Vip.json"))
        if (auto id = JsonField::wholeAt(row, "id")) _buyLimit[*id - 1] = JsonField::wholeOr(row, "guildMapBuyCount", 0);
}

int64_t GuildCopyAnswers::monsterHp(int64_t monster) const {
    auto it = _monsterHp.find(monster);
    return it == _monsterHp.end() ? 0 : it->second;
}

const std::map<std::string, GuildCopyAnswers::Act>& GuildCopyAnswers::acts() {
    using G = GuildCopyAnswers;
    // The first text is the table prefix, so guideCopyGetMapInfo is registered as
    // Level.guideCopyGetMapInfo while the other acts go under GuildCopy.
    static const std::map<std::string, Act> acts = {
        {"qureyGuildCopyData", {"GuildCopy", &G::query}},
        {"guildCopyResetMap", {"GuildCopy", &G::resetMap}},
        {"guildCopyGetAwardListing", {"GuildCopy", &G::awardListing}},
        {"guildCopyScore", {"GuildCopy", &G::score}},
        {"guildCopyBuyChallegeNum", {"GuildCopy", &G::buyChallenge}},
        {"guideCopyGetMapInfo", {"Level", &G::mapInfo}},
        {"guildCopyGetAward", {"GuildCopy", &G::takeAward}},
        {"guildCopyBaoZangList", {"GuildCopy", &G::treasureList}},
        {"guildCopyGetAwardBox", {"GuildCopy", &G::openAwardBox}},
        {"guildCopyAttackBegin", {"GuildCopy", &G::attackBegin}},
        {"guildCopyFight", {"GuildCopy", &G::fightGroup}}};
    return acts;
}

void GuildCopyAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add(std::string(act.mod) + "." + name, [this, answer = act.answer](ActCall& call) {
            return answerWith(answer, call.params, call.state, call.context.now);
        });
}

// Brings a new or partial record up to the shape the answers rely on, keeping the counters already
// there. The other methods index chapter_award, score, treasure and maps without testing them
// first, so this must run before them; answerWith sees to that.
Json& GuildCopyAnswers::copyOf(Json& guild) const {
    Json& copy = objectIn(guild, BLOCK);
    if (!copy.contains("maxMap")) copy["maxMap"] = 1;
    if (!copy.contains("resetMap")) copy["resetMap"] = 1;
    if (!copy.contains("challenge_num")) copy["challenge_num"] = kStartChallenges;
    if (!copy.contains("buy_challenge_num")) copy["buy_challenge_num"] = 0;
    if (!copy["chapter_award"].is_array()) copy["chapter_award"] = Json::array();
    if (!copy["score"].is_array()) copy["score"] = Json::array();
    objectIn(copy, "awardBox");
    objectIn(copy, "treasure");
    for (const auto& [id, row] : _maps) mapOf(copy, id);
    return copy;
}

// The map's record, its missing groups and stations at their full life.
Json& GuildCopyAnswers::mapOf(Json& copy, int64_t mapID) const {
    Json& map = objectIn(objectIn(copy, "maps"), key(mapID));
    if (!map.contains("win")) map["win"] = 0;
    if (!map.contains("time")) map["time"] = 0;
    const auto row = _maps.find(mapID);
    for (int64_t g = 1; g <= kGroups; ++g) {
        Json& group = objectIn(map, key(g));
        if (!group.contains("win")) group["win"] = 0;
        if (!group.contains("killName")) group["killName"] = "";
        // A stored monster record is left alone even at 0 life; refilling it would undo the damage
        // of earlier fights.
        if (group.contains("monster") && group["monster"].is_object()) continue;
        // Stations are keyed from 1 up, and one whose column is 0 or absent gets no key; fight
        // skips it.
        Json monster = Json::object();
        if (row != _maps.end())
            for (int64_t s = 1; s <= kStations; ++s)
                if (const int64_t id = JsonField::wholeOr(row->second, field(g, "station", s), 0); id > 0)
                    monster[key(s)] = monsterHp(id);
        group["monster"] = monster;
    }
    return map;
}

Json GuildCopyAnswers::info(Json& copy, int64_t now) const {
    // The double remainder keeps the seconds into the day from 0 to 86399 even for a negative now.
    // At now = 90000 the day is 3600 seconds old, so resetTime is 82800. The challenge timer
    // counts down in the same way, in periods of kChallengeSeconds that start with the day.
    const int64_t day = ((now % 86400) + 86400) % 86400;
    return {{"maxMap", copy["maxMap"]},
            {"resetMap", copy["resetMap"]},
            {"resetTime", 86400 - day},
            {"challenge_reset_time", kChallengeSeconds - day % kChallengeSeconds},
            {"challenge_num", copy["challenge_num"]},
            {"buy_challenge_num", copy["buy_challenge_num"]}};
}

Reply GuildCopyAnswers::answer(const std::string& act, const Json& params, Json& state, int64_t now) const {
    auto found = acts().find(act);
    // An unknown act travels on as a null pointer, so a role without a guild hears
    // alliance_not_member first and only a member hears common_act_unknown.
    return answerWith(found == acts().end() ? nullptr : found->second.answer, params, state, now);
}

Reply GuildCopyAnswers::answerWith(Answer answer, const Json& params, Json& state, int64_t now) const {
    const Json& p = ActParams::of(params);
    Json& guild = objectIn(state, GuildAnswers::BLOCK);
    if (JsonField::wholeOr(JsonField::find(guild, "allianceDB"), "alliance_id", 0) <= 0)
        return Reply::error("alliance_not_member");
    Json& copy = copyOf(guild);
    // The fifth value, read as c.fought, is the map open to attack: maxMap, held to kWorldMaps at
    // most.
    Copy c{p, state, guild, copy, std::min<int64_t>(whole(copy, "maxMap"), kWorldMaps), now};
    return answer ? (this->*answer)(c) : Reply::error("common_act_unknown");
}

// An answer that has passed this check may dereference mapID and call _maps.at without a further
// test.
std::optional<Reply> GuildCopyAnswers::mapRefusal(const Copy& c) const {
    const auto mapID = param(c.p, "mapID");
    if (!mapID || !_maps.count(*mapID)) return Reply::error("common_game_praram");
    return std::nullopt;
}

// Adds the group range to the map check; fight and openBox have no range test of their own and
// count on it having run.
std::optional<Reply> GuildCopyAnswers::groupRefusal(const Copy& c) const {
    if (auto refused = mapRefusal(c)) return refused;
    const auto group = param(c.p, "sceneID");
    if (!group || *group < 1 || *group > kGroups) return Reply::error("common_game_praram");
    return std::nullopt;
}

Reply GuildCopyAnswers::query(Copy& c) const {
    Json& copy = c.copy;
    const int64_t now = c.now;
    Json data = info(copy, now);
    data["mapData"] = copy["maps"];
    data["awardBox"] = copy["awardBox"];
    return Reply::success(data);
}

Reply GuildCopyAnswers::resetMap(Copy& c) const {
    const Json& p = c.p;
    Json& guild = c.guild;
    Json& copy = c.copy;
    const auto type = param(p, "type");
    if (!type || (*type != 1 && *type != 2)) return Reply::error("common_game_praram");
    if (JsonField::wholeOr(JsonField::find(guild, "memberDB"), "rank", 0) != kLeader)
        return Reply::error("alliance_copy_leader_only");
    copy["resetMap"] = *type;
    return Reply::success({{"resetMap", *type}});
}

Reply GuildCopyAnswers::awardListing(Copy& c) const {
    return Reply::success({{"chapter_award", c.copy["chapter_award"]}});
}

Reply GuildCopyAnswers::score(Copy& c) const {
    Json& copy = c.copy;
    const Json& state = c.state;
    // Sorted as a copy, so the stored score keeps its own order; the stable sort leaves roles with
    // equal damage in stored order.
    Json list = copy["score"];
    std::stable_sort(list.begin(), list.end(),
                     [](const Json& a, const Json& b) { return whole(a, "hitDamage") > whole(b, "hitDamage"); });
    Json data = {{"list", list}, {"myrank", 0}, {"myhitNum", 0}, {"myhitDamage", 0}};
    for (size_t i = 0; i < list.size(); ++i)
        if (whole(list[i], "ID") == roleID(state)) {
            data["myrank"] = i + 1;
            data["myhitNum"] = list[i]["hitNum"];
            data["myhitDamage"] = list[i]["hitDamage"];
        }
    return Reply::success(data);
}

Reply GuildCopyAnswers::buyChallenge(Copy& c) const { return buy(c.state, c.copy); }

Reply GuildCopyAnswers::mapInfo(Copy& c) const {
    if (auto refused = mapRefusal(c)) return *refused;
    const int64_t mapID = *param(c.p, "mapID");
    if (mapID > c.fought) return Reply::error("alliance_copy_map_locked");
    Json data = info(c.copy, c.now);
    data["mapSceneData"] = mapOf(c.copy, mapID);
    return Reply::success(data);
}

Reply GuildCopyAnswers::takeAward(Copy& c) const {
    if (auto refused = mapRefusal(c)) return *refused;
    const auto mapID = param(c.p, "mapID");
    const Json& row = _maps.at(*mapID);
    Json& copy = c.copy;
    Json& state = c.state;
    Json& taken = copy["chapter_award"];
    if (std::any_of(taken.begin(), taken.end(), [&](const Json& v) { return JsonField::whole(v) == *mapID; }))
        return Reply::error("alliance_copy_award_taken");
    // A map below the furthest one reached has been passed.
    if (*mapID >= whole(copy, "maxMap")) return Reply::error("alliance_copy_award_not_reach");
    taken.push_back(*mapID);
    Json drops = Json::array();
    const auto ids = numbers(row, "objID"), counts = numbers(row, "objNum");
    for (size_t i = 0; i < ids.size() && i < counts.size(); ++i)
        drops.push_back({{"objectID", ids[i]}, {"objectCount", counts[i]}, {"dropType", 0}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{"mapID", *mapID}, {"dropData", drops}});
}

Reply GuildCopyAnswers::treasureList(Copy& c) const {
    if (auto refused = mapRefusal(c)) return *refused;
    const auto mapID = param(c.p, "mapID");
    const Json& row = _maps.at(*mapID);
    Json& copy = c.copy;
    Json data = Json::object();
    for (int64_t g = 1; g <= kGroups; ++g) {
        // Reading creates an empty list for a group with no opened box, so the answer has an entry
        // for each of the kGroups groups.
        Json& opened = objectIn(objectIn(copy["treasure"], key(*mapID)), key(g));
        if (!opened["list"].is_array()) opened["list"] = Json::array();
        data[key(g)] = {{"itemID", JsonField::wholeOr(row, field(g, "TreasureId"), 0)}, {"list", opened["list"]}};
    }
    return Reply::success(data);
}

Reply GuildCopyAnswers::openAwardBox(Copy& c) const {
    if (auto refused = groupRefusal(c)) return *refused;
    return openBox(c.p, c.state, c.copy);
}

Reply GuildCopyAnswers::attackBegin(Copy& c) const {
    if (auto refused = groupRefusal(c)) return *refused;
    const auto mapID = param(c.p, "mapID");
    const auto group = param(c.p, "sceneID");
    const int64_t fought = c.fought;
    Json& copy = c.copy;
    // Only the furthest map takes attacks, and not once it is won: the last map stays the furthest
    // after its win, as fight does not raise maxMap past kWorldMaps.
    if (*mapID != fought || whole(mapOf(copy, *mapID), "win") == 1) return Reply::error("alliance_copy_map_locked");
    Json& target = mapOf(copy, *mapID)[key(*group)];
    if (whole(target, "win") == 1) return Reply::error("alliance_copy_group_killed");
    if (whole(copy, "challenge_num") <= 0) return Reply::error("alliance_copy_no_challenge");
    copy["attack"] = {{"mapID", *mapID}, {"sceneID", *group}};
    // The life sent is what earlier fights left, which may be less than the full life.
    return Reply::success({{"monsterData", {{"monster", target["monster"]}}}});
}

Reply GuildCopyAnswers::fightGroup(Copy& c) const {
    if (auto refused = groupRefusal(c)) return *refused;
    return fight(c.p, c.state, c.copy, c.now);
}

Reply GuildCopyAnswers::buy(Json& state, Json& copy) const {
    const int64_t bought = whole(copy, "buy_challenge_num");
    const int64_t vip = JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipLevel", 0);
    const auto limit = _buyLimit.find(vip);
    // With 2 already bought, the limit must be at least 3, and the row with count 3 gives the
    // price.
    if (limit == _buyLimit.end() || limit->second <= bought) return Reply::error("alliance_copy_buy_limit");
    const auto price = _prices.find(bought + 1);
    const int64_t cost = price == _prices.end() ? 0 : price->second;
    if (!RoleLedger::spendFromRole(state, "diamond", cost)) return Reply::error("role_diamond_not_enough");
    copy["buy_challenge_num"] = bought + 1;
    copy["challenge_num"] = whole(copy, "challenge_num") + 1;
    return Reply::success(
        {{"diamond", cost}, {"challenge_num", copy["challenge_num"]}, {"buy_challenge_num", copy["buy_challenge_num"]}});
}

// Validates the whole report before it changes the record, then applies the damage, settles a
// kill, spends the challenge, pays the honor and updates the role's score line. mapID and sceneID
// need no range test here because they must match the attack noted by attackBegin, and fightGroup
// has run groupRefusal.
Reply GuildCopyAnswers::fight(const Json& p, Json& state, Json& copy, int64_t now) const {
    const int64_t mapID = whole(p, "mapID"), group = whole(p, "sceneID");
    const Json* attack = JsonField::find(copy, "attack");
    if (!attack || whole(*attack, "mapID") != mapID || whole(*attack, "sceneID") != group)
        return Reply::error("alliance_copy_not_attacking");
    const Json* values = JsonField::find(p, "atkValue");
    // One damage value per station is required, empty stations included, because values are
    // matched to stations by position.
    if (whole(p, "atkType") != 1 || !values || !values->is_array() || values->size() != size_t(kStations))
        return Reply::error("common_game_praram");
    std::vector<int64_t> damage;
    for (const Json& v : *values) {
        const auto d = JsonField::whole(v);
        if (!d || *d < 0) return Reply::error("common_game_praram");
        damage.push_back(*d);
    }
    if (whole(copy, "challenge_num") <= 0) return Reply::error("alliance_copy_no_challenge");
    Json& map = mapOf(copy, mapID);
    Json& target = map[key(group)];
    if (whole(target, "win") == 1) return Reply::error("alliance_copy_group_killed");

    int64_t total = 0;
    Json& monster = target["monster"];
    for (int64_t s = 1; s <= kStations; ++s) {
        if (!monster.contains(key(s))) continue;
        const int64_t hp = JsonField::whole(monster[key(s)]).value_or(0);
        // Damage counts only up to the life left: 500 against 300 takes 300 and leaves 0, so
        // neither honor nor score grows from the excess.
        const int64_t lost = std::min(hp, damage[size_t(s - 1)]);
        monster[key(s)] = hp - lost;
        total += lost;
    }
    const Json& row = _maps.at(mapID);
    // The floor of 1 avoids dividing by 0 when the row has no attRewardContriHp.
    const int64_t perPoint = std::max<int64_t>(1, whole(row, "attRewardContriHp"));
    // With a minimum of 10, 1000 life per point and 2500 damage this is 10 + 2 = 12, held to
    // attRewardContriMax. The kill reward is added later and is not under that cap.
    int64_t honor = std::min(whole(row, "attRewardContriMin") + total / perPoint, whole(row, "attRewardContriMax"));
    const bool killed = groupDown(target);
    if (killed) {
        honor += whole(row, "killRewardContri");
        target["win"] = 1;
        target["killName"] = roleName(state);
        // A 1 marks a group with a box waiting to be opened; openBox sets it back to 0.
        objectIn(objectIn(copy, "awardBox"), key(mapID))[key(group)] = 1;
        bool all = true;
        for (int64_t g = 1; g <= kGroups; ++g) all = all && whole(map[key(g)], "win") == 1;
        if (all) {
            map["win"] = 1;
            map["time"] = now;
            copy["maxMap"] = std::min<int64_t>(mapID + 1, kWorldMaps);
        }
    }
    copy["challenge_num"] = whole(copy, "challenge_num") - 1;
    // Clearing the note forces a new attackBegin before the next fight.
    copy.erase("attack");
    Json& member = objectIn(objectIn(state, GuildAnswers::BLOCK), "memberDB");
    member["honor"] = JsonField::wholeOr(member, "honor", 0) + honor;

    Json& score = copy["score"];
    auto own = std::find_if(score.begin(), score.end(), [&](const Json& e) { return whole(e, "ID") == roleID(state); });
    if (own == score.end()) {
        score.push_back({{"ID", roleID(state)}, {"name", roleName(state)}, {"face", JsonField::wholeOr(state, "face", 1)},
                         {"vip", JsonField::wholeOr(JsonField::find(state, "vipDB"), "vipLevel", 0)},
                         {"hitNum", 0}, {"hitDamage", 0}});
        // push_back may move the array's elements and invalidate own, so it is taken again from
        // the end.
        own = score.end() - 1;
    }
    (*own)["hitNum"] = whole(*own, "hitNum") + 1;
    (*own)["hitDamage"] = whole(*own, "hitDamage") + total;
    return Reply::success({{"alliance_honor", honor},
                           {"alliance_exp", 0},
                           {"challenge_num", copy["challenge_num"]},
                           {"battleResult", killed ? 1 : 0}});
}

Reply GuildCopyAnswers::openBox(const Json& p, Json& state, Json& copy) const {
    const int64_t mapID = whole(p, "mapID"), group = whole(p, "sceneID");
    const auto slot = param(p, "slot");
    const Json& row = _maps.at(mapID);
    const auto amounts = numbers(row, field(group, "TreasureCount"));
    const auto boxes = numbers(row, field(group, "TreasureBoxCount"));
    int64_t count = 0;
    // Negative counts add nothing, so slots run from 1 to the sum: counts 1 and 2 give slots 1 to
    // 3.
    for (int64_t n : boxes) count += std::max<int64_t>(0, n);
    if (!slot || *slot < 1 || *slot > count) return Reply::error("common_game_praram");
    if (whole(mapOf(copy, mapID)[key(group)], "win") != 1) return Reply::error("alliance_copy_box_closed");
    Json& opened = objectIn(objectIn(copy["treasure"], key(mapID)), key(group));
    if (!opened["list"].is_array()) opened["list"] = Json::array();
    Json& list = opened["list"];
    // A role gets one box per group. This is tested before the slot, so a role that has had its
    // box hears that first.
    for (const Json& box : list)
        if (whole(box, "roleID") == roleID(state)) return Reply::error("alliance_copy_box_done");
    for (const Json& box : list)
        if (whole(box, "slot") == *slot) {
            Reply refused = Reply::error("alliance_copy_box_taken");
            refused.dataText = Json{{"list", list}}.dump();
            return refused;
        }
    // The box holds the first amount that still has boxes left unopened.
    int64_t num = 0;
    // With amounts 100 and 50 and box counts 1 and 2, the first box opened holds 100 and the next
    // two 50, whichever slots are picked.
    for (size_t i = 0; i < amounts.size() && i < boxes.size() && num == 0; ++i) {
        const auto used =
            std::count_if(list.begin(), list.end(), [&](const Json& b) { return whole(b, "num") == amounts[i]; });
        if (used < boxes[i]) num = amounts[i];
    }
    const int64_t item = JsonField::wholeOr(row, field(group, "TreasureId"), 0);
    const Json award = {{"slot", *slot}, {"roleID", roleID(state)}, {"name", roleName(state)}, {"num", num}};
    list.push_back(award);
    objectIn(objectIn(copy, "awardBox"), key(mapID))[key(group)] = 0;
    Json drops = Json::array({{{"objectID", item}, {"objectCount", num}, {"dropType", 0}}});
    RoleLedger::creditDrops(state, drops);
    return Reply::success({{"myAward", award}, {"itemID", item}, {"dropData", drops}});
}

namespace {

const ActModules::Module registered("GuildCopyAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<GuildCopyAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
