/*
 * Adds up a pet's battle attributes from many separate sources and reduces the result to one fight
 * score. Each source method returns its own PetAttr; computeAttr merges these sets and only at the
 * end applies the percentage fields to the flat ones, so a percentage from one source also raises
 * flat values from another. getAttr keeps finished sets until a revision changes. The fate methods
 * answer a different question: whether a fate holds, now or after one pet takes another's place.
 * Managers and tables are reached through globals, and a source whose manager is absent adds
 * nothing.
 */
#include "managers/PetCalculateManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "config/BattleTypeTraits.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/BattlePet.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/ModelRevision.h"
#include "data/Pet.h"
#include "engine/DebugLog.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/MechaManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<PetCalculateManager> g_petCalculateManager;

namespace {

// Outfits open with this system.
constexpr int64_t kFashionSystem = 4100;

// NaN and infinity become 0, so a runaway power or a bad table number cannot spread into later
// sums. Negative values round away from zero: -2.5 gives -3.
double floorOf(double value) { return std::isfinite(value) ? std::floor(value) : 0; }

// The range is tested before the cast because converting a double that int64_t cannot hold is
// undefined behaviour. A value out of range yields 0; it is not clamped to the limit.
int64_t floorWhole(double value) {
    if (!std::isfinite(value) || std::fabs(value) > double(JsonField::kLargestWhole)) return 0;
    return static_cast<int64_t>(std::floor(value));
}

// The highest awakening level the table has a row for, for the pet of `configId`: its
// rows are keyed by the pet's id followed by three digits of level.
int64_t largestAwakeLevel(int64_t configId) {
    const int64_t first = Pet::awakeKey(configId, 1);
    const int64_t last = Pet::awakeKey(configId, 999);
    // Levels 1 and 999 must lie exactly 998 keys apart, for instance 12001 and 12999. Any other
    // distance means the keys do not form one continuous block for this pet, and the subtraction
    // below could not turn a key back into a level.
    if (!g_clientDB || first <= 0 || last - first != 998) return 0;
    int64_t largest = 0;
    // The whole table is scanned and the maximum kept, so neither the order of the keys nor a gap
    // between levels matters. With first at 12001, key 12005 counts as level 5.
    for (const ConfigKey& key : g_clientDB->table("petwake").keys()) {
        const int64_t* n = key.wholeNumber();
        if (n && *n >= first && *n <= last) largest = std::max(largest, *n - first + 1);
    }
    return largest;
}

// Returns a borrowed pointer, null when the database is absent; callers pass it on or test it
// before dereferencing.
const Json* rowOf(const char* table, int64_t key) {
    return g_clientDB ? g_clientDB->table(table).findById(key) : nullptr;
}

// The fallback of 1 is neutral: the result is used as the base of a power, and 1 to any exponent
// leaves the value unscaled.
double growBase(const char* kind) {
    return g_clientDB ? g_clientDB->getGrowBase(kind).value_or(1) : 1;
}

// Which pairs of a row are applied.
enum class Pairs {
    All,           // every pair (a missing one is type 0, which adds nothing)
    Present,       // both fields present
    ValuePositive, // the value above 0
    BothPositive,  // type and value above 0
};

// Applies (valueField<i>, typeField<i>) for i = 1 ... count of `row`.
void applyPairs(PetAttr& set, const Json* row, const char* valueField, const char* typeField, int count,
                Pairs which) {
    // A null row is accepted here so that callers can pass the result of a lookup straight in.
    if (!row) return;
    for (int i = 1; i <= count; ++i) {
        const std::string n = std::to_string(i);
        const Json* valueJson = JsonField::find(*row, valueField + n);
        const Json* typeJson = JsonField::find(*row, typeField + n);
        if (which == Pairs::Present && (!valueJson || !typeJson)) continue;
        // A missing or unreadable field counts as 0 from here on. Presence alone is judged above,
        // so under Present a field that exists but holds no number still passes, as 0.
        double value = valueJson ? JsonField::number(*valueJson).value_or(0) : 0;
        int64_t type = typeJson ? JsonField::whole(*typeJson).value_or(0) : 0;
        if (which == Pairs::ValuePositive && value <= 0) continue;
        if (which == Pairs::BothPositive && (value <= 0 || type <= 0)) continue;
        PetCalculateManager::setTypeAttr(set, value, type);
    }
}

// The pets of the team, ally and standby lists.
std::vector<std::shared_ptr<Pet>> presentPets() {
    // The shared pointers are copied, which keeps the pets alive while a caller walks the result
    // even if the lists change. Duplicates are not removed.
    std::vector<std::shared_ptr<Pet>> pets;
    if (!g_petManager) return pets;
    for (const auto* list : {&g_petManager->getTeamPetList(), &g_petManager->getAllyPetList(),
                             &g_petManager->getStandbyPetList()})
        pets.insert(pets.end(), list->begin(), list->end());
    return pets;
}

// Whether two records stand for the same pet: the same record, or the same server id.
bool samePet(const Pet& a, const Pet* b) {
    if (!b) return false;
    // The ID must be above 0 to count as a match, otherwise two different records without a server
    // ID would be taken for one pet.
    return &a == b || (a.getID() > 0 && a.getID() == b->getID());
}

// Decides whether a fate asks for anything at all. A number is a requirement even when it is 0;
// only an absent or null value, an empty string and an empty array are not.
bool isEmptyRequirement(const Json* value) {
    if (!value || value->is_null()) return true;
    if (value->is_string()) return value->get_ref<const std::string&>().empty();
    if (value->is_array()) return value->empty();
    return false;
}

}  // namespace

