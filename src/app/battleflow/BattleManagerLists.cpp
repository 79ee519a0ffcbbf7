// The battle manager's builders: the player's side from the team, and the enemy side from
// a snapshot, a station row, the guild war reply or the tutorial's scripted teams.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battle/BattleConstants.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/GuildManager.h"
#include "managers/LeagueManager.h"
#include "managers/MonsterManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/PirateBossManager.h"
#include "managers/PirateManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {



// Gives the same empty result for id 0, a missing table row and an absent database, so callers
// need one test for "nothing configured here".
std::optional<Json> row(std::string_view table, int64_t id) {
    if (!g_clientDB || id == 0) return std::nullopt;
    return g_clientDB->getBaseVoById(table, id);
}

std::string ctrlText(const char* name) { return g_clientDB ? g_clientDB->getCtrlText(name).value_or("") : ""; }

double ctrlNumber(const char* name) {
    const std::string text = ctrlText(name);
    return JsonField::numberFromText(text).value_or(0);
}

// Empty parts are kept, so a part's index matches its place in the text: "a;;b" gives three parts,
// the middle one empty.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == sep) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The text after the last separator is a part too, even when empty, so the result holds at
    // least one entry.
    parts.push_back(part);
    return parts;
}

// A part that is no whole number becomes 0 instead of being dropped, which keeps later parts in
// place: "12;x;7" gives 12, 0, 7. `setFL` then skips the 0.
std::vector<int64_t> wholes(const std::string& text) {
    std::vector<int64_t> out;
    // Without this return the split's single empty part would become a stray 0 in the list.
    if (text.empty()) return out;
    for (const auto& p : split(text, ';')) out.push_back(JsonField::wholeFromText(p).value_or(0));
    return out;
}

double num(const Json& object, std::string_view key) { return JsonField::numberOr(object, key, 0); }

// A monster's values as the robot blend and the monster fighter read them.
struct MonsterValues {
    double speed, atk, hp, def1, def2;
    double rates[6];
};

// The attr51 to attr55 fields are raises in ten-thousandths of the base value: attr1 of 200 with
// attr51 of 5000 gives 200 * 1.5 = 300. Nothing is rounded here; the two fighter builders floor,
// so that the robot blend works on exact values.
MonsterValues valuesOf(const Json& m) {
    // This fifth value counts towards both defences: with attr3 100, attr4 80, attr5 40 and no
    // raises they come to 140 and 120.
    const double def5 = num(m, "attr5") * (1 + num(m, "attr55") / 10000);
    MonsterValues v{};
    v.speed = num(m, "speed");
    v.atk = num(m, "attr1") * (1 + num(m, "attr51") / 10000);
    v.hp = num(m, "attr2") * (1 + num(m, "attr52") / 10000);
    v.def1 = num(m, "attr3") * (1 + num(m, "attr53") / 10000) + def5;
    v.def2 = num(m, "attr4") * (1 + num(m, "attr54") / 10000) + def5;
    for (int i = 0; i < 6; ++i) v.rates[i] = num(m, "attr" + std::to_string(101 + i));
    return v;
}

// The order is fixed by the monster table: entry i here takes attr101 + i, and entry i of the
// immunities takes attr201 + i. Reordering either list would put values under the wrong field.
constexpr const char* kRateFields[6] = {"_exact", "_dodge", "_crit", "_uncrit", "_subhurt", "_addhurt"};
constexpr const char* kImmunities[5] = {"_noReduceEnergy", "_noDizziness", "_noPoisoning", "_noSilence",
                                        "_noStopAnger"};

// These keys are the ones `snapshotAttr` and the monster builders write as well, so shares and
// effects can be added by key whichever builder made the table. The immunities are written as 0
// because the attribute set is not asked for them.
Json attrOf(const PetAttr& a) {
    return Json{{"_atk", a._atk},
                {"_hp", a._hp},
                {"_def1", a._def1},
                {"_def2", a._def2},
                {"_speed", a._speed},
                {"_ang", a._ang},
                {"_angAdd", a._angAdd},
                {"_exact", a._exact},
                {"_dodge", a._dodge},
                {"_crit", a._crit},
                {"_uncrit", a._uncrit},
                {"_subhurt", a._subhurt},
                {"_addhurt", a._addhurt},
                {"_addhurt1", a._addhurt1},
                {"_addhurt2", a._addhurt2},
                {"_addhurt3", a._addhurt3},
                {"_noReduceEnergy", 0},
                {"_noDizziness", 0},
                {"_noPoisoning", 0},
                {"_noSilence", 0},
                {"_noStopAnger", 0},
                {"blood", a.blood},
                {"ignoreTargetDefRate", a.ignoreTargetDefRate},
                {"_pvpAddHurt", a._pvpAddHurt},
                {"_pvpSubHurt", a._pvpSubHurt}};
}

