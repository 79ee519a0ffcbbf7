#include "app/components/UITableViewItem.h"

namespace {

// Items and the platform's list entries share one numbering: each new item takes the next.
int nextItemID() {
    static int counter = 0;
    return ++counter;
}

}  // namespace

std::shared_ptr<UITableViewItem> UITableViewItem::create(float defaultHeight, const platform::NodePtr& content) {
    auto item = std::make_shared<UITableViewItem>();
    item->dfheigh = defaultHeight;
    item->setContentSize(platform::Size(0, 0));
    item->setTag(nextItemID());
    item->_content = content;
    if (content) item->addChild(content);
    return item;
}

void UITableViewItem::resetItemSize(bool empty) {
    const float height = empty ? 0 : marginTop + marginBottom + dfheigh;
    _resetting = true;
    setContentSize(platform::Size(getContentSize().width, height));
    _resetting = false;
    if (_content) _content->setContentSize(platform::Size(getContentSize().width, height));
    // A copy: the content may drop its own handler while it runs.
    if (auto drop = removeTaskInfo) drop();
}
