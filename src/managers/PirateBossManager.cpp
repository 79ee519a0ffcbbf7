/*
 * Keeps the event's state as JSON values under text keys and reads them back with a type check, so
 * a missing or wrongly typed value turns into a default. The player's record is the one value
 * created on demand; award marks are added to it and the reward rows are checked against it.
 * `rewardRows` joins a config table with the stored honour score, the boss level and those marks,
 * and `hasRewardWaiting` rests on it. The schedule functions are static and work from control
 * texts and a given server time alone, not from the stored state.
 */
#include "managers/PirateBossManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "launcher/ServerClock.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<PirateBossManager> g_pirateBossManager;

namespace {

// Null, text and other values that are no whole number all end as 0, so the getters built on this
// cannot tell a missing value from a stored 0.
int64_t wholeOf(const Json& value) { return JsonField::whole(value).value_or(0); }

}  // namespace

bool PirateBossManager::checkIsOpen() const {
    const Json& open = getValue("isOpen");
    // JSON false equals only a boolean false, so a stored number 0 still reads as open.
    return !open.is_null() && open != Json(false);
}

platform::Json PirateBossManager::getBossInfo() const {
    const Json& info = getValue("bossInfo");
    return info.is_object() ? info : Json::object();
}

const platform::Json& PirateBossManager::getBossRoleInfo() {
    // Any value that is no object is replaced, not just a missing one. This store is why the
    // method, and those that call it, are not const.
    if (!getValue("pirateBossRoleInfo").is_object()) {
        setValue("pirateBossRoleInfo", Json{{"challenge_num", 0},
                                            {"buy_challenge_num", 0},
                                            {"challenge_damage", 0},
                                            {"camp", 0},
                                            {"challenge_sync_time", 0},
                                            {"recovery_challenge_num", 0},
                                            {"achieve", Json::object()}});
    }
    return getValue("pirateBossRoleInfo");
}

int64_t PirateBossManager::getBossReviveCD() const { return wholeOf(getValue("bossReviveCD")); }

platform::Json PirateBossManager::getDamageLan() const {
    const Json& lines = getValue("newDamageLan");
    return lines.is_array() ? lines : Json::array();
}

int64_t PirateBossManager::getChallengeResetTime() const { return wholeOf(getValue("challenge_reset_time")); }

platform::Json PirateBossManager::getCampHonorList() const { return getValue("campHonorList"); }

std::string PirateBossManager::getKillerName() const {
    const Json& name = getValue("killerName");
    return name.is_string() ? name.get<std::string>() : std::string();
}

int64_t PirateBossManager::getHonorRank() const { return wholeOf(getValue("myHonorRank")); }
int64_t PirateBossManager::getHonorScore() const { return wholeOf(getValue("myHonorScore")); }
int64_t PirateBossManager::getDamageRank() const { return wholeOf(getValue("myDamageRank")); }
int64_t PirateBossManager::getDamageScore() const { return wholeOf(getValue("myDamageScore")); }
int64_t PirateBossManager::getAllianceHonorRank() const { return wholeOf(getValue("myAllianceHonorRank")); }
int64_t PirateBossManager::getAllianceHonorScore() const { return wholeOf(getValue("myAllianceHonorScore")); }

int64_t PirateBossManager::getSvrBossLevel() const {
    const Json& info = getValue("bossInfo");
    // The 1 stands in only when no whole number can be read; a stored level 0 is returned as 0.
    return JsonField::wholeAt(&info, "level").value_or(1);
}

platform::Json PirateBossManager::getSvrBossMonsterHp() const {
    const Json& info = getValue("bossInfo");
    // A list or an object is passed on as it came, even when empty; the nine default values are
    // used only when `monster` is absent or of another type.
    if (const Json* hp = JsonField::find(info, "monster"); hp && (hp->is_array() || hp->is_object())) return *hp;
    return Json::array({2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000});
}

