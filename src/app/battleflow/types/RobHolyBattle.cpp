// The relic robbery: a fight against a holder of the fragment sought.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "config/ClientDB.h"
#include "managers/HolyManager.h"
#include "managers/SceneManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

// The callbacks of this row capture nothing and look up the managers each time they run, so a
// manager that is absent at that moment gives defaults or a skipped step instead of a bad pointer.
void battle_rows::addRobHoly() {
    BattleTypes::Row row;
    row.setup = BattleTypes::againstATeam;
    row.resultRequest = [](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        const int64_t opponent = JsonField::wholeOr(m.getEnemy(), "roleID", 0);
        // The opponent list keeps the fight it started, the fragment sought and whether
        // it was a sweep, in the relic manager; the opponent's team says neither.
        const Json fight = g_holyManager ? g_holyManager->getHolyRobFightData() : Json(nullptr);
        // The id travels as an array of one: fragment 301 is sent as [301]. With no relic manager
        // the fight is null and the default 0 goes out as [0].
        const Json fragment = Json::array({JsonField::wholeOr(fight, "fragmentID", 0)});
        if (win) {
            // Only a win sets the stars, to a fixed 2; a loss leaves the manager's count
            // untouched.
            m.setResultStar(2);
            return BattleTypes::Request{"RobHoly",
                                        {{"num", 1},
                                         {"win", 1},
                                         {"opponentID", opponent},
                                         {"fragmentID", fragment},
                                         {"mopup", JsonField::wholeOr(fight, "mopup", 0)}}};
        }
        return BattleTypes::Request{
            "RobHoly", {{"mopup", 1}, {"num", 1}, {"win", 0}, {"opponentID", opponent}, {"fragmentID", fragment}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        const Json& drop = BattleTypes::firstOf(reply, "dropArr");
        BattleTypes::copy(p.change, "exp", drop);
        BattleTypes::copy(p.change, "gold", drop);
        // The cost is stored as a negative change, and the amount before the fight is worked back
        // from it. With a cost of 2 and p.mp at 18, the change is -2 and the earlier amount is 18
        // - (-2) = 20, so this line must come before the next.
        p.change["mp"] = -BattleTypes::ctrlValue("holy_rob_mp");
        p.pre["mp"] = static_cast<double>(p.mp) - JsonField::numberOr(p.change, "mp", 0);
        BattleTypes::copy(p.show, "fragmentID", drop);
        BattleTypes::copy(p.show, "cardDrop", drop);
        if (g_holyManager) {
            const int64_t fragment = JsonField::wholeOr(drop, "fragmentID", 0);
            // A reply without a fragment passes nullopt, not 0, so "nothing robbed" never looks
            // like an id.
            g_holyManager->setRobHolyFragmentID(fragment > 0 ? std::optional<int64_t>(fragment) : std::nullopt);
        }
    };
    row.wayBack = [](BattleManager& m) -> Json {
        if (JsonField::wholeOr(m.getBattleShowResult(), "fragmentID", 0) > 0) {
            if (g_sceneManager) g_sceneManager->recordLastLayerInfo(nullptr);
            return {{"folder", "holy"}, {"view", "RobHolyView"}};
        }
        // Nothing robbed: back to the opponents of the fragment the fight was for.
        const Json fight = g_holyManager ? g_holyManager->getHolyRobFightData() : Json(nullptr);
        const int64_t fragment = JsonField::wholeOr(fight, "fragmentID", 0);
        // The table is asked only for a non-zero id. With fragment 0, or no row found, the list
        // view still opens, with protoID 0.
        const auto proto = g_clientDB && fragment ? g_clientDB->getBaseVoById("holyFragment", fragment) : std::nullopt;
        return {{"folder", "holy"},
                {"view", "RobHolyListView"},
                {"protoID", proto ? JsonField::wholeOr(*proto, "holyId", 0) : 0},
                {"fragmentID", fragment}};
    };
    row.replies = {{"RobHoly", nullptr}};
    // Back to the relic's fragment the robbery was for.
    row.cityReturn.open = [](BattleCity& city) {
        // This must be a JSON object, since value() throws on any other type. A key that is absent
        // from the object is handed to the view as null.
        const Json& data = city.returnData();
        city.openView(city.folder(), city.view(),
                      {{"protoID", data.value("protoID", Json())}, {"fragmentID", data.value("fragmentID", Json())}});
    };
    row.ownFighter = [](const Pet&, Json& attr, double&, double) { BattleTypes::addPvpHurt(attr); };
    row.winShowsRelics = true;
    // The row is moved away here, so every field has to be set above this line.
    BattleTypes::add(BT::BattleRobHoly, std::move(row));
}
