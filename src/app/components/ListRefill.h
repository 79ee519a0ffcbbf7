#pragma once
// Fills a list anew with cells, each in a holder `gap` taller than the cell with the cell
// centred in it; a list that held rows before keeps its scroll offset, so a row that goes
// or changes does not send the player back to the top.
#include <memory>
#include <vector>

#include "platform/scene/Node.h"

namespace platform::ui {
class ListView;
}

class ListRefill {
public:
    static void refill(platform::ui::ListView& list, const std::vector<platform::NodePtr>& cells, float gap);
};
