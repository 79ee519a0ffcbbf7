/*
 * Keeps the table of the game's systems and answers, from it and from live queries, whether a
 * system is open, whether its icon and red point show, and what its sub-entries are called and
 * require. Ids go in tens: an entry owns a multiple of ten and its sub-entry at index i has the
 * entry's id plus i + 1, so 602 is the second sub-entry of 600. A lookup turns an id into a
 * record, which the open check then judges by level, by a rule for that id and by a fixed flag.
 * The feature managers are reached only through queries registered by name; an unregistered name
 * answers null, which counts as no. The table is parsed once, while control levels and the
 * player's level are read anew at each question.
 */
#include "managers/SystemFuncsManager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "engine/DebugLog.h"
#include "managers/PetManager.h"
#include "data/Pet.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

// Starts empty, so code that may run before it is filled has to test it first.
std::unique_ptr<SystemFuncsManager> g_systemModelManager;

namespace {

// Every key of the system table with its id.
constexpr std::pair<std::string_view, int64_t> kSystemIds[] = {
    {"city", 100},          {"petList", 200},          {"genius", 210},         {"equipList", 300},
    {"equip", 310},         {"holyList", 400},         {"holy", 410},           {"holyRob", 420},
    {"team", 500},          {"level", 600},            {"norBarrier", 610},     {"risk", 900},
    {"bag", 800},           {"constellation", 1000},   {"recycle", 1100},       {"mall", 700},
    {"arena", 1200},        {"arenaShop", 1210},       {"expedition", 1300},    {"equipShop", 1400},
    {"petShopView", 1410},  {"awakeShopView", 1420},   {"battlePetShopView", 1430}, {"sacredShop", 1440},
    {"corsair", 1600},      {"corsairShop", 1610},     {"corsairBoss", 1620},   {"friend", 1500},
    {"sevenDay", 1700},     {"dailySignin", 1800},     {"luckyTurntable", 1810}, {"festival", 1820},
    {"Activity109", 1830},  {"RankActivity", 1840},    {"dailyTask", 1900},     {"dungeon", 2000},
    {"handBook", 2100},     {"moreSys", 2200},         {"VipGift", 2300},       {"VipCharge", 2310},
    {"setting", 2400},      {"chat", 2500},            {"awardCenter", 2600},   {"forum", 2700},
    {"poprank", 2800},      {"guild", 2900},           {"guildShop", 2910},     {"guildApply", 2960},
    {"guildInfo", 2970},    {"lianmeng", 2900},        {"giftBag", 3400},       {"chargeRebate", 3500},
    {"halfMonth", 3600},    {"league", 3700},          {"leagueShop", 3710},    {"leaguePointRace", 3720},
    {"energy", 3800},       {"title", 3900},           {"mineBase", 4000},      {"fashions", 4100},
    {"richView", 4200},     {"clockShop", 4290},       {"limitTimeShop", 5000}, {"transform", 5100},
    {"battlePet", 5200},    {"battlePetFuncs", 5210},  {"mijing", 5300},        {"sacred", 5400},
    {"battle", 5500},       {"newShop", 1450},
};

// Ids whose opening level is a control value.
constexpr std::pair<int64_t, std::string_view> kOpenLevelKeys[] = {
    {1200, "arena_open_level"},    {420, "holy_rob_level"},       {1300, "expedition_level_enable"},
    {1600, "pirate_level"},        {1620, "pirate_boss_level"},   {213, "culture_open_level"},
    {214, "potential_open_level"}, {312, "equip_refine_level"},   {412, "holy_refine_level"},
    {1000, "starlist_level"},      {2000, "biography_level"},     {2800, "ranking_level"},
    {3900, "callname_level"},      {4100, "mecha_level"},         {4101, "mecha_level"},
    {4102, "mecha_upgrade_level"}, {4103, "mecha_upgrade_level"}, {4104, "mecha_level"},
    {5300, "mystery_level"},
};

// Reads a whole number from the control table. Without the client database there is none, and the
// callers then fall back to the level in the system table or to 0.
std::optional<int64_t> control(const std::string& key) {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getCtrlWhole(key);  // a level beyond ±2^53 is none
}

// A level given as a number, or as {"control": key}: the control value read now.
Json levelValue(const Json& given) {
    // An object without "control" is handed back unchanged; since it is no number, the callers
    // below treat it like a missing level.
    if (given.is_object() && given.contains("control")) {
        auto value = control(given["control"].get<std::string>());
        // A control value that cannot be read becomes null rather than 0, so a caller can still
        // tell "no level" from a level of 0 and try another source.
        return value ? Json(*value) : Json();
    }
    return given;
}

// Without a player model the level is 0, so every requirement above 0 counts as unmet.
int64_t roleLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

// A name of the table: a text by id, or a literal.
std::string textOf(const Json& name) {
    // Literals such as "VIP" pass through untouched; numbers are looked up as text ids.
    if (name.is_string()) return name.get<std::string>();
    auto id = platform::JsonField::whole(name);
    // With no database the raw value is printed instead, so the id 101066 shows as "101066" and a
    // missing name as "null".
    return id && g_clientDB ? g_clientDB->getTextByID(*id) : name.dump();
}

// Rounds down to the ten that owns an id: 213 gives 210 and 210 stays 210. Integer division cuts
// toward zero, so negative ids are shifted by 9 first: -5 becomes -14 / 10 = -1, then -10.
int64_t floorTen(int64_t id) { return (id >= 0 ? id : id - 9) / 10 * 10; }

// A level from the control table when it has one, else the table's own, else 0.
Json levelOr(std::optional<int64_t> fromControl, const Json& given) {
    // A control value wins even when it is 0; the level in the table counts only when the control
    // table has none.
    if (fromControl) return *fromControl;
    Json level = levelValue(given);
    // Always a number, so a record's level can be compared without testing for null.
    return level.is_number() ? level : Json(0);
}

// The name and pictures an entry or sub-entry gives a record.
void copyLooks(const Json& from, Json& record) {
    // Overwrites only what `from` carries. Called for the entry and then for its sub-entry, it
    // lets the second inherit what it lacks: 1803 has its own mainIcon, while 1801 keeps the one
    // of 1800.
    if (from.contains("name")) record["name"] = textOf(from["name"]);
    for (const char* key : {"icon", "cellBg", "mainIcon"})
        if (from.contains(key)) record[key] = from[key];
}

// What a feature manager's answer counts as: nothing, false and 0 are no.
bool truthy(const Json& value) {
    // Whatever is neither boolean, number nor null counts as yes, an empty string, array or object
    // included. A list that must hold something therefore needs its own test for emptiness, as
    // case 2600 of isSystemOpen has.
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    return !value.is_null();
}

// The system table: key -> {id, name?, icon?, mainIcon?, cellBg?, teamLv?, open?,
// subs: [...]}. A name or `sys` is a text id or a literal; a level given as
// {"control": key} is that control value, read when asked.
constexpr std::string_view kSystemTable = R"json(
{
"city": {"id":100,"name":200143},
"petList": {"id":200,"name":101066,"icon":"ui/funcs/jinglingpeiyang.png","mainIcon":"ui/main/yingxiong.png","subs":[
  {"sys":101067,"level":0,"quality":6},{"sys":101309,"level":0,"quality":6,"teamLv":0}]},
"genius": {"id":210,"subs":[
  {"sys":101310,"level":0,"quality":6,"teamLv":0},{"sys":101311,"level":0,"quality":6,"teamLv":1},
  {"sys":101312,"level":0,"quality":6,"teamLv":1},{"sys":101313,"level":0,"quality":6,"teamLv":1},
  {"sys":101314,"level":{"control":"wake_need_pet_level"},"quality":3,"teamLv":{"control":"wake_need_level"}}]},
"equipList": {"id":300,"name":102012,"icon":"ui/funcs/zhuangbeiqianghua.png","mainIcon":"ui/main/zhuangbei.png","subs":[
  {"sys":102102,"level":0,"quality":6,"teamLv":0},{"sys":102103,"level":0,"quality":6,"teamLv":0}]},
"equip": {"id":310,"subs":[
  {"sys":102104,"level":0,"quality":6,"teamLv":0},{"sys":102105,"level":0,"quality":6,"teamLv":30},
  {"sys":102106,"level":0,"quality":3,"teamLv":{"control":"equip_star_level"}}]},
"holyList": {"id":400,"name":103015,"teamLv":15,"mainIcon":"ui/main/shengqi.png","subs":[
  {"sys":103015,"level":0,"quality":6,"teamLv":15}]},
"holy": {"id":410,"teamLv":15,"subs":[
  {"sys":103066,"level":0,"quality":6,"teamLv":15},{"sys":103067,"level":0,"quality":6,"teamLv":40}]},
"holyRob": {"id":420,"name":103015,"teamLv":5,"icon":"#obtainWay/obtainWay_30_b.png","cellBg":"ui/indiana/indiana_102.png"},
"team": {"id":500,"name":104001},
"level": {"id":600,"name":117079,"icon":"ui/main/main_053.png","subs":[
  {"sys":117014},{"sys":117017,"teamLv":50},
  {"sys":117016,"teamLv":{"control":"daily_map_level"},"name":117016,"icon":"ui/indiana/indiana_111.png","cellBg":"ui/indiana/indiana_111.png"},
  {"sys":117015,"teamLv":{"control":"biography_level"},"name":117015,"icon":"ui/indiana/indiana_112.png","cellBg":"ui/indiana/indiana_112.png"}]},
"norBarrier": {"id":610,"name":117080},
"risk": {"id":900},
"bag": {"id":800,"subs":[{"sys":105001,"quality":6,"teamLv":1},{"sys":105003,"quality":6,"teamLv":{"control":"wake_need_level"}}]},
"constellation": {"id":1000,"name":107001,"teamLv":13,"mainIcon":"ui/main/xingzuo.png"},
"recycle": {"id":1100,"mainIcon":"ui/main/huishou.png","subs":[
  {"sys":110004},{"sys":110062},{"sys":110005},{"sys":110006},{"sys":110007},{"sys":110008}]},
"mall": {"id":700,"name":112001,"icon":"#obtainWay/obtainWay_13_b.png","subs":[
  {"sys":112030,"name":112011,"icon":"ui/funcs/jinglingzhaohuan.png"},{"sys":112031},{"sys":112032}]},
"arena": {"id":1200,"name":118001,"teamLv":7,"icon":"#obtainWay/obtainWay_13_b.png","cellBg":"ui/indiana/indiana_101.png"},
"arenaShop": {"id":1210,"name":118105,"icon":"ui/main/main_053.png","subs":[{"sys":118106},{"sys":118107}]},
"expedition": {"id":1300,"name":120001,"teamLv":22,"icon":"#obtainWay/obtainWay_07_b.png","cellBg":"ui/indiana/indiana_103.png"},
"equipShop": {"id":1400,"name":120007,"teamLv":22,"subs":[{"sys":120072},{"sys":120073},{"sys":120074},{"sys":120075}]},
"petShopView": {"id":1410,"name":126003,"icon":"#obtainWay/obtainWay_15_b.png","mainIcon":"ui/main/main_023.png"},
"awakeShopView": {"id":1420,"name":126001,"icon":"#obtainWay/obtainWay_18_b.png","mainIcon":"ui/main/main_036.png"},
"battlePetShopView": {"id":1430,"name":126002,"icon":"#obtainWay/obtainWay_18_b.png","mainIcon":"ui/battlePet/Pet_bt_002.png"},
"sacredShop": {"id":1440,"name":125009,"subs":[{"sys":125133},{"sys":125134}]},
"corsair": {"id":1600,"name":122049,"teamLv":5,"icon":"#obtainWay/obtainWay_11_b.png","cellBg":"ui/indiana/indiana_105.png"},
"corsairShop": {"id":1610,"name":122149,"subs":[{"sys":122150}]},
"corsairBoss": {"id":1620,"name":122050,"icon":"#obtainWay/obtainWay_11_b.png","cellBg":"ui/indiana/indiana_105.png"},
"friend": {"id":1500,"name":111001,"icon":"ui/funcs/funcs_haoyou.png","mainIcon":"ui/main/haoyou.png","subs":[
  {"sys":111001},{"sys":111047},{"sys":111048},{"sys":111052}]},
"sevenDay": {"id":1700,"name":129001,"mainIcon":"ui/main/main_022.png"},
"dailySignin": {"id":1800,"mainIcon":"ui/main/main_020.png","subs":[
  {"sys":130005},{"sys":149004,"mainIcon":"ui/main/main_033.png"},{"sys":146018,"mainIcon":"ui/main/main_032.png"},
  {"sys":151006,"mainIcon":"ui/main/main_039.png"},{"sys":130006,"mainIcon":"ui/main/main_040.png"},
  {"sys":152008,"mainIcon":"ui/main/main_043.png"}]},
"luckyTurntable": {"id":1810,"mainIcon":"ui/main/main_031.png"},
"festival": {"id":1820,"mainIcon":"ui/main/main_037.png"},
"Activity109": {"id":1830,"mainIcon":"ui/main/main_042.png"},
"RankActivity": {"id":1840,"mainIcon":"ui/main/main_033.png","subs":[
  {"sys":"充值冲榜","mainIcon":"ui/main/main_046.png","params":{"tp":201}},
  {"sys":"战力冲榜","mainIcon":"ui/main/main_047.png","params":{"tp":200}},
  {"sys":"等级冲榜","mainIcon":"ui/main/main_048.png","params":{"tp":202}}]},
"dailyTask": {"id":1900,"mainIcon":"ui/main/main_021.png","subs":[{"sys":108038},{"sys":108039}]},
"dungeon": {"id":2000,"name":117015},
"handBook": {"id":2100,"name":200151,"icon":"ui/funcs/funcs_tujian.png","mainIcon":"ui/main/tujian.png"},
"moreSys": {"id":2200,"name":200152},
"VipGift": {"id":2300,"name":"VIP","icon":"ui/main/main_053.png","mainIcon":"ui/main/main_053.png","subs":[{"sys":144019},{"sys":144020}]},
"VipCharge": {"id":2310,"name":200153,"mainIcon":"ui/main/main_024.png"},
"setting": {"id":2400,"name":200154,"open":true,"icon":"ui/main/main_054.png","mainIcon":"ui/main/main_054.png"},
"chat": {"id":2500,"name":200155,"open":false,"icon":"ui/funcs/liaotian.png","subs":[{"sys":200157}]},
"awardCenter": {"id":2600,"name":200158,"mainIcon":"ui/main/main_025.png"},
"forum": {"id":2700,"name":200159,"open":false,"icon":"ui/funcs/luntan.png"},
"poprank": {"id":2800,"name":106001,"mainIcon":"ui/main/paihangbang.png","subs":[{"sys":106018},{"sys":106019},{"sys":106020}]},
"guild": {"id":2900,"name":116014,"teamLv":20,"mainIcon":"ui/main/juntuan.png"},
"guildShop": {"id":2910,"name":116015,"subs":[{"sys":116227},{"sys":116228},{"sys":116229},{"sys":116230}]},
"guildApply": {"id":2960,"name":116016,"subs":[{"sys":116017}]},
"guildInfo": {"id":2970,"name":116018,"subs":[{"sys":116018},{"sys":116019},{"sys":116020}]},
"lianmeng": {"id":2900,"name":116231,"teamLv":20,"mainIcon":"ui/main/juntuan.png"},
"giftBag": {"id":3400,"name":200153,"mainIcon":"ui/main/main_giftBag.png"},
"chargeRebate": {"id":3500,"name":143007,"mainIcon":"ui/main/main_034.png"},
"halfMonth": {"id":3600,"name":129002,"mainIcon":"ui/main/main_038.png"},
"league": {"id":3700,"name":123001,"teamLv":{"control":"league_level"},"icon":"#obtainWay/obtainWay_11_b.png","cellBg":"ui/indiana/indiana_106.png"},
"leagueShop": {"id":3710,"name":123050,"subs":[{"sys":123051}]},
"leaguePointRace": {"id":3720,"name":123004},
"energy": {"id":3800,"name":118019,"teamLv":40},
"title": {"id":3900,"name":114002,"icon":"ui/main/main_052.png","mainIcon":"ui/main/main_052.png"},
"mineBase": {"id":4000,"name":121021,"teamLv":{"control":"minebase_level"},"cellBg":"ui/indiana/indiana_107.png"},
"fashions": {"id":4100,"name":113001,"teamLv":{"control":"mecha_level"},"subs":[
  {"sys":113038,"quality":3},{"sys":113039,"quality":3},{"sys":113040,"quality":3},{"sys":113041,"quality":3}]},
"richView": {"id":4200,"mainIcon":"ui/main/main_045.png"},
"clockShop": {"id":4290,"name":128106,"subs":[{"sys":128107}]},
"limitTimeShop": {"id":5000,"name":153023,"mainIcon":"ui/main/main_041.png"},
"transform": {"id":5100,"name":115001,"teamLv":{"control":"mirror_level_2"},"icon":"ui/funcs/zhuanhuanqi.png","mainIcon":"ui/funcs/zhuanhuanqi.png"},
"battlePet": {"id":5200,"name":101068,"teamLv":{"control":"animal_level"},"icon":"#item/item_animal_soul_b.png","mainIcon":"ui/main/main_055.png","subs":[
  {"sys":101068},{"sys":101069},{"sys":101318}]},
"battlePetFuncs": {"id":5210,"subs":[{"sys":101138},{"sys":101141},{"sys":101148}]},
"mijing": {"id":5300,"name":124001,"cellBg":"ui/indiana/indiana_108.png"},
"sacred": {"id":5400,"name":125001,"teamLv":{"control":"fierce_level"},"icon":"#obtainWay/obtainWay_11_b.png","cellBg":"ui/indiana/indiana_109.png"},
"battle": {"id":5500,"name":200160},
"newShop": {"id":1450,"name":126023,"subs":[
  {"sys":126003,"level":0},{"sys":126002,"level":{"control":"animal_level"}},{"sys":126001,"level":{"control":"wake_need_pet_level"}}]}
}
)json";

