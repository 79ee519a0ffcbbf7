#include "managers/ArenaManager.h"

#include <nlohmann/json.hpp>

std::unique_ptr<ArenaManager> g_arenaManager;

ArenaManager::ArenaManager() : _curOpponent(std::make_unique<platform::Json>(platform::Json::object())) {}
ArenaManager::~ArenaManager() = default;

void ArenaManager::setCurOpponent(const platform::Json& opponent) { *_curOpponent = opponent; }
