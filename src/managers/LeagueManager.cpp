#include "managers/LeagueManager.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonField.h"

std::unique_ptr<LeagueManager> g_leagueManager;

LeagueManager::LeagueManager() : _scoreDB(std::make_unique<platform::Json>(platform::Json::object())) {}
LeagueManager::~LeagueManager() = default;

void LeagueManager::setScoreDB(const platform::Json& scoreDB) { *_scoreDB = scoreDB; }

int64_t LeagueManager::getCampID() const {
    return platform::JsonField::wholeOr(platform::JsonField::find(*_scoreDB, "ScoreMatchInfo"), "CampID", 0);
}
