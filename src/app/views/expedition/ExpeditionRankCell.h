#pragma once
// One line of the expedition rank: the place and the name in the place's colour, and the
// best star total; the player's own line is framed.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ExpeditionRankCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/expedition/ExpeditionRankCell.json";

    ExpeditionRankCell(const platform::Json& entry, int64_t place);
    ~ExpeditionRankCell() override;
    const char* kind() const override { return "ExpeditionRankCell"; }

    bool isOwn() const { return _own; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _entry;
    int64_t _place;
    bool _own = false;
};
