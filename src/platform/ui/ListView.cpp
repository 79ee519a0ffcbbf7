/*
 * Keeps an ordered row or column of widgets inside a scroll view's inner container, places them
 * one after another, and turns taps into a selected index. Adding, removing or resizing items only
 * requests a layout through the Director, so many changes share one pass. Direction, gravity,
 * margin and list size changes lay out at once. Both paths end in doLayout, which clears the
 * pending flag, and a tap settles any pending layout before it looks for an item.
 */
#include "platform/ui/ListView.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/Director.h"

namespace platform::ui {

std::shared_ptr<ListView> ListView::create() { return std::make_shared<ListView>(); }

// The base setter is named explicitly so that construction sets the direction without running a
// layout.
ListView::ListView() { ScrollView::setDirection(Direction::VERTICAL); }

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? Direction::HORIZONTAL : Direction::VERTICAL);
    doLayout();
}

// One setter serves both axes: horizontal values go to _vGravity, which vertical lists read, and
// the rest to _hGravity. Setting one leaves the other as it was.
void ListView::setGravity(Gravity gravity) {
    if (gravity == Gravity::LEFT || gravity == Gravity::RIGHT || gravity == Gravity::CENTER_HORIZONTAL)
        _vGravity = gravity;
    else
        _hGravity = gravity;
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    doLayout();
}

// ---------------------------------------------------------------- items

void ListView::adopt(const WidgetPtr& item) {
    // The observer lives in the item, so it holds the list weakly: it neither keeps the list alive
    // nor calls into one that has gone.
    std::weak_ptr<Node> self = weak_from_this();
    item->setSizeObserver([self](Widget* w, Size now, Size before) {
        if (auto node = self.lock()) static_cast<ListView*>(node.get())->itemSizeChanged(w, now, before);
    });
}

void ListView::release(const WidgetPtr& item) {
    item->setSizeObserver(nullptr);
    item->removeFromParent();
}

void ListView::pushBackCustomItem(const WidgetPtr& item) { insertCustomItem(item, static_cast<int>(_items.size())); }

void ListView::insertCustomItem(const WidgetPtr& item, int index) {
    if (!item) {
        Log::error("list view: the item is null");
        return;
    }
    if (item->getParent()) {
        Log::error("list view: the item already has a parent");
        return;
    }
    // A negative index inserts at the front and one past the end appends.
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), _items.size());
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at), item);
    // The selected index keeps naming the item that was selected.
    if (_selected >= 0 && static_cast<size_t>(_selected) >= at) ++_selected;
    getInnerContainer()->addChild(item);
    adopt(item);
    requestDoLayout();
}

void ListView::removeItem(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _items.size()) return;
    // This copy keeps the item alive after the erase, until release has cleared its observer and
    // detached it.
    WidgetPtr item = _items[static_cast<size_t>(index)];
    _items.erase(_items.begin() + index);
    if (_selected == index)
        _selected = -1;
    else if (_selected > index)
        --_selected;
    release(item);
    requestDoLayout();
}

void ListView::removeLastItem() { removeItem(static_cast<int>(_items.size()) - 1); }

void ListView::removeAllItems() {
    std::vector<WidgetPtr> items;
    // The list is already empty while the items are being detached.
    items.swap(_items);
    _selected = -1;
    for (auto& item : items) release(item);
    requestDoLayout();
}

WidgetPtr ListView::getItem(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _items.size()) return nullptr;
    return _items[static_cast<size_t>(index)];
}

const std::vector<WidgetPtr>& ListView::getItems() const {
    layoutIfNeeded();
    return _items;
}

int ListView::getIndex(const Widget* item) const {
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i].get() == item) return static_cast<int>(i);
    return -1;
}

// A size listener takes over the response: when one is set, no layout is requested here.
void ListView::itemSizeChanged(Widget* item, Size now, Size before) {
    if (getIndex(item) < 0) return;
    if (auto listener = _sizeListener) {
        listener(item, now, before);
        return;
    }
    requestDoLayout();
}

// ---------------------------------------------------------------- layout

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    doLayout();
}

void ListView::requestDoLayout() {
    // Ten inserts in a row queue one callback. If doLayout runs before it, the flag is clear and
    // the callback does nothing.
    if (_layoutPending) return;
    _layoutPending = true;
    std::weak_ptr<Node> self = weak_from_this();
    Director::getInstance().requestLayout([self] {
        if (auto node = self.lock()) static_cast<ListView*>(node.get())->doLayoutIfNeeded();
    });
}

void ListView::doLayoutIfNeeded() {
    if (_layoutPending) doLayout();
}

void ListView::doLayout() {
    // Cleared first: sizing the container below reads its size back.
    _layoutPending = false;
    bool vertical = getDirection() != Direction::HORIZONTAL;
    Size view = getContentSize();
    float length = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        Rect box = _items[i]->getBoundingBox();
        length += vertical ? box.size.height : box.size.width;
        if (i > 0) length += _margin;
    }
    setInnerContainerSize(vertical ? Size(view.width, length) : Size(length, view.height));
    // Placement uses the size the container reports, which need not be the length asked for.
    Size inner = getInnerContainerSize();

    // Vertical lists fill from the top down, as y grows upward. With an inner height of 140, items
    // 40 high and a margin of 10, the corners land at y 100, 50 and 0.
    float cursor = vertical ? inner.height : 0;
    for (auto& item : _items) {
        Rect box = item->getBoundingBox();
        // Keeps placement independent of the anchor: a position 20 above the box's lower edge
        // stays 20 above it after the move.
        Vec2 offset = item->getPosition() - box.origin;  // from the box corner to the position
        Vec2 corner;
        if (vertical) {
            corner.y = cursor - box.size.height;
            switch (_vGravity) {
                case Gravity::RIGHT: corner.x = inner.width - box.size.width; break;
                case Gravity::CENTER_HORIZONTAL: corner.x = (inner.width - box.size.width) / 2; break;
                default: corner.x = 0; break;
            }
            cursor -= box.size.height + _margin;
        } else {
            corner.x = cursor;
            switch (_hGravity) {
                case Gravity::TOP: corner.y = inner.height - box.size.height; break;
                case Gravity::BOTTOM: corner.y = 0; break;
                default: corner.y = (inner.height - box.size.height) / 2; break;
            }
            cursor += box.size.width + _margin;
        }
        item->setPosition(corner + offset);
    }
}

// ---------------------------------------------------------------- taps

void ListView::onTap(Vec2 worldPoint, Widget* sender) {
    doLayoutIfNeeded();
    int index = -1;
    // The first visible hit in list order wins. Hidden items are skipped here, though doLayout
    // still gives them room.
    for (size_t i = 0; i < _items.size() && index < 0; ++i)
        if (_items[i]->isVisible() && _items[i]->Node::hitTest(worldPoint)) index = static_cast<int>(i);
    if (index >= 0) {
        // Set before the callback, which therefore sees the new selection. A tap that misses every
        // item leaves the old one.
        _selected = index;
        if (auto callback = _itemCallback) callback(this, EventType::ON_SELECTED_ITEM_END, index, worldPoint);
    }
    ScrollView::onTap(worldPoint, sender);
}

}  // namespace platform::ui
