#include "app/views/mineBase/MineBaseItemCell.h"

#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "platform/ui/LayoutReader.h"

std::shared_ptr<MineBaseItemCell> MineBaseItemCell::create() {
    auto cell = std::make_shared<MineBaseItemCell>();
    cell->init();
    return cell;
}

MineBaseItemCell::MineBaseItemCell() { setName("MineBaseItemCell"); }
MineBaseItemCell::~MineBaseItemCell() = default;

void MineBaseItemCell::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
}

std::shared_ptr<platform::Node> MineBaseItemCell::slot(size_t i) const {
    return _root ? _root->findByName("slot" + std::to_string(i + 1)) : nullptr;
}

void MineBaseItemCell::setItems(const Items& items) {
    for (size_t i = 0; i < kSlots; ++i) {
        auto place = slot(i);
        if (!place) continue;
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
