#pragma once
// The hub's page of a consumption activity (type 11): one row per amount of an item to
// use up while the activity runs. Each row carries its record as `draw` ({awardNum,
// objects}, an empty one when the record has none); untaken rows stand first, then the
// rows of the greater item id, then the smaller amount. A claim shows taken in its cell in
// place; the next refresh reads the new record.
#include "app/views/activity/ActivityListPage.h"

class Activity11 : public ActivityListPage {
public:
    static constexpr int kType = 11;
    static constexpr int kTextTime1 = 140001, kTextTime2 = 140002;
    using ActivityListPage::ActivityListPage;
    const char* kind() const override { return "Activity11"; }

private:
    int firstTimeTitle() const override { return kTextTime1; }
    int secondTimeTitle() const override { return kTextTime2; }
    std::vector<platform::Json> dataSource() const override;
    std::shared_ptr<platform::Node> makeCell(const platform::Json& row) override;
};