// The zone (1 to 6) of a cell's battle-pet team effect; 0 for a cell off the grid.
int zoneOf(int64_t cell) {
    // The lower bound also turns away cell 0, the default for an entry without a cell, which would
    // otherwise index before the start of the table.
    if (cell < 1 || cell > static_cast<int64_t>(G_BATTLEPET_ADDATTR_FORMATION_TAB.size())) return 0;
    return G_BATTLEPET_ADDATTR_FORMATION_TAB[static_cast<size_t>(cell - 1)];
}

// A pet's attribute table gives a fifth of every field to its side's battle pet.
void addShare(Json& share, const Json& attr) {
    // The rounding is done per pet and not on the sum: attacks of 104 and 109 give 20 + 21 = 41,
    // while a fifth of their total would floor to 42. Rates are shared like the base values, since
    // any numeric field counts.
    for (auto it = attr.begin(); it != attr.end(); ++it)
        if (it.value().is_number())
            share[it.key()] = JsonField::numberOr(share, it.key(), 0) + std::floor(it.value().get<double>() / 5);
}

// Adds a team effect to a snapshot's attribute table, by the attribute type's fields.
void addEffect(Json& attr, int64_t type, double value) {
    // The effect is set on a freshly initialised attribute set and read back through `attrOf`, so
    // the mapping from type to fields stays in `setTypeAttr` alone and is the same as for the
    // player's own pets.
    PetAttr effect;
    PetCalculateManager::initAttr(effect);
    PetCalculateManager::setTypeAttr(effect, value, type);
    const Json delta = attrOf(effect);
    // Fields at 0 are skipped, so the snapshot's table gains no keys the effect does not touch; a
    // touched field it lacks is counted from 0.
    for (auto it = delta.begin(); it != delta.end(); ++it)
        if (it.value().is_number() && it.value().get<double>() != 0)
            attr[it.key()] = JsonField::numberOr(attr, it.key(), 0) + it.value().get<double>();
}

// Without the pet manager the team counts as 0, so an enemy with any positive power strikes first.
int64_t teamFightPoint() { return g_petManager ? g_petManager->getTeamFightPoint(true) : 0; }

}  // namespace

// Steps are appended to `_fightSpeed`, so a second call would list them twice. A part that is no
// number is left out, unlike in `wholes`, because a step's position carries no meaning here.
void BattleManager::readFightSpeeds() {
    for (const auto& step : split(ctrlText("fight_speed"), ';'))
        if (auto n = JsonField::numberFromText(step)) _fightSpeed.push_back(*n);
    _fightSpeedNeedVip = static_cast<int64_t>(ctrlNumber("fight_speed_need_vip"));
    _fightSpeedMapData = static_cast<int64_t>(ctrlNumber("fight_speed_map_data"));
}

// Builds in a fixed order: the pet's attributes for the current battle type, the team effect of
// its zone, the conversion to Json, then the type's own adjustment. `_battleType` must therefore
// be set before the lists are built. A null result means the pet or a manager is absent, and
// `setFightList` leaves that entry out.
platform::Json BattleManager::buildOwnFighter(const Json& entry, double pirateMul,
                                             const std::vector<std::pair<int64_t, double>>* teamEffects) const {
    if (!g_petManager || !g_petCalculateManager) return nullptr;
    // The entry must be an object with an `id`: operator[] on a const Json cannot add a missing
    // key or supply a default.
    auto pet = g_petManager->getPetBySvrID(entry["id"]);
    if (!pet) return nullptr;
    PetAttr set = g_petCalculateManager->getAttr(*pet, std::nullopt, _battleType);
    const int64_t cell = JsonField::wholeOr(entry, "battlePos", 0);
    // Null for standby pets and for a team without a battle pet; neither receives a zone effect.
    if (teamEffects) {
        const int zone = zoneOf(cell);
        // The effects are stored by zone from index 0, so zone 3 reads entry 2. The size test
        // covers a battle pet with fewer effects than there are zones.
        if (zone > 0 && zone <= static_cast<int>(teamEffects->size())) {
            const auto& [type, value] = (*teamEffects)[static_cast<size_t>(zone - 1)];
            PetCalculateManager::setTypeAttr(set, value, type);
        }
    }
    Json attr = attrOf(set);
    // The multiplier stays 1 unless the type's row has an `ownFighter` hook. `pirateMul` is only
    // passed on to that hook, so it changes nothing for a type without one.
    double attMul = 1;
    if (const auto& adjust = BattleTypes::of(_battleType).ownFighter) adjust(*pet, attr, attMul, pirateMul);
    return Json{{"side", 1},
                {"style", 2},
                {"typeID", pet->getConfigID()},
                {"petId", pet->getID()},
                {"otherAttr", attr},
                {"attMul", attMul},
                {"potential", pet->getPotentialLevel()},
                {"posindex", JsonField::wholeOr(entry, "posidx", 0)},
                {"battlePos", cell},
                {"standbyPos", JsonField::wholeOr(entry, "standbyPos", 0)}};
}

