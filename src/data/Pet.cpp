/*
 * Builds a pet from its `pet` row and a default state, merges server records into that state and
 * answers questions about attributes, talents, fates, training limits and awakening. The state is
 * mainly one JSON object; its setters go through set(), which counts a change to this pet and, for
 * a pet in the team, to the whole model. Taking a server record ends by asking the calculation
 * manager for the base and summed attributes. The awakening requirement checks start from the
 * petwake row of the next level, so they fail for a pet that has none.
 */
#include "data/Pet.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/AwakeItem.h"
#include "data/Item.h"
#include "data/ModelRevision.h"
#include "data/SkillVo.h"
#include "managers/AwakeItemManager.h"
#include "managers/ItemManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {
// A fate's group name or requirement that names nothing: absent, null, "" or [].
bool isEmptyValue(const Json* value) {
    if (!value || value->is_null()) return true;
    if (value->is_string()) return value->get_ref<const std::string&>().empty();
    if (value->is_array()) return value->empty();
    // Anything else counts as a value, even the number 0 or an empty object.
    return false;
}

int64_t floorWhole(double value) {
    // Converting a double outside the integer's range is undefined in C++, so infinities, NaN and
    // oversized values become 0 first.
    if (!std::isfinite(value) || std::fabs(value) > double(JsonField::kLargestWhole)) return 0;
    return static_cast<int64_t>(std::floor(value));
}
}  // namespace

// The order matters: the default state comes first, then the row, then what is read from the row.
// The base attributes come last, because this pet itself is handed to the calculation manager.
Pet::Pet(int64_t configId)
    : _allGroupList(std::make_unique<Json>(Json::array())), _allBaseGroupList(std::make_unique<Json>(Json::array())) {
    *_myData = {
        {"id", 0},
        {"count", 1},
        {"level", 1},
        {"exp", 0},
        {"grade", 0},
        {"evolve", 0},
        {"power", 0},
        {"teamPos", 0},
        {"battlePos", 0},
        {"allyPos", 0},
        {"standbyPos", 0},
        {"templePos", 0},
        {"equipList", {0, 0, 0, 0, 0, 0}},
        {"culture", {{"hp", {0, 0}}, {"atk", {0, 0}}, {"def", {0, 0}}, {"spe", {0, 0}}}},
        {"potential", {{"exp", 0}, {"level", 1}, {"time", 0}}},
        {"feeds", {{"exp", 0}, {"gold", 0}, {"pot", 0}, {"pet", Json::array()}, {"item", Json::array()}}},
        {"awake", {{"level", 0}, {"wear", {0, 0, 0, 0}}}},
    };
    takeBase("pet", configId);
    // The row is the pet's for its whole life: what the lists ask of it most is read once.
    _configID = JsonField::wholeOr(_base.get(), "ID", 0);
    _camp = JsonField::wholeOr(_base.get(), "camp", 0);
    _isExpPet = JsonField::numberOr(_base.get(), "expItem", 0) != 0;
    const Json empty = Json::object();
    // An empty object stands in for a missing row, so the lookups below need no null test.
    const Json& row = _base ? *_base : empty;

    for (int i = 1; i <= 15; ++i) {
        int64_t id = JsonField::wholeOr(row, "talent" + std::to_string(i), 0);
        // Unset and unknown talents are skipped and the list closes up. With only talent1 and
        // talent3 filled, talent3 is the second entry and becomes active at grade 2.
        if (id == 0 || !g_clientDB) continue;
        if (const Json* talent = g_clientDB->getTalent(id)) _talentList.push_back(*talent);
    }
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        const Json* group = JsonField::find(row, "group" + n);
        // The effect type and value are stored as column names, such as buffType3 and buffResult3,
        // not as the numbers in those columns.
        if (!isEmptyValue(group)) {
            const Json* des = JsonField::find(row, "groupInstruction" + n);
            _allGroupList->push_back({{"group", *group},
                                      {"des", des ? *des : Json("")},
                                      {"isActive", false},
                                      {"eftType", "buffType" + n},
                                      {"eftValue", "buffResult" + n}});
        } else {
            // An empty group still takes a place, so entry i - 1 belongs to column i for all
            // eight.
            _allGroupList->push_back(
                {{"group", ""}, {"des", ""}, {"isActive", false}, {"eftType", 0}, {"eftValue", 0}});
        }
        const Json* need = JsonField::find(row, "groupNeed" + n);
        // This list has no placeholders, so its positions can differ from the column numbers.
        if (!isEmptyValue(need)) _allBaseGroupList->push_back(*need);
    }
    _nSkill = std::make_unique<SkillVo>(SkillVo::KIND_PET, JsonField::wholeOr(row, "skill", 0), 1);
    _bSkill = std::make_unique<SkillVo>(SkillVo::KIND_PET, JsonField::wholeOr(row, "skill1", 0), 1);
    static uint64_t made = 0;
    // Gives each pet built its own number, counted from 1, which tells apart even pets whose
    // server id is still 0.
    _serial = ++made;
    resetBaseAttr();
}

