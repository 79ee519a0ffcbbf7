/*
 * Builds a fighter's record from named arguments and a database row, and answers the battle's
 * questions about it. The constructor loads the row and its skills first, then the attributes and
 * grid places, and last spreads the speed at random. Strength getters combine the protected
 * attribute table with the buff additions on every call, so a change to either shows at once.
 * Drawing getters read the row and fall back to defaults where a column is missing. Copies go
 * through clone, which repeats neither the row lookup nor the draws.
 */
#include "app/battle/FightVo.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/SkillVo.h"
#include "managers/PetCalculateManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

using platform::Json;

namespace {


int64_t skillId(const Json& value) { return platform::JsonField::number(value).value_or(0); }

// Only a true boolean or a number other than 0 counts; a missing key, null or text of any content
// gives false.
bool truthy(const Json& row, const char* key) {
    const Json* value = platform::JsonField::find(row, key);
    if (!value || value->is_null()) return false;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    return false;
}

}  // namespace

FightVo::FightVo(const Json& args) {
    const int64_t typeID = static_cast<int64_t>(platform::JsonField::numberOr(args, "typeID", 0));
    loadRow(typeID, static_cast<int64_t>(platform::JsonField::numberOr(args, "sikllStar", 1)));
    if (const Json* id = platform::JsonField::find(args, "petId"); id && !id->is_null()) {
        petId = platform::JsonField::number(*id).value_or(0);
    }
    _attr = std::make_shared<SafeTable>(args.contains("otherAttr") ? args["otherAttr"] : Json::object());
    _attrMul = platform::JsonField::numberOr(args, "attMul", 1);
    _style = static_cast<int>(platform::JsonField::numberOr(args, "style", 0));
    _side = static_cast<int>(platform::JsonField::numberOr(args, "side", 1));
    _potential = platform::JsonField::numberOr(args, "potential", 1);
    PetCalculateManager::initAttr(_attrAdd);

    _posindex = static_cast<int>(platform::JsonField::numberOr(args, "posindex", 0));
    _battlePos = static_cast<int>(platform::JsonField::numberOr(args, "battlePos", 0));
    _standbyPos = static_cast<int>(platform::JsonField::numberOr(args, "standbyPos", 0));
    // Side -1 uses cells from 100 up: slot 3 becomes 103. With no standby place, a battle place of
    // 0 takes the shifted slot, 7 becomes 107, and a value already at 100 or more stays, so it is
    // not shifted twice. With a standby place the battle place is left as given.
    if (_side == -1) {
        const int slot = _posindex;
        _posindex = slot + 100;
        if (_standbyPos == 0) {
            if (_battlePos == 0) _battlePos = slot + 100;
            else if (_battlePos < 100) _battlePos += 100;
        }
    }

    // The speed spread, once per record. A missing, zero or negative spread is none, and
    // draws nothing.
    const double spread = g_clientDB ? g_clientDB->getCtrlNumber("battle_speed_change").value_or(0) : 0;
    const auto n = static_cast<int64_t>(std::floor(spread));
    if (n >= 1) {
        auto& random = platform::Random::current();
        // The size is drawn before the direction. With a spread of 5, a draw of 3 and sign -1, a
        // speed of 200 becomes 194. The result is rounded down and written back to the table, so
        // later reads see the spread speed.
        const int64_t drawn = random.random(1, n);
        const int64_t sign = random.random(0, 1) == 0 ? -1 : 1;
        const double speed = _attr->get("_speed");
        _attr->set("_speed", std::floor(speed + speed * static_cast<double>(drawn) / 100.0 * static_cast<double>(sign)));
    }
}

// Defined here because the header only declares SkillVo, and destroying the unique_ptr members
// needs the full type.
FightVo::~FightVo() = default;

