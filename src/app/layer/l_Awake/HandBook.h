#pragma once
// "l_Awake.HandBook": every awake item of the configuration, one cell per quality from the
// plainest (6) to the best (1). The cell of quality 6 shows at once, the others 0.32 s
// after the layer opens. It reads the table once when it opens and shows no counts. The
// bag opens it by this name on the tips layer.
#include "app/common/c_Base.h"

namespace platform::ui {
class ListView;
}

class HandBook : public c_Base {
public:
    static constexpr const char* NAME = "l_Awake.HandBook";
    static constexpr int kTitleText = 101028, kCloseText = 200205;
    static constexpr float kRevealSeconds = 0.32f;
    static constexpr float kCellExtra = 12;  // the list row over the cell: 125 + 150 x rows

    void init() override;
    void show(bool animate = true) override;
    // The list row height for a group of `n` items.
    static float rowHeight(size_t n);
    std::shared_ptr<platform::ui::ListView> list() const;
};
