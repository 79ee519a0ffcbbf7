/*
 * Reads the battle speed settings once, while the manager is constructed, from control rows of the
 * client database; without a database, row or value the header's defaults stay, so g_clientDB must
 * be filled first.
 */
#include "managers/BattleManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<BattleManager> g_battleManager;

namespace {
const Json* controlValue(const char* name) {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(name) : nullptr;
    if (!row || !row->is_object() || !row->contains("value")) return nullptr;
    return &(*row)["value"];
}
}  // namespace

BattleManager::BattleManager() {
    if (const Json* steps = controlValue("fight_speed")) {
        std::string text = steps->is_string() ? steps->get<std::string>() : steps->dump();
        size_t from = 0;
        // Text such as 1;2;;3 gives the steps 1, 2 and 3: empty pieces are skipped, while a piece
        // that is not a number is kept as 0.
        while (from <= text.size()) {
            size_t to = text.find(';', from);
            if (to == std::string::npos) to = text.size();
            if (to > from) fight_speed.push_back(JsonField::numberFromText(text.substr(from, to - from)).value_or(0));
            from = to + 1;
        }
    }
    if (const Json* vip = controlValue("fight_speed_need_vip")) fight_speed_need_vip = JsonField::number(*vip).value_or(0);
    if (const Json* map = controlValue("fight_speed_map_data")) fight_speed_map_data = JsonField::number(*map).value_or(0);
}
