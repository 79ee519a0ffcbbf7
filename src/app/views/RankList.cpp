/*
 * Adds an empty list to the holder as its child, taking the holder's size at the time of the call.
 */
#include "app/views/RankList.h"

#include "platform/ui/ListView.h"

std::shared_ptr<platform::ui::ListView> RankList::inHolder(const platform::NodePtr& holder) {
    if (!holder) return nullptr;
    auto list = platform::ui::ListView::create();
    list->setName("rankList");
    list->setContentSize(holder->getContentSize());
    holder->addChild(list);
    return list;
}
