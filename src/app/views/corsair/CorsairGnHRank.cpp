/*
 * Shows one rank page by pulling everything from PirateManager on each updateListView; the page
 * keeps no rank data of its own. The type fixed at construction picks the damage or the feat
 * getters. init has to make the list first; after that updateListView may run whenever new ranks
 * arrive, filling the own place, the two reward panels and then the rows.
 */
#include "app/views/corsair/CorsairGnHRank.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "app/views/RankList.h"
#include "app/views/corsair/CorsairGnHCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/PirateManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/fs/FileUtils.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

CorsairGnHRank::CorsairGnHRank(int type) : _type(type) {
    setName(type == kDamage ? "CorsairGnHRank2" : "CorsairGnHRank1");
}

CorsairGnHRank::~CorsairGnHRank() = default;

std::string CorsairGnHRank::textOf(const char* name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string();
}

void CorsairGnHRank::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    auto set = [this](const char* name, int id) {
        setText(name, texts::get(id));
    };
    set("lblPlaceCap", kTextPlace);
    set("lblCurCap", kTextCurrent);
    set("lblTargetCap", kTextTarget);
    set("lblTargetRewardCap", kTextTargetReward);
    _list = RankList::inHolder(part("listHolder"));
}

// The first object of a `piraterankreward` row: its item's icon and its count.
void CorsairGnHRank::showReward(const char* icon, const char* count, int64_t rowID) {
    // Row id 0, no client database or a row not found all end as empty arrays, so the count reads
    // "x0" and the icon keeps its texture.
    const auto row = g_clientDB && rowID ? g_clientDB->getBaseVoById("piraterankreward", rowID) : std::nullopt;
    const Json ids = row ? row->value("objID", Json::array()) : Json::array();
    const Json counts = row ? row->value("objNum", Json::array()) : Json::array();
    const int64_t objID = ids.is_array() && !ids.empty() ? JsonField::whole(ids[0]).value_or(0) : 0;
    const int64_t n = counts.is_array() && !counts.empty() ? JsonField::whole(counts[0]).value_or(0) : 0;
    if (g_uiHelper && objID)
        if (auto path = g_uiHelper->getIconResByID(objID); path && platform::FileUtils::getInstance().isFileExist(*path))
            if (auto image = part<platform::ui::ImageView>(icon)) image->loadTexture(*path);
    setText(count, "x" + std::to_string(n));
}

void CorsairGnHRank::updateListView() {
    if (!hasLayout() || !g_pirateManager) return;
    const Json place = _type == kDamage ? g_pirateManager->getDamageRank() : g_pirateManager->getFeatRank();
    const Json list = _type == kDamage ? g_pirateManager->getDamageTopN() : g_pirateManager->getFeatTopN();
    const auto shown = PirateManager::shownPlace(place);
    setText("lblPlace", shown ? std::to_string(*shown) : texts::get(kTextUnranked));

    // A place that is none counts as beyond every band.
    const auto number = place.is_string() ? JsonField::wholeFromText(place.get<std::string>()) : JsonField::whole(place);
    // Place 35 stays 35; 0, a negative number or unreadable text becomes the largest int64.
    const int64_t own = number && *number >= 1 ? *number : std::numeric_limits<int64_t>::max();
    const PirateManager::RankTarget target = PirateManager::rankTarget(_type, own);
    // Id 0 means no reward for the own place; the reward panel then gives way to the line naming
    // the place to reach.
    const bool hasCurrent = target.currentID != 0;
    show("curPanel", hasCurrent);
    if (hasCurrent) showReward("imgCurIcon", "lblCurCount", target.currentID);
    if (auto label = part<platform::ui::Text>("lblNoReward")) {
        label->setVisible(!hasCurrent);
        // A target place of 0 falls back to 200 in this line, while lblTarget below is left empty
        // for it.
        label->setString(texts::get(kTextNoReward, target.targetPlace ? target.targetPlace : kNoTarget));
    }
    setText("lblTarget", target.targetPlace ? std::to_string(target.targetPlace) : std::string());
    show("targetPanel", target.targetID != 0);
    if (target.targetID) showReward("imgTargetIcon", "lblTargetCount", target.targetID);

    if (!_list) return;
    const size_t count = list.is_array() ? list.size() : 0;
    // Rows are reused by position; the ones past the list go.
    while (_cells.size() > count) {
        // The list and _cells shrink and grow together, so index i names the same row in both.
        _list->removeLastItem();
        _cells.pop_back();
    }
    while (_cells.size() < count) {
        auto cell = platform::ui::create<CorsairGnHCell>();
        _list->pushBackCustomItem(cell);
        _cells.push_back(cell);
    }
    // The place is the position plus one: list[0] is place 1. Reused cells are filled again as
    // well, since another player may now hold their position.
    for (size_t i = 0; i < count; ++i) _cells[i]->setData(list[i], static_cast<int64_t>(i) + 1, _type);
    _list->doLayout();
}
