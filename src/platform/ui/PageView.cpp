/*
 * Shows one page of a list inside a clipping rectangle and moves pages by hand, from a single
 * horizontal offset. A drag changes that offset, and its release starts a timed slide that
 * stepSlide() advances and finishSlide() ends, committing the new index and telling the listener.
 * placePages() derives every page's place and visibility from the current index, offset, neighbour
 * and slide state, so it has to run after any of these change.
 */
#include "platform/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/Touch.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"

namespace platform::ui {

namespace {
constexpr const char* kSlideKey = "ui.PageView.slide";
}

std::shared_ptr<PageView> PageView::create() { return std::make_shared<PageView>(); }

PageView::PageView() : _clip(ClippingNode::create()), _stencil(DrawNode::create()), _container(Node::create()) {
    _clip->setStencil(_stencil);
    addChild(_clip);
    _clip->addChild(_container);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

// ---------------------------------------------------------------- pages

void PageView::addPage(const WidgetPtr& page) { insertPage(page, static_cast<int>(_pages.size())); }

void PageView::insertPage(const WidgetPtr& page, int index) {
    if (!page) {
        Log::error("page view: the page is null");
        return;
    }
    if (page->getParent()) {
        Log::error("page view: the page already has a parent");
        return;
    }
    // The size is taken once, here; a later resize of the view only places the pages again.
    if (page->getContentSize() == Size()) page->setContentSize(getContentSize());
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), _pages.size());
    _pages.insert(_pages.begin() + static_cast<std::ptrdiff_t>(at), page);
    // With page 1 of three shown, an insertion at 0 or 1 makes it page 2. The very first page
    // leaves the index at 0.
    if (_pages.size() > 1 && static_cast<int>(at) <= _current) ++_current;  // the shown page stays shown
    _container->addChild(page);
    placePages();
}

void PageView::removePage(const WidgetPtr& page) {
    auto it = std::find(_pages.begin(), _pages.end(), page);
    if (it != _pages.end()) removePageAtIndex(static_cast<int>(it - _pages.begin()));
}

void PageView::removePageAtIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return;
    // The slide holds page indices that the erase would shift, so it is landed first; its TURNING
    // therefore goes out before the page is removed.
    if (_turning) finishSlide();
    WidgetPtr page = _pages[static_cast<size_t>(index)];
    _pages.erase(_pages.begin() + index);
    page->removeFromParent();
    // Removing an earlier page shifts the shown one down; removing the shown last page falls back
    // to the one before it. If the shown page was in the middle, the index stays and the following
    // page appears.
    if (index < _current || _current >= static_cast<int>(_pages.size())) _current = std::max(0, _current - 1);
    placePages();
}

void PageView::removeAllPages() {
    if (_turning) finishSlide();
    std::vector<WidgetPtr> pages;
    pages.swap(_pages);
    for (auto& p : pages) p->removeFromParent();
    _current = 0;
    _offset = 0;
}

WidgetPtr PageView::getPage(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return nullptr;
    return _pages[static_cast<size_t>(index)];
}

void PageView::setCurrentPageIndex(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return;
    if (_turning) {
        // The slide is dropped, not finished: finishSlide() would send TURNING.
        _turning = false;
        unschedule(kSlideKey);
    }
    _current = index;
    _offset = 0;
    _neighbour = -1;
    placePages();
}

void PageView::scrollToPage(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _pages.size()) return;
    // Landing the running slide may change the current index, so the comparison below comes after
    // it.
    if (_turning) finishSlide();
    if (index == _current) return;
    float width = getContentSize().width;
    // The target page comes in from the side it lies on.
    if (index > _current)
        startSlide(-width, index, index, true);
    else
        startSlide(width, index, index, true);
}

void PageView::setCircular(bool circular) {
    _circular = circular;
    placePages();
}

float PageView::getCustomScrollThreshold() const {
    return _threshold > 0 ? _threshold : getContentSize().width / 2;
}

int PageView::previousIndex() const {
    // A lone page has no neighbour even when circular; with two circular pages both neighbours are
    // the same page.
    int n = static_cast<int>(_pages.size());
    if (n < 2) return -1;
    if (_current > 0) return _current - 1;
    return _circular ? n - 1 : -1;
}

int PageView::nextIndex() const {
    int n = static_cast<int>(_pages.size());
    if (n < 2) return -1;
    if (_current < n - 1) return _current + 1;
    return _circular ? 0 : -1;
}

// ---------------------------------------------------------------- placing

void PageView::onSizeChanged() {
    Layout::onSizeChanged();
    updateStencil();
    placePages();
}

void PageView::updateStencil() {
    Size s = getContentSize();
    _stencil->clear();
    _stencil->drawSolidRect(Vec2(0, 0), Vec2(s.width, s.height), Color4F(1, 1, 1, 1));
}