// Adds two sources: the battle pet's own base values, and the fifths its side's pets gave. An
// empty share leaves just the base values.
platform::Json BattleManager::battlePetFighter(const BattlePet& pet, const Json& share, int side, int posindex,
                                               int battlePos) {
    PetAttr set;
    PetCalculateManager::initAttr(set);
    const auto base = pet.getBaseAttr();
    // Matched by index with the values of `getBaseAttr`, so the order must follow that method's,
    // and it may not return more than these four.
    const int types[4] = {TYP_ATK, TYP_HP, TYP_DEF1, TYP_DEF2};
    for (size_t i = 0; i < base.size(); ++i) PetCalculateManager::setTypeAttr(set, static_cast<double>(base[i]), types[i]);
    Json attr = attrOf(set);
    for (auto it = share.begin(); it != share.end(); ++it)
        attr[it.key()] = num(attr, it.key()) + num(share, it.key());
    return Json{{"posindex", posindex},
                {"side", side},
                {"style", 2},
                {"typeID", JsonField::wholeOr(pet.getData(), "base_id", 0)},
                {"petId", pet.getID()},
                {"sikllStar", pet.getStar() + 1},
                {"otherAttr", attr},
                {"battlePos", battlePos}};
}

// A null battle pet means no zone effects, no collected share and an empty `_myBattlePet`.
void BattleManager::setFightList(const Json& teamEntries, const Json& standbyEntries) {
    setFightList(teamEntries, standbyEntries, nullptr);
}

// Rebuilds the player's side from nothing: all three members are cleared first, so neither an
// earlier team nor its battle pet can carry over. The battle type must already be set, since the
// attributes and both hooks depend on it.
void BattleManager::setFightList(const Json& teamEntries, const Json& standbyEntries,
                                 const std::shared_ptr<BattlePet>& battlePet) {
    *_petFightList = Json::array();
    *_petStandbyList = Json::array();
    *_myBattlePet = nullptr;
    // Stays 1 when the type has no row or its row has no team multiple. It is worked out once, so
    // the whole team and the standby pets are built with the same figure.
    double m = 1;
    if (const BattleTypes::Row* row = BattleTypes::find(_battleType); row && row->teamAttackMultiple)
        m = row->teamAttackMultiple(*this);
    std::vector<std::pair<int64_t, double>> effects;
    if (battlePet) effects = battlePet->getTeamEffectValues();
    Json share = Json::object();
    if (teamEntries.is_array())
        for (const Json& entry : teamEntries)
            if (Json f = buildOwnFighter(entry, m, battlePet ? &effects : nullptr); !f.is_null()) {
                // Taken from the finished fighter, so the share includes the zone effect and
                // whatever the type's hook changed. It must come before the move below, which
                // empties `f`.
                if (battlePet) addShare(share, f["otherAttr"]);
                _petFightList->push_back(std::move(f));
            }
    // Standby pets get no zone effect, but they do give their fifth to the battle pet.
    if (standbyEntries.is_array())
        for (const Json& entry : standbyEntries)
            if (Json f = buildOwnFighter(entry, m, nullptr); !f.is_null()) {
                if (battlePet) addShare(share, f["otherAttr"]);
                _petStandbyList->push_back(std::move(f));
            }
    // Has to come last, because the share is complete only after both loops.
    if (battlePet) *_myBattlePet = battlePetFighter(*battlePet, share, 1, 10, G_BATTLEPET_POS_TAB[0]);
}

