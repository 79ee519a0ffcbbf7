#pragma once
// The hub's monthly fund (type 112, layout ccs/activity/MonthlyFund.json): two funds, one
// a tab, each named by the top-up amount that is the first run of digits of its tab's
// name (`Tab1_name`, `Tab2_name`). A fund is bought by that top-up while the sale runs
// (until `to_end_time`); from the end on, its reward rows (the activity's case rows of
// its `topup`) fall due one by one, a row once the whole days since the end, rounded up,
// reach its `days`. The shown tab holds the purchase node (MFundNode1) until its fund is
// bought and the sale is over, then the claim node (MFundNode2).
//
// A tab name without digits has no amount: its fund has no rows, shows the purchase node
// and lights no red point. The other tab's red point shows while its fund can still be
// bought or has a due row. The page redraws on each updateView, tab change, claim and
// top-up (TOPUP_MSG.TOPUP, heard while on the stage).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/common/BaseListView.h"
#include "app/views/activity/ActivityPage.h"
#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

namespace platform {
class Sprite;
}

class MonthlyFund : public platform::ui::Screen<BaseListView>, public ActivityPage {
public:
    static constexpr int kType = 112;
    static constexpr const char* kLayout = "ccs/activity/MonthlyFund.json";
    static constexpr bool kSizeToLayout = false;
    static constexpr int kMultiple = 20;
    static constexpr int kTextHelpTitle = 154011, kTextHelp = 154012;
    static constexpr int64_t kDaySeconds = 86400;
    static constexpr const char* kTabNames[2] = {"Tab1_name", "Tab2_name"};
    static constexpr const char* kPrompts[2] = {"prompt1", "prompt2"};
    enum RowState { NotYet = 0, Due = 1, Taken = 2 };

    explicit MonthlyFund(platform::Json entry);
    ~MonthlyFund() override;
    const char* kind() const override { return "MonthlyFund"; }
    void onEnter() override;

    void updateView() override;
    void showListByType(int index) override;
    void onHelpBtnTouched();

    // The first run of digits of a tab name, as a number; nothing without digits.
    static std::optional<int64_t> amountOf(const std::string& tabName);
    // Whole days since the end, rounded up; 0 up to the end itself.
    static int64_t dayCount(int64_t now, int64_t end);
    // Taken when the row's id is in `award`, due when `days` reach the row's, else not yet.
    static RowState rowState(const platform::Json& row, const platform::Json& award, int64_t days);
    // Whether some entry of `buy` (numbers or numeric texts) is the amount.
    static bool bought(const platform::Json& buy, std::optional<int64_t> amount);

    const std::shared_ptr<platform::Node>& content() const { return _content; }
    const platform::Json& record() const { return _record; }
    bool hasRedPoint(int tab) const;

private:
    void init() override;

    bool _built = false;
    platform::Json _record;
    std::shared_ptr<platform::Node> _content;
    std::array<std::shared_ptr<platform::Sprite>, 2> _redPoints;
};
