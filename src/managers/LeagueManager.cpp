#include "managers/LeagueManager.h"

#include <nlohmann/json.hpp>

#include "launcher/Launcher.h"
#include "platform/core/JsonField.h"

std::unique_ptr<LeagueManager> g_leagueManager;

LeagueManager::LeagueManager() : _scoreDB(std::make_unique<platform::Json>(platform::Json::object())) {}
LeagueManager::~LeagueManager() = default;

void LeagueManager::setScoreDB(const platform::Json& scoreDB) { *_scoreDB = scoreDB; }

int64_t LeagueManager::getCampID() const {
    return platform::JsonField::wholeOr(platform::JsonField::find(*_scoreDB, "ScoreMatchInfo"), "CampID", 0);
}

std::string LeagueManager::getServerNameById(const platform::Json& serverID) {
    using platform::JsonField;
    const auto id = JsonField::whole(serverID);
    if (!id || !g_launcher) return "";
    const platform::Json& servers = g_launcher->GameSvrList();
    if (!servers.is_array() && !servers.is_object()) return "";
    for (const platform::Json& server : servers)
        if (JsonField::wholeAt(server, "gameID") == id)
            return "[S" + std::to_string(*id) + " " + JsonField::textOr(server, "name", "") + "]";
    return "";
}