// Defaulted here because destroying the unique_ptr members needs complete types, which the
// includes above supply.
Pet::~Pet() = default;

int64_t Pet::intOf(const char* field) const { return JsonField::wholeOr(*_myData, field, 0); }
void Pet::set(const char* field, const Json& value) {
    // Read before the write, because setting teamPos from 3 to 0 takes the pet out of the team and
    // must still count as a change to the team.
    const bool wasInTeam = getTeamPos() > 0;
    (*_myData)[field] = value;
    changed(wasInTeam);
}

void Pet::changed(bool wasInTeam) {
    // The pet's own count moves at every change. The model's count moves only if the pet was or is
    // in the team, so that edits to other pets leave the figures cached by it standing.
    ++_revision;
    if (wasInTeam || getTeamPos() > 0) ModelRevision::bump();
}

void Pet::setData(const Json& serverPet) {
    if (!serverPet.is_object()) return;
    auto given = [&](const char* field) -> const Json* { return JsonField::find(serverPet, field); };
    // A position missing from the record, or null, is written as 0, so the pet gives up a place
    // the server no longer names. A missing level, exp or power keeps its stored value instead.
    auto orZero = [&](const char* field) {
        const Json* value = given(field);
        return value && !value->is_null() ? *value : Json(0);
    };
    if (given("evolve")) set("evolve", serverPet["evolve"]);
    if (given("grade")) set("grade", serverPet["grade"]);
    set("teamPos", orZero("formation"));
    set("battlePos", orZero("formation_p"));
    set("allyPos", orZero("ally"));
    set("standbyPos", orZero("wait_for_battle"));
    set("templePos", given("temple") ? serverPet["temple"] : Json());
    if (given("power")) set("power", serverPet["power"]);
    _selfValue = 1;
    for (const char* field : {"level", "exp", "culture", "potential", "feeds", "awake"})
        if (given(field)) set(field, serverPet[field]);
    // The server's skill level belongs to the `skill1` skill; the `skill` one keeps the level 1 it
    // was built with.
    if (auto skillLvl = JsonField::wholeAt(serverPet, "skillLvl")) _bSkill->setLevel(*skillLvl);
    // Both attribute sets are worked out after the last field is stored; any earlier they would
    // mix old and new state.
    resetBaseAttr();
    updateAttInfo();
}

void Pet::setID(int64_t id) { set("id", id); }
int64_t Pet::getID() const { return intOf("id"); }
int64_t Pet::getConfigID() const { return _configID; }
int64_t Pet::getCamp() const { return _camp; }
int64_t Pet::getDeviation() const { return JsonField::wholeOr(_base.get(), "deviation", 0); }
int64_t Pet::getQuality() const { return JsonField::wholeOr(_base.get(), "quality", 0); }
// These setters do not refresh the stored attribute sets, which keep their values until
// resetBaseAttr and updateAttInfo run.
void Pet::setLevel(int64_t level) { set("level", level); }
void Pet::setExp(int64_t exp) { set("exp", exp); }
void Pet::setGrade(int64_t grade) { set("grade", grade); }
void Pet::setEvolve(int64_t evolve) { set("evolve", evolve); }
void Pet::setPower(int64_t power) { set("power", power); }
void Pet::setTeamPos(int64_t pos) { set("teamPos", pos); }
void Pet::setBattlePos(int64_t pos) { set("battlePos", pos); }
void Pet::setAllyPos(int64_t pos) { set("allyPos", pos); }
void Pet::setStandbyPos(int64_t pos) { set("standbyPos", pos); }
void Pet::setTemplePos(int64_t pos) { set("templePos", pos); }

namespace {
const Json& fieldOrEmpty(const Json& data, const char* field) {
    // Static, because callers receive a reference that must outlive this call.
    static const Json kEmpty = Json::object();
    const Json* value = JsonField::find(data, field);
    return value && value->is_object() ? *value : kEmpty;
}
}  // namespace