PetCalculateManager::PetCalculateManager() = default;
PetCalculateManager::~PetCalculateManager() = default;

// ---- attribute sets ----

void PetCalculateManager::initAttr(PetAttr& set) { set = PetAttr{}; }

// Adds to the set, despite the name, so several sources can feed one field in turn. Type numbers
// come from table data, which is why an unknown one is ignored without an error.
void PetCalculateManager::setTypeAttr(PetAttr& set, double value, int64_t type) {
    switch (type) {
        case TYP_ATK: set._atk += value; break;
        case TYP_HP: set._hp += value; break;
        case TYP_DEF1: set._def1 += value; break;
        case TYP_DEF2: set._def2 += value; break;
        // A combined defence value goes into both single defences at once: 10 raises _def, _def1
        // and _def2 by 10 each. The final calculation reads only _def1 and _def2, so without the
        // split the value would have no effect there.
        case TYP_DEF:
            set._def += value;
            set._def1 += value;
            set._def2 += value;
            break;
        case TYP_ANG: set._ang += value; break;
        case TYP_ANGADD: set._angAdd += value; break;
        case 8: set._speed += value; break;  // flat speed
        case 21: set._addAtk += value; break;
        case 22: set._addHp += value; break;
        case 25: set._addDef += value; break;
        case TYP_ATKPER: set._atkper += value; break;
        case TYP_HPPER: set._hpper += value; break;
        case TYP_DEF1PER: set._def1per += value; break;
        case TYP_DEF2PER: set._def2per += value; break;
        // Split like the flat combined defence, because the last step of computeAttr uses _def1per
        // and _def2per and never _defper.
        case TYP_DEFPER:
            set._defper += value;
            set._def1per += value;
            set._def2per += value;
            break;
        case TYP_SPEED: set._speedper += value; break;  // in a pet's set, 56 is the speed percentage
        case TYP_EXACT: set._exact += value; break;
        case TYP_DODGE: set._dodge += value; break;
        case TYP_CRIT: set._crit += value; break;
        case TYP_UNCRIT: set._uncrit += value; break;
        case TYP_SUBHURT: set._subhurt += value; break;
        case TYP_ADDHURT: set._addhurt += value; break;
        case 115: set._pvpSubHurt += value; break;
        case 116: set._pvpAddHurt += value; break;
        case 117: set.ignoreTargetDefRate += value; break;
        case 119: set.blood += value; break;
        default: break;  // battle states and unknown numbers are no attributes
    }
}

PetAttr& PetCalculateManager::addAttr(PetAttr& target, const PetAttr& source) {
    // The merge runs over this list of member pointers. A new field of PetAttr must be entered
    // here too, or whatever the source methods put into it is lost when their sets are merged.
    double PetAttr::*const fields[] = {
        &PetAttr::_atk,     &PetAttr::_hp,        &PetAttr::_def1,       &PetAttr::_def2,    &PetAttr::_def,
        &PetAttr::_speed,   &PetAttr::_ang,       &PetAttr::_atkper,     &PetAttr::_hpper,   &PetAttr::_def1per,
        &PetAttr::_def2per, &PetAttr::_defper,    &PetAttr::_speedper,   &PetAttr::_exact,   &PetAttr::_dodge,
        &PetAttr::_crit,    &PetAttr::_uncrit,    &PetAttr::_subhurt,    &PetAttr::_addhurt, &PetAttr::_pvpSubHurt,
        &PetAttr::_pvpAddHurt, &PetAttr::_addAtk, &PetAttr::_addHp,      &PetAttr::_addDef,
        &PetAttr::ignoreTargetDefRate, &PetAttr::blood};
    // The anger gain reaches a set only through setTypeAttr, where its cap is kept.
    for (auto field : fields) target.*field += source.*field;
    return target;
}

// Prints a selection only. The combined defence fields, the PVP pair, _addAtk, _addHp, _addDef,
// ignoreTargetDefRate and blood do not appear, so a zero cannot be assumed for them from the log.
void PetCalculateManager::logAttr(const Pet& pet, const PetAttr& set, const std::string& label) {
    DebugLog::log("---------" + std::to_string(pet.getID()), label);
    DebugLog::log("_atk", set._atk, "_hp", set._hp, "_def1", set._def1, "_def2", set._def2, "_speed", set._speed);
    DebugLog::log("_atkper", set._atkper, "_hpper", set._hpper, "_def1per", set._def1per, "_def2per", set._def2per,
                  "_speedper", set._speedper);
    DebugLog::log("_ang", set._ang, "_angAdd", set._angAdd, "_exact", set._exact, "_dodge", set._dodge, "_crit",
                  set._crit, "_uncrit", set._uncrit, "_subhurt", set._subhurt, "_addhurt", set._addhurt);
}

// ---- the pet's own values ----

