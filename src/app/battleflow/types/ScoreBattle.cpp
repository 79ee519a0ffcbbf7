// The league's point race: a fight against another player's team for medals and score.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/LevelManager.h"
#include "serviceModel/SelfModel.h"
#include "data/Pet.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {
constexpr int kTextLeagueMedal = 201071;
}  // namespace

void battle_rows::addScore() {
    BattleTypes::Row row;
    row.setup = BattleTypes::againstATeam;
    row.resultRequest = [](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        const int64_t opponent = JsonField::wholeOr(m.getEnemy(), "roleID", 0);
        // The star count is sent under the key "start", and only for a win; a loss sends 0
        // whatever the level manager holds. A win without a level manager also sends 0.
        const int star = g_levelManager ? g_levelManager->getStar() : 0;
        if (win) return BattleTypes::Request{"LeagueChallenge", {{"win", 1}, {"OpponetID", opponent}, {"start", star}}};
        return BattleTypes::Request{"LeagueChallenge", {{"start", 0}, {"win", 0}, {"OpponetID", opponent}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        // The whole reply is shown, not chosen fields. A reply that is no object becomes an empty
        // one, so p.show is an object in either case.
        p.show = reply.is_object() ? reply : Json::object();
        BattleTypes::copy(p.change, "medal", reply);
        BattleTypes::copy(p.change, "Score", reply);
        // The medals are credited here as well as shown, so running this callback twice for one
        // reply would call addMedal twice.
        if (g_selfModel)
            g_selfModel->addMedal(JsonField::wholeOr(reply, "medal", 0), texts::get(kTextLeagueMedal));
        // The wins may have reached a reward: the point race looks again when it reopens.
        if (g_leagueManager) g_leagueManager->setNeedCheckAward();
    };
    row.wayBack = [](BattleManager&) { return Json{{"folder", "league"}, {"view", "LeaguePointRaceView"}}; };
    row.background = [](const BattleManager&, int) { return BattleTypes::opponentBackground(); };
    row.replies = {{"LeagueChallenge", nullptr}};
    row.cityReturn = BattleTypes::backToStart(true);
    row.resultPanel = "s_Battle.l_Score";
    row.prizeHidesExperience = true;
    row.winMovesTutorial = false;
    // The pets of the player's league camp deal more; against players, the pvp bonuses.
    row.ownFighter = [](const Pet& pet, Json& attr, double&, double) {
        // The camp bonus is added to what the attribute already holds: 5 with a control value of
        // 10 gives 15, and a missing attribute counts as 0. A pet of another camp skips this step
        // but still gets the pvp bonus below.
        if (g_leagueManager && pet.getCamp() == g_leagueManager->getCampID())
            attr["_addhurt"] =
                JsonField::numberOr(attr, "_addhurt", 0) + BattleTypes::ctrlValue("league_fight_damage_camp");
        BattleTypes::addPvpHurt(attr);
    };
    // Both amounts are read by the keys that showResult copies into the change, "Score" and
    // "medal", so a renamed key has to change in both places. The points come first in the list,
    // then the medals.
    row.prizesAfter = [](const Json& record) {
        return std::vector<BattleTypes::Prize>{{BattleTypes::kPrizeLeaguePoints, BattleTypes::changed(record, "Score"), {}},
                                               {ITEM_MEDAL, BattleTypes::changed(record, "medal"), {}}};
    };
    BattleTypes::add(BT::BattleScore, std::move(row));
}
