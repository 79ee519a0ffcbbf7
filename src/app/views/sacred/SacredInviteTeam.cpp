/*
 * Runs the team dialog's tabs, lists and answers. The constructor settles room and captaincy once,
 * and the number of tabs and the content of the second one follow from them. Choosing a tab
 * restyles the controls and requests its list; the reply is turned into cells only if that kind is
 * still shown. Cells hand their entry back to onEntry, which sends the answer and then closes the
 * dialog or fetches again. The filter switches belong to the manager, not to the dialog.
 */
#include "app/views/sacred/SacredInviteTeam.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/views/TipClass.h"
#include "app/views/sacred/SacredInviteTeamCell1.h"
#include "app/views/sacred/SacredInviteTeamCell2.h"
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs while the program's statics are set up, so the dialog can be opened by name without anyone
// calling into this code first.
const bool registered = TipClass::add<SacredInviteTeam>(SacredInviteTeam::NAME);

void showIf(const std::shared_ptr<platform::Node>& node, bool shown) {
    if (node) node->setVisible(shown);
}

}  // namespace

SacredInviteTeam::SacredInviteTeam() {
    if (g_sacredManager) {
        _inRoom = g_sacredManager->getOwnRoom() > 0;
        // The captain value counts only together with a room; without one the second tab lists
        // rooms, whatever the value says.
        _captain = _inRoom && g_sacredManager->getWonderValue("captain") == 1;
    }
    // In a room without being captain gives 1 tab; a captain, or a player with no room, gets 2.
    _tabs = _inRoom && !_captain ? 1 : 2;
    if (!loadFramed(kLayout, texts::get(kTextTitle))) return;
    const int second = _captain ? kTextApplies : kTextRooms;
    for (int t = 1; t <= 2; ++t) {
        auto button = part<platform::ui::Button>("btnTab" + std::to_string(t));
        if (!button) continue;
        button->setVisible(t <= _tabs);
        button->setTitleText(texts::get(t == 1 ? kTextInvites : second));
        button->addClickEventListener(whileAlive([this, t](platform::ui::Widget*) { chooseTab(t); }));
    }
    if (auto check = part<platform::ui::Button>("btnCheck"))
        check->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onFilter(); }));
    if (auto refresh = part<platform::ui::Button>("btnRefresh")) {
        refresh->setTitleText(texts::get(kTextRefresh));
        refresh->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onRefresh(); }));
    }
    makeList();
    // Comes last because it sets the texts and visibility of the parts and sends the first
    // request, whose cells go into the list made just above.
    chooseTab(1);
}

SacredInviteTeam::~SacredInviteTeam() = default;

// Worked out from the tab and captaincy on each call, so there is no second stored value to keep
// in step with _tab.
SacredInviteTeam::Kind SacredInviteTeam::shownKind() const {
    if (_tab == 1) return Kind::Invites;
    return _captain ? Kind::Applies : Kind::Rooms;
}

size_t SacredInviteTeam::cellCount() const { return _cells.size(); }

std::shared_ptr<platform::Node> SacredInviteTeam::cell(size_t index) const {
    return index < _cells.size() ? _cells[index] : nullptr;
}

void SacredInviteTeam::chooseTab(int tab) {
    // A member of a room has _tabs at 1, so a call with 2 changes nothing and sends nothing.
    if (tab < 1 || tab > _tabs) return;
    _tab = tab;
    // Both buttons are restyled, because the one chosen before has to lose its highlight.
    for (int t = 1; t <= 2; ++t)
        if (auto button =
                part<platform::ui::Button>("btnTab" + std::to_string(t))) {
            const bool on = t == tab;
            button->setTitleFontSize(on ? kOnSize : kOffSize);
            button->setTitleColor(on ? platform::Color3B(255, 255, 255) : platform::Color3B(255, 165, 0));
        }
    const Kind kind = shownKind();
    setText("lblHead", texts::get(kind == Kind::Invites   ? kTextHeadInvites
                                        : kind == Kind::Applies ? kTextHeadApplies
                                                                : kTextHeadRooms));
    // Applications have no filter, so the check, its label and its tick are all hidden for them.
    const bool filtered = kind != Kind::Applies;
    showIf(part("btnCheck"), filtered);
    showIf(part("lblFilter"), filtered);
    showIf(part("btnRefresh"), kind == Kind::Rooms);
    setText("lblFilter", texts::get(kind == Kind::Invites ? kTextFilterInvites : kTextFilterRooms));
    if (g_sacredManager)
        showIf(part("imgCheck"), filtered && !(kind == Kind::Invites ? g_sacredManager->showRecieveInivte
                                                                     : g_sacredManager->showAllTeam));
    fetch();
}

void SacredInviteTeam::fetch() {
    if (!g_svrManager) return;
    // The kind is fixed when the request goes out. If the player moves from invitations to rooms
    // before the reply comes, the kinds differ and the reply is dropped, so invitations are not
    // drawn as rooms.
    const Kind kind = shownKind();
    const char* key = kind == Kind::Invites   ? "WonderinviteList"
                      : kind == Kind::Applies ? "WonderapplyList"
                                              : "WonderroomList";
    g_svrManager->s_httpRequest(key, whileAlive([this, kind](const Json& reply, const std::string&) {
                                    if (kind == shownKind()) onList(kind, reply);
                                }));
}