// Translates the server's attribute names into the engine's. Fields absent from the snapshot read
// as 0, so an empty object gives a full table of zeros.
platform::Json BattleManager::snapshotAttr(const Json& a, bool pvp) const {
    Json attr = Json::object();
    for (const char* f : kImmunities) attr[f] = 0;
    attr["blood"] = 0;
    attr["ignoreTargetDefRate"] = 0;
    attr["_speed"] = num(a, "speedValue");
    attr["_atk"] = num(a, "atkValue");
    attr["_hp"] = num(a, "hpValue");
    attr["_def1"] = num(a, "phyDefValue");
    attr["_def2"] = num(a, "speDefValue");
    // Negative energy is raised to 0: -20 starts as 0, while 50 stays 50.
    attr["_ang"] = std::max(0.0, num(a, "energyValue"));
    attr["_angAdd"] = num(a, "angAdd");
    attr["_exact"] = num(a, "hitProb");
    attr["_dodge"] = num(a, "dodgeProb");
    attr["_crit"] = num(a, "critProb");
    attr["_uncrit"] = num(a, "antiCritProb");
    attr["_subhurt"] = num(a, "damageDelProb");
    attr["_addhurt"] = num(a, "damageAddProb");
    // The player-versus-player rates come on top of the general ones written just above, so this
    // must follow them: damageAddProb 300 and pvpDamageAddProb 200 give 500.
    if (pvp) {
        attr["_subhurt"] = num(attr, "_subhurt") + num(a, "pvpDamageDelProb");
        attr["_addhurt"] = num(attr, "_addhurt") + num(a, "pvpDamageAddProb");
    }
    return attr;
}

