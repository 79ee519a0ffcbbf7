/*
 * Draws one preview row: a title from the row's wakeTime and up to four item slots from the
 * needObj list of the "petwake" record one index higher. The constructor only stores the row and
 * the position. init reads the owned counts once, so newer counts need a new cell.
 */
#include "app/tips/awake/AwakeItemPreviewCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "data/Pet.h"
#include "managers/AwakeItemManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

AwakeItemPreviewCell::AwakeItemPreviewCell(const Json& row, int position)
    : _row(std::make_unique<Json>(row)), _position(position) {
    setName("AwakeItemPreviewCell");
}

void AwakeItemPreviewCell::init() {
    if (!hasLayout()) return;
    root()->setAnchorPoint({0, 0});
    root()->setPosition({0, 0});
    const Json& row = *_row;
    show("imgBg1", _position == 1);
    show("imgBg2", _position != 1);
    const int64_t wakeTime = JsonField::wholeOr(row, "wakeTime", 0);
    // wakeTime packs two numbers as decimal digits: 23 gives 2 and 3, passed to the text in that
    // order.
    setText("lblTitle", texts::get(kTitleText, wakeTime / 10, wakeTime % 10));
    // The items of the step after this row: the same pet one level further.
    const Json* next =
        g_clientDB ? g_clientDB->table("petwake").findById(JsonField::wholeOr(row, "index", 0) + 1) : nullptr;
    // Stays empty when the table, the next record or its needObj array is missing, and the loop
    // below then hides all four slots.
    std::vector<int64_t> items;
    if (const Json* needs = next ? JsonField::find(*next, "needObj") : nullptr; needs && needs->is_array())
        for (const Json& id : *needs) items.push_back(JsonField::whole(id).value_or(0));
    // Two ids show slots 1 and 2 and hide 3 and 4; ids after the fourth are not drawn.
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        auto iconNode = part("icon" + n);
        auto count = part<platform::ui::Text>("lblNum" + n);
        const bool shown = i < items.size();
        if (iconNode) iconNode->setVisible(shown);
        if (count) count->setVisible(shown);
        if (!shown || !iconNode) continue;
        auto item = g_awakeItemManager ? g_awakeItemManager->getItem(items[i]) : std::make_shared<AwakeItem>(items[i]);
        c_Base::createNodeFromNode_ccs(iconNode, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(iconNode.get())) {
            icon->setItem(item, c_Icon::ShowNoName);
            if (item->getCount() <= 0) icon->gray();
            // The handler holds its own reference to the item, which keeps it alive after init
            // returns.
            icon->enableIconClick([item](const std::shared_ptr<BaseData>&) {
                if (g_tipManager) g_tipManager->showIconClick(item);
            });
        }
        if (count) count->setString(texts::get(kOwnedText) + std::to_string(item->getCount()));
    }
}