// Replaces the row, the skill kind and all three skills, and touches nothing else, which is what
// lets changeInto reuse it on a finished record. When the row is missing the record stays usable:
// the row is an empty object and the normal and big skills get id 0.
void FightVo::loadRow(int64_t typeID, int64_t star) {
    const int64_t kind = UIHelper::getClientTypeByTypeID(typeID);
    const char* table = kind == T_BATTLE_PET ? "animal" : "pet";
    _base = std::make_unique<Json>(Json::object());
    if (g_clientDB) {
        if (auto row = g_clientDB->getBaseVoById(table, typeID); row && row->is_object()) *_base = std::move(*row);
    }
    if (_base->empty()) platform::Log::warning("battle: no {} row for fighter {}", table, typeID);
    const int skillKind = kind == T_BATTLE_PET ? SkillVo::KIND_BATTLE_PET : SkillVo::KIND_PET;
    _skillKind = skillKind;
    _nSkill = std::make_unique<SkillVo>(skillKind, _base->contains("skill") ? skillId((*_base)["skill"]) : 0);
    int64_t big = 0;
    if (const Json* list = platform::JsonField::find(*_base, "skill1")) {
        // The list counts stars from 1: with three entries, star 2 takes the second, while star 4
        // logs a warning and leaves the id at 0. A single value instead of a list serves every
        // star.
        if (list->is_array()) {
            // One big skill per star; the flow passes star + 1, so star 0 takes the first.
            if (star >= 1 && static_cast<size_t>(star) <= list->size()) big = skillId((*list)[star - 1]);
            else platform::Log::warning("battle: fighter {} has no big skill for star {}", typeID, star);
        } else {
            big = skillId(*list);
        }
    }
    _bSkill = std::make_unique<SkillVo>(skillKind, big);
    // On a record changed into another creature, the former row's combo skill would stay if the
    // new row has none.
    _cSkill.reset();
    if (const Json* combo = platform::JsonField::find(*_base, "skill2"); combo && skillId(*combo) > 0) {
        _cSkill = std::make_unique<SkillVo>(skillKind, skillId(*combo));
    }

}

// Starts from the private empty constructor and copies field by field, so a field added to the
// class must be added here too. Skills are built anew from kind, id and level.
std::unique_ptr<FightVo> FightVo::clone() const {
    std::unique_ptr<FightVo> copy(new FightVo());
    copy->_skillKind = _skillKind;
    copy->_base = std::make_unique<Json>(*_base);
    auto skill = [this](const std::unique_ptr<SkillVo>& from) -> std::unique_ptr<SkillVo> {
        if (!from) return nullptr;
        return std::make_unique<SkillVo>(_skillKind, from->getId().value_or(0), from->getLevel());
    };
    copy->_nSkill = skill(_nSkill);
    copy->_bSkill = skill(_bSkill);
    copy->_cSkill = skill(_cSkill);
    copy->petId = petId;
    // A new table, not the shared pointer, keeps life written to one record out of the other.
    copy->_attr = std::make_shared<SafeTable>(*_attr);
    copy->_attrAdd = _attrAdd;
    copy->_attrMul = _attrMul;
    copy->_potential = _potential;
    copy->_style = _style;
    copy->_side = _side;
    copy->_posindex = _posindex;
    copy->_battlePos = _battlePos;
    copy->_standbyPos = _standbyPos;
    return copy;
}

// Star 1 picks the first entry of the new row's big skill list. The skills are rebuilt without the
// levels that clone carried over.
std::unique_ptr<FightVo> FightVo::changeInto(int64_t typeID) const {
    std::unique_ptr<FightVo> changed = clone();
    changed->loadRow(typeID, 1);
    return changed;
}

int FightVo::getHitCount(int64_t atkType) const {
    if (atkType < 1 || atkType > 3) return 1;
    // Fractions are cut off, so 2.9 gives 2, and anything below 1 counts as a single blow.
    const double n = platform::JsonField::numberOr(*_base, ("numberhits" + std::to_string(atkType)).c_str(), 0);
    return n >= 1 ? static_cast<int>(n) : 1;
}

std::optional<FightVo::ResAndKey> FightVo::resAndKey(const char* resField, const char* keyField) const {
    const auto res = platform::JsonField::textAt(*_base, resField);
    if (!res || res->empty()) return std::nullopt;
    std::string key;
    if (const Json* k = platform::JsonField::find(*_base, keyField); k && !k->is_null()) {
        // A key that is not text is written out as JSON, so the number 3 becomes "3". A missing
        // key leaves the text empty but still returns the resource.
        key = k->is_string() ? k->get<std::string>() : k->dump();
    }
    return ResAndKey{*res, key};
}

