#pragma once
// The league, `g_leagueManager`: a plain store of server values by name (the login keeps
// "scorematchisopen" here) and the flag that the opponents must be fetched again, which
// the award centre raises. The league screens arrive with the contest subsystem.
#include <memory>
#include <string>

#include "managers/BaseManager.h"
#include "platform/core/Json.h"

class LeagueManager : public BaseManager {
public:
    LeagueManager();
    ~LeagueManager() override;

    // Raised by the award centre when the server says the opponents changed; the league
    // screen clears it when it fetches them again.
    void setNeedRefresh(bool flag) { _needRefresh = flag; }
    bool needRefresh() const { return _needRefresh; }

    // The league points race: its `ScoreMatchInfo` holds the player's camp (`CampID`) and
    // wins (`WinNum`); an empty object before the league sends it.
    void setScoreDB(const platform::Json& scoreDB);
    const platform::Json& getScoreDB() const { return *_scoreDB; }
    // The player's league camp; 0 before the league sends it.
    int64_t getCampID() const;
    // A game server's shown name, "[S<id> <name>]" from the launcher's game-server list;
    // "" for an id the list lacks (or one that is no number).
    static std::string getServerNameById(const platform::Json& serverID);

private:
    bool _needRefresh = false;
    std::unique_ptr<platform::Json> _scoreDB;
};

extern std::unique_ptr<LeagueManager> g_leagueManager;
