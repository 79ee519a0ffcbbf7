/*
 * Draws one player row and runs the rest of its invite button. init fills the labels from the
 * cell's own copy of the entry and takes up a rest that the entry's invite_time says is still
 * running; the reply to an invitation starts a full one. rest sets the seconds left, the button
 * and the label together, and the timer calls it again each second with one less until it reaches
 * zero.
 */
#include "app/views/sacred/SacredInviteFriendCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/sacred/c_SacredIcon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The text of a label another cell's layout holds (the shared player parts).
void labelText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

// Server time, to be compared with the heartbeat and invite_time in the server's reply.
int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }

}  // namespace

// Anything but an object is replaced by an empty one, because the json library's value() throws on
// other types and the cell calls it later.
SacredInviteFriendCell::SacredInviteFriendCell(const Json& entry)
    : _entry(std::make_unique<Json>(entry.is_object() ? entry : Json::object())) {
    setName("SacredInviteFriendCell");
}
SacredInviteFriendCell::~SacredInviteFriendCell() = default;

// Static, so that other cells can pass their own root and field names. The entry must be an
// object, since value() below throws on anything else; missing fields fall back to defaults.
void SacredInviteFriendCell::fillPlayer(const std::shared_ptr<platform::Node>& root, const Json& entry,
                                        const char* levelKey, const char* titleKey) {
    if (!root) return;
    // Names, titles and guilds are other players' words: plain labels, never
    // markup.
    auto name = platform::ui::findPart<platform::Node>(root, "lblName", "SacredInviteFriendCell");
    labelText(name, JsonField::textOr(entry, "name", ""));
    if (auto level = platform::ui::findPart<platform::Node>(root, "lblLevel", "SacredInviteFriendCell")) {
        labelText(level, "Lv." + std::to_string(JsonField::wholeOr(entry, levelKey, 0)));
        // The level stands just after the name, so the name's text has to be set before its width
        // is read. A name at x 100 that is 80 wide puts the level at 186.
        if (name) level->setPositionX(name->getPositionX() + name->getContentSize().width + kLevelGap);
    }
    auto title = platform::ui::findPart<platform::ui::Text>(root, "lblTitle", "SacredInviteFriendCell");
    // Cleared first, so that a player with no known title shows nothing instead of the layout's
    // own text.
    labelText(title, "");
    if (title && g_sacredManager)
        if (auto look = g_sacredManager->getTitleNameAndColor(JsonField::wholeOr(entry, titleKey, 0))) {
            title->setString("[" + look->name + "]");
            title->setTextColor(platform::Color4B(look->color.r, look->color.g, look->color.b, 255));
        }
    labelText(platform::ui::findPart<platform::Node>(root, "lblPower", "SacredInviteFriendCell"), lazy::intToString(static_cast<double>(JsonField::wholeOr(entry, "power", 0))));
    const std::string guild = JsonField::textOr(entry, "alliance_name", "");
    labelText(platform::ui::findPart<platform::Node>(root, "lblGuild", "SacredInviteFriendCell"), guild.empty() ? texts::get(kTextNoGuild) : guild);
    labelText(platform::ui::findPart<platform::Node>(root, "lblCapTitle", "SacredInviteFriendCell"), texts::get(kTextCapTitle));
    labelText(platform::ui::findPart<platform::Node>(root, "lblCapPower", "SacredInviteFriendCell"), texts::get(kTextCapPower));
    labelText(platform::ui::findPart<platform::Node>(root, "lblCapGuild", "SacredInviteFriendCell"), texts::get(kTextCapGuild));
    if (auto vip = platform::ui::findPart<platform::Node>(root, "imgVip", "SacredInviteFriendCell")) vip->setVisible(JsonField::wholeOr(entry, "vip", 0) > 0);
    if (auto holder = platform::ui::findPart<platform::Node>(root, "head", "SacredInviteFriendCell")) {
        // Emptied first, so that filling the same row again does not stack a second icon on the
        // first.
        holder->removeAllChildren();
        if (auto made = c_Base::createNode_ccs("c_Icon")) {
            holder->addChild(made);
            const auto code = c_SacredIcon::headCodeOf(entry.value("face", Json()));
            // The pet's id is up to five characters of the head code, after the first three:
            // "abc10012" looks up 10012. A missing or shorter code, or an id not in the table,
            // leaves no pet and the icon gets item id 0.
            const Json* pet =
                code && code->size() > 3 && g_clientDB
                    ? g_clientDB->table("pet").findById(JsonField::wholeFromText(code->substr(3, 5)).value_or(0))
                    : nullptr;
            if (auto* icon = c_Base::viewOf<c_Icon>(made.get()))
                icon->setItemId(pet ? JsonField::wholeOr(*pet, "ID", 0) : 0, c_Icon::ShowNoName);
        }
    }
}

void SacredInviteFriendCell::init() {
    if (!hasLayout()) return;
    fillPlayer(root(), *_entry, "lvl", "titleID");
    // Judged by the age of the last heartbeat; a missing heartbeat counts as time 0.
    const bool offline =
        lazy::isPlayerOffline(static_cast<double>(now() - JsonField::wholeOr(*_entry, "heartbeat", 0)));
    setText("lblOnline", offline ? "" : texts::get(kTextOnline));
    if (auto button = part<platform::ui::Button>("btnInvite")) {
        button->setTitleText(texts::get(kTextInvite));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { invite(); }));
    }
    setText("lblRest", "");
    // An invitation sent at 1000 and drawn at 1045 has 45 s behind it, so the button rests for the
    // other 15. At exactly 60 s the call is rest(0), which leaves the button enabled.
    const int64_t passed = now() - JsonField::wholeOr(*_entry, "invite_time", 0);
    if (passed <= kRest) rest(kRest - passed);
}

void SacredInviteFriendCell::invite() {
    if (!g_svrManager || _left > 0) return;
    g_svrManager->s_httpRequest("Wonderinvite", whileAlive([this](const Json&, const std::string&) {
                                    (*_entry)["invite_time"] = now();
                                    // The rest starts when the reply arrives, not at the tap.
                                    rest(kRest);
                                }),
                                Json{{"fID", _entry->value("roleID", Json())}});
}

// Both the start of a rest and every tick come through here, so zero or less is the one place
// where the button is given back.
void SacredInviteFriendCell::rest(int64_t left) {
    _left = left;
    auto button = part<platform::ui::Button>("btnInvite");
    if (left <= 0) {
        _timer = platform::Registration();
        setText("lblRest", "");
        if (button) button->setEnabled(true);
        return;
    }
    if (button) button->setEnabled(false);
    setText("lblRest", texts::get(kTextRest, left));
    // Ticks come back through this method, so a timer is made only when none is running; one
    // schedule serves the whole countdown.
    if (!_timer.isRegistered())
        _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
}

void SacredInviteFriendCell::tick() { rest(_left - 1); }

void SacredInviteFriendCell::onExit() {
    // Ends the ticking as the cell leaves the stage.
    _timer = platform::Registration();
    Screen::onExit();
}
