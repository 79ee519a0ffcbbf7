#pragma once
// A row of a currency shop's list (the guild shop, the league shop): the list holds
// widgets, so each goods cell stands centred in a panel of the row's size at the list's end.
#include <memory>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class ShopListRow {
public:
    static void put(platform::ui::ListView& list, const platform::NodePtr& cell, platform::Size row);
};
