/*
 * Runs the fetch, draw and countdown cycle for the derived views: fetch stops the timer, the reply
 * calls the view's onDataRsp, and that is expected to set `_time` and call startCountdown.
 */
#include "app/views/league/LeagueScreen.h"

#include <nlohmann/json.hpp>
#include <string>

#include "managers/LeagueManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

using platform::Json;

void LeagueScreen::onExit() {
    _timer = platform::Registration();
    Screen::onExit();
}

Json LeagueScreen::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", kind()}}; }

void LeagueScreen::wireHelpAndShop() {
    onClick("btnHelp", [] {
        if (g_leagueManager) g_leagueManager->showHelp();
    });
    onClick("btnShop", [] {
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", kShopView}});
    });
}

void LeagueScreen::drawOrFetch() {
    if (g_leagueManager && g_leagueManager->hasScoreDB()) onDataRsp();
    else fetch();
}

void LeagueScreen::fetch() {
    if (!g_svrManager) return;
    // The countdown rests while the request is out, so a tick cannot send a second one.
    _timer = platform::Registration();
    g_svrManager->s_httpRequest("LeagueGetData", whileAlive([this](const Json&, const std::string&) { onDataRsp(); }));
}

void LeagueScreen::startCountdown() {
    setText("lblCountdown", LeagueManager::getTimeStr(_time));
    // Assigning replaces the earlier registration, so repeated draws do not add up timers.
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
}

bool LeagueScreen::countDown() {
    if (!g_leagueManager) return false;
    if (g_leagueManager->getNeedRefresh()) {
        // Cleared before the fetch, or the next countdown would ask again for the same refresh.
        g_leagueManager->setNeedRefresh(false);
        fetch();
        return false;
    }
    // From 2 the label shows 1; from 1 the time reaches 0 and fetches. At 0 this block is skipped,
    // so an ended phase does not fetch on each tick.
    if (_time > 0) {
        --_time;
        if (_time == 0) fetch();
        else setText("lblCountdown", LeagueManager::getTimeStr(_time));
    }
    return true;
}
