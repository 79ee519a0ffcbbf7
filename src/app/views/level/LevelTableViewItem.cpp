/*
 * Holds a content node and shrinks back to the default height under a flag that tells the table to
 * ignore that change.
 */
#include "app/views/level/LevelTableViewItem.h"

std::shared_ptr<LevelTableViewItem> LevelTableViewItem::create(float defaultHeight, const platform::NodePtr& content) {
    auto item = std::make_shared<LevelTableViewItem>();
    item->_defaultHeight = defaultHeight;
    item->_content = content;
    if (content) item->addChild(content);
    return item;
}

void LevelTableViewItem::resetItemSize() {
    _resetting = true;
    setContentSize(platform::Size(getContentSize().width, _defaultHeight));
    _resetting = false;
    // Runs with the flag already cleared, so a resize made here counts as a normal one.
    if (removeTaskInfo) removeTaskInfo();
}
