/*
 * Wraps a cell in a layout of the row's size and appends it, so rows appear in the order of the
 * calls to put.
 */
#include "app/views/ShopListRow.h"

#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

void ShopListRow::put(platform::ui::ListView& list, const platform::NodePtr& cell, platform::Size row) {
    auto item = platform::ui::Layout::create();
    item->setContentSize(row);
    // For a cell positioned by its lower-left corner, half the spare room centres it: 600 wide in
    // a row of 620 starts at x 10.
    cell->setPosition(platform::Vec2((row.width - cell->getContentSize().width) / 2,
                                     (row.height - cell->getContentSize().height) / 2));
    item->addChild(cell);
    list.pushBackCustomItem(item);
}

std::shared_ptr<platform::ui::ListView> ShopListRow::makeList() {
    auto list = platform::ui::ListView::create();
    list->setName("listView");
    list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    list->setClippingEnabled(true);
    return list;
}
