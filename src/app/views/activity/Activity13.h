#pragma once
// The hub's page of a single large top-up activity (type 13): one top-up of at least the
// amount of the reward row keyed "1" opens every row at once (`canDraw`, the same for all;
// an activity without that row stays locked), and each row is then claimed once
// (`isDraw`). Untaken rows stand first, each group by row number. The header shows the
// activity's two descriptions (`prompt` and `promptlinghou`, with the rich label's colour
// markup) in place of the plain one, a divider between them.
#include <memory>
#include <string>

#include "app/views/activity/ActivityListPage.h"

class RichLabel;

class Activity13 : public ActivityListPage {
public:
    static constexpr int kType = 13;
    static constexpr int kTextTime1 = 142001, kTextTime2 = 142002;
    static constexpr const char* kDivider = "ui/public/public_171.png";
    static constexpr float kPromptWidth = 380, kPromptHeight = 90, kDividerWidth = 370, kDividerHeight = 4;
    static constexpr float kPromptSize = 20, kSecondSize = 18;
    using ActivityListPage::ActivityListPage;
    const char* kind() const override { return "Activity13"; }

    // Whether one top-up of the record's `complete` reaches the amount of the rows' row "1".
    static bool unlocked(const platform::Json& rows, const platform::Json& progress);
    // What the pages that say more in their header put there: a rich text without outline
    // (wrapped at the box's width when it has one) and the thin divider, each named and
    // placed in `top`.
    static std::shared_ptr<RichLabel> addRichText(platform::Node& top, const char* name, const std::string& text, float size,
                                                  platform::Size box, platform::Vec2 at);
    static void addDivider(platform::Node& top, float width, platform::Vec2 at);

protected:
    void init() override;

private:
    int firstTimeTitle() const override { return kTextTime1; }
    int secondTimeTitle() const override { return kTextTime2; }
    std::vector<platform::Json> dataSource() const override;
    std::shared_ptr<platform::Node> makeCell(const platform::Json& row) override;
};
