#pragma once
// The hub's referral page (type 8, header layout ccs/activity/FriendRecommand.json): the
// player's own code and the number of players recruited with it, as the referral block
// `promotionDB` held them when the page was built, the help panel, and below them the
// reward tiers of the activity, one FriendRecommandCell each: claimable tiers first, then
// those not reached yet, then the taken ones, each group by ascending `ID`. The tier's
// record is the entry of the block's `data` whose key reads as the tier's `ID`; a tier
// without one is not reached, with no progress. A page without the block shows an empty
// code, 0 recruited and every tier not reached.
//
// The layout's copy and share buttons are hidden when the page is built and stay so.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class UITableView;

namespace platform {
class ClippingNode;
}

class FriendRecommand : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 8;
    static constexpr const char* kLayout = "ccs/activity/FriendRecommand.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kShareTip = "app/views/activity/FriendRecommandTip";
    // The table is this much less tall than the other list pages'.
    static constexpr float kListHeight = 401;
    static constexpr int kTextHelpTitle1 = 137004, kTextHelp1 = 137001, kTextHelpTitle2 = 137005, kTextHelp2 = 137006;
    static constexpr int kTextCopy = 137007, kTextShare = 137028, kTextRules = 203741;
    static constexpr int kTextCodeTitle = 203852, kTextCountTitle = 203853;
    // The tier states the page works out (`isDraw`).
    static constexpr int64_t kClaimable = 0, kNotReached = 1, kTaken = 2;

    explicit FriendRecommand(platform::Json entry);
    ~FriendRecommand() override;
    const char* kind() const override { return "FriendRecommand"; }

    // The tiers read again, their states worked out and ordered, the table rebuilt.
    void updateView() override;
    void onHelp();

    // The tiers shown, in order, each with `isDraw`, `progress` and `actID`.
    const std::vector<platform::Json>& rows() const { return _rows; }
    const std::vector<std::shared_ptr<platform::Node>>& cells() const { return _cells; }

    // The record of tier `id` in the block's `data`: the first whose key reads as that
    // number; null without one.
    static const platform::Json* recordOf(const platform::Json& block, int64_t id);
    // A record's tier state: `s` 1 claimable, 0 (or none) not reached, any other taken.
    static int64_t stateOf(const platform::Json& record);
    // The activity's tiers with their states and progress from `block`, in the page's order.
    static std::vector<platform::Json> initDataSource(int64_t actID, const platform::Json& block);

private:
    void init() override;
    void addFrame();

    std::vector<platform::Json> _rows;
    std::vector<std::shared_ptr<platform::Node>> _cells;
    std::shared_ptr<platform::ClippingNode> _clip;
    std::shared_ptr<UITableView> _table;
    std::string _code, _platform;
};