// Takes one of two routes by role id: a configured robot built from monster rows, or a real
// opponent built from the snapshot's pets. A snapshot that is no object returns before anything is
// touched, so the previous enemy lists stay.
void BattleManager::setEnemyData(const Json& snapshot) {
    if (!snapshot.is_object()) return;
    const Json* base = JsonField::find(snapshot, "baseInfo");
    Json enemy = Json::object();
    const int64_t roleID = JsonField::wholeOr(base, "roleID", 0);
    enemy["roleID"] = roleID;
    const std::string noName = texts::get(127201);
    // A reference into the member, so the assignment below and each later `waves[0]` change
    // `_enemyFightList` itself. It starts as one empty wave, which gives the pushes a list to go
    // to.
    Json& waves = *_enemyFightList;
    waves = Json::array({Json::array()});
    *_enemyStandbyList = Json::array({Json::array()});

    // An id in this range without a robot row, including 0 for a missing `baseInfo`, falls through
    // and is read as a player's snapshot.
    if (roleID < 100000) {
        if (auto robot = row("robot", roleID)) {
            enemy["level"] = JsonField::wholeOr(*robot, "level", 0);
            enemy["name"] = JsonField::textOr(*robot, "name", noName);
            const auto face = row("face", JsonField::wholeOr(*robot, "face", 0));
            enemy["face"] = face ? JsonField::textOr(*face, "face", "") : "";
            enemy["power"] = JsonField::wholeOr(*robot, "fight", 0);
            *_enemy = enemy;
            // Equal strength goes to the player: 5000 against 5000 leaves the flag true, and only
            // a strictly weaker team loses the first strike.
            _firstFighter = !(static_cast<double>(teamFightPoint()) < num(enemy, "power"));
            const Json* top = JsonField::find(*robot, "monsterIdTop");
            const Json* bottom = JsonField::find(*robot, "monsterIdBottom");
            const double rate = num(*robot, "monsterDetailBottomRate");
            for (int i = 1; i <= 20; ++i) {
                const int64_t typeID = JsonField::wholeOr(*robot, "station" + std::to_string(i), 0);
                if (typeID == 0) continue;
                // The two monster lists run parallel to the stations, so station i reads index i -
                // 1. A missing top id becomes 0 and drops the station, as `createRobotFighter`
                // then returns null; a missing bottom id only blends in zeros.
                auto at = [i](const Json* list) -> int64_t {
                    if (!list || !list->is_array() || static_cast<int>(list->size()) < i) return 0;
                    return JsonField::whole((*list)[i - 1]).value_or(0);
                };
                Json f = createRobotFighter(typeID, at(top), at(bottom), rate, i, -1, 1);
                if (!f.is_null()) waves[0].push_back(std::move(f));
            }
            // A robot is complete here: it has neither standby pets nor a battle pet.
            return;
        }
    }

    enemy["level"] = JsonField::wholeOr(base, "lvl", 0);
    // An empty object stands in for a missing `baseInfo`, so that the text lookups below fall back
    // to their defaults.
    const Json baseInfo = base && base->is_object() ? *base : Json::object();
    enemy["name"] = JsonField::textOr(baseInfo, "name", noName);
    enemy["face"] = JsonField::textOr(baseInfo, "face", "");
    if (auto fight = JsonField::wholeAt(base, "fight"))
        enemy["power"] = *fight;
    else
        enemy["power"] = JsonField::numberOr(base, "power", 0);
    *_enemy = enemy;
    _firstFighter = !(static_cast<double>(teamFightPoint()) < num(enemy, "power"));

    // The opponent's battle pets; the one in slot 100 fights and lends its team effects.
    std::shared_ptr<BattlePet> battlePet;
    if (const Json* list = JsonField::find(snapshot, "battlePet"); list && list->is_object() && g_battlePetManager) {
        for (auto it = list->begin(); it != list->end(); ++it) {
            auto record = g_battlePetManager->createBattlePet(JsonField::wholeOr(it.value(), "base_id", 0));
            record->setData(it.value());
            // Every record is read, and if several claim this slot the last one read is used.
            if (JsonField::wholeOr(it.value(), "formation", 0) == 100) battlePet = record;
        }
    }
    std::vector<std::pair<int64_t, double>> effects;
    // The stored record is what `getBattlePetTeamEffects` reads back for the enemy side. It goes
    // straight into `_enemy`, which has already been assigned, since a change to the local `enemy`
    // would no longer reach it.
    if (battlePet) {
        (*_enemy)["battlePetData"] = battlePet->getData();
        effects = battlePet->getTeamEffectValues();
    }
    Json share = Json::object();

    // Player-versus-player rates count unless the battle type's row switches them off.
    const bool pvp = !BattleTypes::of(_battleType).snapshotWithoutPvpHurt;
    if (const Json* pets = JsonField::find(snapshot, "pet"); pets && pets->is_object()) {
        for (auto it = pets->begin(); it != pets->end(); ++it) {
            const Json& p = it.value();
            const Json* attr = JsonField::find(p, "attr");
            const int64_t wait = JsonField::wholeOr(p, "wait_for_battle", 0);
            const int64_t cell = JsonField::wholeOr(p, "formation_p", 0);
            Json otherAttr = snapshotAttr(attr ? *attr : Json::object(), pvp);
            // Only fighting pets, those with a wait of 0, get a zone effect. Without a battle pet
            // the effects are empty, so the size test fails for every zone.
            if (const int zone = zoneOf(cell); zone > 0 && wait == 0 && zone <= static_cast<int>(effects.size()))
                addEffect(otherAttr, effects[static_cast<size_t>(zone - 1)].first,
                          effects[static_cast<size_t>(zone - 1)].second);
            // Collected after the zone effect and for waiting pets too, which matches what
            // `setFightList` does for the player's side.
            if (battlePet) addShare(share, otherAttr);
            // The pet's id is the key of its record, not a field in it; a key that is no whole
            // number gives 0.
            Json f{{"side", -1},
                   {"style", 2},
                   {"typeID", JsonField::wholeOr(p, "id", 0)},
                   {"petId", JsonField::wholeFromText(it.key()).value_or(0)},
                   {"otherAttr", otherAttr},
                   {"posindex", JsonField::wholeOr(p, "formation", 0)},
                   {"battlePos", cell},
                   {"standbyPos", wait}};
            if (wait == 0)
                waves[0].push_back(std::move(f));
            else
                (*_enemyStandbyList)[0].push_back(std::move(f));
        }
    }
    // Built after the loop, when each pet has given its share.
    if (battlePet) *_enemyBattlePet = battlePetFighter(*battlePet, share, -1, 20, G_BATTLEPET_POS_TAB[1]);
}

