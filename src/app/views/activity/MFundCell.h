#pragma once
// One list row of the monthly fund's claim node (layout ccs/activity/MFundCell.json): up
// to five reward cells (MFundCellNode) in ProjectNode_1 to ProjectNode_5; a place without
// a row stays empty. A claim in any of them asks the claim node to redraw.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class MFundCellNode;

class MFundCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/activity/MFundCell.json";
    static constexpr int kPlaces = 5;

    MFundCell();
    const char* kind() const override { return "MFundCell"; }

    void setData(const std::vector<platform::Json>& rows);
    // The rows in groups of `size` (the last one shorter), in order.
    static std::vector<std::vector<platform::Json>> groupsOf(const platform::Json* rows, size_t size);
    void setDelegate(std::function<void()> refresh) { _refresh = std::move(refresh); }
    void updateView() {
        if (_refresh) _refresh();
    }
    const std::vector<std::shared_ptr<MFundCellNode>>& cells() const { return _cells; }

private:
    std::function<void()> _refresh;
    std::vector<std::shared_ptr<MFundCellNode>> _cells;
};
