#pragma once
// The hub's page of a task activity (type 6): its tiers, untaken first, each group by
// tier number; a claim refreshes the whole page.
#include "app/views/activity/ActivityListPage.h"

class Activity6 : public ActivityListPage {
public:
    static constexpr int kType = 6;
    static constexpr int kTextTime1 = 135003, kTextTime2 = 135004;
    using ActivityListPage::ActivityListPage;
    const char* kind() const override { return "Activity6"; }

private:
    int firstTimeTitle() const override { return kTextTime1; }
    int secondTimeTitle() const override { return kTextTime2; }
    std::vector<platform::Json> dataSource() const override;
    std::shared_ptr<platform::Node> makeCell(const platform::Json& row) override;
};
