#include "managers/SystemFuncsManager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "config/ClientDB.h"
#include "engine/Context.h"
#include "engine/DebugLog.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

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

std::optional<int64_t> control(const std::string& key) {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getCtrlWhole(key);  // a level beyond ±2^53 is none
}

// A level given as a number, or as {"control": key}: the control value read now.
Json levelValue(const Json& given) {
    if (given.is_object() && given.contains("control")) {
        auto value = control(given["control"].get<std::string>());
        return value ? Json(*value) : Json();
    }
    return given;
}

int64_t roleLevel() { return g_selfModel ? g_selfModel->getLevel() : 0; }

// The entries the callers reach so far (sub-entries in position order).
Json buildSystemModel() {
    Json genius = {{"id", 210},
                   {"subs",
                    {{{"sys", 101310}, {"level", 0}, {"quality", 6}, {"teamLv", 0}},
                     {{"sys", 101311}, {"level", 0}, {"quality", 6}, {"teamLv", 1}},
                     {{"sys", 101312}, {"level", 0}, {"quality", 6}, {"teamLv", 1}},
                     {{"sys", 101313}, {"level", 0}, {"quality", 6}, {"teamLv", 1}},
                     {{"sys", 101314},
                      {"level", {{"control", "wake_need_pet_level"}}},
                      {"quality", 3},
                      {"teamLv", {{"control", "wake_need_level"}}}}}}};
    Json petList = {{"id", 200},
                    {"name", 101066},
                    {"subs",
                     {{{"sys", 101067}, {"level", 0}, {"quality", 6}},
                      {{"sys", 101309}, {"level", 0}, {"quality", 6}, {"teamLv", 0}}}}};
    Json battlePet = {{"id", 5200},
                      {"name", 101068},
                      {"teamLv", {{"control", "animal_level"}}},
                      {"subs", {{{"sys", 101068}}, {{"sys", 101069}}, {{"sys", 101318}}}}};
    Json team = {{"id", 500}, {"name", 104001}, {"subs", Json::array()}};
    Json equip = {{"id", 310},
                  {"subs",
                   {{{"sys", 102104}, {"level", 0}, {"quality", 6}, {"teamLv", 0}},
                    {{"sys", 102105}, {"level", 0}, {"quality", 6}, {"teamLv", 30}},
                    {{"sys", 102106},
                     {"level", 0},
                     {"quality", 3},
                     {"teamLv", {{"control", "equip_star_level"}}}}}}};
    Json fashions = {{"id", 4100},
                     {"name", 113001},
                     {"teamLv", {{"control", "mecha_level"}}},
                     {"subs",
                      {{{"sys", 113038}, {"quality", 3}},
                       {{"sys", 113039}, {"quality", 3}},
                       {{"sys", 113040}, {"quality", 3}},
                       {{"sys", 113041}, {"quality", 3}}}}};
    return {{"genius", genius},     {"petList", petList}, {"battlePet", battlePet},
            {"team", team},         {"equip", equip},     {"fashions", fashions}};
}

}  // namespace

SystemFuncsManager::SystemFuncsManager() : _systemModel(std::make_unique<Json>(buildSystemModel())) {}
SystemFuncsManager::~SystemFuncsManager() = default;

std::optional<int64_t> SystemFuncsManager::systemIdOfKey(std::string_view key) {
    for (auto& [name, id] : kSystemIds)
        if (name == key) return id;
    return std::nullopt;
}

void SystemFuncsManager::dispathRedPoint(int64_t sysID) {
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", sysID}});
}

void SystemFuncsManager::dispathRedPoint(std::string_view keyOrId) {
    if (auto id = systemIdOfKey(keyOrId)) return dispathRedPoint(*id);
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::RED_POINT}, {"sysID", std::string(keyOrId)}});
}

std::optional<int64_t> SystemFuncsManager::getSystemOpenTeamLv(int64_t id) const {
    for (auto& [sys, key] : kOpenLevelKeys)
        if (sys == id) return control(std::string(key));
    return std::nullopt;
}

std::optional<Json> SystemFuncsManager::getSystemByID(int64_t id) const {
    int64_t base = id / 10 * 10;
    const Json* entry = nullptr;
    for (auto& [key, value] : _systemModel->items())
        if (platform::JsonField::wholeAt(value, "id") == base) entry = &value;
    if (!entry) {
        DebugLog::log("-----------------error system ID:" + std::to_string(id));
        return std::nullopt;
    }
    Json record = {{"id", id}};
    if (entry->contains("open")) record["open"] = (*entry)["open"];
    Json teamLv = getSystemOpenTeamLv(base) ? Json(*getSystemOpenTeamLv(base))
                                            : levelValue(entry->value("teamLv", Json()));
    record["teamLv"] = teamLv.is_number() ? teamLv : Json(0);
    const Json& subs = (*entry)["subs"];
    for (size_t i = 0; i < subs.size(); ++i) {
        if (base + static_cast<int64_t>(i) + 1 != id) continue;
        const Json& sub = subs[i];
        Json subLv = getSystemOpenTeamLv(id) ? Json(*getSystemOpenTeamLv(id)) : levelValue(sub.value("teamLv", Json()));
        record["teamLv"] = subLv.is_number() ? subLv : Json(0);
        Json level = levelValue(sub.value("level", Json()));
        record["level"] = level.is_number() ? level : Json(0);
        record["quality"] = sub.value("quality", Json(0));
        record["params"] = sub.value("params", Json(0));
        break;
    }
    return record;
}

