#include "app/views/guild/GuildBattleRewardCell.h"

#include <nlohmann/json.hpp>

#include "app/views/guild/g_Icon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

std::shared_ptr<GuildBattleRewardCell> GuildBattleRewardCell::create(int64_t rewardID, int title) {
    auto cell = std::make_shared<GuildBattleRewardCell>();
    cell->init(rewardID, title);
    return cell;
}

std::shared_ptr<platform::Node> GuildBattleRewardCell::part(const char* name) const {
    return _root ? platform::ui::LayoutReader::find(_root, name) : nullptr;
}

void GuildBattleRewardCell::init(int64_t rewardID, int title) {
    setName("GuildBattleRewardCell");
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    addChild(_root);
    setContentSize(_root->getContentSize());
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(part("lblTitle"))) l->setString(texts::get(title));
    const std::optional<Json> row =
        g_clientDB ? g_clientDB->getBaseVoById("guildbattlereward", Json(rewardID)) : std::nullopt;
    if (!row) return;
    const Json* ids = JsonField::find(*row, "objID");
    const Json* counts = JsonField::find(*row, "objNum");
    if (!ids || !ids->is_array()) return;
    const float step = ids->size() < 3 ? kWideStep : kNarrowStep;
    for (size_t k = 0; k < ids->size(); ++k) {
        const double count = counts && counts->is_array() && k < counts->size()
                                 ? JsonField::number((*counts)[k]).value_or(0)
                                 : 0;
        auto icon = g_Icon::create(JsonField::whole((*ids)[k]).value_or(0), count);
        icon->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        icon->setPosition(platform::Vec2(step * static_cast<float>(k + 1), kIconHeight));
        _root->addChild(icon);
        _icons.push_back(icon);
    }
}
