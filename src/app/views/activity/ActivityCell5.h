#pragma once
// An exchange row (layout ccs/activity/ActivityCell3.json): the cost icons, darkened
// where the player holds fewer than they take, then the rewards; the exchanges left of
// its limit; its discount, blue above 6 and red up to it. An exchange the player cannot
// pay names the first item short and sends nothing; a choice row exchanges once for the
// reward chosen, a fixed row as many times as the count dialog says. Once answered the
// cell counts the exchanges in place and the activity's event goes.
#include <cstdint>

#include "app/views/activity/ActivityListCell.h"
#include "platform/core/Geometry.h"

class ActivityCell5 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell3.json";
    static constexpr int kTextTitle = 134003, kTextDiscount = 134002, kTextExchange = 134004, kTextShort = 134005;
    static constexpr int64_t kShopType = 1, kCountLabels = 101;
    static constexpr platform::Color4B kDeepDiscount{0, 191, 255, 255}, kDiscount{255, 0, 0, 255};
    static constexpr double kDeepFrom = 6;  // a discount above this shows blue

    explicit ActivityCell5(platform::Json row);
    const char* kind() const override { return "ActivityCell5"; }

    int64_t count() const { return _count; }
    // How many of the item the player holds.
    static int64_t owned(int64_t id);
    void onExchange();
    // Sends the exchange of `times` (a fixed row's count dialog gives it).
    void exchange(int64_t times);

private:
    void init() override;
    void showCount();

    int64_t _count;
};
