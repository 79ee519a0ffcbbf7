/*
 * Looks up one skill row at construction and answers the battle's questions from it. The row
 * pointer stays null when the lookup finds nothing, and each getter then falls back to a default,
 * zero offsets or an empty optional. Effects, offsets and sounds each share one private helper
 * that takes the field names.
 */
#include "data/SkillVo.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

SkillVo::SkillVo(int kind, int64_t skillId, int64_t level) : _level(level) {
    const char* table = kind == KIND_PET ? "skillnew" : kind == KIND_BATTLE_PET ? "animalactiveskill" : nullptr;
    // An unknown kind, id 0 or a missing database ends here; the level is already set by the
    // initializer.
    if (!table || skillId == 0 || !g_clientDB) return;
    if (auto row = g_clientDB->getBaseVoById(table, skillId)) _base = std::make_unique<Json>(std::move(*row));
}

SkillVo::~SkillVo() = default;

std::optional<int64_t> SkillVo::getId() const { return JsonField::wholeAt(_base.get(), "id"); }

int64_t SkillVo::getAtkType() const { return JsonField::wholeOr(_base.get(), "type", 1); }
int64_t SkillVo::getEftType() const { return JsonField::wholeOr(_base.get(), "efttype", 0); }
double SkillVo::getFlyTime() const { return JsonField::numberOr(_base.get(), "fly", 0); }

bool SkillVo::needShake() const {
    const Json* shake = _base ? JsonField::find(*_base, "shakeScene") : nullptr;
    if (!shake || shake->is_null()) return false;
    if (shake->is_boolean()) return shake->get<bool>();
    // An optional without a value differs from 0.0, so text that is not a number counts as a
    // shake, while empty text or text that reads as 0 does not.
    if (shake->is_string()) return !shake->get_ref<const std::string&>().empty() && JsonField::number(*shake) != 0.0;
    if (auto n = JsonField::number(*shake)) return *n != 0;
    // What remains is an array or object without a numeric reading; its presence is enough.
    return true;
}

// The resource decides whether there is an effect at all. A missing or null key still returns the
// effect, with an empty key.
std::optional<SkillVo::EffectRes> SkillVo::resAndKey(const char* resField, const char* keyField) const {
    auto res = JsonField::textAt(_base.get() ? *_base : Json(), resField);
    if (!res || res->empty()) return std::nullopt;
    std::string key;
    if (const Json* k = _base ? JsonField::find(*_base, keyField) : nullptr) {
        if (k->is_string()) {
            key = k->get<std::string>();
        } else if (!k->is_null()) {
            // A key that is not text is written out as JSON, so the number 12 becomes "12".
            key = k->dump();
        }
    }
    return EffectRes{*res, key};
}

std::optional<SkillVo::EffectRes> SkillVo::getProcessEftResAndKey() const {
    return resAndKey("processEftRes", "processEftKey");
}
std::optional<SkillVo::EffectRes> SkillVo::getTopHurtResAndKey() const {
    return resAndKey("topHurtEftRes", "topHurtEftKey");
}
std::optional<SkillVo::EffectRes> SkillVo::getBtmHurtResAndKey() const {
    return resAndKey("btmHurtEftRes", "btmHurtEftKey");
}
std::optional<SkillVo::EffectRes> SkillVo::getBoomResAndkey() const { return resAndKey("boomEftRes", "boomEftKey"); }
std::optional<SkillVo::EffectRes> SkillVo::getFriendTopHurtResAndKey() const {
    return resAndKey("allyTopHurtEftRes", "allyTopHurtEftKey");
}
std::optional<SkillVo::EffectRes> SkillVo::getFreindBtmHurtResAndKey() const {
    return resAndKey("allyBtmHurtEftRes", "allyBtmHurtEftKey");
}

std::pair<double, double> SkillVo::offset(const char* field) const {
    const Json* xy = _base ? JsonField::find(*_base, field) : nullptr;
    if (!xy || !xy->is_array()) return {0, 0};
    // The bounds check comes before the element access, so short lists are allowed: [12] gives
    // {12, 0}, and an element that is not a number also counts as 0.
    auto at = [&](size_t i) { return i < xy->size() ? JsonField::number((*xy)[i]).value_or(0) : 0.0; };
    return {at(0), at(1)};
}

std::pair<double, double> SkillVo::getReviseEnemyTopxy() const { return offset("topHurtEftxy"); }
std::pair<double, double> SkillVo::getReviseEnemyBtmxy() const { return offset("btmHurtEftxy"); }
std::pair<double, double> SkillVo::getReviseFriendTopxy() const { return offset("allyTopHurtEftxy"); }
std::pair<double, double> SkillVo::getReviseFriendBtmxy() const { return offset("allyBtmHurtEftxy"); }

std::optional<std::string> SkillVo::sound(const char* field) const {
    auto name = JsonField::textAt(_base.get() ? *_base : Json(), field);
    if (!name || name->empty()) return std::nullopt;
    // The row holds the bare name, so "hit" becomes "hit.mp3".
    return *name + ".mp3";
}

std::optional<std::string> SkillVo::getStartSound() const { return sound("startMusic"); }
std::optional<std::string> SkillVo::getEndSound() const { return sound("endMusic"); }
