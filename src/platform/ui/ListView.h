#pragma once
// A scroll view that lays its items out in a row or a column: from the top down
// (vertical, the default) or from the left (horizontal), `itemsMargin` apart, each item
// by its bounding box (its scale and anchor count). The inner container is as long as
// the items; the list lays itself out again after an item is added, inserted or removed
// and after an item's size changes, keeping the content's top-left corner in place.
//
// That layout is put off, so filling a list costs one layout, not one per item: it is
// done before the next frame is drawn (Director::flushLayouts), before the container's
// size or place is read or scrolled, before a touch is handled, when the items are walked
// (getItems) and by doLayout(). Until then the items keep the places they had.
//
// Items are numbered from 0. A tap on an item (a touch that ends without a drag,
// whether it began on the item or on a widget inside it) sends ON_SELECTED_ITEM_END with
// the item's index and the tap's world point, after which the scroll view's CLICKED goes.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/ScrollView.h"

namespace platform::ui {

class ListView : public ScrollView {
public:
    // Across the list: LEFT, RIGHT or CENTER_HORIZONTAL place the items of a vertical list
    // (LEFT by default); TOP, BOTTOM or CENTER_VERTICAL those of a horizontal one
    // (CENTER_VERTICAL by default).
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };
    enum class EventType { ON_SELECTED_ITEM_END };
    using ItemCallback = std::function<void(ListView*, EventType, int index, Vec2 point)>;
    using ItemSizeListener = std::function<void(Widget* item, Size newSize, Size oldSize)>;

    static std::shared_ptr<ListView> create();
    ListView();
    const char* kind() const override { return "ListView"; }

    // VERTICAL or HORIZONTAL; anything else counts as VERTICAL.
    void setDirection(Direction direction) override;
    void setGravity(Gravity gravity);
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _margin; }

    // A widget that already has a parent is refused (logged).
    void pushBackCustomItem(const WidgetPtr& item);
    // An index past the end appends.
    void insertCustomItem(const WidgetPtr& item, int index);
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    // Null out of range.
    WidgetPtr getItem(int index) const;
    // Laid out: whoever walks the items may read their places.
    const std::vector<WidgetPtr>& getItems() const;
    size_t getItemCount() const { return _items.size(); }
    // -1 when the widget is not an item of this list.
    int getIndex(const Widget* item) const;
    int getCurSelectedIndex() const { return _selected; }

    // Places the items and sizes the container now.
    void doLayout();
    void refreshView() { doLayout(); }
    // Replaces the re-layout on item size changes (an accordion list moves the items itself).
    void setItemSizeChangeListener(ItemSizeListener listener) { _sizeListener = std::move(listener); }

    using ScrollView::addEventListener;
    void addEventListener(ItemCallback callback) { _itemCallback = std::move(callback); }

protected:
    void onTap(Vec2 worldPoint, Widget* sender) override;
    void onSizeChanged() override;

private:
    void adopt(const WidgetPtr& item);
    void release(const WidgetPtr& item);
    void itemSizeChanged(Widget* item, Size newSize, Size oldSize);
    // Marks the layout stale and asks the director to do it before the next frame.
    void requestDoLayout();
    void doLayoutIfNeeded() override;

    std::vector<WidgetPtr> _items;
    float _margin = 0;
    Gravity _vGravity = Gravity::LEFT;             // for vertical lists
    Gravity _hGravity = Gravity::CENTER_VERTICAL;  // for horizontal lists
    int _selected = -1;
    bool _layoutPending = false;
    ItemCallback _itemCallback;
    ItemSizeListener _sizeListener;
};

}  // namespace platform::ui