const Json& Pet::getCulture() const { return fieldOrEmpty(*_myData, "culture"); }
void Pet::setCulture(const Json& culture) { set("culture", culture); }
void Pet::setPotential(const Json& potential) { set("potential", potential); }
const Json& Pet::getFeeds() const { return fieldOrEmpty(*_myData, "feeds"); }
void Pet::setFeeds(const Json& feeds) { set("feeds", feeds); }
const Json& Pet::getAwake() const { return fieldOrEmpty(*_myData, "awake"); }
void Pet::setAwake(const Json& awake) { set("awake", awake); }
int64_t Pet::getAwakeLevel() const { return JsonField::wholeOr(getAwake(), "level", 0); }

const Json& Pet::getEquipList() const {
    static const Json kEmpty = Json::array();
    const Json* list = JsonField::find(*_myData, "equipList");
    return list ? *list : kEmpty;
}

// Not const, since reading on a later day writes to the stored state.
const Json& Pet::getPotential() {
    Json* potential = _myData->contains("potential") ? &(*_myData)["potential"] : nullptr;
    if (!potential || !potential->is_object()) return fieldOrEmpty(*_myData, "potential");
    // The potential exp is a day's worth: a new calendar day starts it afresh.
    if (g_svrManager) {
        int64_t time = JsonField::wholeOr(*potential, "time", 0);
        // Only the exp is cleared. The stored time stays, so later reads clear it again until a
        // new time is set.
        if (lazy::getIntervalDay(time, g_svrManager->getLastServerTime()) > 0) (*potential)["exp"] = 0;
    }
    return *potential;
}

int64_t Pet::getPotentialLevel() const {
    const Json* potential = JsonField::find(*_myData, "potential");
    return potential ? JsonField::wholeOr(*potential, "level", 1) : 1;
}

std::vector<Json> Pet::getActiveTalentList() const {
    // A negative grade is raised to 0 before the cast, which would otherwise turn it into a huge
    // number and activate every talent. With five talents, grade 3 gives the first three and grade
    // 9 all five.
    size_t grade = static_cast<size_t>(std::max<int64_t>(getGrade(), 0));
    return {_talentList.begin(),
            _talentList.begin() + static_cast<std::ptrdiff_t>(std::min(grade, _talentList.size()))};
}

Json& Pet::editAllGroup() {
    // Counted before the caller edits, because changes made through the returned reference cannot
    // be noticed here.
    ++_revision;
    return *_allGroupList;
}

void Pet::setSkillLevel(int64_t level) {
    _bSkill->setLevel(level);
    // The level lives in the skill object and not in the JSON, so set() is not involved and the
    // change is reported directly.
    changed(getTeamPos() > 0);
}

int64_t Pet::getYfActiveCount() const {
    int64_t count = 0;
    for (const Json& entry : *_allGroupList)
        if (entry.value("isActive", false)) ++count;
    return count;
}

void Pet::resetBaseAttr() {
    if (g_petCalculateManager) _baseAttr = g_petCalculateManager->getBaseAttr(*this);
}

void Pet::updateAttInfo() {
    if (g_petCalculateManager) _sumAttr = g_petCalculateManager->getAttr(*this);
}

namespace {
double culturePart(const Json& culture, const char* field, size_t index) {
    const Json* pair = JsonField::find(culture, field);
    // A missing or too short pair reads as 0, the same as an untrained one.
    if (!pair || !pair->is_array() || index >= pair->size()) return 0;
    return JsonField::number((*pair)[index]).value_or(0);
}
constexpr const char* kCultureFields[] = {"hp", "atk", "def", "spe"};
}  // namespace

// Either number of a pair counts, negative ones too, while isTrained wants a positive second
// number. A pair of 5 and 0 makes the pet cultured but not trained.
bool Pet::isCultured() const {
    for (const char* field : kCultureFields)
        for (size_t i = 0; i < 2; ++i)
            if (culturePart(getCulture(), field, i) != 0) return true;
    return false;
}

bool Pet::isTrained() const {
    for (const char* field : kCultureFields)
        if (culturePart(getCulture(), field, 1) > 0) return true;
    return false;
}

