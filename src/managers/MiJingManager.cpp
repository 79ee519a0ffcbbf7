#include "managers/MiJingManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<MiJingManager> g_miJingManager;

namespace {
// The defenders of a node's `detail`, in record order.
const Json* defenders(const Json& detail) {
    const Json* pets = JsonField::find(detail, "pet");
    return pets && (pets->is_object() || pets->is_array()) ? pets : nullptr;
}
}  // namespace

MiJingManager::MiJingManager()
    : _fightinfo(std::make_unique<Json>(nullptr)), _allpetinfo(std::make_unique<Json>(nullptr)) {}
MiJingManager::~MiJingManager() = default;

void MiJingManager::setFightMapIndexAndInfo(int64_t mapIndex, const Json& fightinfo) {
    _mapIndex = mapIndex;
    *_fightinfo = fightinfo;
}

void MiJingManager::setMonsterHpValue(const Json& detail) { *_allpetinfo = detail; }

double MiJingManager::getMonsterHpValue(int64_t typeID) const {
    double hp = 0;
    if (const Json* pets = defenders(*_allpetinfo))
        for (const Json& pet : *pets)
            if (JsonField::wholeOr(pet, "id", 0) == typeID)
                hp = JsonField::numberOr(JsonField::find(pet, "attr"), "sumHp", 0);
    return hp;
}

platform::Json MiJingManager::getHp() const {
    Json hp = Json::array();
    if (const Json* pets = defenders(*_allpetinfo))
        for (const Json& pet : *pets) hp.push_back(JsonField::numberOr(JsonField::find(pet, "attr"), "hpValue", 0));
    return hp;
}

int64_t MiJingManager::getMonsterNum() const {
    const Json* pets = defenders(*_allpetinfo);
    return pets ? static_cast<int64_t>(pets->size()) : 0;
}
