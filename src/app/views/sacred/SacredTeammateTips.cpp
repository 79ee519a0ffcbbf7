/*
 * Places a two-button menu beside a seat and reports the button chosen. The constructor lays a
 * full-screen touch catcher under the menu, so a touch goes to a button first and otherwise ends
 * in closeUnlessInside. Both ways out, choose and closeUnlessInside, share the _closing latch, so
 * the menu closes once and answers at most once.
 */
#include "app/views/sacred/SacredTeammateTips.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    // The opener unpacks the seat from the tip's data; a coordinate that is missing or no number
    // counts as 0.
    TipManager::setOpener(SacredTeammateTips::NAME, [](const TipManager::TipArgs& args) {
        const platform::Vec2 seat(static_cast<float>(JsonField::number(args.arg("x")).value_or(0)),
                                  static_cast<float>(JsonField::number(args.arg("y")).value_or(0)));
        return std::make_shared<SacredTeammateTips>(seat, args.callback);
    });
    return true;
}();

}  // namespace

SacredTeammateTips::SacredTeammateTips(platform::Vec2 seat, std::function<void(int)> answer)
    : _answer(std::move(answer)) {
    _bAni = false;
    setBGColor(platform::Color3B(0, 0, 0), 0);
    // Behind the menu and before the mask: hears every touch the buttons leave.
    _catcher = platform::Node::create();
    _catcher->setContentSize(platform::Director::getInstance().getVisibleSize());
    addChild(_catcher, 1);
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    // The touch must be claimed here, or its end would not be reported to the handler below.
    listener->onTouchBegan = whileAliveForLife([](const platform::Touch&, platform::Event&) { return true; });
    listener->onTouchEnded = whileAliveForLife(
        [this](const platform::Touch& touch, platform::Event&) { closeUnlessInside(touch.getLocation()); });
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener,
                                                                                                  _catcher.get());

    auto root = platform::ui::LayoutReader::load(kLayout);
    if (!root) return;
    // The test uses the menu's middle: a seat at x 480 gives 560, which still fits, while one at x
    // 500 gives 580 and puts the middle at 420 instead.
    _left = seat.x + kOffset > kRightLimit;
    root->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    root->setPosition(platform::Vec2(seat.x + (_left ? -kOffset : kOffset), seat.y + kRaise));
    addChild(root, 2);
    _node = root;
    adoptLayout(root);
    // The pointer is drawn at the left edge pointing left, towards a seat on the
    // left.
    if (auto pointer = part("imgPointer"); pointer && _left) {
        // Mirrored within the menu's width: a pointer at x 10 moves to 160 - 10 = 150, and the
        // negative scale turns the picture round.
        pointer->setPositionX(kWidth - pointer->getPositionX());
        pointer->setScaleX(-1);
    }
    auto wire = [this](const char* name, int text, int button) {
        if (auto b = part<platform::ui::Button>(name)) {
            b->setTitleText(texts::get(text));
            b->addClickEventListener(whileAliveForLife([this, button](platform::ui::Widget*) { choose(button); }));
        }
    };
    wire("btnTeam", kTextTeam, 1);
    wire("btnKick", kTextKick, 2);
}

SacredTeammateTips::~SacredTeammateTips() = default;


platform::Vec2 SacredTeammateTips::centre() const { return _node ? _node->getPosition() : platform::Vec2(); }

// The answer is copied out before hide(), so the call after it does not depend on the menu's own
// member.
void SacredTeammateTips::choose(int button) {
    if (_closing) return;
    _closing = true;
    auto answer = _answer;
    hide();
    if (answer) answer(button);
}

void SacredTeammateTips::closeUnlessInside(platform::Vec2 point) {
    if (_closing || !_node) return;
    const platform::Vec2 c = centre();
    // The box reaches 80 to each side of the middle and 62 above and below, edges included.
    if (std::abs(point.x - c.x) <= kWidth / 2 && std::abs(point.y - c.y) <= kHeight / 2) return;
    _closing = true;
    hide();
}