PetAttr PetCalculateManager::getBaseAttr(const Pet& pet, std::optional<int64_t> level,
                                         std::optional<int64_t> grade) const {
    PetAttr set;
    const Json* row = pet.getBase();
    // Level and grade can be overridden to ask for the values the pet would have at another stage;
    // without them its present ones are used. Level 1 is the starting point, hence L - 1 steps of
    // growth.
    double L = static_cast<double>(level.value_or(pet.getLevel()));
    double g = static_cast<double>(grade.value_or(pet.getGrade()));
    double qE = JsonField::numberOr(row, "qualityEffect", 0);
    double qB = JsonField::numberOr(row, "qualityEffectBase", 1);
    struct Main {
        double PetAttr::*field;
        const char* base;
        const char* grow;
        const char* kind;
    };
    const Main mains[] = {{&PetAttr::_atk, "attack", "attGrow", "att"},
                          {&PetAttr::_hp, "hp", "hpGrow", "hp"},
                          {&PetAttr::_def1, "defence", "defGrow", "def"},
                          {&PetAttr::_def2, "speDefence", "speDefGrow", "spe_def"}};
    for (const Main& m : mains) {
        double base = JsonField::numberOr(row, m.base, 0);
        double grow = JsonField::numberOr(row, m.grow, 0);
        // The grown value is scaled by a power of the grade, then a grade bonus on the bare base
        // value is added, which qB does not touch. With base 100, grow 10, level 11, grade 2, a
        // growth base of 1.5, qE 0 and qB 1: 200 * 2.25 = 450, plus 0.25 * (400 + 600) = 250,
        // gives 700. At grade 0 the bonus vanishes.
        set.*m.field = floorOf((base + (L - 1) * grow) * std::pow(growBase(m.kind), g + qE) * qB +
                               0.25 * (g * g * base + 3 * g * base));
    }
    double speed = JsonField::numberOr(row, "speed", 0) + (L - 1) * JsonField::numberOr(row, "speedGrow", 0);
    // Speed follows its own rule: the grade is not in the exponent, and neither qB nor the grade
    // bonus applies, so raising the grade leaves it unchanged.
    set._speed = floorOf(speed * std::pow(growBase("speed"), qE));
    return set;
}

PetAttr PetCalculateManager::getTrainAttr(const Pet& pet) const {
    PetAttr set;
    const Json& culture = pet.getCulture();
    // Each culture field is an array whose first element is the value used here. A field that is
    // missing, empty or not an array counts as 0, so an untrained pet yields an empty set.
    auto kept = [&](const char* field) {
        const Json* pair = JsonField::find(culture, field);
        if (!pair || !pair->is_array() || pair->empty()) return 0.0;
        return JsonField::number((*pair)[0]).value_or(0);
    };
    set._atk = kept("atk");
    set._hp = kept("hp");
    set._def1 = kept("def");
    set._def2 = kept("spe");
    return set;
}

PetAttr PetCalculateManager::getPotentialAttr(const Pet& pet, std::optional<int64_t> level) const {
    PetAttr set;
    const Json* row = g_petManager ? g_petManager->getPotentialDataByLevel(level.value_or(pet.getPotentialLevel()))
                                   : nullptr;
    if (!row) return set;
    // Potential gives percentages only, in ten-thousandths: an effect51Value of 500 raises attack
    // by 5 percent. They act on the sum of all sources, not just on the pet's base values.
    set._atkper = JsonField::numberOr(*row, "effect51Value", 0);
    set._hpper = JsonField::numberOr(*row, "effect52Value", 0);
    set._def1per = JsonField::numberOr(*row, "effect53Value", 0);
    set._def2per = JsonField::numberOr(*row, "effect54Value", 0);
    set._speedper = JsonField::numberOr(*row, "effect55Value", 0);
    return set;
}

PetAttr PetCalculateManager::getAttr(const Pet& pet, std::optional<int64_t> awakeLevel,
                                     std::optional<int> battleType) const {
    // A preview bypasses the kept sets in both directions. The key holds no awakening level, so
    // storing a preview would hand it out later as the pet's real attributes.
    if (awakeLevel) return computeAttr(pet, awakeLevel, battleType);  // a preview
    // This pair stamps the state of the model data and of the tables. A change in either may
    // affect every pet, through team talents or titles for example, so the whole store is dropped
    // rather than single entries.
    const std::pair<uint64_t, uint64_t> now{ModelRevision::current(), g_clientDB ? g_clientDB->tablesVersion() : 0};
    if (now != _keptAt) {
        _keptAttr.clear();
        _keptAt = now;
    }
    // No battle type is stored as -1, so the full set and the set for a particular battle type
    // occupy separate slots. The pet's own revision is compared on lookup, which lets a change to
    // one pet invalidate just its own entries.
    const KeptKey key{pet.serial(), battleType.value_or(-1)};
    if (auto kept = _keptAttr.find(key); kept != _keptAttr.end() && kept->second.petRevision == pet.revision())
        return kept->second.set;
    PetAttr set = computeAttr(pet, std::nullopt, battleType);
    // Working it out may itself have changed something (a table read for the first time).
    if (now == std::pair<uint64_t, uint64_t>{ModelRevision::current(), g_clientDB ? g_clientDB->tablesVersion() : 0})
        _keptAttr.insert_or_assign(key, Kept{pet.revision(), set});
    // A set that was not kept is still returned; the next call finds a different stamp, clears the
    // store and works the set out again.
    return set;
}