// Differs from `setEnemyData` in that the pets carry a current life apart from their full life,
// and no battle pet takes part. It leaves `_firstFighter` alone, except that the guard's route
// sets it to true through `setEnemy`.
void BattleManager::setGuildFightEnemyData(const Json& reply) {
    if (!reply.is_object()) return;
    const Json* info = JsonField::find(reply, "roleInfo");
    Json enemy{{"roleID", JsonField::wholeOr(info, "roleID", 0)},
               {"level", JsonField::wholeOr(info, "lvl", 0)},
               {"name", JsonField::textOr(info ? *info : Json::object(), "name",
                                          texts::get(127201))},
               {"face", JsonField::textOr(info ? *info : Json::object(), "face", "")}};
    if (auto fight = JsonField::wholeAt(info, "fight"))
        enemy["power"] = *fight;
    else
        enemy["power"] = JsonField::numberOr(info, "power", 0);
    *_enemy = enemy;
    *_enemyFightList = Json::array({Json::array()});
    *_enemyStandbyList = Json::array({Json::array()});
    // The guard's fighters replace the empty lists just written, while the name, level and power
    // in `_enemy` stay those of the reply.
    if (JsonField::wholeOr(reply, "position", 0) == 4) {
        // The city's own guard: the monsters of the city's level, with the life the
        // last reply gave them.
        if (g_guildManager) setEnemy(g_guildManager->getBuildFightData());
        return;
    }
    const Json* db = JsonField::find(reply, "enemyDB");
    // Without opponents the enemy side remains one empty wave.
    if (!db || !db->is_object()) return;
    for (auto it = db->begin(); it != db->end(); ++it) {
        const Json& p = it.value();
        const Json* attrIn = JsonField::find(p, "attr");
        const Json a = attrIn ? *attrIn : Json::object();
        Json attr = snapshotAttr(a, true);
        // In this reply `hpValue` is the life left and `sumHp` the full life, so the `_hp` set by
        // `snapshotAttr` is overwritten: 300 of 1000 gives `_curhp` 300 and `_hp` 1000.
        attr["_curhp"] = num(a, "hpValue");
        attr["_hp"] = num(a, "sumHp");
        const int64_t wait = JsonField::wholeOr(p, "wait_for_battle", 0);
        Json f{{"side", -1},
               {"style", 2},
               {"typeID", JsonField::wholeOr(p, "id", 0)},
               {"otherAttr", attr},
               {"posindex", JsonField::wholeOr(p, "formation", 0)},
               {"battlePos", JsonField::wholeOr(p, "formation_p", 0)},
               {"standbyPos", wait}};
        if (wait == 0)
            (*_enemyFightList)[0].push_back(std::move(f));
        else
            (*_enemyStandbyList)[0].push_back(std::move(f));
    }
}

// Must run after an enemy builder, because it reads the first wave. Stations without a fighter
// keep 0.
void BattleManager::fillGuildMonsterHp(bool fromCurHp) {
    _guildMonsterhp.assign(20, 0);
    const Json& wave = (*_enemyFightList)[0];
    auto take = [this, fromCurHp](const Json& f) {
        // Only the last two digits name the station, so cell 205 counts as station 5; a result
        // outside 1 to 20 is passed over.
        const int cell = static_cast<int>(JsonField::wholeOr(f, "battlePos", 0)) % 100;
        if (cell < 1 || cell > 20) return;
        const Json* attr = JsonField::find(f, "otherAttr");
        // A guild war fighter without its own current life starts whole.
        const double whole = fromCurHp ? JsonField::numberOr(attr, "_hp", 0) : 0;
        // The fighter's own current life wins when present. Without it, `_hp` of 1000 gives 1000
        // when `fromCurHp` is set and 0 when it is not.
        _guildMonsterhp[cell - 1] = JsonField::numberOr(attr, "_curhp", whole);
    };
    // Both shapes occur: the snapshot builders store a wave as an array, `setEnemy` as an object
    // keyed by station.
    if (wave.is_array())
        for (const Json& f : wave) take(f);
    else if (wave.is_object())
        for (const Json& f : wave) take(f);
}

namespace {
// Empty stations are kept as 0, so the list has 20 entries and index k means station k + 1, as
// `setEnemy` expects.
Json stationIds(const Json& r) {
    Json ids = Json::array();
    for (int i = 1; i <= 20; ++i) ids.push_back(JsonField::wholeOr(r, "station" + std::to_string(i), 0));
    return ids;
}
}  // namespace

