/*
 * Shows a long list through a small set of row holders. Scrolling, resizing, reloading and jumping
 * all end in refreshRows, which works out the range of rows in view, moves holders that left it to
 * _pool and has the source fill the ones that entered. Depths are measured down from the content's
 * top, while holder positions count up from its bottom, so many formulas subtract from the inner
 * height. _heights holds only rows that differ from _rowHeight, and rowTop and rowAtDepth correct
 * for them.
 */
#include "app/components/SourceListView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/ActionInterval.h"
#include "platform/ui/Layout.h"

namespace {
// The last row in view is the one holding the point just above the view's bottom edge.
constexpr double kEdge = 1e-3;
}  // namespace

std::shared_ptr<SourceListView> SourceListView::create(platform::Size viewSize, float rowHeight) {
    auto list = std::make_shared<SourceListView>();
    // The row height is a divisor in refreshRows and rowAtDepth, so zero or less becomes 1.
    list->_rowHeight = rowHeight > 0 ? rowHeight : 1;
    list->setDirection(Direction::VERTICAL);
    list->setContentSize(viewSize);
    // The list stores this listener, so a strong reference in it would keep the list alive for
    // good.
    std::weak_ptr<SourceListView> weak = list;
    list->addEventListener([weak](platform::ui::ScrollView*, EventType event) {
        if (event != EventType::SCROLLING) return;
        if (auto self = weak.lock()) self->refreshRows();
    });
    return list;
}

SourceListView::SourceListView() = default;

void SourceListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    // A taller view can uncover rows without any scrolling, so they are filled here.
    refreshRows();
}

void SourceListView::onTap(platform::Vec2 worldPoint, platform::ui::Widget* sender) {
    ScrollView::onTap(worldPoint, sender);
    if (!_onClick) return;
    auto keep = shared_from_this();
    auto listener = _onClick;  // the listener may replace itself or rebuild the list
    listener(worldPoint, sender);
}

void SourceListView::setRowTapListener(RowTap onRow) {
    // The listener is the list's own: it never outlives the list it asks.
    _onClick = [this, onRow = std::move(onRow)](platform::Vec2 point, platform::ui::Widget* sender) {
        if (const auto index = shownRowAt(point)) onRow(*index, sender && sender->getName() == "Button_iconBg");
    };
}

void SourceListView::slideIn(float distance, float seconds) {
    // The target is read before the shift, so the move ends where the list stood.
    const platform::Vec2 place = getPosition();
    setPositionX(place.x + distance);
    runAction(platform::MoveTo::create(seconds, place));
}

void SourceListView::reloadData() {
    for (auto& [index, holder] : _shown) {
        holder->removeFromParent();
        _pool.push_back(holder);
    }
    _shown.clear();
    // A missing source or a negative answer counts as an empty list.
    _count = _source.numberOfRows ? std::max(0, _source.numberOfRows()) : 0;
    // Own heights belong to an index, not to the data behind it: with a new count of 5 those of
    // rows 0 to 4 stay and the rest go.
    _heights.erase(_heights.lower_bound(_count), _heights.end());
    const platform::Size view = getContentSize();
    // The content is at least as tall as the view, so a few rows stand at the top of the view
    // rather than at its bottom.
    setInnerContainerSize(platform::Size(view.width, std::max(view.height, contentHeight())));
    jumpToTop();
    refreshRows();
}

platform::ui::WidgetPtr SourceListView::takeHolder(bool& reused) {
    reused = !_pool.empty();
    if (reused) {
        auto holder = _pool.back();
        _pool.pop_back();
        return holder;
    }
    ++_holdersMade;
    auto holder = platform::ui::Layout::create();
    holder->setContentSize(platform::Size(getContentSize().width, _rowHeight));
    return holder;
}

