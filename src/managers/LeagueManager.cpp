/*
 * Keeps what the server reports about the league in the base class's named values and derives the
 * screens' texts, times and reward state from it. Replies enter through the setters; most later
 * reads of the player's own record go through `getScoreMatchInfo` and `infoValue`, so a replaced
 * record shows at the next read. The phase end is stored as a server moment, not a countdown, so
 * the time left is worked out on each call. The other managers are reached through globals that
 * may be null, and each use has a fallback for that.
 */
#include "managers/LeagueManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/Launcher.h"
#include "managers/PetManager.h"
#include "managers/RiskManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<LeagueManager> g_leagueManager;

LeagueManager::LeagueManager() = default;
LeagueManager::~LeagueManager() = default;

void LeagueManager::setCardsNeedRefresh(bool flag) { setValue("needRefresh", flag); }
// Only a stored JSON `true` counts: an absent value or a number 1 compares unequal and reads as
// false.
bool LeagueManager::getCardsNeedRefresh() const { return getValue("needRefresh") == Json(true); }

void LeagueManager::setScoreDB(const Json& scoreDB) { setValue("scoreDB", scoreDB); }
bool LeagueManager::hasScoreDB() const { return getScoreDB().is_object(); }

void LeagueManager::setScoreMatchInfo(const Json& info) {
    // The stored data is copied, changed in one member and stored back whole, so its other members
    // survive. With no object held yet it starts from an empty one, after which `hasScoreDB` is
    // true though only this member exists.
    Json db = hasScoreDB() ? getScoreDB() : Json::object();
    db["ScoreMatchInfo"] = info;
    setScoreDB(db);
}

const Json& LeagueManager::getScoreMatchInfo() const {
    static const Json none;
    const Json* info = JsonField::find(getScoreDB(), "ScoreMatchInfo");
    return info ? *info : none;
}

void LeagueManager::setRankInfo(const Json& rankInfo) {
    Json db = hasScoreDB() ? getScoreDB() : Json::object();
    db["rankinfo"] = rankInfo;
    setScoreDB(db);
}

void LeagueManager::setMatchTimeFrom(const Json& data) {
    const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
    // An absolute end: at server time 1000 a `time` of 60 stores 1060, and `getPointRaceTime` at
    // 1050 then gives 10.
    setValue("matchTime", now + JsonField::wholeOr(data, "time", 0));
}

int64_t LeagueManager::getCampID() const { return infoValue("CampID"); }

int64_t LeagueManager::infoValue(const char* name, int64_t fallback) const {
    return JsonField::wholeOr(getScoreMatchInfo(), name, fallback);
}

int64_t LeagueManager::getPointRaceTime() const {
    const int64_t end = JsonField::whole(getValue("matchTime")).value_or(0);
    return end - (g_svrManager ? g_svrManager->getNowServerTime() : 0);
}

std::string LeagueManager::campName(int64_t camp) { return texts::get(kCampNameBase + camp); }

std::string LeagueManager::getRankStr() const {
    const int64_t rank = infoValue("MyRank");
    // A missing `MyRank` also reads as 0, so a player without a record is shown as unranked.
    std::string text = rank == 0 ? texts::get(kTextUnranked) : texts::get(kTextRank, rank);
    if (const int64_t camp = getCampID(); camp != 0) text += "(" + campName(camp) + ")";
    return text;
}

std::string LeagueManager::getTimeStr(int64_t seconds) {
    // `getPointRaceTime` goes negative after the phase ends; such a value is shown as 0 minutes.
    seconds = std::max<int64_t>(seconds, 0);
    // For 93784 seconds this gives 1 day, 2 hours and 3 minutes; the last 4 seconds are dropped.
    const int64_t days = seconds / 86400;
    const int64_t hours = seconds % 86400 / 3600;
    const int64_t minutes = seconds % 3600 / 60;
    if (days > 0) return texts::get(kTextDays, days, hours, minutes);
    if (hours > 0) return texts::get(kTextHours, hours, minutes);
    return texts::get(kTextMinutes, minutes);
}

bool LeagueManager::hasAward() {
    _needCheckAward = false;
    const int64_t wins = infoValue("WinNum");
    const Json* claimed = JsonField::find(getScoreMatchInfo(), "RankAward");
    auto isClaimed = [&](const Json& id) {
        // Without a claimed list no reward counts as claimed, so a reached one is reported as
        // waiting.
        if (!claimed || !claimed->is_array()) return false;
        return std::any_of(claimed->begin(), claimed->end(),
                           [&](const Json& c) { return JsonField::whole(c) == JsonField::whole(id); });
    };
    bool waiting = false;
    if (const ConfigTable* table = g_clientDB ? g_clientDB->findTable("leaguereachreward") : nullptr)
        table->forEachRow([&](const Json& row) {
            // The win count needs only to be reached: with 5 wins, rows needing 3 and 5 qualify
            // and one needing 10 does not. `waiting` is tested first so that the rows after a hit
            // skip the search of the claimed list.
            if (!waiting && JsonField::wholeOr(row, "needWinCount", 0) <= wins && !isClaimed(row.value("id", Json())))
                waiting = true;
        });
    // Written on every call, also when the table is absent, so an earlier 1 is taken back once
    // nothing is waiting.
    if (g_riskManager) g_riskManager->scoreMatchWimAward = waiting ? 1 : 0;
    return waiting;
}

void LeagueManager::showHelp() const {
    if (g_tipManager)
        g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle)}), Json::array({texts::get(kTextHelpBody)}));
}

std::string LeagueManager::getServerNameById(const Json& serverID) {
    const auto id = JsonField::whole(serverID);
    if (!id || !g_launcher) return "";
    const Json& servers = g_launcher->GameSvrList();
    // A range loop over a single JSON value would visit that value itself, so only lists and
    // objects go on; for an object the loop visits its values.
    if (!servers.is_array() && !servers.is_object()) return "";
    for (const Json& server : servers)
        if (JsonField::wholeAt(server, "gameID") == id)
            return "[S" + std::to_string(*id) + " " + JsonField::textOr(server, "name", "") + "]";
    return "";
}

int64_t LeagueManager::winPoints(double power, double team, double low, double high) {
    double ratio = team > 0 ? power / team : high;
    // The upper bound is applied first, so if the configured bounds cross, the lower one wins.
    ratio = std::max(std::min(ratio, high), low);
    // For power 500000, team 1000000 and bounds 0 and 1 the ratio is 0.5: (0.23 + 2.4 + 225) * 0.5
    // = 113.815, which gives 113 points.
    return int64_t(std::floor((power / 10000 * 0.0046 + team / 10000 * 0.024 + 225) * ratio));
}

int64_t LeagueManager::winPoints(double power) {
    const double team = g_petManager ? double(g_petManager->getTeamFightPoint()) : 0;
    const auto bound = [](const char* name, double fallback) {
        return g_clientDB ? g_clientDB->getCtrlNumber(name).value_or(fallback) : fallback;
    };
    return winPoints(power, team, bound("league_min_score_num", 0), bound("league_max_score_num", 1));
}