// The order matters in two places: the anger cap must directly follow the team talents, and the
// percentages must come after the last source. A new source therefore belongs before the closing
// multiplications, and inside the growthOnly block if such battles are to leave it out.
PetAttr PetCalculateManager::computeAttr(const Pet& pet, std::optional<int64_t> awakeLevel,
                                         std::optional<int> battleType) const {
    const Json* row = pet.getBase();
    PetAttr set = getBaseAttr(pet);
    addAttr(set, getTrainAttr(pet));
    addAttr(set, getPotentialAttr(pet));
    addAttr(set, getGuildBuildValue());

    // Team talents; together they raise the anger gain by at most 1.
    const double angerBefore = set._angAdd;
    if (g_petManager) {
        for (const auto& member : g_petManager->getTeamPetList()) {
            for (const Json& talent : member->getActiveTalentList()) {
                int64_t target = JsonField::wholeOr(talent, "target", 0);
                // Target 1 reaches only the pet that owns the talent, 2 reaches everyone, and 3
                // reaches pets whose camp equals targetValue. The pet being calculated need not be
                // in the team itself to profit from targets 2 and 3.
                bool applies = (target == 1 && samePet(pet, member.get())) || target == 2 ||
                               (target == 3 && JsonField::wholeAt(talent, "targetValue") == pet.getCamp());
                if (applies)
                    setTypeAttr(set, JsonField::numberOr(talent, "effectValue1", 0),
                                JsonField::wholeOr(talent, "effectType1", 0));
            }
        }
    }
    // Three talents of 0.5 would give 1.5 and are cut to 1. The cap covers the talents alone:
    // fates, awakening and other effects applied directly below can still raise _angAdd, while
    // sets merged through addAttr leave it as it is.
    if (set._angAdd > angerBefore + 1) set._angAdd = angerBefore + 1;

    // Fulfilled fates.
    for (const Json& entry : pet.getAllGroup()) {
        if (isEmptyRequirement(JsonField::find(entry, "group")) || !entry.value("isActive", false)) continue;
        // The entry holds the names of two columns, not the effects themselves; types and values
        // are then read from those columns of the pet's own row. If either name or column is
        // missing, the fate adds nothing.
        auto typeName = JsonField::textAt(entry, "eftType");
        auto valueName = JsonField::textAt(entry, "eftValue");
        if (!row || !typeName || !valueName) continue;
        const Json* types = JsonField::find(*row, *typeName);
        const Json* values = JsonField::find(*row, *valueName);
        if (!types || !values) continue;
        // A fate of one effect may be written as plain numbers.
        const Json typeList = types->is_array() ? *types : Json::array({*types});
        const Json valueList = values->is_array() ? *values : Json::array({*values});
        for (size_t j = 0; j < typeList.size(); ++j) {
            // Types and values are paired by position. A type without a matching value adds 0, and
            // surplus values are ignored.
            double value = j < valueList.size() ? JsonField::number(valueList[j]).value_or(0) : 0;
            setTypeAttr(set, value, JsonField::whole(typeList[j]).value_or(0));
        }
    }

    // Awakening: the level's own values, and the wake talents of every level up to it.
    int64_t L = awakeLevel.value_or(pet.getAwakeLevel());
    if (L > 0) {
        // Only the row of level L supplies these flat values, so each row must carry the full
        // amount for its level. The wake talents further down work the other way and are summed
        // over the levels.
        if (const Json* wake = rowOf("petwake", Pet::awakeKey(pet.getConfigID(), L))) {
            setTypeAttr(set, JsonField::numberOr(*wake, "effect1", 0), 1);
            setTypeAttr(set, JsonField::numberOr(*wake, "effect2", 0), 2);
            setTypeAttr(set, JsonField::numberOr(*wake, "effect5", 0), 5);
        }
        // Up to the server's level, but no further than the pet's rows in the table.
        const int64_t last = std::min(L, largestAwakeLevel(pet.getConfigID()));
        for (int64_t i = 1; i <= last; ++i) {
            const Json* wake = rowOf("petwake", Pet::awakeKey(pet.getConfigID(), i));
            int64_t talent = JsonField::wholeOr(wake, "wakeTalent", 0);
            if (talent > 0) applyPairs(set, rowOf("waketalent", talent), "effectValue", "effectType", 3, Pairs::All);
        }
    }

    // Battle types marked growthOnly count what the pet has grown into plus guild, talents and
    // fates, and skip everything in this block, such as gear, relics, fashion and titles. Without
    // a battle type the block is included.
    if (!(battleType && battleTraitsOf(*battleType).growthOnly)) {
        if (const Json* wear = JsonField::find(pet.getAwake(), "wear"); wear && wear->is_array()) {
            for (const Json& id : *wear) {
                int64_t item = JsonField::whole(id).value_or(0);
                if (item > 0) applyPairs(set, rowOf("wakeitem", item), "effectValue", "effectType", 3, Pairs::All);
            }
        }
        addAttr(set, getEquipAttr(pet));
        addAttr(set, getSuitPropertyValue(pet));
        if (g_equipManager) {
            for (auto& [type, piece] : g_equipManager->getEquipByPetID(pet.getID())) {
                if (!piece->isStarAllowed()) continue;
                if (auto star = piece->getStarEffect()) setTypeAttr(set, star->value, star->effect);
            }
        }
        addAttr(set, getHolyAttr(pet));
        addAttr(set, getHolySkillAttr(pet));
        addAttr(set, getMasterPropertyAttr(pet));
        addAttr(set, getStarPropertyValue());
        // An unknown state of the system counts as closed. The mecha values and talents sit behind
        // the same check as the outfits.
        if (g_mechaManager && g_systemModelManager &&
            g_systemModelManager->isSystemOpen(kFashionSystem).value_or(false)) {
            auto fashion = g_mechaManager->getFashionAttValueByID();
            for (const auto* list : {&fashion.base, &fashion.add})
                for (const auto& e : *list) setTypeAttr(set, e.effectValue, e.effectType);
            for (const auto& e : g_mechaManager->getMechaAttValueByID()) setTypeAttr(set, e.effectValue, e.effectType);
            for (const auto& talent : g_mechaManager->getMechaTalValueByID())
                for (const auto& e : talent.effect) setTypeAttr(set, e.effectValue, e.effectType);
        }
        if (g_battlePetManager && pet.getID() > 0) {
            if (auto worn = g_battlePetManager->getPetByPetID(pet.getID())) {
                // The worn battle pet passes on a share in ten-thousandths, with each value
                // rounded down separately: a wearEffect of 2500 and a value of 999 give 249.75, so
                // 249 is added.
                double share = JsonField::numberOr(worn->getBase(), "wearEffect", 0) / 10000;
                auto values = worn->getBaseAttr();
                // The position in the array decides the type, so getBaseAttr of the battle pet
                // must deliver its four values in the order of types 1 to 4.
                for (int i = 0; i < 4; ++i) setTypeAttr(set, floorOf(static_cast<double>(values[i]) * share), i + 1);
            }
        }
        if (g_battlePetManager && g_clientDB) {
            const auto& album = g_battlePetManager->getAlbumDB();
            // Album sets benefit every pet, whether or not it wears a battle pet. Inside the
            // lambda, return merely moves on to the next row.
            g_clientDB->table("animallist").forEachRow([&](const Json& albumRow) {
                const Json* need = JsonField::find(albumRow, "need");
                // A set that names no battle pets is completed by nobody.
                if (!need || !need->is_array() || need->empty()) return;
                // All listed battle pets must be in the album. The first one missing, or an ID
                // that cannot be read, abandons the row before any of its effects is applied.
                for (const Json& id : *need) {
                    auto n = JsonField::whole(id);
                    if (!n || std::find(album.begin(), album.end(), *n) == album.end()) return;
                }
                applyPairs(set, &albumRow, "effectValue", "effectType", 4, Pairs::BothPositive);
            });
        }
        addAttr(set, getTitlePropertyValue());
    }

    // Gains of one kind are added together before multiplying, so two bonuses of 10 percent make
    // 20 and not 21. An attack of 1000 with an _atkper of 2500 becomes 1250. Doing this earlier
    // would deprive later flat gains of their percentage.
    set._atk = floorOf(set._atk * (1 + set._atkper / 10000));
    set._hp = floorOf(set._hp * (1 + set._hpper / 10000));
    set._def1 = floorOf(set._def1 * (1 + set._def1per / 10000));
    set._def2 = floorOf(set._def2 * (1 + set._def2per / 10000));
    set._speed = floorOf(set._speed * (1 + set._speedper / 10000));
    return set;
}

