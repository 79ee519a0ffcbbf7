/*
 * Gives a dialog its frame and its scrolling list, to be used in that order: the layout has to be
 * loaded before makeList can find the holder in it, and addCell fills the list made there.
 */
#include "app/views/sacred/SacredInviteTip.h"

#include "app/common/c_Border/Big.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

bool SacredInviteTip::loadFramed(const std::string& path, const std::string& title) {
    if (!loadContent(path)) return false;
    c_Border::Big::dress(part("frame"), title, whileAlive([this] { hide(); }));
    return true;
}

void SacredInviteTip::makeList() {
    auto holder = part("list");
    // Without a holder _list stays null, which addCell checks before it appends.
    if (!holder) return;
    _list = platform::ui::ListView::create();
    _list->setName("listView");
    _list->setContentSize(holder->getContentSize());
    _list->setItemsMargin(kGap);
    holder->addChild(_list);
}

void SacredInviteTip::addCell(const std::shared_ptr<platform::Node>& cell) {
    auto item = platform::ui::Layout::create();
    item->setContentSize(cell->getContentSize());
    item->addChild(cell);
    if (_list) _list->pushBackCustomItem(item);
}
