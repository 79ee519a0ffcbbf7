#include "managers/RiskManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

using platform::Json;

std::unique_ptr<RiskManager> g_riskManager;

RiskManager::RiskManager() : _data(std::make_unique<Json>(Json::object())) {}
RiskManager::~RiskManager() = default;

void RiskManager::setRiskValues(const Json& reply) {
    *_data = reply.is_object() ? reply : Json::object();
    _counters.clear();
    for (const char* name : COUNTERS) _counters[name] = platform::JsonField::wholeOr(*_data, name, 0);
    _arenaReward = _counters["arenaReward"];
    _expeditionReward = _counters["expeditionReward"];
    _expeditionReset = _counters["expeditionReset"];
}

int64_t RiskManager::getValue(const std::string& name) const {
    auto it = _counters.find(name);
    return it == _counters.end() ? 0 : it->second;
}