// Expects a finished set, since the percentage fields are not read here. Attack 1000, HP 8000 and
// both defences 400 each contribute 2500, together 10000. A speed of 350 adds 0.25 to the factor
// and a _crit of 2500 another 0.25, so the score is 15000. Speed below 100 lowers the score; anger
// and the PVP fields do not count.
int64_t PetCalculateManager::fightPointOf(const PetAttr& a) {
    double main = a._atk * 2.5 + a._hp * 0.3125 + a._def1 * 6.25 + a._def2 * 6.25;
    double modifiers = (a._crit + a._uncrit + a._exact + a._dodge + a._addhurt + a._subhurt) / 10000;
    return floorWhole(main * (1 + (a._speed - 100) / 1000 + modifiers));
}

int64_t PetCalculateManager::getFightPoint(const Pet& pet, std::optional<int> battleType) const {
    return fightPointOf(getAttr(pet, std::nullopt, battleType));
}

// ---- sources ----

PetAttr PetCalculateManager::getEquipAttr(const Pet& pet) const {
    PetAttr set;
    if (!g_equipManager) return set;
    for (const auto& piece : g_equipManager->getEquipsByPetID(pet.getID())) {
        const Json* row = piece->getBase();
        // The amounts come from the piece, the types from its table row. getPetEquipAttr reads the
        // same three pairs, so a change to one belongs in the other as well.
        setTypeAttr(set, piece->getEffectValue(), JsonField::wholeOr(row, "effectType1", 0));
        setTypeAttr(set, piece->getJinglianValue(std::nullopt, 1), JsonField::wholeOr(row, "refineEffectType1", 0));
        setTypeAttr(set, piece->getJinglianValue(std::nullopt, 2), JsonField::wholeOr(row, "refineEffectType2", 0));
    }
    return set;
}

PetAttr PetCalculateManager::getSuitPropertyValue(const Pet& pet) const {
    PetAttr set;
    if (!g_equipManager || !g_clientDB) return set;
    std::map<int64_t, int64_t> worn;  // suit group -> pieces worn
    // Pieces are counted per suit group; a piece whose group cannot be read belongs to no suit and
    // is left out.
    for (const auto& piece : g_equipManager->getEquipsByPetID(pet.getID()))
        if (auto group = JsonField::wholeAt(piece->getBase(), "groudID")) ++worn[*group];
    for (auto& [group, count] : worn) {
        // A single piece never forms a suit, even if some row asked for just one.
        if (count < 2) continue;
        g_clientDB->getEquipSuitConfig().forEachRow([&](const Json& row) {
            if (JsonField::wholeAt(row, "suit") != group) return;
            // Rows are cumulative: with four pieces worn, the rows for two and for four both
            // apply; with three, only the row for two does.
            if (JsonField::numberOr(row, "count", 0) > static_cast<double>(count)) return;
            applyPairs(set, &row, "effectValue", "effectType", 2, Pairs::ValuePositive);
        });
    }
    return set;
}