int64_t PirateBossManager::getSelectedCamp() {
    const Json& record = getBossRoleInfo();
    // The field's presence is tested apart from its value because camp 0 and no camp give
    // different answers. The record created by `getBossRoleInfo` has camp 0, so before any reply
    // the result is 0, not 1.
    if (!JsonField::find(record, "camp")) return 1;
    return JsonField::wholeOr(record, "camp", 0);
}

// The type and camp first pick the two keys to write, and no key means the reply does not concern
// the player. A damage board of camp 2, for instance, changes nothing while the record's camp is
// 1.
void PirateBossManager::storeLeaderBoard(int64_t type, int64_t campID, const platform::Json& reply) {
    const char* rankKey = nullptr;
    const char* scoreKey = nullptr;
    if (type == kGuildBoard) {
        rankKey = "myAllianceHonorRank";
        scoreKey = "myAllianceHonorScore";
    } else if (campID == JsonField::wholeOr(getBossRoleInfo(), "camp", 0)) {
        if (type == kHonorBoard) {
            rankKey = "myHonorRank";
            scoreKey = "myHonorScore";
        } else if (type == kDamageBoard) {
            rankKey = "myDamageRank";
            scoreKey = "myDamageScore";
        }
    }
    if (!rankKey) return;
    const Json* rank = reply.is_object() ? JsonField::find(reply, "myRank") : nullptr;
    const Json* score = reply.is_object() ? JsonField::find(reply, "myScore") : nullptr;
    // A reply without the field stores null over the old value, so the getter falls back to 0
    // instead of showing an outdated place.
    setValue(rankKey, rank ? *rank : Json());
    setValue(scoreKey, score ? *score : Json());
}

void PirateBossManager::addTakenAward(int64_t type, const platform::Json& awardID) {
    // Works on a copy and stores it whole at the end. Indexing an absent key creates a null there,
    // which the type checks below turn into a map or a list. Taking award 7 of kind 2 on a new
    // record gives `achieve` {"2": [7]}.
    Json record = getBossRoleInfo();
    Json& achieve = record["achieve"];
    if (!achieve.is_object()) achieve = Json::object();
    Json& taken = achieve[std::to_string(type)];
    if (!taken.is_array()) taken = Json::array();
    // Duplicates are not filtered; `isAwardTaken` stops at the first match, so a repeated id does
    // not change its answer.
    taken.push_back(awardID);
    setValue("pirateBossRoleInfo", record);
}

bool PirateBossManager::isAwardTaken(int64_t type, int64_t awardID) {
    const Json& record = getBossRoleInfo();
    const Json* achieve = JsonField::find(record, "achieve");
    if (!achieve || !achieve->is_object()) return false;
    // The kinds are JSON object keys and therefore text: this must build the key the same way as
    // `addTakenAward`.
    const Json* taken = JsonField::find(*achieve, std::to_string(type));
    if (!taken || !taken->is_array()) return false;
    for (const Json& id : *taken)
        if (JsonField::whole(id) == awardID) return true;
    return false;
}

