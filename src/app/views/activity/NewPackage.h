#pragma once
// The hub's newcomer package (type 9, layout ccs/activity/NewPackage.json): the activity's
// description, the level line of its reward row "50" and that row's rewards as icons
// with their counts, and one of three controls by the referral block `promotionDB`: no
// promoter code bound yet, the button that opens the code entry ("PromoteInputView");
// a code bound and the package not taken, the claim button under its glow; the package
// taken, the taken mark. A block without `codeGift` leaves the controls as they were
// (all hidden on a new page). The claim sends "takePromotionCodeGift" {giftID 50, actID};
// once answered the page reads the block again and sends the activity's event.
//
// The page follows the event "NewPackageViewUpdate" (a code bound) while on the stage.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class RichLabel;

class NewPackage : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 9;
    static constexpr const char* kLayout = "ccs/activity/NewPackage.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kUpdateEvent = "NewPackageViewUpdate";
    static constexpr const char* kClaim = "takePromotionCodeGift";
    static constexpr int64_t kGiftID = 50;
    static constexpr int kTextDesc = 137009, kTextWriteID = 137010, kTextGetReward = 137011, kTextPlaceholder = 137012;
    static constexpr float kPromptWidth = 290, kPromptFontSize = 20, kCountFontSize = 20;
    static constexpr float kIconScale = 0.7f, kIconStep = 120, kIconsX = 80, kIconsY = 95;

    explicit NewPackage(platform::Json entry);
    ~NewPackage() override;
    const char* kind() const override { return "NewPackage"; }
    void onEnter() override;

    // The rewards and the controls, read again.
    void updateView() override;
    void onUpdateEvt();
    void onWriteIDClicked();
    void onbtnGetRewardClicked();
    void onCheckIDRsp();

    // The reward icons shown, in order.
    const std::vector<std::shared_ptr<platform::Node>>& icons() const { return _icons; }

private:
    void init() override;
    void initDataSource();
    void updateWriteIDView();

    std::vector<std::shared_ptr<platform::Node>> _icons;
};
