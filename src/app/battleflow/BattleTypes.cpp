/*
 * Keeps one Row per battle type in a map ordered by type number and answers lookups from it. The
 * first call that reaches table(), through find() or replies(), runs the battle_rows functions,
 * which hand their rows to add(). of() falls back to a default row where find() has none, and
 * resultKeys() filters what replies() gathers. The remaining functions are helpers without state
 * of their own, which the rows use to read reply JSON and configuration tables or to reopen a city
 * view.
 */
#include "app/battleflow/BattleTypes.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/ClientDB.h"
#include "data/Pet.h"
#include "managers/PirateManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

using platform::Json;
using platform::JsonField;

namespace {

// Being local to the function, the map is built on first use, so add() can run at any point of
// static initialisation.
std::map<int, BattleTypes::Row>& store() {
    static std::map<int, BattleTypes::Row> rows;
    return rows;
}

// The types' own rows, added before the first lookup (their adds write to the store only).
std::map<int, BattleTypes::Row>& table() {
    // The initialiser of a local static runs once. The adds inside it must go through store(): a
    // call back into table() here would re-enter the initialisation that is still running.
    static const bool added = [] {
        battle_rows::addArena();
        battle_rows::addRobHoly();
        battle_rows::addExpedition();
        battle_rows::addCorsair();
        battle_rows::addCorsairBoss();
        battle_rows::addPlayer();
        battle_rows::addDungeonAndEpic();
        battle_rows::addLevel();
        battle_rows::addElite();
        battle_rows::addGuide();
        battle_rows::addDailyCopy();
        battle_rows::addGuild();
        battle_rows::addGuildFight();
        battle_rows::addEnergy();
        battle_rows::addScore();
        battle_rows::addMiJing();
        battle_rows::addAuto();
        return true;
    }();
    (void)added;
    return store();
}

}  // namespace

void BattleTypes::add(int battleType, Row row) {
    // A second add for the same type replaces the first. A pointer from find() to that type stays
    // valid and then shows the new row.
    store()[battleType] = std::move(row);
}

const BattleTypes::Row* BattleTypes::find(int battleType) {
    auto& rows = table();
    const auto it = rows.find(battleType);
    // Map entries do not move when others are added, so the pointer stays good for as long as its
    // entry exists.
    return it == rows.end() ? nullptr : &it->second;
}

const BattleTypes::Row& BattleTypes::of(int battleType) {
    // Static, because a reference to it is returned. Its functions are all empty, and calling an
    // empty std::function throws, so callers test them first.
    static const Row kPlain;
    if (const Row* row = find(battleType)) return *row;
    // Type 0 is no battle yet, not a type that lacks its row.
    if (battleType != 0) platform::Log::warning("battle: type {} has no row; it plays as the plain battle", battleType);
    return kPlain;
}

std::vector<BattleTypes::Reply> BattleTypes::replies() {
    std::vector<Reply> out;
    // Rows are visited in ascending type order and the first reply with a key wins. If types 3 and
    // 5 both list the same key, the handler and result flag of type 3 are kept and those of type 5
    // are dropped.
    for (const auto& [type, row] : table())
        for (const auto& reply : row.replies) {
            bool seen = false;
            for (const auto& r : out) seen = seen || r.key == reply.key;
            if (!seen) out.push_back(reply);
        }
    return out;
}

std::vector<std::string> BattleTypes::resultKeys() {
    std::vector<std::string> keys;
    for (const auto& reply : replies())
        if (reply.result) keys.push_back(reply.key);
    return keys;
}

std::optional<int64_t> BattleTypes::changed(const Json& record, const char* key) {
    const Json* attr = JsonField::find(record, "changeAttr");
    // No value is kept apart from a change of 0, so a prize row can tell the two cases apart.
    if (!attr) return std::nullopt;
    return JsonField::wholeAt(*attr, key);
}

std::optional<std::pair<int64_t, int64_t>> BattleTypes::firstDrop(const Json& drops) {
    if (!drops.is_array() || drops.empty()) return std::nullopt;
    const Json& first = drops[0];
    const int64_t id = JsonField::wholeOr(first, "objectID", 0);
    const int kind = ClientDB::kindOf(id);
    // Kinds 1, 3 and 6 count the entries: three drops of kind 1 give (id, 3). For other kinds the
    // amount is the first entry's objectCount, so one drop of 50 gives (id, 50). The id is the
    // first entry's in both cases.
    if (kind == 1 || kind == 3 || kind == 6) return std::make_pair(id, static_cast<int64_t>(drops.size()));
    return std::make_pair(id, JsonField::wholeOr(first, "objectCount", 0));
}

