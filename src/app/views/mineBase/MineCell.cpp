/*
 * Fills the page's three fixed slots with site widgets once, in init, and afterwards only redraws
 * or hides them.
 */
#include "app/views/mineBase/MineCell.h"

#include <string>

MineCell::MineCell() { setName("MineCell"); }
MineCell::~MineCell() = default;

void MineCell::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    for (size_t i = 0; i < kSites; ++i) {
        // The layout counts from 1, so slot 0 goes into "site1". A missing holder leaves its slot
        // null, which the loops below skip.
        auto holder = part("site" + std::to_string(i + 1));
        if (!holder) continue;
        _sites[i] = platform::ui::create<c_MineSite>();
        _sites[i]->setName("site" + std::to_string(i + 1));
        holder->addChild(_sites[i]);
    }
}

void MineCell::updateView(const std::vector<platform::Json>& sites, bool ownBase) {
    for (size_t i = 0; i < kSites; ++i) {
        if (!_sites[i]) continue;
        const bool shown = i < sites.size();
        // With two sites on the page, slots 0 and 1 are drawn and slot 2 is hidden with its old
        // record untouched.
        _sites[i]->setVisible(shown);
        if (shown) _sites[i]->updateView(sites[i], ownBase);
    }
}

void MineCell::setTapListener(c_MineSite::Tap tap) {
    for (auto& site : _sites)
        if (site) site->setTapListener(tap);
}
