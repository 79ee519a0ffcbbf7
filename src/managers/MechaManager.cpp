#include "managers/MechaManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/ModelRevision.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

using platform::Json;

std::unique_ptr<MechaManager> g_mechaManager;

MechaManager::MechaManager() : _mechaDB(std::make_unique<Json>(Json::object())) {}
MechaManager::~MechaManager() = default;

void MechaManager::setMechaDB(const Json& mechaDB) {
    ModelRevision::bump();
    *_mechaDB = Json::object();
    if (!mechaDB.is_structured()) return;
    for (const auto& record : mechaDB) {
        if (!record.is_object() || !record.contains("mechaID")) continue;
        const Json& id = record["mechaID"];
        // The server's list: an outfit id that is neither a whole number nor a text names
        // no outfit and is left out.
        std::string key;
        if (id.is_string()) {
            key = id.get<std::string>();
        } else if (auto number = platform::JsonField::whole(id)) {
            key = std::to_string(*number);
        } else {
            continue;
        }
        (*_mechaDB)[key] = record;
    }
}

bool MechaManager::hasGetMecha(int64_t id) const { return _mechaDB->contains(std::to_string(id)); }

std::optional<Json> MechaManager::getMachaByID(int64_t id) const {
    if (!g_clientDB) return std::nullopt;
    auto row = g_clientDB->getBaseVoById("mecha", id);
    if (!row) return std::nullopt;
    auto it = _mechaDB->find(std::to_string(id));
    if (it != _mechaDB->end()) {
        for (const char* field : {"level", "state", "feeds"})
            if (it->contains(field)) (*row)[field] = (*it)[field];
    }
    return row;
}

void MechaManager::updateMacha(int64_t id) {
    ModelRevision::bump();
    if (hasGetMecha(id)) return;
    (*_mechaDB)[std::to_string(id)] = {{"level", 1}, {"state", 1}, {"mechaID", id}, {"feeds", Json::array()}};
    updatePetAttInfo();
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
}

void MechaManager::updatePetAttInfo() const {
    if (!g_petManager) return;
    for (const auto& pet : g_petManager->getTeamPetList()) pet->updateAttInfo();
}

namespace {
using platform::JsonField;

// The record of the worn outfit (state 2; the last one met when several carry it).
const Json* wornRecord(const Json& collection) {
    const Json* worn = nullptr;
    for (const auto& record : collection)
        if (JsonField::wholeAt(record, "state") == 2) worn = &record;
    return worn;
}

double floorValue(double value) { return std::isfinite(value) ? std::floor(value) : 0; }
}  // namespace

MechaManager::FashionAttr MechaManager::getFashionAttValueByID() const {
    FashionAttr result;
    const Json* worn = wornRecord(*_mechaDB);
    if (!worn || !g_clientDB) return result;
    const Json* idField = JsonField::find(*worn, "mechaID");
    auto row = idField ? g_clientDB->getBaseVoById("mecha", *idField) : std::nullopt;
    if (!row) return result;
    for (int i = 1; i <= 2; ++i) {
        int64_t type = JsonField::wholeOr(*row, "effectBaseType" + std::to_string(i), 0);
        if (type != 0)
            result.base.push_back({type, JsonField::numberOr(*row, "effectBaseValue" + std::to_string(i), 0)});
    }
    double level = JsonField::numberOr(*worn, "level", 1);
    for (int i = 1; i <= 4; ++i) {
        int64_t type = JsonField::wholeOr(*row, "effectGrowType" + std::to_string(i), 0);
        double grow = JsonField::numberOr(*row, "effectGrowValue" + std::to_string(i), 0);
        if (type != 0) result.add.push_back({type, floorValue(grow * (level - 1))});
    }
    return result;
}

std::vector<MechaManager::AttrEntry> MechaManager::getMechaAttValueByID() const {
    std::map<int64_t, double> sums;
    if (g_clientDB) {
        g_clientDB->table("mechalist").forEachRow([&](const Json& row) {
            const Json* need = JsonField::find(row, "needMecha");
            if (!need || !need->is_array()) return;
            for (const Json& id : *need) {
                auto number = JsonField::whole(id);
                if (!number || !hasGetMecha(*number)) return;
            }
            for (int i = 1; i <= 3; ++i) {
                int64_t type = JsonField::wholeOr(row, "effectType" + std::to_string(i), 0);
                if (type != 0) sums[type] += JsonField::numberOr(row, "effectValue" + std::to_string(i), 0);
            }
        });
    }
    std::vector<AttrEntry> result;
    for (auto& [type, value] : sums) result.push_back({type, value});
    return result;
}

std::vector<MechaManager::TalentEntry> MechaManager::getMechaTalValueByID() const {
    std::vector<TalentEntry> result;
    const Json* worn = wornRecord(*_mechaDB);
    if (!worn || !g_clientDB) return result;
    auto outfit = JsonField::wholeAt(*worn, "mechaID");
    double level = JsonField::numberOr(*worn, "level", 1);
    g_clientDB->table("mechatalent").forEachRow([&](const Json& row) {
        // The talent table names its outfit `mechaId`; older rows wrote `mechaID`.
        auto id = JsonField::wholeAt(row, "mechaId");
        if (!id) id = JsonField::wholeAt(row, "mechaID");
        if (!outfit || id != outfit) return;
        double needLevel = JsonField::numberOr(row, "mechaLevel", 0);
        if (needLevel > level) return;
        TalentEntry entry{JsonField::wholeOr(row, "mechaLevel", 0), {}};
        for (int i = 1; i <= 3; ++i) {
            int64_t type = JsonField::wholeOr(row, "effectType" + std::to_string(i), 0);
            if (type > 0)
                entry.effect.push_back({type, JsonField::numberOr(row, "effectValue" + std::to_string(i), 0)});
        }
        result.push_back(std::move(entry));
    });
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.level < b.level; });
    return result;
}