// Rebuilds the tab from nothing. A missing or malformed list ends the same way as an empty one: no
// cells and the text for that kind.
void SacredInviteTeam::onList(Kind kind, const Json& reply) {
    _cells.clear();
    if (_list) _list->removeAllItems();
    const Json* list = JsonField::find(reply, "list");
    // With the invitations switch off the reply is ignored, and the tab shows its empty text even
    // if the server sent some.
    const bool hidden = kind == Kind::Invites && g_sacredManager && !g_sacredManager->showRecieveInivte;
    if (list && list->is_array() && !hidden)
        for (const Json& entry : *list) {
            if (!entry.is_object()) continue;
            // With the switch off, a room with 4 members stays and one with 5 is skipped. A
            // missing num counts as 0, so that room stays; without a manager no room is filtered.
            if (kind == Kind::Rooms && g_sacredManager && !g_sacredManager->showAllTeam &&
                JsonField::wholeOr(entry, "num", 0) >= kSeats)
                continue;
            std::shared_ptr<platform::Node> cell;
            // A room offers a single action, so its choice is fixed at 1; onEntry does not read it
            // for rooms.
            if (kind == Kind::Rooms)
                cell = platform::ui::create<SacredInviteTeamCell2>(entry,
                                                     whileAlive([this](const Json& e) { onEntry(Kind::Rooms, e, 1); }));
            else
                cell = platform::ui::create<SacredInviteTeamCell1>(
                    entry, whileAlive([this, kind](const Json& e, int choice) { onEntry(kind, e, choice); }));
            _cells.push_back(cell);
            addCell(cell);
        }
    if (_list) _list->doLayout();
    auto empty = part("lblEmpty");
    setText(empty, texts::get(kind == Kind::Invites   ? kTextNoInvites
                              : kind == Kind::Applies ? kTextNoApplies
                                                      : kTextNoRooms));
    showIf(empty, _cells.empty());
}

void SacredInviteTeam::onEntry(Kind kind, const Json& entry, int choice) {
    // Once a reply has begun closing the dialog, further taps on its cells send nothing.
    if (!g_svrManager || _closing) return;
    // The entry is known to be an object, since onList skips others; an absent id is sent as null.
    const Json id = entry.value("roleID", Json());
    if (kind == Kind::Rooms) {
        g_svrManager->s_httpRequest("Wonderapply", whileAlive([this](const Json&, const std::string&) {
                                        _closing = true;
                                        hide();
                                    }),
                                    Json{{"room", id}});
        return;
    }
    // Tells the server which list the id comes from: 1 for invitations, 2 for applications.
    const int type = kind == Kind::Invites ? 1 : 2;
    if (choice == 1 && kind == Kind::Invites) {
        // Joined: the lobby learns of it at its next status.
        g_svrManager->s_httpRequest("Wonderjoin", whileAlive([this](const Json&, const std::string&) {
                                        _closing = true;
                                        hide();
                                    }),
                                    Json{{"type", type}, {"id", id}});
        return;
    }
    // Three cases are left: refusing an invitation, and agreeing to or refusing an application.
    // The dialog stays open for them, and the new fetch brings the list up to date.
    g_svrManager->s_httpRequest(choice == 1 ? "Wonderjoin" : "Wonderreject",
                                whileAlive([this](const Json&, const std::string&) { fetch(); }),
                                Json{{"type", type}, {"id", id}});
}

void SacredInviteTeam::onFilter() {
    if (!g_sacredManager) return;
    const Kind kind = shownKind();
    if (kind == Kind::Applies) return;
    // A reference, so the flip below changes the manager's own switch, which onList reads when the
    // new reply arrives.
    bool& flag = kind == Kind::Invites ? g_sacredManager->showRecieveInivte : g_sacredManager->showAllTeam;
    flag = !flag;
    // Uses the flipped value: a switch going from true to false makes the tick appear.
    showIf(part("imgCheck"), !flag);
    fetch();
}

void SacredInviteTeam::onRefresh() {
    // Only the rooms tab can be refreshed by hand, and not while the button rests.
    if (_rest > 0 || shownKind() != Kind::Rooms) return;
    restRefresh(kRefreshRest);
    fetch();
}

// Called with 10 at the tap and then with one less each second: it shows 10 down to 1, and the
// tenth tick passes 0, which restores the button and its title. The count goes on if the player
// changes tab meanwhile.
void SacredInviteTeam::restRefresh(int64_t left) {
    _rest = left;
    auto button = part<platform::ui::Button>("btnRefresh");
    if (left <= 0) {
        _timer = platform::Registration();
        if (button) {
            button->setEnabled(true);
            button->setTitleText(texts::get(kTextRefresh));
        }
        return;
    }
    if (button) {
        button->setEnabled(false);
        button->setTitleText(texts::get(kTextRest, left));
    }
    // Each tick comes back here, so a schedule is made only if none is running.
    if (!_timer.isRegistered())
        _timer = platform::Director::getInstance().getScheduler().schedule(
            whileAlive([this](float) { restRefresh(_rest - 1); }), 1);
}

void SacredInviteTeam::onExit() {
    // Ends the countdown's ticks before the base class handles the exit.
    _timer = platform::Registration();
    TipBase::onExit();
}
