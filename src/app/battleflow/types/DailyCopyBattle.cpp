// The daily copy: a map of the day, reported only when won.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "managers/DailyCopyManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

namespace {
// Describes the daily copy fight as one row of callbacks and flags and adds it to BattleTypes
// under BT::BattleDailyCopy. The lambdas capture nothing: they work on the BattleManager,
// BattleCity or JSON passed in and on the global daily copy manager, which they check for null.
// The enemy data goes in through setup, a win is turned into a request by resultRequest, and the
// reply to it is split by showResult into what changed, what is shown and what the values were
// before.
constexpr int64_t kItemGold = 43001;
}  // namespace

void battle_rows::addDailyCopy() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) { m.setDailyCopyData(enemy); };
    row.resultRequest = [](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        // Returning nullopt means a lost fight produces no request, so the win field below can be
        // the constant 1.
        if (!win) return std::nullopt;
        return BattleTypes::Request{
            "DailyCopyChallenge",
            {{"battleReport", "battle"}, {"win", 1}, {"mapID", JsonField::wholeOr(m.getEnemyData(), "id", 0)}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        // hpExpend is a cost, so it is stored negated: a reply of 6 gives a change of -6, and a
        // reply without the field gives 0.
        p.change["hp"] = -JsonField::numberOr(reply, "hpExpend", 0);
        const Json& drop = BattleTypes::firstOf(reply, "dropData");
        if (JsonField::wholeOr(drop, "objectID", 0) == kItemGold)
            p.change["gold"] = JsonField::wholeOr(drop, "objectCount", 0);
        BattleTypes::copy(p.show, "dropData", reply);
        // Undoes the change to get the value before the fight: with hp at 94 and a change of -6,
        // 94 - (-6) gives 100. It reads p.change, so the hp change must already be set above.
        p.pre["hp"] = static_cast<double>(p.hp) - JsonField::numberOr(p.change, "hp", 0);
    };
    row.wayBack = [](BattleManager&) {
        return Json{{"folder", "level"}, {"view", "LevelMainView"}, {"selViewIndex", "daily"}};
    };
    row.replies = {{"DailyCopyChallenge", nullptr}};
    row.loss = BattleTypes::Loss::PlainFailedView;
    row.look.boxes = true;
    // Back to the page of the copy's group.
    row.cityReturn.open = [](BattleCity& city) {
        // Group 0 stands in when there is no manager, and the page index below then falls back to
        // 1.
        const int64_t group =
            g_dailyCopyManager ? JsonField::wholeOr(g_dailyCopyManager->getFightInfo(), "groupId", 0) : 0;
        city.openView(city.folder(), city.view(),
                      {{"flag", false},
                       {"selViewIndex", city.returnData().value("selViewIndex", Json())},
                       {"index", g_dailyCopyManager ? g_dailyCopyManager->getPosInPageView(group) : 1}});
    };
    row.prizeHidesExperience = true;
    row.look.tallMessages = true;
    row.winMovesTutorial = false;
    // The copy's first drop; the gold of a gold drop is already in the gold row.
    row.prizesAfter = [](const Json& record) {
        std::vector<BattleTypes::Prize> prizes;
        if (const Json* drops = JsonField::find(record, "dropData"))
            if (auto drop = BattleTypes::firstDrop(*drops); drop && drop->first != ITEM_GOLD)
                prizes.push_back({drop->first, drop->second, {}});
        return prizes;
    };
    row.lossShowsPrize = false;
    row.prizeLoneRowCentred = true;
    // The row is moved away here, so every field has to be set before this line.
    BattleTypes::add(BT::BattleDailyCopy, std::move(row));
}
