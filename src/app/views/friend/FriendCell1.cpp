/*
 * Serves the tabs of the friend view with one row layout, showing the widgets that belong to the
 * record's tab. The row acts on nothing itself: a tapped button passes an action and its tag to
 * the handler given in setData. That tag is the link to the view's list, so setTag must be called
 * whenever the row's position changes.
 */
#include "app/views/friend/FriendCell1.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/friend/FriendRows.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr const char* kButtons[] = {"btnSendGift", "btnDrawGift", "btnUnlock", "btnAccept", "btnRefuse"};

}  // namespace

FriendCell1::FriendCell1() : _data(std::make_unique<Json>(Json::object())) { setName("FriendCell1"); }
FriendCell1::~FriendCell1() = default;

void FriendCell1::init() {
    setAnchorPoint(platform::Vec2(0, 0));
    setText("btnAccept", texts::get(kTextAccept));
    setText("btnRefuse", texts::get(kTextRefuse));
    setText("lblText", texts::get(kTextGiftSent));
    setText("lblOnline", texts::get(kTextOnline));
    for (const char* name : kButtons)
        if (auto button = part<platform::ui::Widget>(name)) {
            lazy::scaleBtn(button, kPressedScale);
            // Lets touches through to what lies beneath, so a drag that starts on a button can
            // still reach it.
            button->setSwallowTouches(false);
        }
    onClick("btnSendGift", [this] { act(Action::SendGift, "btnSendGift"); });
    onClick("btnDrawGift", [this] { act(Action::DrawGift, "btnDrawGift"); });
    onClick("btnUnlock", [this] { act(Action::Unlock, "btnUnlock"); });
    onClick("btnAccept", [this] { act(Action::Accept, "btnAccept"); });
    onClick("btnRefuse", [this] { act(Action::Refuse, "btnRefuse"); });
}

void FriendCell1::setData(const Json& data, Handler handler) {
    *_data = data;
    _handler = std::move(handler);
    const int64_t tab = JsonField::wholeOr(data, "tabIndex", 1);
    // The record must be a JSON object, as value() throws on other kinds; without mpSend the gift
    // counts as not sent.
    const bool gifted = data.value("mpSend", false);
    show("btnSendGift", tab == 1 && !gifted);
    show("lblText", tab == 1 && gifted);
    show("btnDrawGift", tab == 2);
    show("btnUnlock", tab == 3);
    show("btnAccept", tab == 4);
    show("btnRefuse", tab == 4);
    FriendRows::showPlayer(*this, data, whileAlive([this] {
        // Reads the stored record at the tap, with any index written since.
        if (g_tipManager) g_tipManager->showPlayerInfo(*_data);
    }));
    // Comes after the record is stored, because setTag writes the index into it.
    setTag(int(JsonField::wholeOr(data, "index", 0)));
}

// Updates the record and the buttons together so they agree: when row 2 goes, row 3 is given 2 and
// its next tap reports 2.
void FriendCell1::setTag(int index) {
    (*_data)["index"] = index;
    for (const char* name : kButtons)
        if (auto button = part(name)) button->setTag(index);
}

// The tag is read from the button at the tap, not when the click was wired, so renumbering takes
// effect at once.
void FriendCell1::act(Action action, const char* button) {
    auto node = part(button);
    if (_handler && node) _handler(action, node->getTag());
}
