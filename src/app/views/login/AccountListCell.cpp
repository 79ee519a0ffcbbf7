/*
 * Builds a list cell from its layout and binds the class that handles its delete button. create
 * fills in the text, button and callback, and returns the layout's root for the list to hold.
 */
#include "app/views/login/AccountListCell.h"

#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", "AccountListCell", [] { return std::make_shared<AccountListCell>(); });
    return true;
}();
}  // namespace

std::shared_ptr<platform::ui::Widget> AccountListCell::create(const std::string& name, DeleteCallback onDelete,
                                                              bool deletable) {
    auto root = platform::ui::LayoutReader::load(LAYOUT);
    if (!root) return nullptr;
    auto* cell = dynamic_cast<AccountListCell*>(c_Base::setBaseClass(root, "scene", "AccountListCell"));
    if (!cell) return nullptr;
    cell->_onDelete = std::move(onDelete);
    auto lbl = cell->part<platform::ui::Text>("lbl");
    if (lbl) lbl->setString(name);
    auto button = cell->part<platform::ui::Widget>("btn_delete");
    if (button) {
        button->setVisible(deletable);
        button->setTouchEnabled(deletable);
        // The name is captured by value because the reference may not outlast create.
        button->addClickEventListener(cell->whileAlive([cell, name](platform::ui::Widget*) { cell->btnDelete(name); }));
    }
    if (!deletable && lbl) {
        // With no button beside it the text is centred: in a root 400 wide its middle stands at
        // 200.
        lbl->setAnchorPoint({0.5f, 0.5f});
        lbl->setPositionX(root->getContentSize().width / 2);
    }
    return root;
}

void AccountListCell::btnDelete(const std::string& name) {
    // The last cell is made with an empty callback, hence the check.
    if (_onDelete) _onDelete(name);
}
