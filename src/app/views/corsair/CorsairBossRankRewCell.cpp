/*
 * Builds a reward row from a copy of its configuration: init writes the place and hands the row to
 * objectStrip, which turns the object list into a horizontal strip of icons. objectStrip is static
 * and uses no cell state, so any node can serve as its holder.
 */
#include "app/views/corsair/CorsairBossRankRewCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

CorsairBossRankRewCell::CorsairBossRankRewCell(const Json& row) : _row(std::make_unique<Json>(row)) {
    setName("CorsairBossRankRewCell");
}

CorsairBossRankRewCell::~CorsairBossRankRewCell() = default;

void CorsairBossRankRewCell::init() {
    const Json& row = *_row;
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    setText("lblRank", texts::get(kTextPlace, JsonField::wholeOr(row, "rank", 0)));
    // _strip stays null when the layout has no holder.
    if (auto holder = part("itemsHolder")) _strip = objectStrip(*holder, row);
}

std::shared_ptr<platform::ui::ListView> CorsairBossRankRewCell::objectStrip(platform::Node& holder, const Json& row) {
    auto list = platform::ui::ListView::create();
    list->setName("objects");
    list->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    list->setItemsMargin(kIconGap);
    // The size is read once here, so the holder must already have its final size. Nothing is
    // cleared from the holder, so a second call would add a second list.
    list->setContentSize(holder.getContentSize());
    holder.addChild(list);
    // The object check comes first because value() throws on any other JSON type; such a row gives
    // an empty strip.
    const Json ids = row.is_object() ? row.value("objID", Json::array()) : Json::array();
    const Json counts = row.is_object() ? row.value("objNum", Json::array()) : Json::array();
    for (size_t i = 0; ids.is_array() && i < ids.size(); ++i) {
        const int64_t id = JsonField::whole(ids[i]).value_or(0);
        // Objects with ID 0 take no slot, yet counts are still read by the original index. With
        // objID [101, 0, 103] and objNum [5, 6], the strip shows 101 with 5 and 103 with 0.
        if (!id) continue;
        // The slot gives the list a fixed 84 by 84 item to arrange, with the icon's origin at its
        // centre (42, 42).
        auto slot = platform::ui::Widget::create();
        slot->setContentSize(platform::Size(kIconSize, kIconSize));
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setScale(kIconSize / 152.f);
            icon->setPosition(platform::Vec2(kIconSize / 2, kIconSize / 2));  // it stands around its origin
            slot->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(id, c_Icon::ShowNoName);
                view->setCount(counts.is_array() && i < counts.size() ? JsonField::number(counts[i]).value_or(0) : 0);
                view->enableIconClick();
            }
        }
        list->pushBackCustomItem(slot);
    }
    list->doLayout();
    return list;
}
