// The campaign and the elite campaign: barriers of a chapter's map, each won for stars; a
// lost one opens the failure view without asking the server.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "config/ClientDB.h"
#include "managers/EliteManager.h"
#include "managers/LevelManager.h"
#include "managers/SdkManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {

// Defines the campaign and elite campaign rows, which share the ChallengeBarrier request, this
// result display and the background lookup. Each row reads the fought barrier from its own global
// manager's record saved before the fight, sends a request only for a win, and keeps the star
// count in the BattleManager as well. On the reply, gold, exp and drops come from the first
// allDrop entry, while the hp cost is read from the reply itself. Elite differs in its table, its
// mapType and its own return to the city.
void showBarrierResult(BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
    const Json& drop = BattleTypes::firstOf(reply, "allDrop");
    BattleTypes::copy(p.change, "gold", drop);
    BattleTypes::copy(p.change, "exp", drop);
    p.change["hp"] = -JsonField::numberOr(reply, "hpExpend", 0);
    p.show["preLevel"] = p.level - p.levelChange;
    p.show["level"] = p.level;
    if (const Json* d = JsonField::find(drop, "dropData")) p.show["dropData"] = *d;
}

// Looks up the barrier's row in the given table and picks the background for the wave. Barrier 0,
// a missing client database or a missing row all end in a JSON null, so callers can pass 0 for
// "not known".
Json mapBackground(const char* table, int64_t barrier, int wave) {
    const auto map = g_clientDB && barrier ? g_clientDB->getBaseVoById(table, barrier) : std::nullopt;
    return map ? BattleTypes::backgroundRow(BattleTypes::pickWave(JsonField::find(*map, "background"), wave))
               : Json(nullptr);
}

}  // namespace

// Adds the campaign row. Besides the steps shared with elite it reports the stage start to the
// SDK, marks a completed chapter and has a first-attempt rule.
void battle_rows::addLevel() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        // The pirate a barrier fight found belongs to that fight's reply.
        if (g_levelManager) g_levelManager->setPirateFound(nullptr);
        m.setLevelEnemy(enemy);
        // Comes after setLevelEnemy, so the row id is asked for with the new enemy already in
        // place.
        if (g_sdkManager) g_sdkManager->SDK_DataEye_setStageBegin(std::to_string(m.barrierRowID()));
    };
    row.resultRequest = [](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        if (!win) return std::nullopt;
        const int star = g_levelManager ? g_levelManager->getStar() : 0;
        // A copy of the record, so the manager calls below can't change the map and level ids that
        // are sent.
        const Json saved = g_levelManager ? g_levelManager->getLevelDataBeforeFight() : Json(nullptr);
        // The same star value goes to the BattleManager and into the request, so what is kept
        // agrees with what is reported.
        m.setResultStar(star);
        // The last barrier of a chapter won on the way through the chapter completes it.
        if (g_levelManager && g_levelManager->isLastLevel() && !g_levelManager->getIsAttackedBefEnter())
            g_levelManager->setLastPassChapterID(JsonField::wholeOr(saved, "mapid", 0));
        return BattleTypes::Request{"ChallengeBarrier",
                                    {{"battleReport", "battle"},
                                     {"mapID", JsonField::wholeOr(saved, "mapid", 0)},
                                     {"sceneID", JsonField::wholeOr(saved, "levelid", 0)},
                                     {"star", star}}};
    };
    row.showResult = showBarrierResult;
    row.background = [](const BattleManager&, int wave) {
        return mapBackground("mapdata", g_levelManager ? g_levelManager->getBarrierIDBeforeFight() : 0, wave);
    };
    row.replies = {{"ChallengeBarrier", nullptr}};
    row.loss = BattleTypes::Loss::PlainFailedView;
    row.look.tallMessages = true;
    row.firstAttempt = [](BattleManager& m) {
        BattleTypes::FirstAttempt attempt;
        if (!g_levelManager) return attempt;
        const int64_t barrier = g_levelManager->getBarrierIDBeforeFight();
        // A first attempt needs a real barrier, no stars on it yet and a stored mark below it.
        // Barrier 305 with 0 stars and 304 stored qualifies; with 305 stored, or with one star
        // already won, the attempt stays default.
        if (barrier > 0 && g_levelManager->getBarrierStar(barrier) == 0 && m.storedRoleValue("LOG_LEVEL") < barrier)
            attempt = {barrier, "LOG_LEVEL", "LOG_LEVEL_START"};
        return attempt;
    };
    row.channelMission = true;
    row.reportsStage = true;
    row.lossBreaksStars = true;
    BattleTypes::add(BT::BattleLevel, std::move(row));
}