// The limit is the row's base value times the growth base raised to the whole part of
// `qualityEffect`, times the level's training coefficient. Base 100, growth base 1.1, effect 2 and
// coefficient 0.5 give floor(100 x 1.21 x 0.5) = 60.
int64_t Pet::getMaxTrainValue(int attr, std::optional<int64_t> level) const {
    struct Kind {
        const char* base;
        const char* grow;
    };
    // Must keep the order of kCultureFields, because isTrainMax uses one number for both lists.
    static constexpr Kind kinds[] = {{"hp", "hp"}, {"attack", "att"}, {"defence", "def"}, {"speDefence", "spe_def"}};
    if (attr < 1 || attr > 4 || !g_clientDB) return 0;
    const Kind& kind = kinds[attr - 1];
    double base = JsonField::numberOr(_base.get(), kind.base, 0);
    double G = g_clientDB->getGrowBase(kind.grow).value_or(1);
    double times = std::floor(JsonField::numberOr(_base.get(), "qualityEffect", 0));
    double factor = times < 1 ? 1 : std::pow(G, times);
    double culture = g_clientDB->getTrainCoefficient(level.value_or(getLevel())).value_or(0);
    return floorWhole(base * factor * culture);
}

bool Pet::isTrainMax() const {
    // Measured at the highest pet level, so a pet that has reached the limit of its present level
    // can still be short of this one.
    int64_t top = g_petManager ? g_petManager->getMaxPetLevel() : getLevel();
    for (int attr = 1; attr <= 4; ++attr)
        if (culturePart(getCulture(), kCultureFields[attr - 1], 0) < static_cast<double>(getMaxTrainValue(attr, top)))
            return false;
    return true;
}

bool Pet::isGradeMax() const { return g_petManager && getGrade() >= g_petManager->getMaxUpgradeLevel(); }

int64_t Pet::getMaxSupportExp() const {
    // A level 10 pet asks for the total of level 9; what it has gathered since is added from its
    // exp.
    int64_t eaten = g_clientDB ? g_clientDB->getPetAllExp(getLevel() - 1, static_cast<int>(getQuality())) : 0;
    return eaten + getExp() + JsonField::wholeOr(_base.get(), "expSupport", 0);
}

bool Pet::isCanAutoRecycle() const {
    // A single point of exp, one grade, potential level 2 or any culture number is enough to rule
    // the pet out, as is a place in the team, on standby or as an ally.
    return getTeamPos() == 0 && getStandbyPos() == 0 && getAllyPos() == 0 &&
           JsonField::wholeOr(_base.get(), "expItem", 0) == 0 && getExp() == 0 && !isCultured() && getGrade() == 0 &&
           getPotentialLevel() == 1;
}

int64_t Pet::awakeKey(int64_t configId, int64_t level) {
    // The level is padded to three digits: pet 1001 at level 7 gives 1001007. Without padding, pet
    // 100 at level 11 and pet 1001 at level 1 would share the key 10011.
    return JsonField::wholeFromText(fmt::format("{}{:03d}", configId, level)).value_or(0);
}

std::optional<Json> Pet::getNextLevelVo() const {
    if (!g_clientDB) return std::nullopt;
    // A pet at awakening level 0 asks for the row of level 1; past the last row there is nothing
    // to return.
    const Json* row = g_clientDB->table("petwake").findById(awakeKey(getConfigID(), getAwakeLevel() + 1));
    if (!row) return std::nullopt;
    return *row;
}

int64_t Pet::getWakeMaxLevel() const {
    int64_t count = 0;
    if (!g_clientDB) return count;
    int64_t id = getConfigID();
    g_clientDB->table("petwake").forEachRow([&](const Json& row) {
        // Counts the pet's rows instead of reading a level, which gives the highest level as long
        // as the rows run from 1 without gaps.
        if (JsonField::wholeAt(row, "petId") == id) ++count;
    });
    return count;
}

bool Pet::canAwake() const {
    if (!g_systemModelManager) return false;
    auto state = g_systemModelManager->getSystemState("genius", SystemObject{_base.get(), getLevel()});
    if (!state) return false;
    const Json& entries = (*state)["entries"];
    // Awakening is the fifth entry of the state; a shorter list counts as closed.
    return entries.size() >= 5 && entries[4].value("open", false);
}

bool Pet::isAwakeNeedLevelOK() const {
    auto next = getNextLevelVo();
    // The test of next comes first, because reading an empty optional is undefined.
    return next && static_cast<double>(getLevel()) >= JsonField::numberOr(*next, "needLevel", 0);
}

