// The idle battle: the campaign's fights played inside the city's battle view; a lost one
// moves on by itself and it goes back to the campaign map.
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/battleflow/BattleTypes.h"
#include "app/battleflow/types/BattleTypeRows.h"
#include "config/GlobalConstants.h"
#include "platform/core/JsonField.h"
#include "managers/HandUpManager.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

void battle_rows::addAuto() {
    BattleTypes::Row row;
    row.setup = [](BattleManager& m, const Json& enemy) {
        m.setLevelEnemy(enemy);
        m.startIdleFight();
    };
    row.background = [](const BattleManager&, int wave) {
        const Json map = g_handUpManager ? g_handUpManager->getMapData() : Json(nullptr);
        return BattleTypes::backgroundRow(BattleTypes::pickWave(JsonField::find(map, "background"), wave));
    };
    row.loss = BattleTypes::Loss::Quiet;
    row.look.idleControls = true;
    BattleTypes::add(BT::BattleAuto, std::move(row));
}
