/*
 * Lists the guild copy's chapter awards in a scrolling panel. The constructor fills the texts and
 * buttons and builds the list with its slide; each cell calls back once its award request is
 * answered, and buildList then makes the whole list again without the slide. Order and states come
 * from the guild store at each build, so no row is patched in place.
 */
#include "app/views/guild/GuildAward.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/TipClass.h"
#include "app/views/guild/GuildAwardCell.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {
const bool registered = TipClass::add<GuildAward>("GuildAward");
const platform::Color4B kDarkRed(94, 0, 2, 255);
}  // namespace

GuildAward::GuildAward() {
    if (!loadContent(kLayout)) return;
    if (auto title = part<platform::ui::Text>("lblTitle")) title->setString(texts::get(kTextTitle));
    if (auto line = part<platform::ui::Text>("lblCurrent")) {
        // Without a store or a row for that map, the line shows its label with no name after it.
        const auto row = g_guildManager ? g_guildManager->getConfigMapDataById(g_guildManager->getMaxMap()) : std::nullopt;
        line->setString(texts::get(kTextCurrent) + (row ? texts::name(row->value("name", Json())) : ""));
    }
    for (const char* name : {"btnX", "btnClose"})
        if (auto close = part<platform::ui::Button>(name))
            close->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { hide(); }));
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kTextClose));
        close->getTitleRenderer()->enableOutline(kDarkRed, 2);
    }
    buildList(true);
}


void GuildAward::buildList(bool slide) {
    auto panel = part("listPanel");
    if (!panel || !g_guildManager) return;
    // The old list leaves the panel first, or the new one would be laid over it.
    if (_list) _list->removeFromParent();
    _cells.clear();
    _list = platform::ui::ScrollView::create();
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setBounceEnabled(true);
    _list->setContentSize({kListWidth, kListHeight});
    _list->setClippingEnabled(true);
    // The two lists run in parallel: states[i] belongs to ids[i].
    const auto [ids, states] = g_guildManager->getAwardListingData();
    // Never lower than the visible area, so a short list still starts at the top. Two rows need
    // 326 but get 460, which puts them at y 297 and 134; five rows get 815 and run from 652 down
    // to 0.
    const float inner = std::max(kListHeight, static_cast<float>(ids.size()) * kCellHeight);
    _list->setInnerContainerSize({kListWidth, inner});
    for (size_t i = 0; i < ids.size(); ++i) {
        auto cell = platform::ui::create<GuildAwardCell>(ids[i], states[i]);
        cell->setListener(whileAliveForLife([this] { buildList(false); }));
        const platform::Vec2 place(0, inner - static_cast<float>(i + 1) * kCellHeight);
        if (slide) {
            cell->setPosition(platform::Vec2(place.x + kSlide, place.y));
            // The time grows by row, 0.2, 0.4, 0.6 and 0.8 s, and stays at 0.8 s from the fourth
            // on, so a long list does not keep the player waiting.
            cell->runAction(platform::EaseBackOut::create(
                platform::MoveTo::create(kSlideSeconds * static_cast<float>(std::min<size_t>(i + 1, 4)), place)));
        } else {
            cell->setPosition(place);
        }
        _list->getInnerContainer()->addChild(cell);
        _cells.push_back(cell);
    }
    _list->jumpToTop();
    panel->addChild(_list);
}
