// The pirate boss: every player's fight against the one boss, counted by its damage.
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/PirateBossManager.h"
#include "managers/TipManager.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {

constexpr int kTextBossNotOpen = 200184;
constexpr int kTextBossHonour = 201069;
constexpr int kTextPrestige = 122004;

// The boss's reply is taken whatever its code: a boss that is not open yet says so and
// the battle is left after a moment.
void attackBossReply(const std::string& code, const Json& data, const SvrManager::Callback& callback, const Json&,
                     const Json&) {
    // The refusal is marked as taken first, then the message is shown, and the scene is left 1.5
    // seconds later so that it can be read. Without a running scene there is nothing to carry the
    // timer, so the battle is left at once. The callback is not run on this path.
    if (code == "pirateboss_opening") {
        if (g_battleManager) g_battleManager->setRefusalTaken();
        if (g_tipManager && g_clientDB) g_tipManager->flyMsg(texts::get(kTextBossNotOpen));
        auto scene = platform::Director::getInstance().getRunningScene();
        if (scene) {
            // The manager is looked up again when the timer fires, because it may be gone by then.
            scene->scheduleOnce([](float) {
                if (g_battleManager) g_battleManager->exitBattleScene();
            }, 1.5f, "battle.leaveClosedBoss");
        } else if (g_battleManager) {
            g_battleManager->exitBattleScene();
        }
        return;
    }
    // Any other refusal ends through the send's failure route.
    if (code != "success") return;
    // The callback takes the data first and the code second, the reverse of this handler's own
    // order.
    if (callback) callback(data, code);
}

}  // namespace

// The damage in the result is the server's figure, copied from the reply by showResult; hurtValues
// only feeds the panel during the fight and keeps no total. The boss's life is put together in
// enemyLife from the configured monsters, the boss's level and the life the server reports.
void battle_rows::addCorsairBoss() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        m.setBoxNumForBattle(0);
        m.setEnemy(enemy);
    };
    // The win flag is ignored, since the damage list is what gets reported either way. Without the
    // boss manager the level sent is 1.
    row.resultRequest = [](BattleManager& m, bool) -> std::optional<BattleTypes::Request> {
        return BattleTypes::Request{
            "attackBoss",
            {{"bossLevel", g_pirateBossManager ? g_pirateBossManager->getSvrBossLevel() : 1},
             {"atkValue", m.damageList(true)}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        p.change["level"] = 0;
        BattleTypes::copy(p.change, "honor", reply);
        BattleTypes::copy(p.change, "prestige", reply);
        BattleTypes::copy(p.change, "prestigeCrit", reply);
        // These two change their names on the way, `damage` to `hurt` and `events` to
        // `bossEvents`, which copy() cannot do. The prize rows below read `hurt`.
        if (const Json* d = JsonField::find(reply, "damage")) p.change["hurt"] = *d;
        if (const Json* e = JsonField::find(reply, "events")) p.change["bossEvents"] = *e;
        // The show result only describes the gains; the player's model has to be raised
        // separately. A member the reply lacks counts as 0 here.
        if (g_selfModel) {
            g_selfModel->addPrestige(JsonField::wholeOr(reply, "prestige", 0));
            g_selfModel->addHonor(JsonField::wholeOr(reply, "honor", 0), texts::get(kTextBossHonour));
        }
    };
    row.wayBack = [](BattleManager&) { return Json{{"folder", "corsair"}, {"view", "CorsairBossView"}}; };
    // The handler is needed for the closed boss's code. Its key must equal the one resultRequest
    // sends.
    row.replies = {{"attackBoss", SvrManager::Handler(attackBossReply)}};
    row.lossShowsWin = true;
    row.look.hurt = BattleTypes::Look::Hurt::DamageTotal;
    row.look.hurtTitle = kTextPrestige;
    row.prizeHidesExperience = true;
    row.winMovesTutorial = false;
    // The damage and the prestige it earns.
    row.look.hurtValues = [](double amount, bool) {
        // With a rate of 0.01 an amount of 1234.6 shows "1234" and "12". The amount is shown as
        // passed in, with nothing added up here, and a missing rate makes the second value "0".
        const double rate = BattleTypes::ctrlValue("pirate_boss_pstg");
        return std::pair{BattleTypes::wholeText(amount), BattleTypes::wholeText(std::floor(amount * rate))};
    };
    // The boss's monsters: their life at the boss's level, and what the server says is left.
    row.enemyLife = [](Json& wave, const std::vector<int>& stations) {
        if (!g_pirateBossManager) return;
        const auto pr = BattleTypes::tableRow("pirateBossDataMonster", 1);
        if (!pr) return;
        // One multiple serves every station. A curve of [1, 0.5, 0, 0] at level 4 gives 1 + 2 = 3,
        // so a monster with an `attr2` of 1000 gets a life of 3000. A missing level counts as 0,
        // which leaves the curve's first term.
        const double k =
            BattleTypes::hpMultiple(*pr, JsonField::numberOr(g_pirateBossManager->getBossInfo(), "level", 0));
        const Json svrHp = g_pirateBossManager->getSvrBossMonsterHp();
        for (int station : stations) {
            Json& attr = wave[std::to_string(station)]["otherAttr"];
            // A station the boss row leaves empty has no value of its own.
            const int64_t mid = JsonField::wholeOr(*pr, "monsterStation" + std::to_string(station), 0);
            if (mid != 0) {
                auto m = BattleTypes::tableRow("monster", mid);
                attr["_hp"] = std::ceil((m ? JsonField::numberOr(*m, "attr2", 0) : 0) * k);
            }
            // Full life and remaining life are separate members. This one is set even where the
            // boss row names no monster, and it is left alone where the server's table has no
            // entry for the station.
            if (const auto cur = BattleTypes::lifeAt(svrHp, station)) attr["_curhp"] = *cur;
        }
    };
    row.ownFighter = BattleTypes::pirateAttack;
    row.prizesFirst = [](const Json& record) {
        return std::vector<BattleTypes::Prize>{{BattleTypes::kPrizeDamage, BattleTypes::changed(record, "hurt"), {}}};
    };
    row.prizesAfter = [](const Json& record) {
        // The third value is the lucky-strike part of the prestige, present only when the reply
        // carried `prestigeCrit`.
        return std::vector<BattleTypes::Prize>{
            {ITEM_WARFEATS, BattleTypes::changed(record, "prestige"), BattleTypes::changed(record, "prestigeCrit")}};
    };
    row.prizeShowsBossEvents = true;
    row.winTitledForDamage = true;
    row.prizeHonourAsTitle = true;
    BattleTypes::add(BT::BattleCorsairBoss, std::move(row));
}
