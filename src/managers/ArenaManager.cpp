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

void ArenaManager::setPlayerList(const platform::Json& players) { _playerList = std::make_shared<platform::Json>(players); }
void ArenaManager::setTopRankList(const platform::Json& ranks) { _rankList = std::make_shared<platform::Json>(ranks); }
