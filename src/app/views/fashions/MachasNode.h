#pragma once
// The outfit strip under the outfit tabs (layout ccs/fashions/MachasNode.json): a
// horizontal list of MachaCell, the selected outfit and the selection marker (armature
// eft_ui_65 of "scene") on its cell. The hall shows the general outfits and the one bound
// to the player's face pet (first); the other tabs only the general ones; then worn,
// owned, not owned and by `order`. A rebuild keeps the selection by outfit id (the fresh
// entry replaces the kept one) unless asked to reset it; without one the first worn
// outfit is chosen, and failing that the first of the strip.
//
// A tap on another cell moves the marker there; an outfit not owned opens its obtain
// ways and leaves the selection as it was; an owned one is offered to the selection
// callback, whose true answer makes it the selection.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class MachaCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class MachasNode : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/fashions/MachasNode.json";
    static constexpr int kHallTab = 1;

    MachasNode();
    ~MachasNode() override;
    const char* kind() const override { return "MachasNode"; }

    void initListViewWithData(int tab, bool resetSelection);
    // The selected outfit entry; null when the strip is empty.
    const platform::Json& getSelectedItemData() const { return *_selected; }
    void setSelectedCallback(std::function<bool(const platform::Json& entry)> fn) { _onSelected = std::move(fn); }
    // Makes the outfit the selection (its strip cell marked) when the strip holds it.
    void select(const platform::Json& entry);
    // What a tap on the cell at `index` does.
    void onCellTapped(size_t index);

    const std::vector<std::shared_ptr<MachaCell>>& cells() const { return _cells; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }
    // The cell the marker stands on; nothing when there is none.
    std::optional<size_t> markedIndex() const { return _marked; }

private:
    void init() override;
    void placeMarker(size_t index);

    std::shared_ptr<platform::ui::ListView> _list;
    std::shared_ptr<platform::Node> _marker;
    std::vector<std::shared_ptr<MachaCell>> _cells;
    std::unique_ptr<platform::Json> _selected;
    std::optional<size_t> _marked;
    std::function<bool(const platform::Json&)> _onSelected;
};
