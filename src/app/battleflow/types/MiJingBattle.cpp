// The secret realm: its defenders keep the life they have left from one fight to the next.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "app/battle/BattleBaseLayer.h"
#include "app/battle/FightVo.h"
#include "app/battle/Soldier.h"
#include "managers/MiJingManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

void battle_rows::addMiJing() {
    BattleTypes::Row row;
    row.setup = BattleTypes::againstATeam;
    row.resultRequest = [](BattleManager& m, bool win) -> std::optional<BattleTypes::Request> {
        const int64_t node = g_miJingManager ? g_miJingManager->getMapIndex() : 0;
        const int64_t slot = node % 3 == 0 ? 3 : node % 3;
        // Each enemy soldier, fighting and standby, in the layer's order: its pet type
        // and the life it has left, which the realm carries into the next fight. A
        // win reports as many as the node has defenders.
        Json values = Json::array();
        const int64_t keep = win && g_miJingManager ? g_miJingManager->getMonsterNum() : -1;
        if (auto layer = m.getBattleLayer())
            for (const auto& s : layer->getAllSoldiers()) {
                if (!s || s->getSide() != -1) continue;
                if (keep >= 0 && static_cast<int64_t>(values.size()) >= keep) break;
                values.push_back(std::to_string(s->getPetData().getId()) + ":" +
                                 std::to_string(static_cast<int64_t>(std::max(0.0, s->getCurHp()))));
            }
        return BattleTypes::Request{"TheFameChallenge",
                                    {{"floor", (node + 2) / 3}, {"slot", slot}, {"atkValue", values}}};
    };
    row.showResult = [](BattleManager&, const Json& reply, BattleTypes::ShowParts& p) {
        BattleTypes::copy(p.show, "dropData", reply);
    };
    row.wayBack = [](BattleManager&) { return Json{{"folder", "mijing"}, {"view", "MiJingMainView"}}; };
    row.replies = {{"TheFameChallenge", nullptr}};
    row.cityReturn = {[](BattleCity& city) { city.openView(city.folder(), city.view(), {{"index", 1}}); }, false};
    row.resultPanel = "s_Battle.l_MiJing";
    row.prizeHidesExperience = true;
    row.winMovesTutorial = false;
    // The realm's first two drops.
    row.prizesAfter = [](const Json& record) {
        std::vector<BattleTypes::Prize> prizes;
        const Json* drops = JsonField::find(record, "dropData");
        if (!drops || !drops->is_array()) return prizes;
        for (size_t i = 0; i < 2 && i < drops->size(); ++i)
            prizes.push_back({JsonField::wholeOr((*drops)[i], "objectID", 0), JsonField::wholeAt((*drops)[i], "objectCount"), {}});
        return prizes;
    };
    BattleTypes::add(BT::BattleMiJing, std::move(row));
}
