#pragma once
// Where the player left a tabbed object list (the pet, equipment and relic lists): per tab
// (1 and 2) the first visible item and that item's offset, and the unfolded item's
// position with the server id of its object. Positions count from 1.
//
// The places travel in the list's return record as lists of two, one entry per tab:
// selectedCellIndex, selCellID, firstVisibleItemIdx and offset. Coming back, the unfolded
// object is looked up again by its server id: when it moved, the place moves with it; when
// it has gone, the unfolding is forgotten.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "platform/core/Json.h"

class ListPlaces {
public:
    struct Tab {
        std::optional<int> first;     // the first visible item
        float offset = 0;             // how far the view's top lay below that item's top
        std::optional<int> selected;  // the unfolded item
        int64_t selectedID = 0;       // its object's server id (0: none)
    };

    Tab& tab(int t) { return _tabs[index(t)]; }
    const Tab& tab(int t) const { return _tabs[index(t)]; }

    // Takes every tab's entries from a return record; true when the record holds a place to
    // scroll to (both firstVisibleItemIdx and offset).
    bool read(const platform::Json& record);
    // Writes the four keys into `record`; `shown`, when given, is the current place of the
    // list shown on tab `shownTab`.
    void write(platform::Json& record, int shownTab, std::optional<std::pair<int, float>> shown) const;
    // Looks the unfolded object of tab `t` up again (`positionOf` its current position, or
    // nothing when it has gone) and answers the first visible item to scroll to (0 when no
    // place was kept).
    int follow(int t, const std::function<std::optional<int>(int64_t id)>& positionOf);
    // Forgets the unfolded item of tab `t`.
    void fold(int t);

private:
    static size_t index(int t) { return t == 2 ? 1 : 0; }
    std::array<Tab, 2> _tabs{};
};
