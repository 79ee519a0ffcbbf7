#pragma once
// One item of a table: a holder of the owner's content with its collapsed height. The
// owner sizes the item to expand it; the table collapses it again (resetItemSize)
// without hearing of it as a change, when another item expands.
#include <functional>
#include <memory>

#include "platform/ui/Layout.h"

class UITableViewItem : public platform::ui::Layout {
public:
    static constexpr float kDefaultHeight = 200;

    static std::shared_ptr<UITableViewItem> create(float defaultHeight, const platform::NodePtr& content);
    const char* kind() const override { return "UITableViewItem"; }

    // Collapses the item: the margins and its collapsed height, or 0 when `empty`; then
    // the content drops its expanded part (removeTaskInfo) when it has one.
    void resetItemSize(bool empty = false);
    bool isResetting() const { return _resetting; }
    float dfheigh = kDefaultHeight;
    float marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;
    std::function<void()> removeTaskInfo;
    const platform::NodePtr& getContent() const { return _content; }

private:
    platform::NodePtr _content;
    bool _resetting = false;
};
