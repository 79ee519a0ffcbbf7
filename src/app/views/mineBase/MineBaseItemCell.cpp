/*
 * Fills the numbered places of one row with item icons, rebuilding each place on every setItems
 * call so that a row can be filled again.
 */
#include "app/views/mineBase/MineBaseItemCell.h"

#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"

MineBaseItemCell::MineBaseItemCell() { setName("MineBaseItemCell"); }
MineBaseItemCell::~MineBaseItemCell() = default;

void MineBaseItemCell::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
}

// Counts from 0 while the layout names count from 1: slot(0) is "slot1".
std::shared_ptr<platform::Node> MineBaseItemCell::slot(size_t i) const {
    return part("slot" + std::to_string(i + 1));
}

void MineBaseItemCell::setItems(const Items& items) {
    for (size_t i = 0; i < kSlots; ++i) {
        auto place = slot(i);
        if (!place) continue;
        // Old icons go first, also from a place about to hide; otherwise a refill would stack
        // icons. Two items fill slot1 and slot2 and hide the rest; items past the fourth are not
        // drawn.
        place->removeAllChildren();
        place->setVisible(i < items.size());
        if (i >= items.size()) continue;
        auto icon = c_Base::createNode_ccs("c_Icon");
        if (!icon) continue;
        icon->setScale(0.85f);
        icon->setPosition(platform::Vec2(53, 53));
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(items[i].first, c_Icon::ShowOnlyNameBottom);
            view->setCount(double(items[i].second));
            view->enableIconClick();
        }
        place->addChild(icon);
    }
}
