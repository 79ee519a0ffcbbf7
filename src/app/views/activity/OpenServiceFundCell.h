#pragma once
// One step of the new-server fund's list (layout ccs/activity/OpenServiceFundCell.json),
// made from its page's list row: the step's table row with `index` (tab 1 a rebate, 2 a
// welfare step), `isDraw`, `actID`, and `isFund` (tab 1) or `fundNum` (tab 2). A taken
// step shows its mark; any other its claim button, enabled on tab 1 once the fund is
// bought and the team has reached the step's `level`, on tab 2 once `fundNum` reaches its
// `buyerNum`. A rebate's claim, once answered, raises the rebate event and the
// activity's and redraws the page; a welfare claim shows its mark at once and raises the
// welfare event and the activity's.
#include <cstdint>
#include <functional>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

class OpenServiceFundCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/activity/OpenServiceFundCell.json";
    static constexpr int kTextTaken = 146024, kTextLevel = 146025, kTextLevelSuffix = 146028, kTextToClaim = 146026,
                         kTextBuyers = 146027, kTextClaim = 146029;

    OpenServiceFundCell(platform::Json row, std::function<void()> refresh);
    const char* kind() const override { return "OpenServiceFundCell"; }

    const platform::Json& row() const { return _row; }
    // Whether the claim button may be pressed now.
    bool claimable() const;
    void onDraw();

private:
    void init() override;
    void showTaken();
    // Places the labels one after the other from the first one's start.
    void lineUp(const char* first, const char* second, const char* third);

    platform::Json _row;
    std::function<void()> _refresh;
};
