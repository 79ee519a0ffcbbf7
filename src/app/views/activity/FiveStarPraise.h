#pragma once
// The hub's praise page (type 501, layout ccs/activity/FiveStarPraise.json over the list
// background): up to three rewards from the activity's reward row "1" (`rewardid1` to
// `rewardid3` with `reward_number1` to `reward_number3`; a slot without an id stays
// hidden) and the claim button, or the taken label once the store's progress of the
// activity is 1. The claim sends takeIOSFiveStart {actID}; the server link pays and shows
// the drops. A granted claim shows the taken label at once, raises the activity's event
// and holds for the page's life: the store's progress follows only with the next daily
// data, and a redraw before it (a top-up) must not offer the claim again. A refused claim
// keeps the button.
#include <array>
#include <memory>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class FiveStarPraise : public platform::ui::Screen<platform::Node>, public ActivityPage {
public:
    static constexpr int kType = 501;
    static constexpr const char* kLayout = "ccs/activity/FiveStarPraise.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr const char* kRequest = "takeIOSFiveStart";
    static constexpr int kTextTaken = 157001;
    static constexpr int kSlots = 3;
    static constexpr const char* kSlotNames[kSlots] = {"ProjectNode_1", "ProjectNode_2", "ProjectNode_3"};

    explicit FiveStarPraise(platform::Json entry);
    const char* kind() const override { return "FiveStarPraise"; }

    void updateView() override;
    void onPraiseClicked();
    void onTakeTopupAward(const platform::Json& reply);

    bool isTaken() const;

private:
    void init() override;
    void showTaken(bool taken);

    std::array<std::shared_ptr<platform::Node>, kSlots> _icons;
    bool _claimed = false;  // granted while the page lives
};