// Parsing throws on malformed JSON, so a slip in the table's text shows as soon as a manager is
// built, not at the first lookup.
Json buildSystemModel() { return Json::parse(kSystemTable); }

}  // namespace

// Parses the table and registers the two queries that the player model answers. Both look at
// g_selfModel when they are asked, so the manager may be built before the player model exists;
// until then they answer with an empty list and with no.
SystemFuncsManager::SystemFuncsManager() : _systemModel(std::make_unique<Json>(buildSystemModel())) {
    // The award centre shows while the player's list holds an award; the list is the
    // player model's, read live.
    setFeatureQuery("selfModel.awardCenterDB",
                    [](const Json&) { return g_selfModel ? g_selfModel->getAwardCenterDB() : Json::array(); });
    // The star chart's red point: the bag holds what the next star needs.
    setFeatureQuery("selfModel.isEnoughStar",
                    [](const Json&) { return g_selfModel && g_selfModel->isEnoughStar().value_or(false); });
}
// Defined here because deleting the table needs the complete Json type, which this file includes.
SystemFuncsManager::~SystemFuncsManager() = default;

// Compares the whole key, case included. Two keys may share an id: "guild" and "lianmeng" both
// give 2900, so an id cannot always be turned back into the key it came from.
std::optional<int64_t> SystemFuncsManager::systemIdOfKey(std::string_view key) {
    for (auto& [name, id] : kSystemIds)
        if (name == key) return id;
    return std::nullopt;
}

