#include "app/views/mineBase/MineCell.h"

#include <string>

#include "platform/ui/LayoutReader.h"

std::shared_ptr<MineCell> MineCell::create() {
    auto cell = std::make_shared<MineCell>();
    cell->init();
    return cell;
}

MineCell::MineCell() { setName("MineCell"); }
MineCell::~MineCell() = default;

void MineCell::init() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    setContentSize(_root->getContentSize());
    setAnchorPoint(platform::Vec2(0, 0));
    addChild(_root);
    for (size_t i = 0; i < kSites; ++i) {
        auto holder = _root->findByName("site" + std::to_string(i + 1));
        if (!holder) continue;
        _sites[i] = c_MineSite::create();
        _sites[i]->setName("site" + std::to_string(i + 1));
        holder->addChild(_sites[i]);
    }
}

void MineCell::updateView(const std::vector<platform::Json>& sites, bool ownBase) {
    for (size_t i = 0; i < kSites; ++i) {
        if (!_sites[i]) continue;
        const bool shown = i < sites.size();
        _sites[i]->setVisible(shown);
        if (shown) _sites[i]->updateView(sites[i], ownBase);
    }
}

void MineCell::setTapListener(c_MineSite::Tap tap) {
    for (auto& site : _sites)
        if (site) site->setTapListener(tap);
}
