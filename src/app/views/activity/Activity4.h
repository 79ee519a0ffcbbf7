#pragma once
// The hub's page of a total top-up activity (type 4): its tiers, untaken first, each
// group by tier number; a claim shows taken in its cell in place.
#include "app/views/activity/ActivityListPage.h"

class Activity4 : public ActivityListPage {
public:
    static constexpr int kType = 4;
    static constexpr int kTextTime1 = 133002, kTextTime2 = 133003;
    using ActivityListPage::ActivityListPage;
    const char* kind() const override { return "Activity4"; }

private:
    int firstTimeTitle() const override { return kTextTime1; }
    int secondTimeTitle() const override { return kTextTime2; }
    std::vector<platform::Json> dataSource() const override;
    std::shared_ptr<platform::Node> makeCell(const platform::Json& row) override;
};