std::optional<bool> SystemFuncsManager::isSystemOpen(int64_t id) const {
    auto record = getSystemByID(id);
    if (!record) return std::nullopt;
    bool answer = true;
    int64_t teamLv = platform::JsonField::wholeOr(*record, "teamLv", 0);
    if (teamLv && roleLevel() < teamLv) answer = false;
    if (record->contains("open") && (*record)["open"].is_boolean()) answer = (*record)["open"].get<bool>();
    return answer;
}

namespace {
// A sub-entry's name: a text by id, or a literal.
std::string subName(const Json& sys) {
    if (sys.is_string()) return sys.get<std::string>();
    auto id = platform::JsonField::whole(sys);
    return id && g_clientDB ? g_clientDB->getTextByID(*id) : sys.dump();
}
}  // namespace

std::optional<std::vector<std::string>> SystemFuncsManager::getSystemFuncsNames(std::string_view key) const {
    auto it = _systemModel->find(std::string(key));
    if (it == _systemModel->end()) return std::nullopt;
    std::vector<std::string> names;
    if (auto subs = it->find("subs"); subs != it->end())
        for (const Json& sub : *subs) names.push_back(subName(sub.value("sys", Json())));
    return names;
}

std::optional<Json> SystemFuncsManager::getSystemState(std::string_view key,
                                                       std::optional<SystemObject> object) const {
    auto it = _systemModel->find(std::string(key));
    if (it == _systemModel->end()) return std::nullopt;
    const Json& entry = *it;
    int64_t L = roleLevel();
    Json levelJson = levelValue(entry.value("teamLv", Json()));
    int64_t systemId = platform::JsonField::wholeOr(entry, "id", 0);
    int64_t level = levelJson.is_number() ? platform::JsonField::whole(levelJson).value_or(0)
                                          : getSystemOpenTeamLv(systemId).value_or(0);
    Json state = {{"level", level}, {"open", level <= L}, {"entries", Json::array()}};
    // Without an object: experience flag 0, quality 1, object level 1. An object's level
    // counts only for the pet development tabs; elsewhere the player's level stands in.
    int64_t expFlag = 0, objectQuality = 1, objectLevel = 1;
    if (object) {
        expFlag = platform::JsonField::wholeOr(object->row, "expItem", 0);
        objectQuality = platform::JsonField::wholeOr(object->row, "quality", 0);
        objectLevel = key == "genius" ? object->level : L;
    }
    const Json& subs = entry["subs"];
    for (size_t i = 0; i < subs.size(); ++i) {
        const Json& sub = subs[i];
        int64_t id = systemId + static_cast<int64_t>(i) + 1;
        Json subTeamLv = getSystemOpenTeamLv(id) ? Json(*getSystemOpenTeamLv(id)) : levelValue(sub.value("teamLv", Json()));
        Json subLevel = levelValue(sub.value("level", Json()));
        int64_t teamLv = platform::JsonField::whole(subTeamLv).value_or(0);
        int64_t needLevel = platform::JsonField::whole(subLevel).value_or(0);
        auto sysText = sub["sys"].is_number() ? platform::JsonField::whole(sub["sys"]) : std::nullopt;
        std::string sysName = sysText && g_clientDB ? g_clientDB->getTextByID(*sysText) : sub["sys"].dump();
        Json row = {{"sys", sysName}, {"teamLv", teamLv}, {"level", needLevel}, {"open", false}, {"can", true}};
        int64_t quality = platform::JsonField::wholeOr(sub, "quality", 0);
        if (expFlag == 1 || (quality <= objectQuality && objectQuality != 7)) {
            row["message"] = (g_clientDB ? g_clientDB->getTextByID(200161) : std::string()) + sysName;
            row["can"] = false;
        } else if (objectLevel < needLevel) {
            row["message"] = g_clientDB ? g_clientDB->getTextByID(200162, needLevel) : std::string();
        } else if (L < teamLv) {
            row["message"] = g_clientDB ? g_clientDB->getTextByID(200162, teamLv) : std::string();
        } else {
            row["open"] = true;
        }
        state["entries"].push_back(std::move(row));
    }
    return state;
}
