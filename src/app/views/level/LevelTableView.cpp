/*
 * Keeps one item of a vertical list open by moving the items and the inner container by hand. Size
 * changes reach itemSizeChanged through the listener set in create; it takes the height
 * difference, updates which item is open and shifts the items before the changed one. Positions
 * here count from 1, the list's own indexes from 0, and y grows upwards.
 */
#include "app/views/level/LevelTableView.h"

#include <algorithm>

#include "app/views/level/LevelTableViewItem.h"

std::shared_ptr<LevelTableView> LevelTableView::create(float defaultHeight) {
    auto table = std::make_shared<LevelTableView>();
    table->_defaultHeight = defaultHeight;
    // The table holds this listener, so a shared pointer in it would keep the table alive for
    // ever.
    std::weak_ptr<LevelTableView> weak = table;
    table->setItemSizeChangeListener([weak](platform::ui::Widget* item, platform::Size now, platform::Size before) {
        if (auto self = weak.lock()) self->itemSizeChanged(item, now, before);
    });
    return table;
}

std::shared_ptr<LevelTableViewItem> LevelTableView::newItem(const platform::NodePtr& content) const {
    auto item = LevelTableViewItem::create(_defaultHeight, content);
    item->setContentSize(platform::Size(getContentSize().width, _defaultHeight));
    return item;
}

LevelTableViewItem* LevelTableView::itemAt(int index) const { return dynamic_cast<LevelTableViewItem*>(getItem(index).get()); }

LevelTableViewItem* LevelTableView::openItem() const { return dynamic_cast<LevelTableViewItem*>(_open.lock().get()); }

void LevelTableView::moveBefore(int position, float dy) {
    for (int p = 1; p < position; ++p)
        if (auto item = getItem(p - 1)) item->setPosition(item->getPosition() + platform::Vec2(0, dy));
}

void LevelTableView::grow(float d) {
    auto container = getInnerContainer();
    const platform::Size size = container->getContentSize();
    container->setContentSize(platform::Size(size.width, size.height + d));
    // Lowering the container by what it gained keeps its top edge still: height 1000 at y -400
    // and, after d = 150, height 1150 at y -550 both end at 600.
    setInnerContainerPosition(getInnerContainerPosition() - platform::Vec2(0, d));
}

void LevelTableView::itemSizeChanged(platform::ui::Widget* item, platform::Size newSize, platform::Size oldSize) {
    auto* changed = dynamic_cast<LevelTableViewItem*>(item);
    // Closing the other item further down resizes it as well; the flag keeps that from being
    // handled as a second change.
    if (!changed || changed->isResetting()) return;
    const int p = getIndex(item) + 1;
    if (p < 1) return;
    const float d = newSize.height - oldSize.height;
    auto open = _open.lock();
    auto self = std::static_pointer_cast<platform::ui::Widget>(changed->shared_from_this());
    const int q = open ? getIndex(open.get()) + 1 : 0;
    if (open && open.get() != item && q >= 1) {
        // Another item was open: it closes and gives back what its content took.
        auto* other = dynamic_cast<LevelTableViewItem*>(open.get());
        const float h = other ? other->getLastItemH() : 0;
        if (other) other->resetItemSize();
        moveBefore(q, -h);
        _open = self;
        changed->setLastItemH(d);
    } else if (!open || open.get() == item) {
        changed->setLastItemH(d);
        // A change with nothing open opens the item; any change of the open item closes it.
        _open = open ? std::weak_ptr<platform::ui::Widget>() : std::weak_ptr<platform::ui::Widget>(self);
        grow(d);
    } else {
        // The open item is no longer listed.
        _open.reset();
        grow(d);
    }
    moveBefore(p, d);
}

void LevelTableView::updatePosByIndex(int contentIndex, float contentHeight) {
    const int items = static_cast<int>(getItems().size());
    // Puts the content's top at the view's top: with 10 items of 100, index 4, content 300 and
    // view 500, y is -600 + 500 - 300 = -400.
    const float y = -_defaultHeight * static_cast<float>(std::max(0, items - contentIndex)) + getContentSize().height -
                    contentHeight;
    setInnerContainerPosition(platform::Vec2(getInnerContainerPosition().x, y));
    keepInside();
}

void LevelTableView::keepInside() {
    const platform::Size view = getContentSize();
    const platform::Size content = getInnerContainer()->getContentSize();
    platform::Vec2 at = getInnerContainerPosition();
    if (content.width < view.width || at.x > 0) at.x = 0;
    else if (at.x + content.width < view.width) at.x = view.width - content.width;
    // Content shorter than the view hangs from its top; otherwise y stays between view minus
    // content height and 0, so -700 to 0 for 1200 in 500.
    if (content.height < view.height) at.y = view.height - content.height;
    else if (at.y > 0) at.y = 0;
    else if (at.y + content.height < view.height) at.y = view.height - content.height;
    setInnerContainerPosition(at);
}
