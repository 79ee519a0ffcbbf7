/*
 * Keeps a map from list position, counted from 1, to a chosen flag, and reads the rows through
 * callbacks that count from 0. A missing entry and a false one both mean not chosen. Flags can
 * outlive their rows until tally drops them, so readers check the range themselves.
 */
#include "app/components/SaleSelection.h"

#include "app/components/BaseSellCell.h"
#include "app/components/SourceListView.h"
#include "platform/ui/Widget.h"

bool SaleSelection::isSelected(int position) const {
    auto it = _chosen.find(position);
    return it != _chosen.end() && it->second;
}

bool SaleSelection::canSelect(int position) const {
    if (isSelected(position)) return true;
    size_t chosen = 0;
    // Flags switched off stay in the map, so its size would count too many; adding the bools
    // counts the true ones alone.
    for (const auto& [p, on] : _chosen) chosen += on;
    return chosen < _limit;
}

void SaleSelection::toggle(int position, BaseSellCell* cell) {
    _chosen[position] = cell ? cell->updSelect().second : !isSelected(position);
}

bool SaleSelection::tap(int position, bool onIcon, const SourceListView* list, const std::function<void()>& refuse) {
    if (position < 1 || position > static_cast<int>(_rows.count())) return false;
    auto* cell = list ? dynamic_cast<BaseSellCell*>(list->cellIn(position - 1).get()) : nullptr;
    if (!canSelect(position)) {
        if (refuse) refuse();
        return false;
    }
    if (onIcon || (cell && cell->getBtnIconPressed())) {
        if (cell) cell->setBtnIconPressed(false);
        return false;
    }
    toggle(position, cell);
    return true;
}

size_t SaleSelection::selectQuality(int64_t quality, bool on) {
    size_t taken = 0;
    const size_t rows = _rows.count();
    for (size_t i = 0; i < rows && taken < _limit; ++i) {
        if (_rows.quality(i) != quality) continue;
        _chosen[static_cast<int>(i) + 1] = on;
        ++taken;
    }
    return taken;
}

std::pair<int64_t, int64_t> SaleSelection::tally() {
    int64_t count = 0, price = 0;
    const int rows = static_cast<int>(_rows.count());
    for (auto it = _chosen.begin(); it != _chosen.end();) {
        if (!it->second || it->first < 1 || it->first > rows) {
            // erase returns the following entry, so this branch must not advance the iterator.
            // With 3 rows left, a flag at 5 goes here, before price(4) could be asked.
            it = _chosen.erase(it);
            continue;
        }
        ++count;
        price += _rows.price(static_cast<size_t>(it->first - 1));
        ++it;
    }
    return {count, price};
}

void SaleSelection::showOn(const SourceListView& list) const {
    for (const auto& [index, holder] : list.shownRows())
        if (auto* cell = dynamic_cast<BaseSellCell*>(list.cellIn(index).get())) cell->updSelect(isSelected(index + 1));
}

// The map is ordered by position, which gives list order.
std::vector<int64_t> SaleSelection::ids() const {
    std::vector<int64_t> ids;
    const int rows = static_cast<int>(_rows.count());
    for (const auto& [position, on] : _chosen)
        if (on && position >= 1 && position <= rows) ids.push_back(_rows.id(static_cast<size_t>(position - 1)));
    return ids;
}
