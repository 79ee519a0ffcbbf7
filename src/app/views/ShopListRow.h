#pragma once
// A row of a currency shop's list (the guild, league, arena, equipment, pirate and sacred
// shops), and the list itself: the list holds widgets, so each goods cell stands centred
// in a panel of the row's size at the list's end.
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class ShopListRow {
public:
    static void put(platform::ui::ListView& list, const platform::NodePtr& cell, platform::Size row);
    // An empty vertical list named "listView" that clips its rows.
    static std::shared_ptr<platform::ui::ListView> makeList();
};
