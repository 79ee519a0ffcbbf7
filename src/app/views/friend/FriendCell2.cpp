/*
 * Fills one row from a player record and keeps its own copy, whose `index` always equals the add
 * button's tag once setTag has run. The button's tag is read at the moment of the tap, so a
 * renumbered row reports its new place.
 */
#include "app/views/friend/FriendCell2.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/friend/FriendRows.h"
#include "app/views/friend/FriendCell1.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

FriendCell2::FriendCell2() : _data(std::make_unique<Json>(Json::object())) { setName("FriendCell2"); }
FriendCell2::~FriendCell2() = default;

void FriendCell2::init() {
    setAnchorPoint(platform::Vec2(0, 0));
    setText("btnAdd", texts::get(kTextAdd));
    setText("lblOnline", texts::get(FriendCell1::kTextOnline));
    if (auto button = part<platform::ui::Widget>("btnAdd")) {
        lazy::scaleBtn(button, FriendCell1::kPressedScale);
        button->setSwallowTouches(false);
    }
    onClick("btnAdd", [this] {
        auto button = part("btnAdd");
        if (_handler && button) _handler(button->getTag());
    });
}

void FriendCell2::setData(const Json& data, Handler handler) {
    *_data = data;
    _handler = std::move(handler);
    FriendRows::showPlayer(*this, data, whileAlive([this] {
        if (g_tipManager) g_tipManager->showPlayerInfo(*_data);
    }));
    // Must follow the copy above, since setTag writes into it. A record without `index` gets 0,
    // which matches no row, as places count from 1.
    setTag(int(JsonField::wholeOr(data, "index", 0)));
}

void FriendCell2::setTag(int index) {
    (*_data)["index"] = index;
    if (auto button = part("btnAdd")) button->setTag(index);
}