// Adds the elite row. It follows the campaign's steps but takes the star, the saved record and the
// last-barrier test from the elite manager; only the pirate reset goes to the level manager.
void battle_rows::addElite() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        if (g_levelManager) g_levelManager->setPirateFound(nullptr);
        m.setLevelEnemy(enemy);
    };
    row.resultRequest = [](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        if (!win) return std::nullopt;
        const Json saved = g_eliteManager ? g_eliteManager->getLevelDataBeforeFight() : Json(nullptr);
        const int elite = g_eliteManager ? g_eliteManager->getStar() : 0;
        m.setResultStar(elite);
        // Uses the campaign's request name, so mapType 2, which the campaign doesn't send, is what
        // tells the two apart.
        return BattleTypes::Request{"ChallengeBarrier",
                                    {{"battleReport", "battle"},
                                     {"mapType", 2},
                                     {"mapID", JsonField::wholeOr(saved, "mapid", 0)},
                                     {"sceneID", JsonField::wholeOr(saved, "levelid", 0)},
                                     {"star", elite}}};
    };
    row.showResult = showBarrierResult;
    row.wayBack = [](BattleManager&) { return Json{{"folder", "elite"}, {"view", "EliteView"}}; };
    row.background = [](const BattleManager&, int wave) {
        const Json saved = g_eliteManager ? g_eliteManager->getLevelDataBeforeFight() : Json(nullptr);
        // The table id is built from chapter and level: mapid 3 and levelid 7 give 3 * 100 + 7 =
        // 307. Ids stay distinct only while levelid is below 100. With both fields absent the
        // result is 0, for which mapBackground returns null.
        const int64_t barrier = JsonField::wholeOr(saved, "mapid", 0) * 100 + JsonField::wholeOr(saved, "levelid", 0);
        return mapBackground("mapelitedata", barrier, wave);
    };
    row.replies = {{"ChallengeBarrier", nullptr}};
    row.loss = BattleTypes::Loss::PlainFailedView;
    row.look.hurt = BattleTypes::Look::Hurt::Stars;
    row.look.boxes = true;
    // Back to the elite chapter: at the scroll position it was left at when the barrier had
    // been passed before, else at the chapter; to the level map after the chapter's last
    // barrier. The flag and the last-barrier test are the elite model's, not fields of the
    // before-fight record.
    row.cityReturn.open = [](BattleCity& city) {
        const Json before = g_eliteManager ? g_eliteManager->getLevelDataBeforeFight() : Json();
        // value() throws on JSON that is not an object, so the type is tested first and the
        // chapter is left null otherwise.
        const Json chapter = before.is_object() ? before.value("currentScene", Json()) : Json();
        // Tested before the last-barrier check, so replaying a chapter's last barrier returns to
        // the elite chapter and not to the level map.
        if (g_eliteManager && g_eliteManager->isAttackedBefEnter()) {
            city.openView("elite", "EliteView",
                          {{"flag", true},
                           {"pos", Json::array({before.value("remPosX", Json()), before.value("remPosY", Json())})},
                           {"chapterID", chapter}});
        } else if (!g_eliteManager || !g_eliteManager->isLastLevel()) {
            city.openView("elite", "EliteView", {{"flag", true}, {"chapterID", chapter}});
        } else {
            // Reached only when the manager exists, the barrier is the chapter's last and it had
            // not been passed before.
            city.openView("level", "LevelMainView",
                          {{"bAni", false}, {"tag", "level"}, {"selViewIndex", std::string(LevelMainMapName::Elite)}});
        }
    };
    row.look.tallMessages = true;
    row.lossBreaksStars = true;
    BattleTypes::add(BT::BattleElite, std::move(row));
}
