#pragma once
// The hub's page of an exchange activity (type 5): its rows, those not used up first,
// each group by row number, with the exchanges made counted for the player or, for a row
// counted for the whole server, from the shared exchange counts, never above the limit.
// Its help button shows the first row's help.
#include "app/views/activity/ActivityListPage.h"

class Activity5 : public ActivityListPage {
public:
    static constexpr int kType = 5;
    static constexpr int kTextTime1 = 134001, kTextRules = 203741;
    using ActivityListPage::ActivityListPage;
    const char* kind() const override { return "Activity5"; }

    void onHelp() const;

private:
    void init() override;
    int firstTimeTitle() const override { return kTextTime1; }
    int secondTimeTitle() const override { return 0; }
    std::vector<platform::Json> dataSource() const override;
    std::shared_ptr<platform::Node> makeCell(const platform::Json& row) override;
};
