#pragma once
// The pickers' vertical list: it asks its source how many rows there are and has the
// source fill the row of an index only when that row scrolls into view. A row that
// leaves the view goes back to a pool and is handed to the source again for the next
// index that comes into view, so a list of hundreds of candidates holds only the rows
// one screen shows (plus one).
//
// Rows are holders of the list's row size, made by the list; what lies in a holder is
// the source's: it may put a new cell into a reused holder or fill the cell it finds
// there again. The source is called with the holder and the index (from 0, top first).
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/ui/ScrollView.h"

class SourceListView : public platform::ui::ScrollView {
public:
    struct Source {
        std::function<int()> numberOfRows;
        // `reused`: the holder carried another row before (its content is the source's).
        std::function<void(platform::ui::Widget& holder, int index, bool reused)> fillRow;
    };

    static std::shared_ptr<SourceListView> create(platform::Size viewSize, float rowHeight);
    SourceListView();
    const char* kind() const override { return "SourceListView"; }

    void setSource(Source source) { _source = std::move(source); }
    // Asks the source again: every shown row goes back to the pool, the content takes the
    // new count's height, the top shows and the rows in view are filled.
    void reloadData();
    // Fills the rows that came into view and pools those that left; the list runs it
    // whenever its content moves.
    void refreshRows();

    float getRowHeight() const { return _rowHeight; }
    int numberOfRows() const { return _count; }
    // The holder of the row now in view at that index; null when it is not in view.
    platform::ui::WidgetPtr rowAt(int index) const;
    const std::map<int, platform::ui::WidgetPtr>& shownRows() const { return _shown; }
    // How many holders the list has made since it was created.
    int holdersMade() const { return _holdersMade; }

protected:
    void onSizeChanged() override;

private:
    platform::ui::WidgetPtr takeHolder(bool& reused);

    Source _source;
    float _rowHeight = 100;
    int _count = 0;
    int _holdersMade = 0;
    std::map<int, platform::ui::WidgetPtr> _shown;
    std::vector<platform::ui::WidgetPtr> _pool;
};
