/*
 * Builds the album bonus panel from the manager's album bonus, turning each entry into a pair of
 * effect name and formatted value before build receives them all at once. Without a manager, or
 * when the bonus is not an array, the panel is built with no rows.
 */
#include "app/views/battlePet/AlbumNode.h"

#include <nlohmann/json.hpp>

#include "app/views/battlePet/AlbumRules.h"
#include "config/ClientDB.h"
#include "managers/BattlePetManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<AlbumNode> AlbumNode::create() {
    auto node = std::make_shared<AlbumNode>();
    Rows rows;
    const Json bonus = g_battlePetManager ? g_battlePetManager->getAlbumAddAttr() : Json::array();
    if (bonus.is_array())
        for (const Json& entry : bonus) {
            const int64_t type = JsonField::wholeOr(entry, "effectType", 0);
            const double value = JsonField::numberOr(entry, "effectValue", 0);
            rows.emplace_back(g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string(),
                              AlbumRules::panelValue(type, value));
        }
    node->build(kTextTitle, kTextNone, rows);
    return node;
}