// Tells the listeners that the red point of a system may have changed; it computes nothing itself.
// Without a game context the message is dropped.
void SystemFuncsManager::dispathRedPoint(int64_t sysID) {
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", sysID}});
}

void SystemFuncsManager::dispathRedPoint(std::string_view keyOrId) {
    // A known key is sent as its number, so "bag" reaches the listeners as 800. Any other text
    // goes out as text and is not parsed: "2900" stays a string.
    if (auto id = systemIdOfKey(keyOrId)) return dispathRedPoint(*id);
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", std::string(keyOrId)}});
}

// Returns none in two cases, when the id has no control key and when the key has no readable
// value. Entry ids and sub-entry ids are both listed, and the match is exact: a rule for 4100 says
// nothing about 4101, which has its own.
std::optional<int64_t> SystemFuncsManager::getSystemOpenTeamLv(int64_t id) const {
    for (auto& [sys, key] : kOpenLevelKeys)
        if (sys == id) return control(std::string(key));
    return std::nullopt;
}

// Hands out a pointer into the manager's own table, so it must not outlive the manager. Null means
// the key is unknown.
const Json* SystemFuncsManager::getSystemFuncs(std::string_view key) const {
    auto it = _systemModel->find(std::string(key));
    return it == _systemModel->end() ? nullptr : &*it;
}

