#pragma once
// The hub's first-recharge gift (type 105): three gift steps, the top-up activities 10207,
// 10208 and 10209, one at a time. The page shows the step's picture, its rewards (from
// table activitydailytopup, the row centred on the page) and one control: the top-up
// button while the step waits for a top-up, the claim button once the world marks it
// claimable (state 1), the taken label once it is taken (state 2). A claim moves the page
// on to the next step; after the last one the taken label stays.
//
// The step shown (`firstID`) starts at the store's current step, or at the entry's
// `activity` before the store knows one, and only moves forward. While on the stage the
// page hears every credited top-up and asks for the daily data again, so that a step the
// top-up made claimable shows its claim button.
#include <cstdint>
#include <optional>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class FirstRechargeGift : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 105;
    static constexpr const char* kLayout = "ccs/activity/FirstRechargeGift.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kEffect = "eft_ui_105";
    static constexpr int64_t kFirstStep = 10207, kLastStep = 10209;
    static constexpr const char* kStepPictures[] = {"ui/activity/activity_05700.png", "ui/activity/activity_05701.png",
                                                    "ui/activity/activity_05702.png"};
    static constexpr int kIcons = 4;
    static constexpr int kTextDraw = 149001, kTextRecharge = 149002, kTextTaken = 149003;

    explicit FirstRechargeGift(platform::Json entry);
    ~FirstRechargeGift() override;
    const char* kind() const override { return "FirstRechargeGift"; }
    void onEnter() override;

    void updateView() override;
    // The refresh after a claim: the page first moves on to the step after `claimed`.
    void updateView(int64_t claimed);
    void onDrawClicked();
    void onRechargeClicked();
    void onTakeTopupAward(const platform::Json& reply);
    // The daily data asked after a top-up has come.
    void onBuyCallback();

    int64_t firstID() const { return _firstID; }
    // Where reward icon `i` (from 1) of a row of `n` stands: the row is centred.
    static float iconX(int i, int n);
    // The picture of a step, or null for an id outside the three steps.
    static const char* stepPicture(int64_t step);

private:
    void init() override;
    void refresh(std::optional<int64_t> claimed);
    void showStepPicture();

    int64_t _firstID = kFirstStep;
};
