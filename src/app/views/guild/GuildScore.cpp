#include "app/views/guild/GuildScore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/guild/GuildScoreCell.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    TipManager::setOpener("GuildScore", [](const TipManager::TipArgs&) { return std::make_shared<GuildScore>(); });
    return true;
}();
}  // namespace

GuildScore::GuildScore() {
    if (!loadContent(kLayout)) return;
    const Json reply = g_guildManager ? g_guildManager->getGuildScore() : Json::object();
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblRankHead", texts::get(kTextRank));
    setText("lblRank", JsonField::shownTextAt(reply, "myrank"));
    setText("lblScoreHead", texts::get(kTextAttacks));
    setText("lblScore", JsonField::shownTextAt(reply, "myhitNum"));
    setText("lblThisHead", texts::get(kTextDamage));
    setText("lblThis", JsonField::shownTextAt(reply, "myhitDamage"));
    setText("lblNote", "");
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { hide(); }));
    }
    auto panel = part("listPanel");
    if (!panel) return;
    auto list = platform::ui::ScrollView::create();
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setContentSize({kListWidth, kListHeight});
    list->setClippingEnabled(true);
    const Json* entries = JsonField::find(reply, "list");
    const size_t n = entries && entries->is_array() ? entries->size() : 0;
    const float inner = std::max(kListHeight, static_cast<float>(n) * kCellHeight);
    list->setInnerContainerSize({kListWidth, inner});
    for (size_t i = 0; i < n; ++i) {
        auto cell = platform::ui::create<GuildScoreCell>(static_cast<int64_t>(i + 1), (*entries)[i]);
        cell->setPosition(platform::Vec2(0, inner - static_cast<float>(i + 1) * kCellHeight));
        list->getInnerContainer()->addChild(cell);
        _cells.push_back(cell);
    }
    list->jumpToTop();
    panel->addChild(list);
}