const Json* SystemFuncsManager::getSystemFuncsByID(int64_t id) const {
    // Any id of the ten finds the entry that owns it, so 601 answers with "level" (600). For this
    // to hold an entry may have at most nine sub-entries: a tenth would take the first id of the
    // next ten.
    const int64_t base = floorTen(id);
    // "guild" and "lianmeng" share 2900; the first key in the table's order answers.
    for (auto& [key, value] : _systemModel->items())
        if (platform::JsonField::wholeAt(value, "id") == base) return &value;
    return nullptr;
}

// Builds a fresh record from the owning entry, then lays the matching sub-entry over it. For 312
// the entry is "equip" (310) and the sub-entry is at index 1; its teamLv is the control value
// "equip_refine_level", or 30 from the table when there is none.
std::optional<Json> SystemFuncsManager::getSystemByID(int64_t id) const {
    const int64_t base = floorTen(id);
    const Json* entry = getSystemFuncsByID(base);
    // Only an id whose whole ten is unknown fails. An id past the last sub-entry of a known entry,
    // such as 219, still yields the entry's looks and teamLv, but no level, quality or params.
    if (!entry) {
        DebugLog::log("-----------------error system ID:" + std::to_string(id));
        return std::nullopt;
    }
    // The record keeps the id asked for, not the rounded one, because isSystemOpen chooses its
    // rule by it and has to tell 1802 from 1803.
    Json record = {{"id", id}};
    copyLooks(*entry, record);
    // The fixed flag of an entry passes to its sub-entries too: "chat" (2500) is set to false, so
    // the record of 2501 is closed as well.
    if (entry->contains("open")) record["open"] = (*entry)["open"];
    record["teamLv"] = levelOr(getSystemOpenTeamLv(base), entry->value("teamLv", Json()));
    if (auto subs = entry->find("subs"); subs != entry->end()) {
        for (size_t i = 0; i < subs->size(); ++i) {
            if (base + static_cast<int64_t>(i) + 1 != id) continue;
            const Json& sub = (*subs)[i];
            copyLooks(sub, record);
            // Replaces the entry's teamLv instead of inheriting it, so a sub-entry that names no
            // level and has no control key requires 0. The lookup uses the full id here, where the
            // entry's used the rounded one.
            record["teamLv"] = levelOr(getSystemOpenTeamLv(id), sub.value("teamLv", Json()));
            Json level = levelValue(sub.value("level", Json()));
            // A missing level, or one whose control value cannot be read, becomes 0 and so asks
            // for nothing.
            record["level"] = level.is_number() ? level : Json(0);
            record["quality"] = sub.value("quality", Json(0));
            record["params"] = sub.value("params", Json(0));
            break;
        }
    }
    return record;
}

