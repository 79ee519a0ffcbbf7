/*
 * Builds a cell around one common icon. create obtains the layout node, binds its "icon" child as
 * a c_Icon, gives it the item id and stores the id. If no node results, the cell is still
 * returned, but without an icon and with id 0.
 */
#include "app/components/BaseItemCell.h"

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"

std::shared_ptr<BaseItemCell> BaseItemCell::create(const std::shared_ptr<platform::Node>& existing, int64_t typeID) {
    auto cell = std::make_shared<BaseItemCell>();
    cell->_node = lazy::initCCSNodeWithJson(cell, existing, kLayout);
    if (!cell->_node) return cell;
    if (auto iconNode = cell->_node->findByName("icon")) {
        c_Base::createNodeFromNode_ccs(iconNode, "c_Icon");
        if (auto* icon = cell->icon()) icon->setItemId(typeID, c_Icon::ShowOnlyNameRight);
    }
    cell->setData(typeID);
    return cell;
}

c_Icon* BaseItemCell::icon() const {
    return _node ? c_Base::viewOf<c_Icon>(_node->findByName("icon").get()) : nullptr;
}

void BaseItemCell::setData(std::optional<int64_t> typeID) {
    // Only the stored id changes, and no id keeps the old one; the icon got its item in create.
    if (typeID) _data = *typeID;
}

void BaseItemCell::setIconListener(IconListener handler) {
    if (!handler) return;
    if (auto* view = icon()) view->enableIconClick(std::move(handler));
}
