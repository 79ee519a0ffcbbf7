#include "managers/ArenaManager.h"

#include <nlohmann/json.hpp>

std::unique_ptr<ArenaManager> g_arenaManager;

void ArenaManager::setCurOpponent(const platform::Json& opponent) {
    _curOpponent = std::make_shared<platform::Json>(opponent);
}

const platform::Json& ArenaManager::getCurOpponent() const {
    static const platform::Json none = platform::Json::object();
    return _curOpponent ? *_curOpponent : none;
}

void ArenaManager::clear() {
    _playerList.reset();
    _rankList.reset();
}