// The fight type picks the monster group by column name: type 2 and station 5 read
// `group2station5`. A column the row lacks gives an empty station.
void BattleManager::setGuildEnemyData(const Json& mapRow) {
    const int64_t g = g_guildManager ? JsonField::wholeOr(g_guildManager->getFightData(), "fighttype", 0) : 0;
    Json ids = Json::array();
    for (int i = 1; i <= 20; ++i)
        ids.push_back(JsonField::wholeOr(mapRow, "group" + std::to_string(g) + "station" + std::to_string(i), 0));
    setEnemy(ids);
}

void BattleManager::setLevelEnemy(const Json& barrierRecord) {
    // A barrier record carries its configuration row as `base` when it is a record; a
    // plain row is read as it stands.
    const Json* base = JsonField::find(barrierRecord, "base");
    setEnemy(stationIds(base && base->is_object() ? *base : barrierRecord));
}

void BattleManager::setDailyCopyData(const Json& r) { setEnemy(stationIds(r)); }
void BattleManager::setDungeonData(const Json& r) { setEnemy(stationIds(r)); }

// Shared end of the station-based builders. The index in the list decides the station, entries
// past the twentieth are ignored, and anything but an array gives a wave without fighters.
void BattleManager::setEnemy(const Json& monsterIds) {
    // Against monsters the player strikes first whatever the team's strength.
    _firstFighter = true;
    // Keyed by station number as text, so gaps need no filler. The numbers are also collected in
    // `stations`, because text keys order "10" before "2".
    Json wave = Json::object();
    std::vector<int> stations;
    if (monsterIds.is_array()) {
        for (size_t k = 0; k < monsterIds.size() && k < 20; ++k) {
            const int64_t id = JsonField::whole(monsterIds[k]).value_or(0);
            if (id == 0) continue;
            const int i = static_cast<int>(k) + 1;
            Json f = createMonsterFighter(id, i, -1, 2, 0, i);
            // A monster without a row leaves its station out of both the wave and the station
            // list.
            if (f.is_null()) continue;
            wave[std::to_string(i)] = std::move(f);
            stations.push_back(i);
        }
    }
    std::sort(stations.begin(), stations.end());

    // The type may change the fighters' life here. It has to happen before the wave is copied into
    // `_enemyFightList`, or the change would not reach the battle.
    if (const auto& life = BattleTypes::of(_battleType).enemyLife) life(wave, stations);

    *_enemyFightList = Json::array({wave});
    *_enemyStandbyList = Json::array({Json::array()});
}

platform::Json BattleManager::createMonsterFighter(int64_t monsterID, int posindex, int side, int style,
                                                   int standbyPos) {
    // Without a cell of its own the fighter stands at the cell numbered like its index.
    return createMonsterFighter(monsterID, posindex, side, style, standbyPos, posindex);
}

// The fighter's `typeID` is the pet the monster row points to, not the monster's id. Attack, life
// and defences are floored after their raises: attr1 of 333 with attr51 of 5000 is 499.5 and
// becomes 499. Rates go in unrounded.
platform::Json BattleManager::createMonsterFighter(int64_t monsterID, int posindex, int side, int style,
                                                   int standbyPos, int battlePos) {
    auto m = row("monster", monsterID);
    if (!m) return nullptr;
    const MonsterValues v = valuesOf(*m);
    Json attr{{"_speed", num(*m, "speed")},
              {"_atk", std::floor(v.atk)},
              {"_hp", std::floor(v.hp)},
              {"_def1", std::floor(v.def1)},
              {"_def2", std::floor(v.def2)},
              {"_ang", num(*m, "attr6")},
              {"_angAdd", num(*m, "attr7")}};
    for (int i = 0; i < 6; ++i) attr[kRateFields[i]] = v.rates[i];
    // Monsters bring real immunity values from their row, where pets from a team or a snapshot
    // have 0.
    for (int i = 0; i < 5; ++i) attr[kImmunities[i]] = num(*m, "attr" + std::to_string(201 + i));
    return Json{{"side", side},
                {"style", style},
                {"typeID", JsonField::wholeOr(*m, "petID", 0)},
                {"otherAttr", attr},
                {"posindex", posindex},
                {"battlePos", battlePos},
                {"standbyPos", standbyPos}};
}