PetAttr PetCalculateManager::getHolyAttr(const Pet& pet) const {
    PetAttr set;
    if (!g_holyManager) return set;
    for (auto& [type, relic] : g_holyManager->getHolyByPetID(pet.getID())) {
        const Json* row = relic->getBase();
        // The two main effects and the two refinement effects of each relic are added here. Relic
        // skills depend on the refine level and are handled separately in getHolySkillAttr.
        setTypeAttr(set, relic->getEffectValue(std::nullopt, 1), JsonField::wholeOr(row, "effectType1", 0));
        setTypeAttr(set, relic->getEffectValue(std::nullopt, 2), JsonField::wholeOr(row, "effectType2", 0));
        setTypeAttr(set, relic->getPurifyValue(std::nullopt, 1), JsonField::wholeOr(row, "refineEffectType1", 0));
        setTypeAttr(set, relic->getPurifyValue(std::nullopt, 2), JsonField::wholeOr(row, "refineEffectType2", 0));
    }
    return set;
}

PetAttr PetCalculateManager::getHolySkillAttr(const Pet& pet) const {
    PetAttr set;
    if (!g_holyManager) return set;
    for (auto& [type, relic] : g_holyManager->getHolyByPetID(pet.getID())) {
        for (const Json& skill : relic->getSkills()) {
            // A skill counts once the relic's refine level reaches its requirement: at refine 5 a
            // skill asking for 5 applies and one asking for 6 does not.
            if (JsonField::numberOr(skill, "holyRefineLevel", 0) > static_cast<double>(relic->getRefine())) continue;
            setTypeAttr(set, JsonField::numberOr(skill, "effectValue", 0), JsonField::wholeOr(skill, "effectType", 0));
        }
    }
    return set;
}

// The position in the result is the kind minus one: equipment upgrade, equipment refine, relic
// upgrade, relic refine. getMasterConfigDataByType and getMasterPropertyAttr rely on this order. A
// level that is not determined stays 0.
std::array<int64_t, 4> PetCalculateManager::getMasterLevels(const Pet& pet) const {
    std::array<int64_t, 4> levels{};
    if (g_equipManager) {
        auto pieces = g_equipManager->getEquipByPetID(pet.getID());
        levels[0] = g_equipManager->getEquipMasterLevelByEquipList(pieces, 1);
        levels[1] = g_equipManager->getEquipMasterLevelByEquipList(pieces, 2);
        // The relic levels depend on the equipment: with fewer than four entries worn, both stay 0
        // whatever the relics are.
        if (g_holyManager && pieces.size() >= 4) {
            auto relics = g_holyManager->getHolyByPetID(pet.getID());
            levels[2] = g_holyManager->getHolyMasterLevelByHolyList(relics, 1);
            levels[3] = g_holyManager->getHolyMasterLevelByHolyList(relics, 2);
        }
    }
    return levels;
}

const Json* PetCalculateManager::getMasterConfigDataByType(int kind, int64_t level) const {
    switch (kind) {
        case 1: return g_equipManager ? g_equipManager->getEquipUpgradeMasterDataByLevel(level) : nullptr;
        case 2: return g_equipManager ? g_equipManager->getEquipRefineMasterDataByLevel(level) : nullptr;
        case 3: return g_holyManager ? g_holyManager->getHolyUpgradeMasterDataByLevel(level) : nullptr;
        case 4: return g_holyManager ? g_holyManager->getHolyRefineMasterDataByLevel(level) : nullptr;
        default: return nullptr;
    }
}

PetAttr PetCalculateManager::getMasterPropertyAttr(const Pet& pet) const {
    PetAttr set;
    auto levels = getMasterLevels(pet);
    // Kinds count from 1 and the array from 0, hence the offset. A kind without a row for its
    // level yields null, which applyPairs skips.
    for (int kind = 1; kind <= 4; ++kind)
        applyPairs(set, getMasterConfigDataByType(kind, levels[kind - 1]), "effectValue", "effectType", 5,
                   Pairs::Present);
    return set;
}

double PetCalculateManager::getMasterPropertyValue(int64_t level, int kind, int64_t type) const {
    if (level == 0) return 0;
    const Json* row = getMasterConfigDataByType(kind, level);
    if (!row) return 0;
    // Matching pairs are summed, not just the first one taken, because a row may name the same
    // type more than once.
    double sum = 0;
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        if (JsonField::wholeOr(*row, "effectType" + n, 0) == type)
            sum += JsonField::numberOr(*row, "effectValue" + n, 0);
    }
    return sum;
}

PetAttr PetCalculateManager::getStarPropertyValue() const {
    PetAttr set;
    if (!g_selfModel) return set;
    // Lit stars belong to the player, so no pet is passed in and each pet receives the same bonus.
    // Titles and guild buildings work the same way.
    for (int64_t id : g_selfModel->getLitAttributeStars())
        if (const Json* star = rowOf("starlist", id))
            setTypeAttr(set, JsonField::numberOr(*star, "effectValue", 0), JsonField::wholeOr(*star, "effectType", 0));
    return set;
}