FightVo::Offset FightVo::offset(const std::string& field) const {
    const Json* xy = platform::JsonField::find(*_base, field.c_str());
    if (!xy || !xy->is_array()) return {};
    // A short or partly non-numeric pair fills the gap with 0: a list holding only 12 gives 12 and
    // 0.
    auto at = [xy](size_t i) { return i < xy->size() ? platform::JsonField::number((*xy)[i]).value_or(0) : 0.0; };
    return {at(0), at(1)};
}

std::optional<FightVo::ResAndKey> FightVo::getNormalResAndKey() const { return resAndKey("nStartEftRes", "nStartEftKey"); }
std::optional<FightVo::ResAndKey> FightVo::getSkillResAndKey() const { return resAndKey("sStartEftRes", "sStartEftKey"); }
std::optional<FightVo::ResAndKey> FightVo::getComboResAndKey() const {
    return resAndKey("sStartEftRes2", "sStartEftKey2");
}
FightVo::Offset FightVo::getNormalEftxy() const { return offset("nStartEftxy"); }
FightVo::Offset FightVo::getSkillEftxy() const { return offset("sStartEftxy"); }
FightVo::Offset FightVo::getComboEftxy() const { return offset("sStartEftxy2"); }
FightVo::Offset FightVo::getProcessNorBeginxy() const { return offset("nProcessxy"); }
FightVo::Offset FightVo::getProcessSklBeginxy() const { return offset("sProcessxy"); }
FightVo::Offset FightVo::getProcessComboBeginxy() const { return offset("sProcessxy2"); }

namespace {
// The column number is one less than the kind: kind 2 reads topHurtEftxy1, kind 3 topHurtEftxy2.
const char* hurtSuffix(int kind) { return kind == 2 ? "1" : kind == 3 ? "2" : ""; }
}  // namespace

FightVo::Offset FightVo::getTopHurtEftxy(int kind) const { return offset(std::string("topHurtEftxy") + hurtSuffix(kind)); }
FightVo::Offset FightVo::getBtmHurtEftxy(int kind) const { return offset(std::string("btmHurtEftxy") + hurtSuffix(kind)); }

// Percentages are in ten-thousandths, and the flat _addAtk comes after all multiplying. With base
// 1000, buff 200, multiplier 1.5, _atkper 500 and _addAtk 50: 1200 * 1.5 * 1.05 + 50 = 1940.
double FightVo::getAtk() const {
    return (_attr->get("_atk") + _attrAdd._atk) * _attrMul * (1 + _attrAdd._atkper / 10000.0) + _attr->get("_addAtk");
}

double FightVo::getHp() const {
    return (_attr->get("_hp") + _attrAdd._hp) * (1 + _attrAdd._hpper / 10000.0) + _attr->get("_addHp");
}

// Until a current life is written, the fighter counts as being at full life, and that value
// follows the buffs; once written, it no longer does.
double FightVo::getCurHp() const { return _attr->has("_curhp") ? _attr->get("_curhp") : getHp(); }

void FightVo::setCurHp(double value) { _attr->set("_curhp", value); }

double FightVo::getNorDef() const {
    return (_attr->get("_def1") + _attrAdd._def1) * (1 + _attrAdd._def1per / 10000.0) + _attr->get("_addDef");
}

double FightVo::getSpeDef() const {
    return (_attr->get("_def2") + _attrAdd._def2) * (1 + _attrAdd._def2per / 10000.0) + _attr->get("_addDef");
}

double FightVo::getRaceAddHurtPer(const Json& camp) const {
    const auto number = platform::JsonField::number(camp);
    if (!number) return 0;
    const int c = static_cast<int>(*number);
    // A fraction such as 2.5 fails the first test rather than being read as camp 2; the range test
    // also guards the array index below.
    if (c != *number || c < 1 || c > 3) return 0;
    const double added[] = {_attrAdd._addhurt1, _attrAdd._addhurt2, _attrAdd._addhurt3};
    return _attr->get("_addhurt" + std::to_string(c)) + added[c - 1];
}

int64_t FightVo::getId() const {
    const Json* id = platform::JsonField::find(*_base, "ID");
    return id ? static_cast<int64_t>(platform::JsonField::number(*id).value_or(0)) : 0;
}

bool FightVo::isCloseNormal() const { return truthy(*_base, "closeNormal"); }

bool FightVo::isCloseSkill(bool isCombo) const { return truthy(*_base, isCombo ? "closeSkill2" : "closeSkill"); }
