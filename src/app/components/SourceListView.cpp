#include "app/components/SourceListView.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Layout.h"

std::shared_ptr<SourceListView> SourceListView::create(platform::Size viewSize, float rowHeight) {
    auto list = std::make_shared<SourceListView>();
    list->_rowHeight = rowHeight > 0 ? rowHeight : 1;
    list->setDirection(Direction::VERTICAL);
    list->setContentSize(viewSize);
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
    refreshRows();
}

void SourceListView::reloadData() {
    for (auto& [index, holder] : _shown) {
        holder->removeFromParent();
        _pool.push_back(holder);
    }
    _shown.clear();
    _count = _source.numberOfRows ? std::max(0, _source.numberOfRows()) : 0;
    const platform::Size view = getContentSize();
    setInnerContainerSize(platform::Size(view.width, std::max(view.height, _count * _rowHeight)));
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
    int first = static_cast<int>(std::floor((innerHeight - top) / _rowHeight));
    int last = static_cast<int>(std::ceil((innerHeight - bottom) / _rowHeight)) - 1;
    first = std::max(first, 0);
    last = std::min(last, _count - 1);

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
        holder->setPosition(0, innerHeight - (index + 1) * _rowHeight);
        inner->addChild(holder);
        _shown[index] = holder;
        if (_source.fillRow) _source.fillRow(*holder, index, reused);
    }
}

platform::ui::WidgetPtr SourceListView::rowAt(int index) const {
    auto it = _shown.find(index);
    return it == _shown.end() ? nullptr : it->second;
}
