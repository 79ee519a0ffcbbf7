/*
 * Lists rewards as rows of icon, name and count. The constructor first brings both kinds of input,
 * a type id or a ready array, to one JSON array, then dresses the frame and adds one row per
 * entry.
 */
#include "app/tips/GiftRewardPreview.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/common/c_Icon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

GiftRewardPreview::GiftRewardPreview(const std::string& title, const Json& giftOrList) {
    auto root = loadContent(kLayout);
    if (!root) return;
    const bool gift = giftOrList.is_number();
    Json list = gift ? (g_clientDB ? g_clientDB->getGiftRewardByTypeId(JsonField::whole(giftOrList).value_or(0)) : Json())
                     : giftOrList;
    // A null left by an absent database, or input that is neither number nor array, becomes an
    // empty list, and the tip opens without rows.
    if (!list.is_array()) list = Json::array();
    if (auto desc = part<platform::ui::Text>("lblDesc")) {
        desc->setString(texts::get(gift ? 145009 : 145010));
        desc->enableOutline({0, 0, 0, 255}, 1);
    }
    // This comes before the list is looked up, so the frame can close the tip even when the layout
    // has no "lv".
    c_Border::Big::dress(part("nodeBorder"), title, [this] { hide(); });
    auto lv = part<platform::ui::ListView>("lv");
    if (!lv) return;
    for (const Json& entry : list) {
        // Entries spell the key either way: {"ID": 7} gives 7 through the fallback, and an entry
        // with neither key gives 0.
        const int64_t id = JsonField::wholeAt(entry, "id").value_or(JsonField::wholeOr(entry, "ID", 0));
        auto row = platform::ui::Layout::create();
        row->setContentSize(platform::Size(kRowWidth, kRowHeight));
        if (auto iconNode = c_Base::createNode_ccs("c_Icon")) {
            iconNode->setPosition(80, kRowHeight / 2);
            row->addChild(iconNode);
            if (auto* icon = c_Base::viewOf<c_Icon>(iconNode.get())) {
                icon->setItemId(id, c_Icon::ShowOnlyNameRight);
                icon->setCount(JsonField::numberOr(entry, "count", 0));
                icon->enableIconClick();
            }
        }
        lv->pushBackCustomItem(row);
        // Counted even if the icon could not be made, so rowCount equals the number of entries
        // once the list view is found.
        ++_rows;
    }
    lv->doLayout();
}