// None means that the id has no table entry, which differs from a known system that is closed. The
// callers here that need a plain answer take none as closed.
std::optional<bool> SystemFuncsManager::isSystemOpen(int64_t id) const {
    auto record = getSystemByID(id);
    if (!record) return std::nullopt;
    return isSystemOpen(*record);
}

// Judges in three steps, and a later one can overrule an earlier one: the player's level, the rule
// for the id, then the fixed `open` flag. Rules that only set false narrow the level's answer,
// while those that assign the query's result replace it, so such a system can open below its
// teamLv.
bool SystemFuncsManager::isSystemOpen(const Json& record) const {
    bool answer = true;
    const int64_t teamLv = platform::JsonField::wholeOr(record, "teamLv", 0);
    // A teamLv of 0 means no requirement. With 20, level 19 closes the system and level 20 passes.
    if (teamLv && roleLevel() < teamLv) answer = false;
    const int64_t id = platform::JsonField::wholeOr(record, "id", 0);
    auto yes = [&](const char* name, const Json& arg = Json()) { return truthy(ask(name, arg)); };
    // The queries count days from 0, so 1 is added to get the first day as 1. No answer reads as 0
    // and so as day 1, which leaves 1700 open and 3600 closed.
    auto sevenDay = [&](const char* name) { return platform::JsonField::whole(ask(name)).value_or(0) + 1; };
    switch (id) {
        case 1700:
            // Open on days 1 to 10: an answer of 9 is day 10 and still open, 10 is day 11 and
            // closed.
            if (sevenDay("activityManager.getSevenActivityDay") > 10) answer = false;
            break;
        case 3600: {
            const int64_t day = sevenDay("activityManager.getHalfMonthActivityDay");
            // Open from day 8 to day 17, both included, that is for answers 7 to 16, and only
            // while the data for it is present.
            if (day < 8 || day > 17 || ask("activityManager.sevenData8").is_null()) answer = false;
            break;
        }
        // 1802 and 1803 take turns on the same query: 1802 is open until it says yes, 1803 only
        // from then on, and only until its second query says yes too. Change one and the other has
        // to follow, or both could show at once.
        case 1802:
            if (yes("activityManager.isActivity105PrizeDraw")) answer = false;
            break;
        // Returns at once, past the `open` flag below. The table sets no such flag for 1800 or its
        // sub-entries, so for records built from it the result is the same as with an assignment.
        case 1804: return yes("activityManager.isActivity107Open");
        case 1803:
            if (!yes("activityManager.isActivity105PrizeDraw") ||
                yes("activityManager.isActivity102FundRebatePrizeAllDraw"))
                answer = false;
            break;
        case 1805: answer = yes("activityManager.isDailySignOpen"); break;
        case 1806: answer = yes("activityManager.isActivity108Open"); break;
        case 2600: {
            const Json awards = ask("selfModel.awardCenterDB");
            // Tests the list itself, since truthy would take an empty array for yes. An answer
            // that is no array closes the system as well.
            if (!awards.is_array() || awards.empty()) answer = false;
            break;
        }
        case 1810: answer = yes("activityManager.isInTurntableTime"); break;
        case 1820: answer = yes("activityManager.getFestivalOpenFlag"); break;
        case 1841: answer = yes("activityManager.isTopupRankOpen"); break;
        case 1842: answer = yes("activityManager.isFightRankOpen"); break;
        case 1843: answer = yes("activityManager.isLevelRankOpen"); break;
        case 3500: answer = yes("activityManager.isChargeRebateOpen"); break;
        case 1830: answer = yes("activityManager.isActivityOpen", 109); break;
        case 4200: answer = yes("activityManager.isRichOpen"); break;
        // Closed at every level unless the record carries an `open` flag of true; the table gives
        // 5000 none. Its red point is a separate matter, asked of the shop in isRedPoint.
        case 5000: answer = false; break;
        default: break;
    }
    // The flag has the last word over level and rule alike: "setting" is always open, "chat" and
    // "forum" are always closed. Only a real boolean counts.
    if (record.contains("open") && record["open"].is_boolean()) answer = record["open"].get<bool>();
    return answer;
}

