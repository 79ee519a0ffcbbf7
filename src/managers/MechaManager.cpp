#include "managers/MechaManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "engine/Context.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

using platform::Json;

std::unique_ptr<MechaManager> g_mechaManager;

MechaManager::MechaManager() : _mechaDB(std::make_unique<Json>(Json::object())) {}
MechaManager::~MechaManager() = default;

void MechaManager::setMechaDB(const Json& mechaDB) {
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
    if (hasGetMecha(id)) return;
    (*_mechaDB)[std::to_string(id)] = {{"level", 1}, {"state", 1}, {"mechaID", id}, {"feeds", Json::array()}};
    // The pets' outfit attributes are recomputed here once the attribute calculation
    // exists (the outfit subsystem).
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}});
}
