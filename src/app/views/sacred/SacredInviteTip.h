#pragma once
// What the sacred room's two invite dialogs share: their layout in the big window (its
// close button closes the dialog) and a list filling the layout's "list" holder with 5 px
// between its cells.
#include <memory>
#include <string>

#include "app/tips/TipBase.h"
#include "platform/scene/Node.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class SacredInviteTip : public TipBase {
public:
    static constexpr float kGap = 5;

protected:
    // The layout at `path`, dressed in the big window titled `title`; false when refused.
    bool loadFramed(const std::string& path, const std::string& title);
    // The list in the "list" holder (named "listView").
    void makeList();
    // `cell` at the list's end; the list holds widgets, so the cell stands in a panel of
    // its size.
    void addCell(const std::shared_ptr<platform::Node>& cell);

    std::shared_ptr<platform::ui::ListView> _list;
};