// Cuts the text at each semicolon and keeps the order and any repeats, so "3;8;1" gives 3 and 1.
std::vector<int> PirateBossManager::parseWeekdays(std::string_view text) {
    std::vector<int> days;
    while (!text.empty()) {
        const size_t cut = text.find(';');
        const std::string_view piece = text.substr(0, cut);
        if (const auto day = JsonField::wholeFromText(piece); day && *day >= 1 && *day <= 7)
            days.push_back(static_cast<int>(*day));
        // The last piece has to leave the loop here: `npos + 1` wraps to 0, nothing would be
        // removed from the text and the loop would never end.
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    return days;
}

std::vector<PirateBossManager::RewardRow> PirateBossManager::rewardRows(int64_t type) {
    std::vector<RewardRow> rows;
    if (type != kHonorAward && type != kServerKillAward) return rows;
    const ConfigTable* table =
        g_clientDB ? g_clientDB->findTable(type == kHonorAward ? "piratebosspstgreward" : "piratebossserverkillreward")
                   : nullptr;
    if (!table) return rows;
    const int64_t honor = getHonorScore();
    const int64_t level = getSvrBossLevel();
    table->forEachRow([&](const Json& config) {
        RewardRow entry;
        // The row is copied into shared ownership, so an entry stays usable on its own and copying
        // entries does not copy the JSON again.
        entry.row = std::make_shared<const Json>(config);
        entry.id = JsonField::wholeOr(config, "id", 0);
        entry.need = JsonField::wholeOr(config, type == kHonorAward ? "needpstg" : "level", 0);
        // The kill rows count the levels the server's boss has passed.
        const int64_t have = type == kHonorAward ? honor : level - 1;
        // Progress is capped at the need. With the boss at level 5 four levels are passed: a kill
        // row needing 3 shows 3 of 3, and one needing 5 shows 4 of 5.
        entry.reached = std::min(have, entry.need);
        // For kill rows `need < level` is the same test as `need <= level - 1`, so the flag agrees
        // with the progress above.
        entry.reachable = type == kHonorAward ? entry.need <= honor : entry.need < level;
        entry.taken = isAwardTaken(type, entry.id);
        rows.push_back(std::move(entry));
    });
    // Rows equal in all three tests keep their table order, because the sort is stable.
    std::stable_sort(rows.begin(), rows.end(), [](const RewardRow& a, const RewardRow& b) {
        if (a.taken != b.taken) return !a.taken;
        if (a.reachable != b.reachable) return a.reachable;
        return a.need < b.need;
    });
    return rows;
}

// Builds and sorts the full list of a kind on each call, and leaves out the second kind when the
// first already has a waiting row.
bool PirateBossManager::hasRewardWaiting() {
    for (int64_t type : {kHonorAward, kServerKillAward})
        for (const RewardRow& row : rewardRows(type))
            if (row.waiting()) return true;
    return false;
}

namespace {

// "hh:mm:ss" as seconds of the day; nothing for anything else.
std::optional<int> clockText(std::string_view text) {
    int parts[3] = {0, 0, 0};
    const int limits[3] = {24, 60, 60};
    for (int i = 0; i < 3; ++i) {
        // The last part takes all the remaining text, so anything after the seconds makes it
        // longer than two characters and is refused. "12:30:05" gives 43200 + 1800 + 5 = 45005.
        const size_t cut = i < 2 ? text.find(':') : text.size();
        if (cut == std::string_view::npos || cut == 0 || cut > 2) return std::nullopt;
        const auto value = JsonField::wholeFromText(text.substr(0, cut));
        // The limits are exclusive, so "24:00:00" is refused and 23:59:59 is the latest time a
        // window can name.
        if (!value || *value < 0 || *value >= limits[i]) return std::nullopt;
        parts[i] = static_cast<int>(*value);
        text.remove_prefix(i < 2 ? cut + 1 : cut);
    }
    return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

}  // namespace

std::optional<PirateBossManager::Window> PirateBossManager::parseWindow(std::string_view text) {
    const size_t cut = text.find('-');
    if (cut == std::string_view::npos) return std::nullopt;
    const auto start = clockText(text.substr(0, cut));
    const auto end = clockText(text.substr(cut + 1));
    // Only the two times are checked, not their order.
    if (!start || !end) return std::nullopt;
    return Window{*start, *end};
}

bool PirateBossManager::isInWindow(int64_t serverTime, const std::vector<int>& weekdays, const Window& window) {
    const int day = ServerClock::weekday(serverTime);
    bool onDay = false;
    for (int d : weekdays) onDay = onDay || d == day;
    const int second = ServerClock::secondsOfDay(serverTime);
    // A window whose end is not after its start holds no second, and an empty day list matches no
    // day; both simply give false.
    return onDay && second >= window.start && second < window.end;
}

// Goes by the client's own control texts, not by the stored `isOpen`, so this and `checkIsOpen`
// can give different answers.
bool PirateBossManager::isScheduledAt(int64_t serverTime) {
    if (!g_clientDB) return false;
    const auto window = parseWindow(g_clientDB->getCtrlText("pirate_boss_time").value_or(""));
    if (!window) return false;
    return isInWindow(serverTime, parseWeekdays(g_clientDB->getCtrlText("pirate_boss_weekday").value_or("")), *window);
}

