/*
 * Scrolls a column of equally high cells by moving one container inside a view that may clip. A
 * container y of 0 shows the top, and a larger y shows later rows. Touches drag the container, a
 * release starts a glide or a settling move, and while _moving is set each frame refreshes which
 * cells are visible. A release leads to bounce, whose last step calls endMove, unless a new touch
 * or placeAt stops the move first.
 */
#include "app/components/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"

std::shared_ptr<ScrollList> ScrollList::create(Params params) {
    auto list = std::make_shared<ScrollList>();
    list->_params = std::move(params);
    list->build();
    return list;
}

platform::Vec2 ScrollList::getContentOffset() const { return _container->getPosition(); }

// y is how far the content reaches past the view: ten rows of 100 in a view of 480 give 520, three
// rows give -180, so a negative value means everything fits.
platform::Vec2 ScrollList::maxContainerOffset() const {
    return {_params.cellSize.width - _params.size.width,
            _params.cellSize.height * static_cast<float>(_count) - _params.size.height};
}

void ScrollList::build() {
    setContentSize(_params.size);
    if (_params.noClip) {
        _view = platform::Node::create();
    } else {
        auto stencil = platform::DrawNode::create();
        stencil->drawSolidRect(platform::Vec2(0, 0), platform::Vec2(_params.size.width, _params.size.height),
                               platform::Color4F(1, 1, 1, 1));
        _view = platform::ClippingNode::create(stencil);
    }
    _view->setContentSize(_params.size);
    addChild(_view);
    _container = platform::Node::create();
    _view->addChild(_container);
    _count = _params.listHandler.numberOfCells ? std::max(0, _params.listHandler.numberOfCells()) : 0;
    // Rounded up so that a partly shown row counts: 480 / 100 gives 5.
    _fit = static_cast<int>(std::ceil(_params.size.height / _params.cellSize.height));
    _container->setContentSize(platform::Size(_params.cellSize.width, _params.cellSize.height * static_cast<float>(_count)));
    for (int i = 1; i <= _count; ++i) {
        auto cell = cellAt(i);
        if (!cell) continue;
        const platform::Vec2 home = cell->getPosition();
        // Cells wait hidden 640 to the right and start one kFlyIn apart: the third sets off after
        // 2 * kFlyIn, when the second gets home.
        cell->setPosition(home + platform::Vec2(640, 0));
        cell->setVisible(false);
        cell->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kFlyIn * static_cast<float>(i - 1)), platform::Show::create(),
             platform::MoveTo::create(kFlyIn, home)}));
    }
    // No row has number 0, so the first updateCells cannot take its early return.
    _first = 0;
    scheduleUpdate();

    auto listener = platform::EventListenerTouch::create();
    // The list's own listener, for its life: a list taken off the stage and put back
    // scrolls again.
    listener->onTouchBegan = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        auto* list = this;
        if (!list->isRunning() || !list->_touchOn) return false;
        const platform::Vec2 local = list->convertToNodeSpace(touch.getLocation());
        if (local.x < 0 || local.y < 0 || local.x > list->_params.size.width || local.y > list->_params.size.height)
            return false;
        // A finger catches a list in motion; otherwise the running move would go on setting the
        // position against the drag.
        list->_container->stopActionByTag(kMoveTag);
        list->_touching = true;
        list->_lastY = touch.getLocation().y;
        list->_motion = 0;
        list->_remembering = false;
        list->startMove();
        return true;
    });
    listener->onTouchMoved = whileAliveForLife([this](const platform::Touch& touch, platform::Event&) {
        auto* list = this;
        if (!list->_touching) return;
        const float dy = touch.getLocation().y - list->_lastY;
        list->_lastY = touch.getLocation().y;
        const float y = list->_container->getPositionY();
        const float next = y + dy;
        // Past either end the content follows the finger at a fifth.
        const bool outside = next < 0 || next > std::max(0.0f, list->maxY());
        list->_container->setPositionY(outside ? y + dy / 5 : next);
        // Motion is kept only once a step has reached kMotionFloor; from then on each step
        // replaces it, so release sees the last one, however small.
        if (std::fabs(dy) >= kMotionFloor) list->_remembering = true;
        if (list->_remembering) list->_motion = dy;
    });
    auto ended = whileAliveForLife([this](const platform::Touch&, platform::Event&) {
        if (!_touching) return;
        _touching = false;
        release();
    });
    listener->onTouchEnded = ended;
    listener->onTouchCancelled = ended;
    // Before the cells: a drag that begins on a cell still scrolls the list.
    _touch = platform::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(listener, -5);
}

