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
#include <optional>
#include <vector>

#include "platform/ui/ScrollView.h"

class SourceListView : public platform::ui::ScrollView {
public:
    struct Source {
        std::function<int()> numberOfRows;
        // `reused`: the holder carried another row before (its content is the source's).
        std::function<void(platform::ui::Widget& holder, int index, bool reused)> fillRow;
    };

    // `sender`: the widget inside the list the touch began on (null: the list itself).
    using ClickListener = std::function<void(platform::Vec2 worldPoint, platform::ui::Widget* sender)>;
    // A tap on a row in view: its index, and whether the touch began on the row's icon
    // button ("Button_iconBg"), whose own tap has been handled.
    using RowTap = std::function<void(int index, bool onIcon)>;

    static std::shared_ptr<SourceListView> create(platform::Size viewSize, float rowHeight);
    // A source of one cell a row: `makeCell` makes the cell of an index below `count()`
    // anew each time its row shows, and the cell stands in the middle of its holder.
    static Source cells(std::function<size_t()> count, std::function<platform::NodePtr(size_t index)> makeCell);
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
    // One row's own height; the list's row height again makes it an ordinary row. The
    // view's top stays on the same point of the rows above; the holder in view is resized.
    void setRowHeightAt(int index, float height);
    float rowHeightAt(int index) const;
    // How far below the top of the content the row begins.
    float rowTop(int index) const;
    // The row at the top edge of the view, and how far the view's top lies below that
    // row's top; {0, 0} for an empty list.
    std::pair<int, float> firstVisibleRow() const;
    // Shows the content from `offset` below the row's top (kept within the content), and
    // fills the rows that come into view.
    void jumpToRow(int index, float offset);
    void setClickListener(ClickListener listener) { _onClick = std::move(listener); }
    // A click listener that hands on only taps on a row in view.
    void setRowTapListener(RowTap onRow);
    // Enters from `distance` to the right of where it stands, in `seconds`.
    void slideIn(float distance, float seconds);
    int numberOfRows() const { return _count; }
    // The holder of the row now in view at that index; null when it is not in view.
    platform::ui::WidgetPtr rowAt(int index) const;
    const std::map<int, platform::ui::WidgetPtr>& shownRows() const { return _shown; }
    // What the holder of the row in view at that index holds first (the cell of a `cells`
    // source); null when the row is not in view or holds nothing.
    platform::NodePtr cellIn(int index) const;
    // The index of the row in view whose holder holds the point (world space), if any.
    std::optional<int> shownRowAt(platform::Vec2 point) const;
    // How many holders the list has made since it was created.
    int holdersMade() const { return _holdersMade; }

protected:
    void onSizeChanged() override;
    void onTap(platform::Vec2 worldPoint, platform::ui::Widget* sender) override;

private:
    platform::ui::WidgetPtr takeHolder(bool& reused);
    // The row that lies at that depth below the content's top (may be past either end).
    int rowAtDepth(double depth) const;
    float contentHeight() const;
    // How far the view's top lies below the content's top.
    float depthOfViewTop() const;
    void placeShownRows();

    Source _source;
    float _rowHeight = 100;
    int _count = 0;
    int _holdersMade = 0;
    std::map<int, platform::ui::WidgetPtr> _shown;
    std::vector<platform::ui::WidgetPtr> _pool;
    std::map<int, float> _heights;  // rows of their own height
    ClickListener _onClick;
};
