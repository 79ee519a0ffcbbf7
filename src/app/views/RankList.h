#pragma once
// The list of a rank board (the pirate boss's ranks, the pirates' honour ranks, the mine
// base's ranks): a list named "rankList" filling the board's holder.
#include <memory>

#include "platform/scene/Node.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class RankList {
public:
    // Null without a holder.
    static std::shared_ptr<platform::ui::ListView> inHolder(const platform::NodePtr& holder);
};
