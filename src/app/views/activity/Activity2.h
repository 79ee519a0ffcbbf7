#pragma once
// The hub's page of a login-days activity (type 2): its tiers, untaken first, each group
// by the days it needs; a claim refreshes the whole page.
#include "app/views/activity/ActivityListPage.h"

class Activity2 : public ActivityListPage {
public:
    static constexpr int kType = 2;
    static constexpr int kTextTime1 = 131001, kTextTime2 = 131002;
    using ActivityListPage::ActivityListPage;
    const char* kind() const override { return "Activity2"; }

private:
    int firstTimeTitle() const override { return kTextTime1; }
    int secondTimeTitle() const override { return kTextTime2; }
    std::vector<platform::Json> dataSource() const override;
    std::shared_ptr<platform::Node> makeCell(const platform::Json& row) override;
};
