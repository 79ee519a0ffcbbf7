/*
 * Fills one row with up to three boxes during construction, each shifted by half its size from its
 * column's point.
 */
#include "app/views/guild/GuildBaoZangCell.h"

#include "app/common/c_GuildBox.h"

GuildBaoZangCell::GuildBaoZangCell(int64_t mapID, int64_t group, int64_t row, int64_t boxes) {
    setName("GuildBaoZangCell");
    setContentSize(platform::Size(kWidth, kHeight));
    for (int64_t column = 1; column <= 3; ++column) {
        // With 5 boxes, row 2 makes slots 4 and 5 and stops at 6.
        const int64_t slot = 3 * (row - 1) + column;
        if (slot > boxes) break;
        auto box = c_GuildBox::make(mapID, group, slot);
        auto* view = c_Base::viewOf<c_GuildBox>(box.get());
        if (!view) continue;
        box->setPosition(platform::Vec2(kBoxX[column - 1] - box->getContentSize().width / 2,
                                        kBoxY - box->getContentSize().height / 2));
        addChild(box);
        _boxes.push_back(view);
    }
}
