#pragma once
// The hub's page of a top-up days activity (type 14): one row per activity day
// (`number_1`), which the server marks in the record's `complete` by day: {s 1} claimable,
// {s 2} taken. Today is the server's open day, or the player's day since registration
// when the entry's `time_type` is 6; a day before today neither claimable nor taken has
// expired. The rows read: claimable days, taken days, expired days, then today and the
// days to come, each group by day. Under the header's divider a summary line counts the
// days of `complete` (every key but the one equal to the number of rows). Each cell is
// told the last day, the greatest `number_1`, which has descriptions of its own.
#include <memory>

#include "app/views/activity/ActivityListPage.h"

class RichLabel;

class Activity14 : public ActivityListPage {
public:
    static constexpr int kType = 14;
    static constexpr int kTextTime1 = 143001, kTextTime2 = 143002, kTextSummary = 143005, kTextDays = 143006;
    static constexpr int64_t kRegisterDayTime = 6;
    static constexpr float kDividerWidth = 380, kSummarySize = 20;
    static constexpr const char* kCountColour = "78e678";
    using ActivityListPage::ActivityListPage;
    const char* kind() const override { return "Activity14"; }

    // The day the rows are compared with.
    int64_t today() const;
    // The days of `complete` counted by the summary line among `rows` reward rows.
    static int64_t completedCount(const platform::Json& complete, size_t rows);
    // The greatest day of the rows shown (0 without rows).
    int64_t lastDay() const;
    // The summary line as last shown.
    const std::shared_ptr<RichLabel>& summary() const { return _summary; }

protected:
    void init() override;

private:
    int firstTimeTitle() const override { return kTextTime1; }
    int secondTimeTitle() const override { return kTextTime2; }
    std::vector<platform::Json> dataSource() const override;
    std::shared_ptr<platform::Node> makeCell(const platform::Json& row) override;

    std::shared_ptr<RichLabel> _summary;
};
