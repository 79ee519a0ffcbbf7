#pragma once
// The hub's page of a single top-up activity (type 3): its tiers, those with claims left
// first, among them the claimable ones, each group by tier number; a claim changes its
// cell in place.
#include "app/views/activity/ActivityListPage.h"

class Activity3 : public ActivityListPage {
public:
    static constexpr int kType = 3;
    static constexpr int kTextTime1 = 132001, kTextTime2 = 132002;
    using ActivityListPage::ActivityListPage;
    const char* kind() const override { return "Activity3"; }

private:
    int firstTimeTitle() const override { return kTextTime1; }
    int secondTimeTitle() const override { return kTextTime2; }
    std::vector<platform::Json> dataSource() const override;
    std::shared_ptr<platform::Node> makeCell(const platform::Json& row) override;
};