double BattleTypes::ctrlValue(const char* name) {
    return g_clientDB ? g_clientDB->getCtrlNumber(name).value_or(0) : 0;
}

const Json& BattleTypes::firstOf(const Json& reply, std::string_view key) {
    // Static, so the empty result outlives the call. A found object is a reference into `reply`,
    // which must therefore outlive the use of the result.
    static const Json kEmpty = Json::object();
    const Json* list = JsonField::find(reply, key);
    if (!list || !list->is_array() || list->empty() || !(*list)[0].is_object()) return kEmpty;
    return (*list)[0];
}

std::string BattleTypes::wholeText(double value) { return std::to_string(static_cast<int64_t>(value)); }

void BattleTypes::copy(Json& to, const char* field, const Json& from) {
    // A member the source lacks leaves the target's own value as it was, rather than writing null
    // or 0 over it.
    if (const Json* v = JsonField::find(from, field)) to[field] = *v;
}

int64_t BattleTypes::pickWave(const Json* list, int wave) {
    if (!list || !list->is_array() || list->empty()) return 0;
    // Waves count from 1: in a list of three, wave 2 reads index 1, while waves 0 and 5 read index
    // 0. The lower bound is tested before the cast, since a negative wave would turn into a huge
    // size_t.
    const size_t at = wave >= 1 && static_cast<size_t>(wave) <= list->size() ? static_cast<size_t>(wave) - 1 : 0;
    return JsonField::whole((*list)[at]).value_or(0);
}

std::optional<Json> BattleTypes::tableRow(std::string_view table, int64_t id) {
    if (!g_clientDB || id == 0) return std::nullopt;
    return g_clientDB->getBaseVoById(table, id);
}

double BattleTypes::hpMultiple(const Json& row, double level) { return PirateManager::levelFactor(row, level); }

std::optional<double> BattleTypes::lifeAt(const Json& table, int station) {
    if (table.is_array()) {
        // In [500, 800] station 2 reads 800, and stations 0 and 3 have no value.
        if (station < 1 || station > static_cast<int>(table.size())) return std::nullopt;
        return JsonField::number(table[static_cast<size_t>(station - 1)]);
    }
    if (!table.is_object()) return std::nullopt;
    for (auto it = table.begin(); it != table.end(); ++it)
        if (JsonField::wholeFromText(it.key()) == station) return JsonField::number(it.value());
    return std::nullopt;
}

void BattleTypes::addPvpHurt(Json& attr) {
    // The sum is written back over `_addhurt`: 10 with a bonus of 5 becomes 15. The bonus member
    // stays in place, so a second call on the same table would add it again.
    attr["_addhurt"] = JsonField::numberOr(attr, "_addhurt", 0) + JsonField::numberOr(attr, "_pvpAddHurt", 0);
    attr["_subhurt"] = JsonField::numberOr(attr, "_subhurt", 0) + JsonField::numberOr(attr, "_pvpSubHurt", 0);
}

void BattleTypes::pirateAttack(const Pet& pet, Json&, double& attMul, double pirateMul) {
    // Replaces the multiple passed in instead of scaling it: grade 3 with a `pirateMul` of 1.5
    // gives 4 * 1.5 = 6.
    attMul = static_cast<double>(pet.getGrade() + 1) * pirateMul;
}

Json BattleTypes::backgroundRow(int64_t id) {
    if (!g_clientDB || id == 0) return nullptr;
    auto row = g_clientDB->getBaseVoById("background", id);
    return row ? *row : Json(nullptr);
}

Json BattleTypes::opponentBackground() { return Json{{"code", "battle_map_001"}, {"music", "zuzoulindi"}}; }

void BattleTypes::againstATeam(BattleManager& manager, const platform::Json& enemyData) {
    manager.setBoxNumForBattle(0);
    manager.setEnemyData(enemyData);
}

BattleTypes::CityReturn BattleTypes::backToStart(bool reportsChange) {
    return {[](BattleCity& city) { city.openView(city.folder(), city.view(), Json()); }, reportsChange};
}

void BattleTypes::openAfterRequest(BattleCity& city, const std::string& key, const Json& params, const Json& viewData) {
    if (!g_svrManager) return;
    // The reply comes after this function may have returned, so the callbacks hold the opener and
    // copies of folder and view, not a reference to `city`.
    BattleCity::Opener open = city.laterOpener();
    auto onReply = [open, folder = city.folder(), view = city.view(), viewData](const Json&, const std::string&) {
        open(folder, view, viewData);
    };
    SvrManager::SendOptions options;
    options.onFailure = [open] { open("main", "MainView", Json()); };
    g_svrManager->s_httpRequest(key, onReply, params, options);
}
