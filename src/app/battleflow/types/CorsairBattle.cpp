// The pirate hunt: a fight against a pirate's crew, counted by the damage done to it.
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "config/ClientDB.h"
#include "managers/PirateManager.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

void battle_rows::addCorsair() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        m.setBoxNumForBattle(0);
        if (g_pirateManager) {
            g_pirateManager->setFightHurt(0);
            g_pirateManager->resetMonsterHurts();
        }
        m.setEnemy(enemy);
    };
    row.resultRequest = [](BattleManager&, bool) -> std::optional<BattleTypes::Request> {
        Json values = Json::array();
        int64_t pirateID = 0;
        int fightType = 0;
        if (g_pirateManager) {
            pirateID = g_pirateManager->getFightPirateID();
            fightType = g_pirateManager->getFightType();
            const auto pr = g_clientDB ? g_clientDB->getBaseVoById("pirateData", pirateID) : std::nullopt;
            const auto& hurts = g_pirateManager->getMonsterHurts();
            for (int i = 1; pr && i <= 20; ++i) {
                if (JsonField::wholeOr(*pr, "monsterStation" + std::to_string(i), 0) == 0) continue;
                auto it = hurts.find(i + 100);
                values.push_back(static_cast<int64_t>(std::ceil(it == hurts.end() ? 0 : it->second)));
            }
        }
        return BattleTypes::Request{"CorsairAttackPirate",
                                    {{"pirateID", pirateID}, {"atkType", fightType}, {"atkValue", values}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        const double hurt = std::ceil(g_pirateManager ? g_pirateManager->getFightHurt() : 0);
        int64_t grace = static_cast<int64_t>(std::floor(hurt / 1000));
        if (g_pirateManager && g_pirateManager->isDoubleReward()) grace *= 2;
        p.change["hurt"] = hurt;
        p.change["grace"] = grace;
        p.change["level"] = 0;
        const int64_t prestige = JsonField::wholeOr(reply, "prestige", 0);
        p.change["prestige"] = prestige;
        if (g_selfModel) {
            g_selfModel->addPrestige(prestige);
            if (auto wp = JsonField::wholeAt(reply, "wpExpend")) g_selfModel->addWp(-*wp);
        }
        if (g_pirateManager) g_pirateManager->addFeatValue(grace);
    };
    row.wayBack = [](BattleManager&) {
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
        const double total = (g_pirateManager ? g_pirateManager->getFightHurt() : 0) + amount;
        if (g_pirateManager) g_pirateManager->setFightHurt(total);
        return std::pair{BattleTypes::wholeText(std::ceil(total)), BattleTypes::wholeText(std::floor(total / 1000))};
    };
    // The pirates' life grows with the pirate's level along its row's curve; the stations
    // take the lives in order.
    row.enemyLife = [](Json& wave, const std::vector<int>& stations) {
        if (!g_pirateManager) return;
        const Json& pirate = g_pirateManager->getFightPirate();
        const auto pr = BattleTypes::tableRow("pirateData", JsonField::wholeOr(pirate, "id", 0));
        if (!pr) return;
        const double k = BattleTypes::hpMultiple(*pr, JsonField::numberOr(pirate, "level", 0));
        std::vector<double> hps;
        for (int i = 1; i <= 20; ++i) {
            const int64_t mid = JsonField::wholeOr(*pr, "monsterStation" + std::to_string(i), 0);
            if (mid == 0) continue;
            auto m = BattleTypes::tableRow("monster", mid);
            hps.push_back(std::ceil((m ? JsonField::numberOr(*m, "attr2", 0) : 0) * k));
        }
        size_t n = 0;
        for (int station : stations) {
            if (n >= hps.size()) break;
            wave[std::to_string(station)]["otherAttr"]["_hp"] = hps[n++];
        }
    };
    BattleTypes::add(BT::BattleCorsair, std::move(row));
}
