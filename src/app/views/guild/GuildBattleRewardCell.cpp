/*
 * Draws one reward tier from the client database: init() sets the title, looks the reward row up
 * by id and pairs its item ids with its counts by index. Without a row the title stands alone.
 */
#include "app/views/guild/GuildBattleRewardCell.h"

#include <nlohmann/json.hpp>

#include "app/views/guild/g_Icon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

GuildBattleRewardCell::GuildBattleRewardCell(int64_t rewardID, int title) : _rewardID(rewardID), _title(title) {
    setName("GuildBattleRewardCell");
}

void GuildBattleRewardCell::init() {
    if (!hasLayout()) return;
    setText("lblTitle", texts::get(_title));
    const std::optional<Json> row =
        g_clientDB ? g_clientDB->getBaseVoById("guildbattlereward", Json(_rewardID)) : std::nullopt;
    if (!row) return;
    const Json* ids = JsonField::find(*row, "objID");
    const Json* counts = JsonField::find(*row, "objNum");
    if (!ids || !ids->is_array()) return;
    // Two items stand at x 170 and 340, three at 130, 260 and 390.
    const float step = ids->size() < 3 ? kWideStep : kNarrowStep;
    for (size_t k = 0; k < ids->size(); ++k) {
        // A count list that is missing or shorter than the id list gives the remaining icons a
        // count of 0 rather than dropping them.
        const double count = counts && counts->is_array() && k < counts->size()
                                 ? JsonField::number((*counts)[k]).value_or(0)
                                 : 0;
        auto icon = platform::ui::create<g_Icon>(JsonField::whole((*ids)[k]).value_or(0), count);
        icon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        icon->setPosition(platform::Vec2(step * static_cast<float>(k + 1), kIconHeight));
        root()->addChild(icon);
        _icons.push_back(icon);
    }
}
