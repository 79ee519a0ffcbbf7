#pragma once
// The list of nearly every scrolling list of the game: the platform's list with an
// accordion. At most one item is expanded; when an item grows or shrinks the items above
// it keep their place on screen and the items below it move, and expanding another item
// collapses the one that was expanded.
#include <memory>

#include "platform/ui/ScopedNode.h"
#include "platform/ui/ListView.h"

class UITableViewItem;

class UITableView : public platform::ScopedNode<platform::ui::ListView> {
public:
    static constexpr float kMoveDuration = 0.2f;

    static std::shared_ptr<UITableView> create();
    const char* kind() const override { return "UITableView"; }

    // An item of this table with that collapsed height and content; add it with
    // pushBackCustomItem and size it with setContentSize.
    std::shared_ptr<UITableViewItem> newItem(float defaultHeight, const platform::NodePtr& content);
    void itemSizeChangeListener(platform::ui::Widget* item, platform::Size newSize, platform::Size oldSize);
    // Moves the items at positions from..to (from 1) by (dx, dy); animated, each in 0.2 s
    // and the first one's move ends with moveScroll.
    void moveItems(int from, int to, float dx, float dy, bool animate = false);
    // Brings the content back within the view, at once.
    void moveScroll();

    UITableViewItem* getSelectItem() const;

private:
    std::weak_ptr<platform::ui::Widget> _selectItem;
};
