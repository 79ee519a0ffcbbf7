/*
 * Builds the drop-down of accounts and turns a tap on an item into a callback. updateList makes a
 * new list view on each call and keeps the names and callbacks, which lstTouchListener later uses
 * to resolve the tapped index. Delete buttons bypass that path: their callback goes straight to
 * the cells.
 */
#include "app/views/login/AccountList.h"

#include "app/views/login/AccountListCell.h"
#include "app/views/login/LoginView_CP.h"
#include "config/Texts.h"
#include "platform/ui/ListView.h"

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", AccountList::NAME, [] { return std::make_shared<AccountList>(); });
    return true;
}();
}  // namespace

void AccountList::updateList(const std::vector<std::string>& names, NameCallback onDelete, NameCallback onSelect,
                             std::function<void()> onOther) {
    auto holder = self();
    if (!holder) return;
    // The former list leaves the node first, so a refresh does not leave two on top of each other.
    if (_list) _list->removeFromParent();
    _names = names;
    _onSelect = std::move(onSelect);
    _onOther = std::move(onOther);
    _list = platform::ui::ListView::create();
    _list->setName("accountList");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize({400, 200});
    _list->setPosition({0, kListY});
    _list->setBounceEnabled(false);
    _list->setBackGroundImage("ui/login/land_020.png");
    _list->setBackGroundImageScale9Enabled(true);
    for (const auto& name : names)
        if (auto cell = AccountListCell::create(name, onDelete, true)) _list->pushBackCustomItem(cell);
    if (auto last = AccountListCell::create(texts::get(LoginView_CP::TEXT_OTHER_ACCOUNT), {}, false))
        _list->pushBackCustomItem(last);
    _list->addEventListener(platform::ui::ListView::ItemCallback(
        whileAlive([this](platform::ui::ListView*, platform::ui::ListView::EventType type, int index, platform::Vec2) {
            // A negative index must stop here: cast to size_t it would be huge and pass for the
            // last item.
            if (type == platform::ui::ListView::EventType::ON_SELECTED_ITEM_END && index >= 0)
                lstTouchListener(static_cast<size_t>(index));
        })));
    holder->addChild(_list);
}

void AccountList::lstTouchListener(size_t index) {
    // With two names, items 0 and 1 select a name and item 2 calls the other.
    if (index < _names.size()) {
        if (_onSelect) _onSelect(_names[index]);
    } else if (_onOther) {
        _onOther();
    }
}
