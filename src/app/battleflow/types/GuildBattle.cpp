// The guild copy: the guild's monster groups, fought for damage; a lost fight still shows
// the damage done on the win view.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "managers/GuildManager.h"
#include "managers/MonsterManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {
constexpr int kTextContribution = 116007;
}  // namespace

void battle_rows::addGuild() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        m.setGuildEnemyData(enemy);
        m.fillGuildMonsterHp(false);
    };
    row.resultRequest = [](BattleManager& m, bool) -> std::optional<BattleTypes::Request> {
        // The copy's map and monster group are the fight the attack dialog saved; the
        // total is the guild manager's damage, counted from the life the enemy had when
        // the fighters were laid out.
        const Json fight = g_guildManager ? g_guildManager->getFightData() : Json(nullptr);
        return BattleTypes::Request{"GuildCopyFight",
                                    {{"atkType", 1},
                                     {"mapID", JsonField::wholeOr(fight, "fightId", 0)},
                                     {"sceneID", JsonField::wholeOr(fight, "fighttype", 0)},
                                     {"atkValue", m.damageList(false)},
                                     {"atkSum", g_guildManager ? g_guildManager->getFightHurt() : 0}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        BattleTypes::copy(p.show, "alliance_honor", reply);
        BattleTypes::copy(p.show, "alliance_exp", reply);
        p.change["hurt"] = g_guildManager ? g_guildManager->getFightHurt() : 0;
    };
    row.wayBack = [](BattleManager&) {
        return Json{{"folder", "guild"},
                    {"view", "GuildCopyType"},
                    {"index", g_guildManager ? JsonField::wholeOr(g_guildManager->getFightData(), "fightId", 0) : 0}};
    };
    // A won fight asks for the copy's data again.
    row.replies = {{"GuildCopyFight", nullptr}, {"QureyGuildCopyData", nullptr, false}};
    row.lossShowsWin = true;
    row.look.hurt = BattleTypes::Look::Hurt::DamageTotal;
    row.look.hurtTitle = kTextContribution;
    // The total counts from this battle's first hit.
    row.look.opened = [] {
        if (g_guildManager) g_guildManager->clearTotalHp();
    };
    row.look.waveSetsOut = [] {
        if (g_guildManager) g_guildManager->initFight();
    };
    row.cityReturn = {[](BattleCity& city) {
                          const Json index = city.returnData().value("index", Json());
                          BattleTypes::openAfterRequest(city, "GuideCopyGetMapInfo", {{"mapID", index}}, {{"index", index}});
                      },
                      false};
    row.prizeHidesExperience = true;
    // The guild manager's damage and the contribution it earns.
    row.look.hurtValues = [](double, bool final) {
        const int64_t hurt = g_guildManager ? g_guildManager->getFightHurt() : 0;
        return std::pair{std::to_string(hurt),
                         std::to_string(g_guildManager ? g_guildManager->getGuideContribute(hurt, final) : 0)};
    };
    // The monsters' life in full from the monster table, and what the server says is left.
    row.enemyLife = [](Json& wave, const std::vector<int>& stations) {
        if (!g_guildManager) return;
        const Json& svrHp = g_guildManager->getSvrMonsterHp();
        const Json& fight = g_guildManager->getFightData();
        const int64_t g = JsonField::wholeOr(fight, "fighttype", 0);
        const auto mapRow = g_guildManager->getConfigMapDataById(JsonField::wholeOr(fight, "fightId", 0));
        for (int station : stations) {
            const auto cur = BattleTypes::lifeAt(svrHp, station);
            if (!cur) continue;
            Json& attr = wave[std::to_string(station)]["otherAttr"];
            attr["_curhp"] = *cur;
            const int64_t monster =
                mapRow ? JsonField::wholeOr(*mapRow, "group" + std::to_string(g) + "station" + std::to_string(station), 0)
                       : 0;
            attr["_hp"] = g_monsterManager ? g_monsterManager->getMonsterHp(monster) : 0;
        }
    };
    // The guild copy's monsters of group g take half again from pets of camp g; the damage
    // rule reads the rate under "_addhurt" + g.
    row.ownFighter = [](const Pet&, Json& attr, double&, double) {
        if (!g_guildManager) return;
        const int64_t g = JsonField::wholeOr(g_guildManager->getFightData(), "fighttype", 0);
        if (g >= 1 && g <= 3) attr["_addhurt" + std::to_string(g)] = 5000;
    };
    row.prizesAfter = [](const Json& record) {
        std::vector<BattleTypes::Prize> prizes{{BattleTypes::kPrizeBossDamage, BattleTypes::changed(record, "hurt"), {}},
                                               {ITEM_DONATE, JsonField::wholeAt(record, "alliance_honor"), {}}};
        if (JsonField::wholeOr(record, "alliance_exp", 0) != 0)
            prizes.push_back({ITEM_GUILD_EXP, JsonField::wholeAt(record, "alliance_exp"), {}});
        return prizes;
    };
    row.winTitledForDamage = true;
    row.afterWinRequest = "QureyGuildCopyData";
    BattleTypes::add(BT::BattleGuild, std::move(row));
}