PetAttr PetCalculateManager::getTitlePropertyValue() const {
    PetAttr set;
    if (!g_titleManager) return set;
    for (int64_t id : g_titleManager->getMyActiveTitleIDList()) {
        auto row = g_titleManager->getTitleInfoById(id);
        // Both type and value must be positive, so unused pairs of a title, filled with 0, are
        // skipped.
        if (row) applyPairs(set, &*row, "effectValue", "effectType", 2, Pairs::BothPositive);
    }
    return set;
}

PetAttr PetCalculateManager::getGuildBuildValue() const {
    PetAttr set;
    if (!g_guildManager) return set;
    const Json& cities = g_guildManager->getCityInfo();
    // The cities are visited from 1 up to the first number missing.
    for (int64_t key = 1;; ++key) {
        const Json* city = JsonField::find(cities, std::to_string(key));
        if (!city) break;
        int64_t level = JsonField::wholeOr(*city, "level", 0);
        // A city at level 0 is passed over without ending the loop, unlike a missing number, so
        // later cities still count.
        if (level <= 0) continue;
        // The key joins city and level: city 3 at level 12 is row 3012. This stays unambiguous
        // only while levels are below 1000.
        const Json* build = rowOf("guildbuildlv", JsonField::wholeOr(*city, "cityID", 0) * 1000 + level);
        applyPairs(set, build, "buildEffectNum", "buildEffectID", 2, Pairs::BothPositive);
    }
    return set;
}

// Uses another formula than getBaseAttr: evolution enters the exponent, the pet's individual
// factor scales the growth, and there is no grade bonus. The two results must not be mixed.
double PetCalculateManager::getPetBaseAttr(const Pet& pet, int64_t type, std::optional<int64_t> level,
                                           std::optional<int64_t> grade) const {
    // Speed is the preset, so every type other than 1 to 4 returns speed.
    const char *baseField = "speed", *growField = "speedGrow", *kind = "speed";
    switch (type) {
        case 1: baseField = "attack", growField = "attGrow", kind = "att"; break;
        case 2: baseField = "hp", growField = "hpGrow", kind = "hp"; break;
        case 3: baseField = "defence", growField = "defGrow", kind = "def"; break;
        case 4: baseField = "speDefence", growField = "speDefGrow", kind = "spe_def"; break;
        default: break;
    }
    const Json* row = pet.getBase();
    double L = static_cast<double>(level.value_or(pet.getLevel()));
    double g = static_cast<double>(grade.value_or(pet.getGrade()));
    double qE = JsonField::numberOr(row, "qualityEffect", 0);
    // Grade 1, qualityEffect 0 and two evolutions with a growPower of 0.5 make an exponent of 2.
    // With base 100, grow 10, level 11 and an individual factor of 1.5 the value before scaling is
    // 100 + 150 = 250; a growth base of 2 then gives 250 * 4 = 1000.
    double exponent = g + qE + static_cast<double>(pet.getEvoNumber()) * JsonField::numberOr(row, "growPower", 0);
    double value = JsonField::numberOr(row, baseField, 0) +
                   (L - 1) * JsonField::numberOr(row, growField, 0) * pet.getPetIndividual();
    return floorOf(value * std::pow(growBase(kind), exponent));
}

double PetCalculateManager::getPetEquipAttr(const Pet& pet, int64_t type) const {
    double sum = 0;
    if (!g_equipManager) return sum;
    for (const auto& piece : g_equipManager->getEquipsByPetID(pet.getID())) {
        const Json* row = piece->getBase();
        // The types are compared exactly, so a combined defence effect is not credited to the
        // single defences as setTypeAttr would do. One piece can match in several of these tests,
        // and each match counts.
        if (JsonField::wholeOr(row, "effectType1", 0) == type) sum += piece->getEffectValue();
        if (JsonField::wholeOr(row, "refineEffectType1", 0) == type) sum += piece->getJinglianValue(std::nullopt, 1);
        if (JsonField::wholeOr(row, "refineEffectType2", 0) == type) sum += piece->getJinglianValue(std::nullopt, 2);
    }
    return floorOf(sum);
}

double PetCalculateManager::getPetHolyAttr(const Pet& pet, int64_t type) const {
    double sum = 0;
    if (!g_holyManager) return sum;
    for (auto& [slot, relic] : g_holyManager->getHolyByPetID(pet.getID())) {
        const Json* row = relic->getBase();
        if (JsonField::wholeOr(row, "effectType1", 0) == type) sum += relic->getEffectValue(std::nullopt, 1);
        if (JsonField::wholeOr(row, "effectType2", 0) == type) sum += relic->getEffectValue(std::nullopt, 2);
        if (JsonField::wholeOr(row, "refineEffectType1", 0) == type) sum += relic->getPurifyValue(std::nullopt, 1);
        if (JsonField::wholeOr(row, "refineEffectType2", 0) == type) sum += relic->getPurifyValue(std::nullopt, 2);
    }
    return sum;
}

// ---- fates ----