// Decides on the icon, which for the three shops is not the same as being open: the shop manager
// is asked by shop type (1, 2 or 5) and the record's own level and flag are not looked at.
// Everything else follows isSystemOpen.
bool SystemFuncsManager::isMainIconShow(const Json& record) const {
    switch (platform::JsonField::wholeOr(record, "id", 0)) {
        case 1410: return truthy(ask("shopManager.isPetShopShow", 1));
        case 1420: return truthy(ask("shopManager.isPetShopShow", 2)) && roleLevel() >= awakeLevel();
        // Type 2 also needs the level from awakeLevel; the red point of 1420 applies the same pair
        // of tests, so the two should be changed together.
        case 1430: return truthy(ask("shopManager.isPetShopShow", 5)) && isSystemOpen(5200).value_or(false);
        case 100800:
        // These two ids have no entry in the table, so getSystemByID yields no record for them; a
        // caller has to pass one made by hand.
        case 100900: return true;
        default: return isSystemOpen(record);
    }
}

// Takes the `level` of the fifth "genius" sub-entry, which the table points at the control value
// "wake_need_pet_level". The row is found by position, so inserting or moving a sub-entry before
// it would change which level the shop at 1420 waits for.
int64_t SystemFuncsManager::awakeLevel() const {
    auto state = getSystemState("genius");
    // With no fifth row the result is 0, which every player's level meets.
    if (!state || (*state)["entries"].size() < 5) return 0;
    return platform::JsonField::wholeOr((*state)["entries"][4], "level", 0);
}

// ---- the feature managers' answers ----

void SystemFuncsManager::setFeatureQuery(const std::string& name, FeatureQuery query) {
    // Registering a name again replaces its query, and an empty function removes it, after which
    // the name answers null like one that was never set.
    if (query)
        _queries[name] = std::move(query);
    else
        _queries.erase(name);
}

// Asks without an argument; the query still receives one, a null.
Json SystemFuncsManager::ask(const std::string& name) const { return ask(name, Json()); }

Json SystemFuncsManager::ask(const std::string& name, const Json& arg) const {
    auto it = _queries.find(name);
    // Null reads as no in truthy and as 0 where a number is wanted, so a feature whose manager has
    // not registered simply shows no red point.
    if (it == _queries.end()) return Json();
    FeatureQuery query = it->second;  // a query may replace itself while it runs
    return query(arg);
}

// ---- red points ----

bool SystemFuncsManager::isRedPoint(std::string_view key) const {
    // An unknown key has no red point; unlike dispathRedPoint, nothing is done with the text
    // itself.
    auto id = systemIdOfKey(key);
    return id && isRedPoint(*id);
}

// Works by exact id, without rounding to the ten: 601 has a rule and 602 has none. Being open is
// not a general condition either; a rule that depends on it, such as 1000 or 2800, asks for it
// itself.
bool SystemFuncsManager::isRedPoint(int64_t id) const {
    auto yes = [&](const char* name, const Json& arg = Json()) { return truthy(ask(name, arg)); };
    // Stops at the first yes, so later queries in the list may not run.
    auto anyOf = [&](std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (yes(name)) return true;
        return false;
    };
    auto allAsked = [&](std::initializer_list<const char*> names) {  // every check runs
        bool any = false;
        // The query stands before `any` on purpose: the other way round, || would skip the
        // remaining queries after the first yes.
        for (const char* name : names) any = yes(name) || any;
        return any;
    };
    switch (id) {
        case 200: return yes("petManager.isEnoughSpirite");
        case 300: return yes("equipManager.isEnoughFragment");
        // The open check comes first, so the bag is not examined for a chart the player cannot use
        // yet.
        case 1000: return isSystemOpen(1000).value_or(false) && yes("selfModel.isEnoughStar");
        case 1100:
            return allAsked({"petManager.isDecomposeRedPointAvaliable", "equipManager.isDecomposeRedPointAvaliable"});
        case 1500: {
            const Json data = ask("riskManager.data");
            // Either count above 0 is enough, and a missing one counts as 0.
            return platform::JsonField::wholeOr(data, "friendMpNum", 0) > 0 ||
                   platform::JsonField::wholeOr(data, "friendAskNum", 0) > 0;
        }
        case 2900: return guildRedPoint();
        case 1800: return yes("activityManager.isActivityPrize");
        case 1804: return yes("activityManager.isActivity107Prize", 8027);
        case 1805: return yes("activityManager.isDailySignOpen");
        case 1806: return yes("activityManager.isActivity108Prize");
        case 1820: return yes("activityManager.isFestivalPrize");
        case 1700: return yes("activityManager.isSevenDayPrize");
        case 3600: return yes("activityManager.isHalfMonthPrize");
        case 5000: return yes("shopManager.isShowLimitTimeShop");
        case 1410: return yes("shopManager.isPetShopShow", 1);
        case 1420: return yes("shopManager.isPetShopShow", 2) && roleLevel() >= awakeLevel();
        case 1430: return yes("shopManager.isPetShopShow", 5);
        case 1900: return yes("activityManager.isDailyTaskPrize");
        // Whether an award is waiting is tested by isSystemOpen, not here, so asking for the red
        // point alone gives yes even with an empty list.
        case 2600: return true;
        case 2200:
            // Gathers the red points of the systems behind the "more" entry by calling this method
            // for each. The list must never contain 2200 itself, or the call would not end.
            for (int64_t other : MoreSystemList)
                if (isRedPoint(other)) return true;
            return false;
        case 2800:
            return isSystemOpen(2800).value_or(false) &&
                   platform::JsonField::whole(ask("rankManager.getPraiseCount")).value_or(0) > 0;
        case 3900: return yes("titleManager.isRedPoint");
        case 500: return teamRedPoint();
        // 601 is the first sub-entry of "level"; the entry's own id, 600, has no rule.
        case 601:
            return allAsked({"levelManager.haveStarPrize", "dungeonManager.isRedPoint", "dailyCopyManager.isRedPoint",
                             "eliteManager.haveStarPrize"});
        case 900:
            return anyOf({"riskManager.isPirateFeatAward", "riskManager.isArenaShopReward",
                          "riskManager.isExpeditionRedPointAvaliable", "riskManager.isRobHolyRedPointAvaliable",
                          "riskManager.isBossOpen", "riskManager.isBossAward", "riskManager.isMiJingLeftTime",
                          "riskManager.isMiJingReset", "riskManager.isMiJingBaoZang"});
        case 700: return anyOf({"mallManager.canCallPet", "mallManager.hasVipGift"});
        case 1830: return yes("groupPurchaseManager.isActivityPrized");
        case 4200: return yes("richManager.isRichEnterRootRedPoint");
        case 5200: return yes("battlePetManager.isComposeAvaliable");
        default: return false;  // 2100, 1802 and every id without a rule
    }
}

