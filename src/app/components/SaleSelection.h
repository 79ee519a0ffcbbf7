#pragma once
// The rows a sale panel has chosen, by their place in the list (from 1), up to a limit:
// what a tap, the quick choice by quality and the tally of the bottom bar do with them, and
// the marks of the rows the list shows. The panel says what its rows are through `Rows`.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class BaseSellCell;
class SourceListView;

class SaleSelection {
public:
    struct Rows {
        std::function<size_t()> count;
        std::function<int64_t(size_t)> quality, id, price;  // by index, from 0
    };

    SaleSelection(size_t limit, Rows rows) : _limit(limit), _rows(std::move(rows)) {}

    bool isSelected(int position) const;
    // Whether `position` may be chosen: it is, or fewer than the limit are.
    bool canSelect(int position) const;
    // Flips `position` through the mark of its cell, or in the record alone while no cell
    // shows it.
    void toggle(int position, BaseSellCell* cell);
    // A tap on the row at `position` of `list`: past the list it does nothing; over the
    // limit `refuse` runs; a touch that began on the row's icon opened the object's
    // information instead; else the row flips (true).
    bool tap(int position, bool onIcon, const SourceListView* list, const std::function<void()>& refuse);
    // Gives the first rows (up to the limit) of exactly `quality` the state `on`; how many.
    size_t selectQuality(int64_t quality, bool on);
    // Forgets the rows no longer chosen or past the list: how many are left and their price.
    std::pair<int64_t, int64_t> tally();
    // Marks the rows `list` shows with their state.
    void showOn(const SourceListView& list) const;
    // The ids of the chosen rows, in list order.
    std::vector<int64_t> ids() const;
    void clear() { _chosen.clear(); }

private:
    size_t _limit;
    Rows _rows;
    std::map<int, bool> _chosen;
};
