// The dungeon and the epic dungeon: the same road of monster levels, reported apart.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "managers/DungeonManager.h"
#include "managers/TipManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {

// Builds the row for either the dungeon or the epic dungeon, with the epic flag choosing the
// request name, the id field, the result display, the way back to the city and the first-attempt
// rule. Both kinds take the fought level from the global dungeon manager's fight data, and the
// result is written back to that manager before the request is made. addDungeonAndEpic calls this
// once for each kind and adds the two rows under their own battle types.
BattleTypes::Row dungeonRow(bool epic) {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) { m.setDungeonData(enemy); };
    // The flag is captured by value because the callback is stored in the row and runs long after
    // dungeonRow has returned.
    row.resultRequest = [epic](BattleManager&, bool win) -> std::optional<BattleTypes::Request> {
        const int w = win ? 1 : 0;
        // A pointer into the manager's own record, not a copy, so the id sent below is read after
        // setFightRes has run.
        const Json* fought = g_dungeonManager ? &g_dungeonManager->getFightData() : nullptr;
        if (g_dungeonManager) g_dungeonManager->setFightRes(w);
        // A loss is sent too, with win 0; this callback has no path that returns nullopt.
        return BattleTypes::Request{
            epic ? "EpicChallenge" : "BioChallenge",
            {{"battleReport", "battle"}, {"win", w}, {epic ? "epicID" : "bioID", JsonField::wholeOr(fought, "id", 0)}}};
    };
    if (epic) {
        row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
            // Gold and exp are set to 0 whatever the reply holds, so an epic fight shows no change
            // in either.
            p.change["gold"] = 0;
            p.change["exp"] = 0;
            BattleTypes::copy(p.show, "dropData", reply);
            // The level before the fight is worked back from the current one: at level 31 with a
            // change of 1, preLevel is 30.
            p.show["preLevel"] = p.level - p.levelChange;
            p.show["level"] = p.level;
        };
    } else {
        row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
            for (const char* f : {"gold", "exp", "diamond"}) BattleTypes::copy(p.change, f, reply);
            p.change["hp"] = -JsonField::numberOr(reply, "hpExpend", 0);
            BattleTypes::copy(p.show, "dropData", reply);
            // Subtracting the negative change adds the cost back: hp 80 after spending 5 gives 80
            // - (-5) = 85. The hp change has to be stored first.
            p.pre["hp"] = static_cast<double>(p.hp) - JsonField::numberOr(p.change, "hp", 0);
            p.show["preLevel"] = p.level - p.levelChange;
            p.show["level"] = p.level;
        };
    }
    row.wayBack = [](BattleManager&) { return Json{{"folder", "dungeon"}, {"view", "DungeonGuanKaView"}}; };
    // The return type is spelled out because the two returns differ: nullptr has to become a JSON
    // null when there is no manager.
    row.background = [](const BattleManager&, int wave) -> Json {
        if (!g_dungeonManager) return nullptr;
        const Json* list = JsonField::find(g_dungeonManager->getFightData(), "bg");
        return BattleTypes::backgroundRow(BattleTypes::pickWave(list, wave));
    };
    // The name must match the one resultRequest sends for the same flag, so both use the same
    // choice.
    row.replies = {{epic ? "EpicChallenge" : "BioChallenge", nullptr}};
    row.look.boxes = !epic;
    row.look.tallMessages = !epic;
    if (epic) {
        row.cityReturn.open = [](BattleCity& city) {
            city.openView("level", "LevelMainView",
                          {{"tag", "dungeon"}, {"selViewIndex", std::string(LevelMainMapName::Dungeon)}});
        };
    } else {
        // Back to the dungeon's map, with the diamonds of a first win told.
        row.cityReturn.open = [](BattleCity& city) {
            Json data = g_dungeonManager ? g_dungeonManager->getOpenMapData() : Json::object();
            // String keys can't be written into a JSON array, string or number, which would throw
            // at the bAni line, so such data is replaced by an empty object.
            if (!data.is_object()) data = Json::object();
            data["bAni"] = false;
            city.changeView({{"folder", "dungeon"},
                             {"view", "DungeonGuanKaView"},
                             {"header", "header3"},
                             {"footerStyle", "hide"},
                             {"data", data}});
            // The tip is shown after the view change, and only when the manager holds a diamond
            // count other than 0.
            if (g_dungeonManager && g_dungeonManager->getDiamond() != 0 && g_tipManager)
                g_tipManager->showTipLayerWithParams("app.views.dungeon.DungeonFirstWinTip",
                                                     Json::array({ITEM_DIAMOND, g_dungeonManager->getDiamond()}));
        };
    }
    row.firstAttempt = [epic](BattleManager& m) {
        BattleTypes::FirstAttempt attempt;
        if (!g_dungeonManager) return attempt;
        const int64_t fought = JsonField::wholeOr(g_dungeonManager->getFightData(), "id", 0);
        if (!epic) {
            // Both the manager's present level and the stored mark must lie below the fought
            // level. With level 12 fought, 11 reached and 11 stored, the attempt is filled in;
            // with 12 stored it stays as default constructed.
            if (g_dungeonManager->getNowLevel() < fought && m.storedRoleValue("LOG_DUNGEON_LEVEL") < fought)
                attempt = {fought, "LOG_DUNGEON_LEVEL", "LOG_DUNGEON_LEVEL_START"};
        } else if (m.storedRoleValue("LOG_EPIC_LEVEL") < fought) {
            attempt = {fought, "LOG_EPIC_LEVEL", "LOG_EPIC_LEVEL_START"};
        }
        return attempt;
    };
    return row;
}

}  // namespace

void battle_rows::addDungeonAndEpic() {
    BattleTypes::Row dungeon = dungeonRow(false);
    // Set here and not in dungeonRow, so the epic row keeps the default.
    dungeon.winTitleStars = 2;
    BattleTypes::add(BT::BattleDungeon, std::move(dungeon));
    BattleTypes::add(BT::BattleEpic, dungeonRow(true));
}