bool SystemFuncsManager::guildRedPoint() const {
    const Json base = ask("guildManager.getBaseInfo");
    // A missing or non-positive alliance id means that the player is in no guild, so the buildings
    // are not asked at all.
    if (platform::JsonField::wholeOr(base, "alliance_id", 0) <= 0) return false;
    auto record = getSystemByID(2900);
    // Compares the level directly instead of calling isSystemOpen. 2900 has no control key, so the
    // 20 in the table decides: level 19 gives no red point, level 20 goes on to the buildings.
    if (!record || platform::JsonField::wholeOr(*record, "teamLv", 0) > roleLevel()) return false;
    // Buildings are numbered from 1 to 6, and each answers with a list of flags. One flag that
    // counts as yes is enough; an answer that is no list is passed over.
    for (int building = 1; building <= 6; ++building) {
        const Json flags = ask("guildManager.isBuildRedOrAward", building);
        if (flags.is_array())
            for (const Json& flag : flags)
                if (truthy(flag)) return true;
    }
    return false;
}

// Goes from the pets to equipment and relics and then to the battle pets, and ends at the first
// reason found. The last part compares lists and is reached only when nothing before it said yes.
bool SystemFuncsManager::teamRedPoint() const {
    auto yes = [&](const char* name, const Json& arg = Json()) { return truthy(ask(name, arg)); };
    for (const char* name : {"petManager.isPetCanIntoTeam", "petManager.isPetCanUpgrade",
                             "petManager.isPetCanPotential", "petManager.isPetCanAwake"})
        if (yes(name)) return true;
    if (yes("equipManager.isEquipCanWear") || yes("holyManager.isHolyCanWear")) return true;
    // Everything below concerns battle pets, so it is skipped until their system is open.
    if (!isSystemOpen(5200).value_or(false)) return false;

    // A free battle pet and a free ally place: some team pet without a battle pet at its place.
    auto number = [&](const char* name) { return platform::JsonField::whole(ask(name)).value_or(0); };
    // Both halves are needed: a battle pet to place and an ally count below the maximum. With 3 of
    // 3 places used there is none free, whatever the player owns.
    const bool freePlace = yes("battlePetManager.hasPetFree", true) &&
                           number("battlePetManager.getMaxAllyPetNum") > number("battlePetManager.getAllyPetNum");
    std::vector<int64_t> positions;
    // Empty slots in the team list are skipped, so only places held by a pet are asked about
    // below.
    if (g_petManager)
        for (const auto& pet : g_petManager->getTeamPetList())
            if (pet) positions.push_back(pet->getTeamPos());
    std::vector<Json> worn;  // the battle pets at places held by team pets
    for (int64_t pos : positions) {
        Json battlePet = ask("battlePetManager.getPetByTeamPos", pos);
        // An empty place counts only when something can be put there; otherwise it is left out and
        // adds nothing to the comparison further down.
        if (battlePet.is_null()) {
            if (freePlace) return true;
        } else {
            worn.push_back(std::move(battlePet));
        }
    }
    // Or a free battle pet stronger than one that is worn.
    const Json freePets = ask("battlePetManager.getFreePetList");
    if (!freePets.is_array()) return false;
    // A battle pet without a power value counts as 0 and so never beats one that is worn with a
    // power of 0 or more.
    auto power = [](const Json& pet) { return platform::JsonField::numberOr(pet, "power", 0.0); };
    for (const Json& candidate : freePets)
        for (const Json& wornPet : worn)
            if (power(candidate) > power(wornPet)) return true;
    return false;
}