platform::NodePtr ScrollList::cellAt(int index) {
    if (auto found = _cells.find(index); found != _cells.end()) return found->second;
    if (!_params.listHandler.createCell) return nullptr;
    auto cell = _params.listHandler.createCell(index);
    // A null cell is not cached, so the handler is asked again next time.
    if (!cell) return nullptr;
    // Cells draw downward from their top.
    cell->setPosition(0, _params.size.height - static_cast<float>(index - 1) * _params.cellSize.height);
    _container->addChild(cell);
    _cells[index] = cell;
    return cell;
}

void ScrollList::startMove() { _moving = true; }

// update stops refreshing once the flag is off, so one last pass covers the final position.
void ScrollList::endMove() {
    _moving = false;
    updateCells();
}

void ScrollList::release() {
    if (!_remembering) {
        bounce();
        return;
    }
    const float y = _container->getPositionY();
    const float low = -kOverScroll, high = std::max(0.0f, maxY()) + kOverScroll;
    // The glide covers four times the last step: at y 100 with a step of 30 it aims for 220.
    const float target = std::clamp(y + 4 * _motion, low, high);
    if (target == low || target == high) {
        bounce();
        return;
    }
    // The moves are the list's own actions: they pause off the stage and go on when it returns.
    auto ease = platform::Sequence::create(
        {platform::EaseOut::create(platform::MoveTo::create(kEase, platform::Vec2(_container->getPositionX(), target)), 2),
         platform::CallFunc::create(whileAliveForLife([this] { bounce(); }))});
    ease->setTag(kMoveTag);
    _container->runAction(ease);
}

// Settles into 0..maxY, or at 0 when the content fits. A y already in range is its own goal; the
// move then shifts nothing but still leads to endMove.
void ScrollList::bounce() {
    const float y = _container->getPositionY();
    const float goal = maxY() <= 0 ? 0 : std::clamp(y, 0.0f, maxY());
    auto back = platform::Sequence::create(
        {platform::MoveTo::create(kBounce, platform::Vec2(_container->getPositionX(), goal)),
         platform::CallFunc::create(whileAliveForLife([this] { endMove(); }))});
    back->setTag(kMoveTag);
    _container->runAction(back);
}

void ScrollList::update(float) {
    if (_moving) updateCells();
}

void ScrollList::updateCells(bool force) {
    // With rows of 100, y 250 gives row 3, the one cut by the top edge; with _fit 5, rows 3 to 8
    // are shown.
    int first = static_cast<int>(std::ceil(_container->getPositionY() / _params.cellSize.height));
    first = std::clamp(first, 1, std::max(1, _count - _fit));
    if (first == _first && !force) return;
    _first = first;
    const int last = std::min(first + _fit, _count);
    for (auto& [index, cell] : _cells)
        if (index < first || index > last) cell->setVisible(false);
    // A cell still running an action is left alone, so one flying in stays hidden until its own
    // Show.
    for (int i = first; i <= last; ++i)
        if (auto cell = cellAt(i); cell && cell->getNumberOfRunningActions() == 0) cell->setVisible(true);
}

void ScrollList::placeAt(float y) {
    // A leftover glide or bounce would overwrite the new position on its next step.
    _container->stopActionByTag(kMoveTag);
    _container->setPositionY(y);
    updateCells(true);
}

void ScrollList::reset() { placeAt(0); }

void ScrollList::setCellIndex(int index) {
    // Index 0 becomes 1, and an empty list also gives 1, hence y 0. Index 3 with rows of 100 gives
    // y 200, which puts the top of row 3 at the top of the view.
    const int clamped = std::clamp(index, 1, std::max(1, _count));
    placeAt(static_cast<float>(clamped - 1) * _params.cellSize.height);
}
