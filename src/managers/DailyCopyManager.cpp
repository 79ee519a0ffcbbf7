#include "managers/DailyCopyManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"

using platform::Json;

std::unique_ptr<DailyCopyManager> g_dailyCopyManager;

DailyCopyManager::DailyCopyManager()
    : _record(std::make_unique<Json>(Json::object())), _fight(std::make_unique<Json>(Json::object())) {}
DailyCopyManager::~DailyCopyManager() = default;

void DailyCopyManager::setSvrDailyMapData(const Json& dailyCopyDB) { *_record = dailyCopyDB; }

void DailyCopyManager::setFightInfo(const Json& row) { *_fight = row.is_object() ? row : Json::object(); }

std::vector<int64_t> DailyCopyManager::sortDailyMapId() const {
    std::vector<std::pair<int64_t, bool>> maps;  // id, open today
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable("dailyMap") : nullptr;
    const Json* day = platform::JsonField::find(*_record, "dc_time");
    const std::optional<int64_t> today = day ? platform::JsonField::whole(*day) : std::nullopt;
    if (table)
        table->forEachRow([&](const Json& row) {
            auto id = platform::JsonField::whole(row.value("id", Json()));
            if (!id) return;
            bool open = false;
            if (const Json* days = platform::JsonField::find(row, "weekday"); days && days->is_array() && today)
                for (const Json& day : *days) open = open || platform::JsonField::whole(day) == today;
            maps.emplace_back(*id, open);
        });
    std::sort(maps.begin(), maps.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second : a.first < b.first;
    });
    std::vector<int64_t> ids;
    for (const auto& [id, open] : maps) ids.push_back(id);
    return ids;
}

int DailyCopyManager::getPosInPageView(int64_t mapId) const {
    const auto ids = sortDailyMapId();
    auto it = std::find(ids.begin(), ids.end(), mapId);
    return it == ids.end() ? 1 : static_cast<int>(it - ids.begin()) + 1;
}