// Returns the risk systems in their fixed order, without those that are switched off. The player's
// level is not considered, so a listed system may still be closed.
std::vector<int64_t> SystemFuncsManager::getRiskSystemList() const {
    std::vector<int64_t> ids;
    for (int64_t id : RiskSystemList) {
        // A missing control value reads as 0 and hides the system; it has to be set above 0 to
        // show. The same switch governs 5200 in getMainViewDevelopBtnInfo.
        if (id == 5300 && control("is_open_animal_system").value_or(0) <= 0) continue;
        if (id == 5400 && control("is_open_fierce_system").value_or(0) <= 0) continue;
        ids.push_back(id);
    }
    return ids;
}

std::vector<int64_t> SystemFuncsManager::getMainViewDevelopBtnInfo() const {
    std::vector<int64_t> ids;
    // Only 5200 depends on a switch; the other buttons are always listed, in the order of the
    // constant.
    for (int64_t id : MainViewDevelopBtnInfo)
        if (id != 5200 || control("is_open_animal_system").value_or(0) > 0) ids.push_back(id);
    return ids;
}


// Names the sub-entries in table order, so the name at index i belongs to the entry's id plus i +
// 1. An unknown key gives none, while an entry without sub-entries gives an empty list.
std::optional<std::vector<std::string>> SystemFuncsManager::getSystemFuncsNames(std::string_view key) const {
    auto it = _systemModel->find(std::string(key));
    if (it == _systemModel->end()) return std::nullopt;
    std::vector<std::string> names;
    if (auto subs = it->find("subs"); subs != it->end())
        for (const Json& sub : *subs) names.push_back(textOf(sub.value("sys", Json())));
    return names;
}

// Describes a system and each of its sub-entries for the player, and for one object when it is
// given. It judges by level and quality alone: neither the queries nor the fixed `open` flag that
// isSystemOpen honours play a part here.
std::optional<Json> SystemFuncsManager::getSystemState(std::string_view key,
                                                       std::optional<SystemObject> object) const {
    auto it = _systemModel->find(std::string(key));
    if (it == _systemModel->end()) return std::nullopt;
    const Json& entry = *it;
    int64_t L = roleLevel();
    Json levelJson = levelValue(entry.value("teamLv", Json()));
    int64_t systemId = platform::JsonField::wholeOr(entry, "id", 0);
    // The level in the table comes first here and the control key is the fallback, the reverse of
    // getSystemByID. For "arena" this gives the table's 7 even when "arena_open_level" holds
    // another value.
    int64_t level = levelJson.is_number() ? platform::JsonField::whole(levelJson).value_or(0)
                                          : getSystemOpenTeamLv(systemId).value_or(0);
    Json state = {{"level", level}, {"open", level <= L}, {"entries", Json::array()}};
    // Without an object: experience flag 0, quality 1, object level 1. An object's level
    // counts only for the pet development tabs; elsewhere the player's level stands in.
    int64_t expFlag = 0, objectQuality = 1, objectLevel = 1;
    if (object) {
        // With an object, its row decides; a missing quality then reads as 0, not as the 1 used
        // when there is no object.
        expFlag = platform::JsonField::wholeOr(object->row, "expItem", 0);
        objectQuality = platform::JsonField::wholeOr(object->row, "quality", 0);
        objectLevel = key == "genius" ? object->level : L;
    }
    const Json& subs = entry["subs"];
    for (size_t i = 0; i < subs.size(); ++i) {
        const Json& sub = subs[i];
        // The same numbering as in getSystemByID, so both must change together.
        int64_t id = systemId + static_cast<int64_t>(i) + 1;
        // For sub-entries the control value comes first again and the table's teamLv second.
        Json subTeamLv = getSystemOpenTeamLv(id) ? Json(*getSystemOpenTeamLv(id)) : levelValue(sub.value("teamLv", Json()));
        Json subLevel = levelValue(sub.value("level", Json()));
        int64_t teamLv = platform::JsonField::whole(subTeamLv).value_or(0);
        int64_t needLevel = platform::JsonField::whole(subLevel).value_or(0);
        std::string sysName = textOf(sub.value("sys", Json()));
        Json row = {{"sys", sysName}, {"teamLv", teamLv}, {"level", needLevel}, {"open", false}, {"can", true}};
        int64_t quality = platform::JsonField::wholeOr(sub, "quality", 0);
        // An experience item is refused everywhere. Otherwise the sub-entry's quality must lie
        // above the object's: with 6, an object of 5 passes and one of 6 is refused; with 3, an
        // object of 2 passes and one of 3 is refused. Quality 7 is exempt from the comparison.
        if (expFlag == 1 || (quality <= objectQuality && objectQuality != 7)) {
            row["message"] = (texts::get(200161)) + sysName;
            // Only this refusal clears `can`. The two level refusals below leave it true, which
            // tells a sub-entry that never suits the object from one that a higher level will
            // open.
            row["can"] = false;
        } else if (objectLevel < needLevel) {
            // The object's level is tested before the player's, and the message names only the
            // first requirement that is not met.
            row["message"] = texts::get(200162, needLevel);
        } else if (L < teamLv) {
            row["message"] = texts::get(200162, teamLv);
        } else {
            // An open row has no "message" at all, so a reader has to test `open` or look for the
            // field first.
            row["open"] = true;
        }
        // Every sub-entry adds a row, refused or not, so positions match the table; awakeLevel
        // relies on this when it reads row 4.
        state["entries"].push_back(std::move(row));
    }
    return state;
}