bool PetCalculateManager::isFriendActive(int64_t id, const Pet& pet, const Pet* candidate, const Pet* replaced) const {
    // The pet itself and the candidate count as present without a search, because the candidate
    // may not be in any list yet.
    if (id == pet.getConfigID() || (candidate && id == candidate->getConfigID())) return true;
    // When a pet is replaced, its equipment and relics are the ones examined, on the assumption
    // that the newcomer takes over what is worn in that place.
    const Pet& wearer = replaced ? *replaced : pet;
    // The kind of thing an ID names is its number without the last four digits: 20015 / 10000 is
    // 2.
    switch (id / 10000) {
        case T_PET:
            // The replaced pet is passed over since it would be gone after the exchange and could
            // no longer fulfil the fate.
            for (const auto& present : presentPets())
                if (!samePet(*present, replaced) && present->getConfigID() == id) return true;
            return false;
        case T_EQUIP:
            if (!g_equipManager) return false;
            for (auto& [type, piece] : g_equipManager->getEquipByPetID(wearer.getID()))
                if (piece->getConfigID() == id) return true;
            return false;
        case T_HOLY:
            if (!g_holyManager) return false;
            for (auto& [type, relic] : g_holyManager->getHolyByPetID(wearer.getID()))
                if (relic->getConfigID() == id) return true;
            return false;
        default:
            return false;
    }
}

// Shared by the camp and deviation rules, which differ only in the getter passed as trait. The
// pet's own trait sets what the others are compared with.
bool PetCalculateManager::enoughAlike(const Pet& pet, const Pet* candidate, const Pet* replaced, int64_t n,
                                      int64_t (Pet::*trait)() const) const {
    const int64_t wanted = (pet.*trait)();
    // A candidate with a different trait fails at once, even if enough other pets already match.
    if (candidate && (candidate->*trait)() != wanted) return false;
    int64_t count = 0;
    for (const auto& present : presentPets())
        if (!samePet(*present, replaced) && ((*present).*trait)() == wanted) ++count;
    // Replaced without a candidate: the pet itself would take the place.
    if (replaced && !candidate && !samePet(pet, replaced)) ++count;
    // The candidate is added because it would join, unless it is the very pet being replaced. With
    // three needed and three alike, one of them replaced, two remain and a matching candidate
    // restores the third.
    if (candidate && !samePet(*candidate, replaced)) ++count;
    return n <= count;
}

bool PetCalculateManager::isFriendActiveByCamp(const Pet& pet, const Pet* candidate, const Pet* replaced,
                                               int64_t n) const {
    return enoughAlike(pet, candidate, replaced, n, &Pet::getCamp);
}

bool PetCalculateManager::isFriendActiveByDeviation(const Pet& pet, const Pet* candidate, const Pet* replaced,
                                                    int64_t n) const {
    return enoughAlike(pet, candidate, replaced, n, &Pet::getDeviation);
}

bool PetCalculateManager::isPetOneFriend(const Pet& pet, int index, const Pet* candidate, const Pet* replaced) const {
    if (index < 1 || index > 8 || !pet.getBase()) return false;
    const Json* R = JsonField::find(*pet.getBase(), "groupNeed" + std::to_string(index));
    if (isEmptyRequirement(R)) return false;
    // Field groupNeed1 belongs to entry 0, so the list must follow the order of the fields and
    // reach as far as the index asked for.
    const Json& entry = pet.getAllGroup()[static_cast<size_t>(index - 1)];
    const bool activeNow = entry.value("isActive", false);
    // With a candidate given, a fulfilled fate is reported only if that candidate plays a part in
    // it; without one, fulfilment alone decides.
    bool involved = candidate == nullptr;
    bool fulfilled = false;
    if (R->is_array()) {
        // An array has two readings. If it starts with 1 or 2 it is a rule with a head count, so
        // [1, 3] asks for three pets of the same camp; otherwise it lists IDs that must all be
        // present. The first element exists because empty arrays were turned away above.
        int64_t rule = JsonField::whole((*R)[0]).value_or(0);
        int64_t n = R->size() > 1 ? JsonField::whole((*R)[1]).value_or(0) : 0;
        if (rule == 1 || rule == 2) {
            fulfilled = rule == 1 ? isFriendActiveByCamp(pet, candidate, replaced, n)
                                  : isFriendActiveByDeviation(pet, candidate, replaced, n);
            // The candidate gets credit only for a change: a fate that is already active would
            // hold without it.
            if (!activeNow && fulfilled) involved = true;
        } else {
            fulfilled = true;
            for (const Json& idJson : *R) {
                auto id = JsonField::whole(idJson);
                // One missing or unreadable ID is enough to fail the whole list.
                if (!id || !isFriendActive(*id, pet, candidate, replaced)) fulfilled = false;
                if (id && candidate && *id == candidate->getConfigID()) involved = true;
            }
        }
    } else {
        auto id = JsonField::whole(*R);
        fulfilled = id && isFriendActive(*id, pet);
    }
    return fulfilled && involved;
}

void PetCalculateManager::saveChangeSnapshot(std::optional<std::map<std::string, ActiveFate>> fates,
                                             std::optional<std::array<int64_t, 4>> masters,
                                             std::optional<std::array<double, 5>> record) {
    // Only the parts that are passed in are replaced, so fates, master levels and record can be
    // saved at different moments without erasing one another.
    if (fates) _changeSnapshot.allFriends = std::move(*fates);
    if (masters) _changeSnapshot.allMaster = *masters;
    if (record) _changeSnapshot.record = *record;
}

void PetCalculateManager::resetChangeValues() {
    // The saved fates are deliberately absent from this reset: allFriends keeps its contents until
    // saveChangeSnapshot replaces it.
    _changeSnapshot.allMaster = {0, 0, 0, 0};
    _changeSnapshot.record = {0, 0, 0, 0, 0};
}
