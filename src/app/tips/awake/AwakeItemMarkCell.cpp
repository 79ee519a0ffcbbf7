/*
 * Builds one row of the mark list: icon, owned count and delete button. The constructor only
 * stores its arguments, and init fills the layout; a tap on delete passes the row's id to the
 * callback and leaves removing the row to its owner.
 */
#include "app/tips/awake/AwakeItemMarkCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "data/AwakeItem.h"
#include "managers/AwakeItemManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

AwakeItemMarkCell::AwakeItemMarkCell(std::function<void(int64_t)> onDelete, int64_t id, int position)
    : _onDelete(std::move(onDelete)), _id(id) {
    setName("AwakeItemMarkCell");
    setTag(position);
}

void AwakeItemMarkCell::init() {
    if (!hasLayout()) return;
    root()->setAnchorPoint({0, 0});
    root()->setPosition({0, 0});
    const int64_t id = _id;
    // Without a manager, an item made from the id alone stands in, so the row can still be drawn.
    auto item = g_awakeItemManager ? g_awakeItemManager->getItem(id) : std::make_shared<AwakeItem>(id);
    if (auto node = part("icon")) {
        c_Base::createNodeFromNode_ccs(node, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) {
            icon->setItem(item, c_Icon::ShowOnlyNameRight);
            icon->setIconTouchEnabled(false);
        }
    }
    setText("lblNum", texts::caption(kOwnedText) + std::to_string(item->getCount()));
    if (auto b = part<platform::ui::Button>("btnDelete")) {
        b->setTitleText(texts::get(kDeleteText));
        // The callback and the id are captured by value, so the handler never reads the cell
        // itself.
        b->addClickEventListener([onDelete = _onDelete, id](platform::ui::Widget*) {
            if (onDelete) onDelete(id);
        });
    }
}
