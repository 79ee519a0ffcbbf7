#pragma once
// One item of the level table view: the holder of a content node, made at the table's
// default height. It keeps the extra height its content last grew by, which the table
// gives back when it closes the item; a reset returns it to the default height without
// the table hearing of it and asks the content to drop its task information.
#include <functional>
#include <memory>

#include "platform/ui/Layout.h"

class LevelTableViewItem : public platform::ui::Layout {
public:
    static std::shared_ptr<LevelTableViewItem> create(float defaultHeight, const platform::NodePtr& content);
    const char* kind() const override { return "LevelTableViewItem"; }

    void resetItemSize();
    bool isResetting() const { return _resetting; }
    float getLastItemH() const { return _lastItemH; }
    void setLastItemH(float h) { _lastItemH = h; }
    float defaultHeight() const { return _defaultHeight; }
    const platform::NodePtr& getContent() const { return _content; }
    std::function<void()> removeTaskInfo;

private:
    platform::NodePtr _content;
    float _defaultHeight = 0;
    float _lastItemH = 0;
    bool _resetting = false;
};
