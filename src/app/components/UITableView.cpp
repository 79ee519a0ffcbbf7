/*
 * Keeps a scrolling list steady while one of its items expands or collapses. A size change arrives
 * at itemSizeChangeListener through the hook set in create; the listener resizes the container,
 * shifts the items listed before the changed one and notes the expanded item in _selectItem. It
 * assumes y runs upward from the container's bottom, so earlier items lie higher.
 */
#include "app/components/UITableView.h"

#include "app/components/UITableViewItem.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"

std::shared_ptr<UITableView> UITableView::create() {
    auto table = std::make_shared<UITableView>();
    std::weak_ptr<UITableView> weak = table;
    // The table holds this listener, so the listener holds the table only weakly; a shared pointer
    // here would keep the table alive for good.
    table->setItemSizeChangeListener([weak](platform::ui::Widget* item, platform::Size now, platform::Size before) {
        if (auto self = weak.lock()) self->itemSizeChangeListener(item, now, before);
    });
    return table;
}

std::shared_ptr<UITableViewItem> UITableView::newItem(float defaultHeight, const platform::NodePtr& content) {
    return UITableViewItem::create(defaultHeight, content);
}

UITableViewItem* UITableView::getSelectItem() const {
    return dynamic_cast<UITableViewItem*>(_selectItem.lock().get());
}

void UITableView::moveItems(int from, int to, float dx, float dy, bool animate) {
    if (to < from) return;
    for (int position = from; position <= to; ++position) {
        auto item = getItem(position - 1);
        if (!item) continue;
        if (!animate) {
            item->setPosition(item->getPosition() + platform::Vec2(dx, dy));
            continue;
        }
        auto move = platform::MoveBy::create(kMoveDuration, platform::Vec2(dx, dy));
        if (position == from) {
            // The moves start together and last equally long, so one callback, on the first item,
            // marks the end for the whole range.
            item->runAction(platform::Sequence::create({move, platform::CallFunc::create(whileAlive([this] { moveScroll(); }))}));
        } else {
            item->runAction(move);
        }
    }
}

void UITableView::moveScroll() {
    const platform::Size view = getContentSize();
    const platform::Size content = getInnerContainer()->getContentSize();
    platform::Vec2 at = getInnerContainerPosition();
    const platform::Vec2 before = at;
    if (getDirection() == Direction::HORIZONTAL) {
        if (content.width < view.width || at.x > 0)
            at.x = 0;
        else if (at.x + content.width < view.width)
            at.x = view.width - content.width;
    } else {
        // Short content is tested first: with view 600 and content 400 it is pinned at y = 200,
        // top to top, where the next test would pull it down to 0. Content of 900 may lie anywhere
        // from -300 to 0.
        if (content.height < view.height)
            at.y = view.height - content.height;
        else if (at.y > 0)
            at.y = 0;
        else if (at.y + content.height < view.height)
            at.y = view.height - content.height;
    }
    if (!(at == before)) setInnerContainerPosition(at);
}

void UITableView::itemSizeChangeListener(platform::ui::Widget* item, platform::Size newSize, platform::Size oldSize) {
    if (getDirection() == Direction::HORIZONTAL) return;
    const int p = getIndex(item) + 1;
    if (p < 1) return;
    // The collapse made by resetItemSize further down is a size change too; counted here, it would
    // shift the items again and overwrite _selectItem.
    if (auto* own = dynamic_cast<UITableViewItem*>(item); own && own->isResetting()) return;
    const float d = newSize.height - oldSize.height;
    auto container = getInnerContainer();
    auto grow = [&] {
        const platform::Size size = container->getContentSize();
        container->setContentSize(platform::Size(size.width, size.height + d));
        // The container grows upward by d and is lowered by d, so its top edge stays where it was
        // on screen.
        setInnerContainerPosition(getInnerContainerPosition() - platform::Vec2(0, d));
    };
    auto expanded = _selectItem.lock();
    const int q = expanded ? getIndex(expanded.get()) + 1 : 0;
    std::shared_ptr<platform::ui::Widget> changed =
        std::static_pointer_cast<platform::ui::Widget>(item->shared_from_this());
    if (!expanded || expanded.get() == item) {
        // Another change of the item already expanded counts as its collapse, whatever the sign of
        // d.
        _selectItem = expanded ? std::weak_ptr<platform::ui::Widget>() : changed;
        grow();
    } else if (q >= 1) {
        // The expanded item shrinks by as much as the changed one grows.
        if (auto* other = dynamic_cast<UITableViewItem*>(expanded.get())) other->resetItemSize();
        // The container keeps its size in this branch. Together with the shift after it, only
        // items between the two move: with q = 2 and p = 5, item 1 goes -d then +d, while items 2
        // to 4 go +d.
        moveItems(1, q - 1, 0, -d);
        _selectItem = changed;
    } else {
        _selectItem = changed;
        grow();
    }
    moveItems(1, p - 1, 0, d);
    const float lowest = getContentSize().height - container->getContentSize().height;
    if (getInnerContainerPosition().y < lowest) setInnerContainerPosition(platform::Vec2(getInnerContainerPosition().x, lowest));
}
