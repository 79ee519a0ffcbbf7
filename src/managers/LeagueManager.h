#pragma once
// The league, `g_leagueManager`: the cross-server contest in phases. It keeps by name what
// the server reports: "scorematchisopen" from the login, "scoreDB" (the whole league data
// of "LeagueGetData", with its `ScoreMatchInfo` and `rankinfo` replaced by later replies),
// "matchTime" (the server moment the phase ends) and "needRefresh" (the opponent cards are
// new and appear with their animation). Apart from those it holds two flags: the award
// centre's "fetch the league data again" and "check the reach rewards again".
#include <cstdint>
#include <memory>
#include <string>

#include "managers/BaseManager.h"
#include "platform/core/Json.h"

class LeagueManager : public BaseManager {
public:
    static constexpr int kTextHelpTitle = 123004, kTextHelpBody = 123053;
    static constexpr int kTextRank = 123018, kTextUnranked = 123055;
    // Camp c (1 to 3) is named by the text of this base plus c.
    static constexpr int kCampNameBase = 101000;
    static constexpr int kTextDays = 123056, kTextHours = 123057, kTextMinutes = 123058;

    LeagueManager();
    ~LeagueManager() override;

    // Raised by the award centre when the server says the league changed; an open league
    // screen clears it and fetches the league data again.
    void setNeedRefresh(bool flag) { _needRefresh = flag; }
    bool getNeedRefresh() const { return _needRefresh; }
    bool needRefresh() const { return _needRefresh; }

    // The opponent cards are new: they appear with their animation when next drawn.
    void setCardsNeedRefresh(bool flag);
    bool getCardsNeedRefresh() const;

    // The reach rewards are to be looked at again (after a league battle or a claim).
    void setNeedCheckAward() { _needCheckAward = true; }
    bool getNeedCheckAward() const { return _needCheckAward; }
    // Clears the check flag; whether a reached reach reward is unclaimed, which also sets
    // the adventure hub's league award flag to 1 or 0.
    bool hasAward();

    // The league data ("scoreDB"); a null value before the first "LeagueGetData".
    void setScoreDB(const platform::Json& scoreDB);
    const platform::Json& getScoreDB() const { return getValue("scoreDB"); }
    bool hasScoreDB() const;
    // The player's own league record (`ScoreMatchInfo`), replaced whole; a null value
    // before the league sends it.
    void setScoreMatchInfo(const platform::Json& info);
    const platform::Json& getScoreMatchInfo() const;
    // A camp's rank board (`rankinfo`), replaced whole.
    void setRankInfo(const platform::Json& rankInfo);
    // Stores the phase's end as the server time now plus the reply's `time`.
    void setMatchTimeFrom(const platform::Json& data);

    // The player's league camp; 0 before the league sends it.
    int64_t getCampID() const;
    // A whole number of the own record; `fallback` when absent.
    int64_t infoValue(const char* name, int64_t fallback = 0) const;
    // Seconds left in the current phase; negative once it has passed.
    int64_t getPointRaceTime() const;
    // The own rank text, with the camp's name in brackets once a camp is chosen.
    std::string getRankStr() const;
    // Days, hours and minutes of `seconds` (seconds dropped) in the largest unit's text.
    static std::string getTimeStr(int64_t seconds);
    // A camp's name (1 to 3).
    static std::string campName(int64_t camp);
    // The points a win over an opponent of fight point `power` brings a team of fight
    // point `team`: (power / 10000 * 0.0046 + team / 10000 * 0.024 + 225) times the ratio
    // power / team held to [low, high], rounded down. A team of no fight point takes the
    // highest ratio (it would divide by zero).
    static int64_t winPoints(double power, double team, double low, double high);
    // The same for the player's team, with the bounds "league_min_score_num" (0 without
    // it) and "league_max_score_num" (1 without it).
    static int64_t winPoints(double power);
    // Opens the league's help.
    void showHelp() const;
    // A game server's shown name, "[S<id> <name>]" from the launcher's game-server list;
    // "" for an id the list lacks (or one that is no number).
    static std::string getServerNameById(const platform::Json& serverID);

private:
    bool _needRefresh = false;
    bool _needCheckAward = false;
};

extern std::unique_ptr<LeagueManager> g_leagueManager;
