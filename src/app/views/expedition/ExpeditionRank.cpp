/*
 * Shows the player's own line at once and completes it, with the list, when the rank reply
 * arrives. The constructor fills in what is known locally and sends the request; the callback
 * ignores the reply's content, and onRank reads place and entries from the expedition manager. The
 * manager must therefore hold the new rank before onRank runs.
 */
#include "app/views/expedition/ExpeditionRank.h"

#include <nlohmann/json.hpp>

#include "app/views/TipClass.h"
#include "app/views/expedition/ExpeditionRankCell.h"
#include "config/Texts.h"
#include "managers/ExpeditionManager.h"
#include "managers/SvrManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = TipClass::add<ExpeditionRank>("ExpeditionRank");

const platform::Color4B kRed(255, 78, 0, 255);

}  // namespace

ExpeditionRank::ExpeditionRank() {
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblName", g_selfModel ? JsonField::textOr(g_selfModel->getRoleVo(), "roleName", "") : "");
    setText("lblStarNum",
        std::to_string(g_expeditionManager ? JsonField::whole(g_expeditionManager->getValue("starMax")).value_or(0) : 0));
    // Left blank, with the medal hidden, until onRank knows whether the player has a place.
    setText("lblRank", "");
    if (auto medal = part("imgRank")) medal->setVisible(false);
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (g_svrManager)
        g_svrManager->s_httpRequest("ExpeditionGetRank", whileAlive([this](const Json&, const std::string&) { onRank(); }));
}

std::string ExpeditionRank::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}

void ExpeditionRank::onRank() {
    if (!g_expeditionManager) return;
    _ranked = true;
    auto rank = part<platform::ui::Text>("lblRank");
    auto name = part<platform::ui::Text>("lblName");
    // An empty place means not ranked: the medal stays hidden and the name keeps its colour, and
    // the rank text alone changes.
    if (const auto place = g_expeditionManager->getRank()) {
        if (auto medal = part("imgRank")) medal->setVisible(true);
        const platform::Color3B colour = UIHelper::getRankColor(static_cast<int>(*place));
        const platform::Color4B shade(colour.r, colour.g, colour.b, 255);
        if (rank) {
            rank->setString(std::to_string(*place));
            rank->setTextColor(shade);
        }
        if (name) name->setTextColor(shade);
    } else if (rank) {
        rank->setString(texts::get(kTextNotRanked));
        rank->setTextColor(kRed);
    }
    auto list = part<platform::ui::ListView>("lv");
    if (!list) return;
    // Items and _cells are emptied together, so a second onRank rebuilds the list instead of
    // adding to it, and cells() matches what is shown.
    list->removeAllItems();
    _cells.clear();
    const Json& entries = g_expeditionManager->getValue("rank");
    if (!entries.is_array()) return;
    // Places are counted from 1 in the order of the array, not read from the entries, so that
    // order decides what each line shows.
    int64_t place = 0;
    for (const auto& entry : entries) {
        auto cell = platform::ui::create<ExpeditionRankCell>(entry, ++place);
        auto item = platform::ui::Layout::create();
        item->setContentSize(platform::Size(kItemWidth, kItemHeight));
        item->addChild(cell);
        list->pushBackCustomItem(item);
        _cells.push_back(cell);
    }
}
