#pragma once
// One row of four items in the mine's reward and tax dialogs (layout
// ccs/mineBase/MineBaseItemCell.json): slot i shows item i of the row with its count; an
// empty slot hides.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class MineBaseItemCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/mineBase/MineBaseItemCell.json";
    static constexpr size_t kSlots = 4;
    using Items = std::vector<std::pair<int64_t, int64_t>>;

    MineBaseItemCell();
    ~MineBaseItemCell() override;
    const char* kind() const override { return "MineBaseItemCell"; }

    // Up to four (type id, count) pairs; the rest of the row hides.
    void setItems(const Items& items);
    std::shared_ptr<platform::Node> slot(size_t i) const;

private:
    void init() override;
};
