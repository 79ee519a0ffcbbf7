#pragma once
// Pages side by side, one shown at a time, turned by a horizontal drag.
//
// While a finger drags, the current page follows it and the neighbour it uncovers (the
// previous page when dragged to the right, the next when dragged to the left; with
// `circular` the ends wrap) comes in beside it; every other page is hidden. At the end of
// the drag the page view asks shouldTurn(offset, speed) — the current page's offset from
// the view's left edge (positive: dragged right) and the last drag speed (the x motion of
// the last move, in points). A turn slides both pages one view width in kTurnDuration
// and raises the custom event kSlideSoundEvent; otherwise the pages slide back. Either
// way the pages off screen are hidden and TURNING goes to the listener when the slide
// ends (also after a slide back), with getCurrentPageIndex() the page now shown.
//
// By default a drag turns past the scroll threshold (half the view's width unless set)
// or with a flick faster than kFlickSpeed the same way. Pages are numbered from 0; a page
// of no size takes the view's size when added. A touch that begins on a widget in a page
// turns the pages once it is a drag, and that widget loses its click (the routine of
// DragLayout).
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/DragLayout.h"

namespace platform {
class ClippingNode;
class DrawNode;
}  // namespace platform

namespace platform::ui {

class PageView : public DragLayout {
public:
    static constexpr const char* kSlideSoundEvent = "SOUND.SLIDE_EVENT";
    static constexpr float kTurnDuration = 0.3f;
    static constexpr float kFlickSpeed = 10.0f;

    enum class EventType { TURNING };
    using Callback = std::function<void(PageView*, EventType)>;

    static std::shared_ptr<PageView> create();
    PageView();
    const char* kind() const override { return "PageView"; }

    // A widget that already has a parent is refused (logged).
    void addPage(const WidgetPtr& page);
    // An index past the end appends.
    void insertPage(const WidgetPtr& page, int index);
    void removePage(const WidgetPtr& page);
    void removePageAtIndex(int index);
    void removeAllPages();
    WidgetPtr getPage(int index) const;
    const std::vector<WidgetPtr>& getPages() const { return _pages; }
    size_t getPageCount() const { return _pages.size(); }

    int getCurrentPageIndex() const { return _current; }
    // Shows the page at once (no slide, no event).
    void setCurrentPageIndex(int index);
    // Slides to the page in kTurnDuration with the slide sound; TURNING when it is there.
    void scrollToPage(int index);
    bool isTurning() const { return _turning; }

    void setCircular(bool circular);
    bool isCircular() const { return _circular; }
    // 0 or less: half the view's width.
    void setCustomScrollThreshold(float threshold) { _threshold = threshold; }
    float getCustomScrollThreshold() const;

    // Readable during and at the end of a drag.
    float getCurrentPageOffset() const { return _offset; }
    float getLastDragSpeed() const { return _speed; }
    bool hasPreviousPage() const { return previousIndex() >= 0; }
    bool hasNextPage() const { return nextIndex() >= 0; }

    void addEventListener(Callback callback) { _callback = std::move(callback); }

protected:
    // Whether the drag that just ended turns the page: towards the previous page when the
    // offset is positive, else towards the next. A turn without such a page springs back.
    virtual bool shouldTurn(float offset, float speed) const;

    void onDragPressed() override;
    void onDragMoved(Vec2 delta) override;
    void onDragReleased(const Touch& touch, bool cancelled, bool tap, Widget* sender) override;
    void onSizeChanged() override;

private:
    int previousIndex() const;
    int nextIndex() const;
    void placePages();
    void place(const WidgetPtr& page, float x);
    void startSlide(float target, int neighbour, int newCurrent, bool sound);
    void stepSlide(float dt);
    void finishSlide();
    void updateStencil();

    std::shared_ptr<ClippingNode> _clip;
    std::shared_ptr<DrawNode> _stencil;
    NodePtr _container;
    std::vector<WidgetPtr> _pages;
    int _current = 0;
    bool _circular = false;
    float _threshold = 0;
    Callback _callback;

    float _offset = 0;
    float _speed = 0;
    int _neighbour = -1;  // the page beside the current one during a slide (-1: by the offset's sign)

    bool _turning = false;
    float _slideFrom = 0, _slideTo = 0, _slideElapsed = 0;
    int _slideNewCurrent = 0;
};

}  // namespace platform::ui
