#pragma once
// A referral tier (layout ccs/activity/ActivityCell2.json): its rewards, its condition in
// three pieces one after another (the recruits counted and the kind of condition, the
// level highlighted, the closing text; a tier whose `top` is neither 1 nor 2 shows its
// numbers alone), its progress against `number_of_times`, and by its state the claim
// button under its glow (claimable), the claim button disabled (not reached) or the taken
// label. A claim sends "takePromotionGift" {actID, promotionID}; once answered the tier
// takes its state and progress from the replaced block (kept as they were when the block
// has no record of it) and the activity's event goes out. The cell keeps what it shows
// until the page is rebuilt.
#include <cstdint>
#include <memory>

#include "app/views/activity/ActivityListCell.h"

class FriendRecommandCell : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr const char* kClaim = "takePromotionGift";
    static constexpr const char* kGlow = "eft_ui_76";
    static constexpr const char* kGlowName = "effect";
    static constexpr int kTextRecruits = 137029, kTextLevelsOf = 137030, kTextLevel = 137031, kTextLevels = 137032,
                         kTextClosing = 137033, kTextClaim = 137034, kTextTaken = 137035;
    static constexpr float kConditionFontSize = 18;

    // `row`: the tier with the page's `isDraw`, `progress` and `actID`.
    explicit FriendRecommandCell(platform::Json row);
    const char* kind() const override { return "FriendRecommandCell"; }

    int64_t state() const { return _state; }
    int64_t progress() const { return _progress; }
    void onDraw();
    void onDrawRsp();

    // The looping glow at the centre of `button` while `on` (one at a time), gone otherwise.
    static void glow(const std::shared_ptr<platform::Node>& button, bool on);

private:
    void init() override;
    void showCondition();
    void showState();

    int64_t _state = 1;
    int64_t _progress = 0;
};
