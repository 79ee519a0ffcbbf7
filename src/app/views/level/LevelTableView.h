#pragma once
// A vertical table with one open item at a time, built on the toolkit's list: when an
// item grows or shrinks the items before it keep their place on screen; opening another
// item closes the open one, giving back the extra height its content last took. No screen
// of the game builds this table.
#include <memory>

#include "platform/ui/ListView.h"

class LevelTableViewItem;

class LevelTableView : public platform::ui::ListView {
public:
    static std::shared_ptr<LevelTableView> create(float defaultHeight);
    const char* kind() const override { return "LevelTableView"; }

    // An item at the default height holding `content`; add it with pushBackCustomItem.
    std::shared_ptr<LevelTableViewItem> newItem(const platform::NodePtr& content) const;
    void itemSizeChanged(platform::ui::Widget* item, platform::Size newSize, platform::Size oldSize);
    // Scrolls the open item's content (at `contentIndex` from 1, `contentHeight` high)
    // into view, at once, then keeps the content inside the view.
    void updatePosByIndex(int contentIndex, float contentHeight);
    platform::Vec2 getScrollPos() const { return getInnerContainerPosition(); }
    void setScrollPos(platform::Vec2 at) { setInnerContainerPosition(at); }
    LevelTableViewItem* itemAt(int index) const;  // from 0
    LevelTableViewItem* openItem() const;
    float defaultHeight() const { return _defaultHeight; }

private:
    void keepInside();
    void moveBefore(int position, float dy);  // the items before `position` (from 1)
    void grow(float d);

    float _defaultHeight = 0;
    std::weak_ptr<platform::ui::Widget> _open;
};