bool Pet::isAwakeItemNeedOK(bool fromBag) const {
    auto next = getNextLevelVo();
    if (!next) return false;
    std::vector<int64_t> held;
    // Items already worn count toward the need; those in the bag join them only when the caller
    // asks.
    if (const Json* wear = JsonField::find(getAwake(), "wear"); wear && wear->is_array())
        for (const Json& id : *wear)
            if (auto n = JsonField::whole(id)) held.push_back(*n);
    if (fromBag && g_awakeItemManager) {
        for (int64_t id : g_awakeItemManager->getItemIDList())
            if (g_awakeItemManager->getItem(id)->getCount() > 0) held.push_back(id);
    }
    const Json* need = JsonField::find(*next, "needObj");
    // A row without a list of items needs none, so the check passes.
    if (!need || !need->is_array()) return true;
    for (const Json& id : *need) {
        auto n = JsonField::whole(id);
        // Ids are looked up and not used up, so one held item meets every mention of its id. An
        // entry that is no whole number can never be met.
        if (!n || std::find(held.begin(), held.end(), *n) == held.end()) return false;
    }
    return true;
}

bool Pet::isAwakeMaterialNeedOK() const {
    auto next = getNextLevelVo();
    if (!next) return false;
    // Without an item manager the pet has 0 pills, which is enough only for a row that needs none.
    int64_t pills = g_itemManager ? g_itemManager->getItem(ITEM_AWAKE_PILL)->getCount() : 0;
    if (pills < JsonField::wholeOr(*next, "needItemNum", 0)) return false;
    int64_t needPets = JsonField::wholeOr(*next, "needPetNum", 0);
    // Pets of the same configuration id are counted only when the row asks for some, so a missing
    // pet manager matters only then.
    if (needPets > 0) {
        int64_t free = g_petManager ? g_petManager->getCanAwakePetNumByID(getConfigID()) : 0;
        if (free < needPets) return false;
    }
    return true;
}

bool Pet::isAwakeGoldNeedOK() const {
    auto next = getNextLevelVo();
    int64_t gold = g_selfModel ? g_selfModel->getGold() : 0;
    return next && gold >= JsonField::wholeOr(*next, "needGold", 0);
}

bool Pet::isAwakeNeedOK(bool fromBag) const {
    return isAwakeNeedLevelOK() && isAwakeItemNeedOK(fromBag) && isAwakeMaterialNeedOK() && isAwakeGoldNeedOK();
}

// Adds up the flat values of one attribute, raises the sum by all its percentages together and
// rounds down once at the end. Flat parts of 200, 50, 30 and 20 with percentages of 10, 5 and 5
// give 300 x 120 / 100 = 360.
int64_t Pet::simpleValue(int type, int percentType, std::optional<int64_t> level, std::optional<int64_t> grade) const {
    if (!g_petCalculateManager) return 0;
    const PetCalculateManager& calc = *g_petCalculateManager;
    auto masters = calc.getMasterLevels(*this);
    // A level or grade passed in replaces only the pet's own share; equipment, relics and masters
    // still count as they are now.
    double flat = calc.getPetBaseAttr(*this, type, level, grade) + calc.getPetEquipAttr(*this, type) +
                  calc.getPetHolyAttr(*this, type);
    double percent = calc.getPetEquipAttr(*this, percentType) + calc.getPetHolyAttr(*this, percentType);
    // Kinds run from 1 to 4 while the array starts at 0, hence kind - 1. Each kind can add to both
    // the flat sum and the percentage.
    for (int kind = 1; kind <= 4; ++kind) {
        flat += calc.getMasterPropertyValue(masters[kind - 1], kind, type);
        percent += calc.getMasterPropertyValue(masters[kind - 1], kind, percentType);
    }
    return floorWhole(flat * (100 + percent) / 100);
}

int64_t Pet::getAtk(std::optional<int64_t> level, std::optional<int64_t> grade) const {
    return simpleValue(TYP_ATK, TYP_ATKPER, level, grade);
}
int64_t Pet::getHp(std::optional<int64_t> level, std::optional<int64_t> grade) const {
    return simpleValue(TYP_HP, TYP_HPPER, level, grade);
}
// The flat type and the percentage type must belong to the same attribute, since the one
// multiplies the other; special defence therefore has its own pair.
int64_t Pet::getDef(std::optional<int64_t> level, std::optional<int64_t> grade) const {
    return simpleValue(TYP_DEF1, TYP_DEF1PER, level, grade);
}
int64_t Pet::getSpeDefence(std::optional<int64_t> level, std::optional<int64_t> grade) const {
    return simpleValue(TYP_DEF2, TYP_DEF2PER, level, grade);
}
int64_t Pet::getSpeed(std::optional<int64_t> level, std::optional<int64_t> grade) const {
    return simpleValue(8, TYP_SPEED, level, grade);
}
