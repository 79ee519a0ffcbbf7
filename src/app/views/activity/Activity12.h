#pragma once
// The hub's page of a grouped total top-up activity (type 12): one row per amount to top
// up in total, each with the activity's total as `accu` and whether it is taken as
// `isDraw`; untaken rows stand first, each group by row number. A claim shows taken in its
// cell in place, the pet choice's claim too (its cell hears "activityChargeSprite").
#include "app/views/activity/ActivityListPage.h"

class Activity12 : public ActivityListPage {
public:
    static constexpr int kType = 12;
    static constexpr int kTextTime1 = 141001, kTextTime2 = 141002;
    using ActivityListPage::ActivityListPage;
    const char* kind() const override { return "Activity12"; }

private:
    int firstTimeTitle() const override { return kTextTime1; }
    int secondTimeTitle() const override { return kTextTime2; }
    std::vector<platform::Json> dataSource() const override;
    std::shared_ptr<platform::Node> makeCell(const platform::Json& row) override;
};