void SourceListView::refreshRows() {
    const auto& inner = getInnerContainer();
    if (!inner) return;
    const float innerHeight = inner->getContentSize().height;
    const float viewHeight = getContentSize().height;
    // The view shows the container's local heights from -y to -y + view height; row i
    // spans innerHeight - (i + 1) * rowHeight to innerHeight - i * rowHeight.
    const float bottom = -getInnerContainerPosition().y;
    const float top = bottom + viewHeight;
    int first = 0, last = 0;
    // With rows of 100, an inner height of 1000, a view of 300 and the container at -650, bottom
    // is 650 and top 950: first is floor(0.5) = 0 and last is ceil(3.5) - 1 = 3, so four rows
    // show.
    if (_heights.empty()) {
        first = static_cast<int>(std::floor((innerHeight - top) / _rowHeight));
        last = static_cast<int>(std::ceil((innerHeight - bottom) / _rowHeight)) - 1;
    } else {
        first = rowAtDepth(innerHeight - top);
        // Without the small step back, a view ending exactly on a border would also count the row
        // that begins there, which shows nothing.
        last = rowAtDepth(static_cast<double>(innerHeight - bottom) - kEdge);
    }
    // Content pulled past an end gives indexes outside the list. With no rows last becomes -1 and
    // the loop below adds nothing.
    first = std::max(first, 0);
    last = std::min(last, _count - 1);

    // Rows that left are pooled before new ones are made, so their holders serve again in the same
    // pass.
    for (auto it = _shown.begin(); it != _shown.end();) {
        if (it->first < first || it->first > last) {
            it->second->removeFromParent();
            _pool.push_back(it->second);
            it = _shown.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = first; index <= last; ++index) {
        if (_shown.count(index)) continue;
        bool reused = false;
        auto holder = takeHolder(reused);
        // A reused holder may still have the height of another row.
        holder->setContentSize(platform::Size(getContentSize().width, rowHeightAt(index)));
        holder->setPosition(0, innerHeight - rowTop(index) - rowHeightAt(index));
        inner->addChild(holder);
        // Entered before the source is called, so rowAt already finds the holder while it is being
        // filled.
        _shown[index] = holder;
        if (_source.fillRow) _source.fillRow(*holder, index, reused);
    }
}

float SourceListView::rowHeightAt(int index) const {
    auto it = _heights.find(index);
    return it == _heights.end() ? _rowHeight : it->second;
}

// Starts from equal rows and adds the difference of each special row above. With rows of 100 and
// row 2 at 150, row 2 begins at 200 and row 3 at 350.
float SourceListView::rowTop(int index) const {
    double top = static_cast<double>(index) * _rowHeight;
    for (const auto& [row, height] : _heights) {
        if (row >= index) break;
        top += height - _rowHeight;
    }
    return static_cast<float>(top);
}

// The inverse of rowTop, walking the special rows in order. With rows of 100 and row 2 at 150,
// depth 340 lies inside row 2, while depth 360 passes it and gives floor((360 - 50) / 100) = 3.
int SourceListView::rowAtDepth(double depth) const {
    double extra = 0;
    for (const auto& [row, height] : _heights) {
        const double top = static_cast<double>(row) * _rowHeight + extra;
        if (depth < top) break;
        if (depth < top + height) return row;
        extra += height - _rowHeight;
    }
    return static_cast<int>(std::floor((depth - extra) / _rowHeight));
}

float SourceListView::contentHeight() const { return _count > 0 ? rowTop(_count - 1) + rowHeightAt(_count - 1) : 0; }

float SourceListView::depthOfViewTop() const {
    const auto& inner = getInnerContainer();
    if (!inner) return 0;
    // The view's top lies at view height - y in the container. An inner height of 1000, y of -650
    // and a view of 300 give 1000 - 650 - 300 = 50.
    return inner->getContentSize().height + getInnerContainerPosition().y - getContentSize().height;
}

void SourceListView::placeShownRows() {
    const auto& inner = getInnerContainer();
    if (!inner) return;
    const float innerHeight = inner->getContentSize().height;
    for (auto& [index, holder] : _shown) {
        holder->setContentSize(platform::Size(getContentSize().width, rowHeightAt(index)));
        holder->setPosition(0, innerHeight - rowTop(index) - rowHeightAt(index));
    }
}

void SourceListView::setRowHeightAt(int index, float height) {
    if (index < 0 || height <= 0) return;
    // Taken before the heights change, since the new inner height would give another depth for the
    // same position.
    const float depth = depthOfViewTop();
    if (height == _rowHeight)
        _heights.erase(index);
    else
        _heights[index] = height;
    const platform::Size view = getContentSize();
    const float innerHeight = std::max(view.height, contentHeight());
    setInnerContainerSize(platform::Size(view.width, innerHeight));
    // Solves depthOfViewTop for y: depth 50 with an inner height of 1050 and a view of 300 gives
    // -700. The clamp keeps the view inside content that became shorter.
    setInnerContainerPosition(clampInnerContainerPosition(platform::Vec2(0, depth - innerHeight + view.height)));
    // refreshRows skips rows already shown, so these must be resized and moved here to fit the new
    // inner height.
    placeShownRows();
    refreshRows();
}

std::pair<int, float> SourceListView::firstVisibleRow() const {
    if (_count == 0) return {0, 0};
    // Content pulled down past its top gives a negative depth, which counts as the top.
    const float depth = std::max(0.0f, depthOfViewTop());
    const int row = std::clamp(rowAtDepth(depth), 0, _count - 1);
    return {row, depth - rowTop(row)};
}

void SourceListView::jumpToRow(int index, float offset) {
    const float innerHeight = getInnerContainerSize().height;
    const float depth = rowTop(std::clamp(index, 0, std::max(0, _count - 1))) + offset;
    setInnerContainerPosition(
        clampInnerContainerPosition(platform::Vec2(0, depth - innerHeight + getContentSize().height)));
    refreshRows();
}

platform::ui::WidgetPtr SourceListView::rowAt(int index) const {
    auto it = _shown.find(index);
    return it == _shown.end() ? nullptr : it->second;
}

std::optional<int> SourceListView::shownRowAt(platform::Vec2 point) const {
    // Edges count as inside and rows are tried in index order, so a point on a shared border
    // belongs to the upper row.
    for (const auto& [index, holder] : _shown) {
        const platform::Vec2 local = holder->convertToNodeSpace(point);
        const platform::Size size = holder->getContentSize();
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return index;
    }
    return std::nullopt;
}

SourceListView::Source SourceListView::cells(std::function<size_t()> count,
                                             std::function<platform::NodePtr(size_t index)> makeCell) {
    return {[count] { return static_cast<int>(count()); },
            [count, makeCell = std::move(makeCell)](platform::ui::Widget& holder, int index, bool) {
                // The cell of the holder's former row goes first, so the reused flag is not
                // needed.
                holder.removeAllChildren();
                // The count is asked again because the data may have shrunk since the last reload;
                // such a row stays empty.
                if (index < 0 || static_cast<size_t>(index) >= count()) return;
                auto cell = makeCell(static_cast<size_t>(index));
                if (!cell) return;
                const platform::Size room = holder.getContentSize(), size = cell->getContentSize();
                cell->setPosition((room.width - size.width) / 2, (room.height - size.height) / 2);
                holder.addChild(cell);
            }};
}

platform::NodePtr SourceListView::cellIn(int index) const {
    auto holder = rowAt(index);
    return holder && !holder->getChildren().empty() ? holder->getChildren().front() : nullptr;
}
