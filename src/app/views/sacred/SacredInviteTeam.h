#pragma once
// The sacred team dialog, opened from the lobby's invitations button: tab 1 the
// invitations received (agree joins the inviter's room and closes, refuse
// fetches the tab again); tab 2 the applications to the room for a captain
// (agree seats, refuse drops, both fetch the tab again) or, without a room, the
// rooms to apply to (applying closes), with a refresh that rests 10 s. A member
// of a room has tab 1 only. The tab's filter check flips the manager's switch
// (invitations shown, full rooms shown) and fetches the tab again. The room and
// captaincy are taken as the dialog opens.
//
// Opened through the tip manager as "SacredInviteTeam".
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/sacred/SacredInviteTip.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class SacredInviteTeam : public SacredInviteTip {
public:
    static constexpr const char* NAME = "SacredInviteTeam";
    static constexpr const char* kLayout = "ccs/sacred/SacredInviteTeam.json";
    static constexpr int kTextTitle = 125003, kTextInvites = 125049, kTextApplies = 125050, kTextRooms = 125051,
                         kTextHeadInvites = 125052, kTextFilterInvites = 125053, kTextHeadApplies = 125054,
                         kTextHeadRooms = 125055, kTextFilterRooms = 125056, kTextNoInvites = 125057,
                         kTextNoApplies = 125058, kTextNoRooms = 125059, kTextRefresh = 125060, kTextRest = 125047;
    static constexpr int64_t kRefreshRest = 10, kSeats = 5;
    static constexpr float kOnSize = 20, kOffSize = 18;
    enum class Kind { Invites, Applies, Rooms };

    SacredInviteTeam();
    ~SacredInviteTeam() override;
    const char* kind() const override { return "SacredInviteTeam"; }
    void onExit() override;

    void chooseTab(int tab);
    void onFilter();
    void onRefresh();
    int tab() const { return _tab; }
    int tabCount() const { return _tabs; }
    Kind shownKind() const;
    size_t cellCount() const;
    std::shared_ptr<platform::Node> cell(size_t index) const;

private:
    void fetch();
    void onList(Kind kind, const platform::Json& reply);
    void onEntry(Kind kind, const platform::Json& entry, int choice);
    void restRefresh(int64_t left);

    std::vector<std::shared_ptr<platform::Node>> _cells;
    bool _inRoom = false, _captain = false;
    int _tab = 0, _tabs = 2;
    int64_t _rest = 0;
    platform::Registration _timer;
    bool _closing = false;
};