// Mixes two monster rows by `rate`, the bottom row's weight in ten-thousandths: at 2500, lives of
// 1000 and 500 give 1000 * 0.75 + 500 * 0.25 = 875. Starting energy, its gain and the immunities
// come from the top row alone, and the look comes from the given `typeID`.
platform::Json BattleManager::createRobotFighter(int64_t typeID, int64_t top, int64_t bottom, double rate,
                                                 int posindex, int side, int style) {
    auto t = row("monster", top);
    if (!t) return nullptr;
    auto b = row("monster", bottom);
    const MonsterValues tv = valuesOf(*t);
    // A missing bottom row counts as zeros and its weight is not given back to the top row: at
    // 2500 a life of 1000 becomes 750.
    const MonsterValues bv = b ? valuesOf(*b) : MonsterValues{};
    const double wb = rate / 10000;
    const double wt = 1 - wb;
    // Floored once, after the sum, so the two halves do not each lose a fraction.
    auto blend = [wt, wb](double x, double y) { return std::floor(x * wt + y * wb); };
    Json attr{{"_speed", blend(tv.speed, bv.speed)},
              {"_atk", blend(tv.atk, bv.atk)},
              {"_hp", blend(tv.hp, bv.hp)},
              {"_def1", blend(tv.def1, bv.def1)},
              {"_def2", blend(tv.def2, bv.def2)},
              {"_ang", num(*t, "attr6")},
              {"_angAdd", num(*t, "attr7")}};
    for (int i = 0; i < 6; ++i) attr[kRateFields[i]] = blend(tv.rates[i], bv.rates[i]);
    for (int i = 0; i < 5; ++i) attr[kImmunities[i]] = num(*t, "attr" + std::to_string(201 + i));
    return Json{{"side", side}, {"style", style}, {"typeID", typeID}, {"otherAttr", attr}, {"posindex", posindex}};
}

// Sets up both sides of a scripted battle from control texts. Commas part the camps and semicolons
// the fighters within one: for camp 2, "11;12,21;22" yields 21 and 22.
void BattleManager::setGuildPlayers(int index) {
    const std::string ending = index == 2 ? "_2" : index == 3 ? "_3" : "";
    const int64_t camp = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "newbieCamp", 1) : 1;
    auto part = [&](const std::string& key) {
        const auto parts = split(ctrlText(key.c_str()), ',');
        // The first battle is the same for all camps and reads the first part. The later ones go
        // by camp, with a camp below 1 taken as 1.
        const size_t at = index == 1 ? 0 : static_cast<size_t>(std::max<int64_t>(camp, 1) - 1);
        return at < parts.size() ? parts[at] : std::string();
    };
    const auto leftIds = wholes(part("newbie_first_war_left" + ending));
    const auto rightIds = wholes(part("newbie_first_war_right" + ending));
    const auto leftCells = wholes(part("newbie_first_war_left_pos" + ending));
    const auto rightCells = wholes(part("newbie_first_war_right_pos" + ending));
    *_petFightList = Json::array();
    *_petStandbyList = Json::array();
    *_enemyFightList = Json::array({Json::array()});
    *_enemyStandbyList = Json::array({Json::array()});
    // Tested only after the lists are cleared, so an index outside 1 to 3 leaves both sides empty
    // instead of keeping the last battle's fighters.
    if (index < 1 || index > 3) return;
    const std::vector<int> styles{3, 3, 3, 3, 3};
    setFL(leftIds, leftCells, 1, styles);
    setFL(rightIds, rightCells, -1, styles);
}

// Appends to the side's list, so the caller must have emptied it, and the enemy side must already
// hold its first wave.
void BattleManager::setFL(const std::vector<int64_t>& ids, const std::vector<int64_t>& cells, int side,
                          const std::vector<int>& styles) {
    Json& list = side == 1 ? *_petFightList : (*_enemyFightList)[0];
    // Cells are paired with the ids that are not 0, while the place follows the position in the
    // list. Ids 5, 0, 7 with cells 2, 4 put 5 at place 1 on cell 2, and 7 at place 3 on cell 4.
    size_t k = 0;
    for (size_t j = 0; j < ids.size(); ++j) {
        if (ids[j] == 0) continue;
        const int place = static_cast<int>(j) + 1;
        // Ids beyond the given styles get 2, the same default the monster builder declares.
        const int style = j < styles.size() ? styles[j] : 2;
        const int cell = k < cells.size() ? static_cast<int>(cells[k]) : 0;
        // Counted before the fighter is built, so a monster without a row still uses up its cell
        // and the ones after it keep theirs.
        ++k;
        Json f = createMonsterFighter(ids[j], place, side, style, 0, cell);
        if (!f.is_null()) list.push_back(std::move(f));
    }
}

