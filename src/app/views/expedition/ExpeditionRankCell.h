#pragma once
// One line of the expedition rank: the place and the name in the place's colour, and the
// best star total; the player's own line is framed.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/ScopedNode.h"

class ExpeditionRankCell : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionRankCell.json";

    ExpeditionRankCell(const platform::Json& entry, int64_t place);
    const char* kind() const override { return "ExpeditionRankCell"; }

    bool isOwn() const { return _own; }
    std::shared_ptr<platform::Node> part(const char* name) const;

private:
    std::shared_ptr<platform::Node> _root;
    bool _own = false;
};
