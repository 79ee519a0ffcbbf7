/*
 * Rebuilds the list's rows from scratch while holding on to its scroll position.
 */
#include "app/components/ListRefill.h"

#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

void ListRefill::refill(platform::ui::ListView& list, const std::vector<platform::NodePtr>& cells, float gap) {
    // Read before the rows are removed, since the restored offset must be the old one.
    const platform::Vec2 offset = list.getInnerContainerPosition();
    const bool refill = list.getItemCount() > 0;
    list.removeAllItems();
    for (const auto& cell : cells) {
        auto holder = platform::ui::Layout::create();
        const platform::Size size = cell->getContentSize();
        holder->setContentSize({size.width, size.height + gap});
        cell->setPosition({0, gap / 2});
        holder->addChild(cell);
        list.pushBackCustomItem(holder);
    }
    list.doLayout();
    // Set only after doLayout has placed the new rows.
    if (refill) list.setInnerContainerPosition(offset);
}
