#include "managers/GuildManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

std::unique_ptr<GuildManager> g_guildManager;

GuildManager::GuildManager()
    : _selfInfo(std::make_unique<platform::Json>(platform::Json::object())),
      _cities(std::make_unique<platform::Json>(platform::Json::object())),
      _baseInfo(std::make_unique<platform::Json>(platform::Json::object())),
      _signal(std::make_unique<platform::Json>(platform::Json::object())),
      _values(std::make_unique<platform::Json>(platform::Json::object())),
      _fight(std::make_unique<platform::Json>(platform::Json::object())) {}
GuildManager::~GuildManager() = default;

void GuildManager::setSelfInfo(const platform::Json& info) {
    *_selfInfo = info.is_object() ? info : platform::Json::object();
}

void GuildManager::setCityInfo(const platform::Json& cityDB) {
    *_cities = platform::Json::object();
    if (cityDB.is_object()) {
        for (auto it = cityDB.begin(); it != cityDB.end(); ++it)
            if (auto key = platform::JsonField::wholeFromText(it.key())) (*_cities)[std::to_string(*key)] = it.value();
    } else if (cityDB.is_array()) {
        for (size_t i = 0; i < cityDB.size(); ++i) (*_cities)[std::to_string(i + 1)] = cityDB[i];
    }
}

void GuildManager::setBaseInfo(const platform::Json& info) {
    *_baseInfo = info.is_object() ? info : platform::Json::object();
}

void GuildManager::setAllianceSignal(const platform::Json& signal) {
    *_signal = signal.is_object() ? signal : platform::Json::object();
}

void GuildManager::setGuildValue(const std::string& key, const platform::Json& value) { (*_values)[key] = value; }

platform::Json GuildManager::getGuildValue(const std::string& key) const {
    auto it = _values->find(key);
    return it == _values->end() ? platform::Json(nullptr) : *it;
}

void GuildManager::setFightData(const platform::Json& fight) { *_fight = fight; }
