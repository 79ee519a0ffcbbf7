#include "managers/GuildManager.h"

#include <nlohmann/json.hpp>

std::unique_ptr<GuildManager> g_guildManager;

GuildManager::GuildManager() : _selfInfo(std::make_unique<platform::Json>(platform::Json::object())) {}
GuildManager::~GuildManager() = default;

void GuildManager::setSelfInfo(const platform::Json& info) {
    *_selfInfo = info.is_object() ? info : platform::Json::object();
}
