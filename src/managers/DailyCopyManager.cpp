#include "managers/DailyCopyManager.h"

#include <nlohmann/json.hpp>

using platform::Json;

std::unique_ptr<DailyCopyManager> g_dailyCopyManager;

DailyCopyManager::DailyCopyManager() : _record(std::make_unique<Json>(Json::object())) {}
DailyCopyManager::~DailyCopyManager() = default;

void DailyCopyManager::setSvrDailyMapData(const Json& dailyCopyDB) { *_record = dailyCopyDB; }
