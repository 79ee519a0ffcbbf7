/*
 * Lays pages side by side in a container and keeps a horizontal strip with one cell for each. Cell
 * taps and page events both end in setCurrentIndex, which stores the page and highlights its cell.
 * Page numbers count from 1 throughout, while the list counts from 0. A pending flag, set by a tap
 * and cleared by a page event, keeps a second tap from changing the page in between.
 */
#include "app/common/UIBasePageView.h"

#include <algorithm>

#include "platform/scene/Sprite.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

std::shared_ptr<UIBasePageView> UIBasePageView::create() {
    auto view = std::make_shared<UIBasePageView>();
    // The build waits until make_shared is done, because shared ownership of the object does not
    // exist yet inside its constructor.
    view->build();
    return view;
}

UIBasePageView::UIBasePageView() = default;

void UIBasePageView::build() {
    auto bg = platform::Sprite::create("bg/public_168.png");
    bg->setPosition(320, 480);
    addChild(bg, -1);

    _container = platform::Layer::create();
    _container->setPosition(0, 0);
    addChild(_container);

    auto strip = platform::Sprite::create("ui/public/public_059.png");
    strip->setPosition(320, 825);
    addChild(strip);

    _list = platform::ui::ListView::create();
    _list->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    _list->setContentSize(platform::Size(kListWidth, kListHeight));
    _list->setBackGroundImageScale9Enabled(true);
    _list->setBackGroundImage("ui/public/public_060.png");
    _list->setBounceEnabled(false);
    const platform::Size s = strip->getContentSize();
    _list->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    _list->setPosition(s.width / 2, s.height / 2);
    // The list reports cells from 0, hence the added 1.
    _list->addEventListener(whileAliveForLife(
        [this](platform::ui::ListView*, platform::ui::ListView::EventType, int index, platform::Vec2) { onCellClicked(index + 1); }));
    strip->addChild(_list);
}

void UIBasePageView::addPanel(const platform::NodePtr& page) {
    // A null page still gets its cell and its number, which leaves a blank place in the container.
    // The count rises only at the end, so the first page lies at x 0 and the third at two page
    // widths.
    if (page) {
        page->setPosition(kPageWidth * static_cast<float>(_pageCount), 0);
        _container->addChild(page);
    }
    auto cell = platform::ui::Layout::create();
    cell->setContentSize(platform::Size(kCellWidth, kCellHeight));
    auto face = platform::Sprite::create("ui/welfare/welfare_200.png");
    face->setPosition(kCellWidth / 2, kCellHeight / 2);
    cell->addChild(face, 100);
    auto left = platform::Sprite::create("ui/welfare/welfare_002.png");
    left->setAnchorPoint(platform::Vec2(0, 0));
    cell->addChild(left, 99);
    auto right = platform::Sprite::create("ui/welfare/welfare_001.png");
    right->setAnchorPoint(platform::Vec2(1, 0));
    right->setPosition(kCellWidth, 0);
    cell->addChild(right, 99);
    _list->pushBackCustomItem(cell);
    ++_pageCount;
}

void UIBasePageView::setCurrentIndex(int index) {
    _currentIndex = index;
    highlight(index);
}

void UIBasePageView::highlight(int index) {
    const auto& cells = _list->getItems();
    // An index that matches no cell, such as 0, clears every highlight.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->setHighlighted(static_cast<int>(i) + 1 == index);
}

void UIBasePageView::scrollToCell(int index) {
    // The tapped cell comes third from the left while the strip has cells to show there.
    const int k = _pageCount <= kVisibleCells ? 0 : std::clamp(index - 3, 0, _pageCount - kVisibleCells);
    // The offset is negative because the content moves left. If five cells were visible out of
    // eight, index 6 would give k = 3, the furthest scroll, and index 2 would give 0.
    _list->scrollToInnerContainerPosition(platform::Vec2(-kCellWidth * static_cast<float>(k), 0), kScrollSeconds);
}

void UIBasePageView::onCellClicked(int index) {
    highlight(index);
    scrollToCell(index);
    // While a move is pending, a tap still highlights and scrolls to its cell but leaves the
    // current page as it is.
    if (_movePending || index == _currentIndex) return;
    setCurrentIndex(index);
    _movePending = true;
}

void UIBasePageView::onPageEvent(int page, bool isClick) {
    if (isClick) return;
    _movePending = false;
    // After a tap the current page is already set, so the event for that same page only clears the
    // flag; a different page updates the highlight and the strip.
    if (page == _currentIndex) return;
    setCurrentIndex(page);
    scrollToCell(page);
}
