#pragma once
// The player's friends, to invite into the sacred room: asked for as the dialog
// opens
// ("WonderfriendList"), one SacredInviteFriendCell a friend in a list with 5 px
// between cells, or text 125041 when the player has none. Opened through the
// tip manager as "SacredInviteFriend" when a member of a room taps an empty
// seat.
#include <memory>
#include <vector>

#include "app/views/sacred/SacredInviteTip.h"
#include "platform/core/Json.h"

class SacredInviteFriendCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class SacredInviteFriend : public SacredInviteTip {
public:
    static constexpr const char* NAME = "SacredInviteFriend";
    static constexpr const char* kLayout = "ccs/sacred/SacredInviteFriend.json";
    static constexpr int kTextTitle = 125002, kTextEmpty = 125041;

    SacredInviteFriend();
    ~SacredInviteFriend() override;
    const char* kind() const override { return "SacredInviteFriend"; }

    // The reply's `list`, an object keyed by role id.
    void onList(const platform::Json& reply);
    const std::vector<std::shared_ptr<SacredInviteFriendCell>>& cells() const { return _cells; }

private:
    std::vector<std::shared_ptr<SacredInviteFriendCell>> _cells;
};