void PageView::place(const WidgetPtr& page, float x) {
    Rect box = page->getBoundingBox();
    // The distance from the page's box to its position makes x mean the left edge for any anchor:
    // a page 200 wide anchored at its middle goes to position 300 for x = 200.
    Vec2 offset = page->getPosition() - box.origin;
    page->setPosition(Vec2(x, 0) + offset);
    page->setVisible(true);
}

void PageView::placePages() {
    for (auto& p : _pages) p->setVisible(false);
    if (_pages.empty()) return;
    _current = std::clamp(_current, 0, static_cast<int>(_pages.size()) - 1);
    float width = getContentSize().width;
    // The side the neighbour shows on: where the current page moves away from.
    float side = _offset != 0 ? _offset : _turning ? _slideTo - _slideFrom : 0;
    // A slide's fixed neighbour wins, since scrollToPage() may jump past several pages. During a
    // drag the sign decides: in a view 300 wide, an offset of -60 puts the next page at 240.
    int beside = _neighbour >= 0 ? _neighbour : side > 0 ? previousIndex() : side < 0 ? nextIndex() : -1;
    if (beside >= 0 && beside != _current)
        place(_pages[static_cast<size_t>(beside)], side > 0 ? _offset - width : _offset + width);
    place(_pages[static_cast<size_t>(_current)], _offset);
}

// ---------------------------------------------------------------- slides

void PageView::startSlide(float target, int neighbour, int newCurrent, bool sound) {
    _turning = true;
    _slideFrom = _offset;
    _slideTo = target;
    _slideElapsed = 0;
    _neighbour = neighbour;
    _slideNewCurrent = newCurrent;
    // Comes after the slide fields are set: from offset 0, placePages() reads the side from the
    // slide's direction.
    placePages();
    if (sound) Director::getInstance().getEventDispatcher().dispatchCustomEvent(kSlideSoundEvent);
    schedule([this](float dt) { stepSlide(dt); }, 0, kSlideKey);
}

void PageView::stepSlide(float dt) {
    // Holds the view until this returns, as the listener called by finishSlide() may drop the last
    // reference.
    auto keep = weak_from_this().lock();
    if (!_turning) return;
    _slideElapsed += dt;
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame.
    if (_slideElapsed >= kTurnDuration - 1e-5f) {
        finishSlide();
        return;
    }
    float t = _slideElapsed / kTurnDuration;
    _offset = _slideFrom + (_slideTo - _slideFrom) * t;
    placePages();
}

void PageView::finishSlide() {
    auto keep = weak_from_this().lock();
    _turning = false;
    unschedule(kSlideKey);
    if (_slideNewCurrent >= 0 && static_cast<size_t>(_slideNewCurrent) < _pages.size()) _current = _slideNewCurrent;
    _offset = 0;
    _neighbour = -1;
    placePages();
    // State is settled before the call, so the listener can start another slide; the copy stays
    // valid if it replaces the listener.
    if (auto callback = _callback) callback(this, EventType::TURNING);
}

// ---------------------------------------------------------------- touches

bool PageView::shouldTurn(float offset, float speed) const {
    float threshold = getCustomScrollThreshold();
    // The flick must go the same way as the offset: at threshold 150, an offset of 60 turns with
    // speed 12 but not with -12.
    if (offset > 0) return hasPreviousPage() && (offset > threshold || speed > kFlickSpeed);
    if (offset < 0) return hasNextPage() && (-offset > threshold || -speed > kFlickSpeed);
    return false;
}

void PageView::onDragPressed() {
    if (_turning) finishSlide();  // a new touch lands the turn at once
    _offset = 0;
    _speed = 0;
    _neighbour = -1;
}

void PageView::onDragMoved(Vec2 delta) {
    // A purely vertical move keeps the last horizontal speed for the release.
    if (delta.x == 0) return;
    _speed = delta.x;
    _offset += delta.x;
    placePages();
}

void PageView::onDragReleased(const Touch&, bool cancelled, bool, Widget*) {
    if (_offset == 0) return;  // nothing moved: nothing to settle
    float width = getContentSize().width;
    bool turn = !cancelled && shouldTurn(_offset, _speed);
    // The neighbour is passed for a slide back too, so it stays visible while it leaves. It is
    // checked again below because an overridden shouldTurn() may agree to a turn where no page
    // lies.
    int beside = _offset > 0 ? previousIndex() : nextIndex();
    if (turn && beside >= 0)
        startSlide(_offset > 0 ? width : -width, beside, beside, true);
    else
        startSlide(0, beside, _current, false);
}

}  // namespace platform::ui
