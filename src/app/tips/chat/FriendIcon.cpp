/*
 * Builds a friend's cell entirely in code from a copy of the friend record, then changes only its
 * highlight and red point. The constructor creates the parts and sets the first selection; from
 * onEnter on, selection events decide the highlight by comparing IDs. The visible state is kept in
 * the nodes themselves, so the getters ask them and no separate flags can drift apart.
 */
#include "app/tips/chat/FriendIcon.h"

#include <nlohmann/json.hpp>

#include "app/common/c_friendIcon.h"
#include "app/utility/lazy.h"
#include "engine/Context.h"
#include "platform/core/JsonField.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

FriendIcon::FriendIcon(const Json& friendRecord, bool selected) : _friend(std::make_unique<Json>(friendRecord)) {
    setName("FriendIcon");
    setContentSize({kWidth, kHeight});
    // The list takes the touch: it scrolls on a drag and reports the tapped cell.
    setTouchEnabled(false);

    // Order -1 puts the half-transparent highlight behind the frame and the name. It has to exist
    // before setSelected runs at the end.
    _highlight = platform::LayerColor::create(platform::Color4B(255, 150, 0, 128), kWidth, kHeight);
    _highlight->setName("highlight");
    addChild(_highlight, -1);

    auto frame = platform::ui::ImageView::create(kFrame);
    frame->setName("frame");
    frame->setPosition({kWidth / 2, 60});
    addChild(frame);
    _frame = frame;
    // A record without a face uses face 1. If no image is found for the face, the frame stays
    // without a portrait.
    const std::string head = c_friendIcon::headImageOf(JsonField::wholeAt(friendRecord, "face").value_or(1));
    if (!head.empty()) {
        auto portrait = platform::Sprite::create(head);
        portrait->setName("portrait");
        portrait->setScale(kPortraitScale);
        // The portrait is the frame's child, so its centre is half the frame's size and not a
        // point of the cell.
        portrait->setPosition({frame->getContentSize().width / 2, frame->getContentSize().height / 2});
        frame->addChild(portrait);
    }

    _name = platform::ui::Text::create(JsonField::shownTextAt(friendRecord, "name"), "Arial", 20);
    _name->setName("lblName");
    _name->setTextColor(platform::Color4B(255, 255, 255, 255));
    _name->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
    _name->setPosition({kWidth / 2, 14});
    addChild(_name);

    _redPoint = lazy::addRedPoint(frame, {frame->getContentSize().width - 6, frame->getContentSize().height - 6}, 3);
    // Hidden until showRedPoint asks for it. The pointer may be null, which is why each use checks
    // it.
    if (_redPoint) _redPoint->setVisible(false);

    if (lazy::isPlayerOffline(JsonField::numberOr(friendRecord, "interval", 0)))
        frame->setProgram(platform::Program::Grey, true);
    setSelected(selected);
}

void FriendIcon::onEnter() {
    ScopedNode::onEnter();
    if (!g_gameContext) return;
    keep(g_gameContext->addEvt(CHAT_MSG::FRIEND_ICON_SEL, whileAlive([this](Json& e) {
        const Json* param = JsonField::find(e, "param");
        // Every cell on the stage hears the same event: for ID 42, cell 42 lights up and the
        // others go dark, so nobody has to clear the old selection. An event without param clears
        // them all.
        setSelected(param && JsonField::wholeOr(*param, "ID", 0) == friendID());
    })));
}

int64_t FriendIcon::friendID() const { return JsonField::wholeOr(*_friend, "ID", 0); }

void FriendIcon::setSelected(bool selected) { _highlight->setVisible(selected); }

bool FriendIcon::isSelected() const { return _highlight->isVisible(); }

void FriendIcon::showRedPoint(bool visible) {
    if (_redPoint) _redPoint->setVisible(visible);
}

bool FriendIcon::isRedPointShown() const { return _redPoint && _redPoint->isVisible(); }

bool FriendIcon::isGrey() const { return _frame->getProgram() == platform::Program::Grey; }

std::string FriendIcon::shownName() const { return _name->getString(); }
