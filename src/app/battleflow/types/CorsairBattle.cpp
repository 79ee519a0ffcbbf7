// The pirate hunt: a fight against a pirate's crew, counted by the damage done to it.
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "managers/SvrManager.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "config/ClientDB.h"
#include "managers/PirateManager.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

// The callbacks capture nothing and share the fight's state through g_pirateManager. setup clears
// the running damage, hurtValues adds to it while the fight lasts, and showResult turns the total
// into feats. The double reward flag takes the same route, from teamAttackMultiple to showResult.
void battle_rows::addCorsair() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        m.setBoxNumForBattle(0);
        if (g_pirateManager) {
            // hurtValues adds to this total, so damage left from an earlier hunt would otherwise
            // count in this one.
            g_pirateManager->setFightHurt(0);
            g_pirateManager->resetMonsterHurts();
        }
        m.setEnemy(enemy);
    };
    // The win flag is ignored: a won and a lost hunt send the same request, with the damage values
    // as its outcome.
    row.resultRequest = [](BattleManager&, bool) -> std::optional<BattleTypes::Request> {
        // The pirate is named by its `pID`; the stations come from its record's row.
        Json values = Json::array();
        Json pirateID;
        int fightType = 0;
        if (g_pirateManager) {
            pirateID = g_pirateManager->getFightPirateID();
            fightType = g_pirateManager->getFightType();
            values = g_pirateManager->getAttackValues();
        }
        return BattleTypes::Request{"CorsairAttackPirate",
                                    {{"pirateID", pirateID}, {"atkType", fightType}, {"atkValue", values}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        const double hurt = std::ceil(g_pirateManager ? g_pirateManager->getFightHurt() : 0);
        // Feats are worked out here, one for each full thousand: damage of 12345.2 is rounded up
        // to 12346 and gives 12, or 24 when the reward is doubled.
        int64_t grace = static_cast<int64_t>(std::floor(hurt / 1000));
        if (g_pirateManager && g_pirateManager->isDoubleReward()) grace *= 2;
        p.change["hurt"] = hurt;
        p.change["grace"] = grace;
        p.change["level"] = 0;
        const int64_t prestige = JsonField::wholeOr(reply, "prestige", 0);
        p.change["prestige"] = prestige;
        if (g_selfModel) {
            // The reply's prestige goes into the player's model as well as the show result.
            // `wpExpend` is an amount spent, so it is added with its sign turned.
            g_selfModel->addPrestige(prestige);
            if (auto wp = JsonField::wholeAt(reply, "wpExpend")) g_selfModel->addWp(-*wp);
        }
        if (g_pirateManager) g_pirateManager->addFeatValue(grace);
    };
    row.wayBack = [](BattleManager&) {
        // Asking for the way back also sets this flag, so the call is more than a plain query.
        if (g_pirateManager) g_pirateManager->setFightBack(true);
        return Json{{"folder", "corsair"}, {"view", "CorsairView"}};
    };
    row.replies = {{"CorsairAttackPirate", nullptr}};
    row.lossShowsWin = true;
    row.look.hurt = BattleTypes::Look::Hurt::Damage;
    row.cityReturn = BattleTypes::backToStart(false);
    row.prizeHidesExperience = true;
    row.winMovesTutorial = false;
    // The damage of the whole fight, kept by the pirate manager, and the thousands of it.
    row.look.hurtValues = [](double amount, bool) {
        // With 1500 kept, a hit of 700.5 makes the total 2200.5, shown as "2201" and "2". Each
        // call stores the new total, so it must run once per hit; the final flag is ignored and
        // the amount of that call is added like any other.
        const double total = (g_pirateManager ? g_pirateManager->getFightHurt() : 0) + amount;
        if (g_pirateManager) g_pirateManager->setFightHurt(total);
        return std::pair{BattleTypes::wholeText(std::ceil(total)), BattleTypes::wholeText(std::floor(total / 1000))};
    };
    // The pirates' life grows with the pirate's level along its row's curve; the stations
    // take the lives in order.
    row.enemyLife = [](Json& wave, const std::vector<int>& stations) {
        if (!g_pirateManager) return;
        std::vector<double> hps;
        for (const auto& station : PirateManager::stationsOf(g_pirateManager->getFightPirate()))
            hps.push_back(station.fullHp);
        size_t n = 0;
        // Lives are matched by position, not by station number: stations 2, 4 and 5 with lives 900
        // and 700 give 900 to station 2 and 700 to station 4, while station 5 keeps the life it
        // had.
        for (int station : stations) {
            if (n >= hps.size()) break;
            wave[std::to_string(station)]["otherAttr"]["_hp"] = hps[n++];
        }
    };
    row.ownFighter = BattleTypes::pirateAttack;
    row.prizesAfter = [](const Json& record) {
        // The names read here must match those showResult writes into `change`.
        return std::vector<BattleTypes::Prize>{{BattleTypes::kPrizeDamage, BattleTypes::changed(record, "hurt"), {}},
                                               {BattleTypes::kPrizeFeats, BattleTypes::changed(record, "grace"), {}},
                                               {ITEM_WARFEATS, BattleTypes::changed(record, "prestige"), {}}};
    };
    row.winTitledForDamage = true;
    // Between 18:00 and 20:00 server time the hunt pays double; the heavy attack hits 2.5 times.
    row.teamAttackMultiple = [](BattleManager&) {
        const int64_t now = g_svrManager ? g_svrManager->getNowServerTime() : 0;
        const int seconds = BattleManager::serverSecondsOfDay(now);
        const int hour = seconds / 3600;
        // Second 71999 falls in hour 19 and is doubled. Second 72000, exactly 20:00:00, is let in
        // by the last test, and 72001 is not.
        const bool doubled = hour == 18 || hour == 19 || seconds == 20 * 3600;
        double multiple = 1;
        if (g_pirateManager) {
            // Stored for showResult, which reads this flag and does not look at the clock itself.
            g_pirateManager->setDoubleReward(doubled);
            if (g_pirateManager->getFightType() == 1) multiple = 2.5;
        }
        return multiple;
    };
    BattleTypes::add(BT::BattleCorsair, std::move(row));
}
