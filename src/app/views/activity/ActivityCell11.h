#pragma once
// A consumption row (layout ccs/activity/ActivityCell2.json): its description line in
// `Panel` (the row's prompt cut at ";", with the item's name and the amount highlighted
// between the two pieces), the amount used so far (never more than the goal), and by the
// row's own `tp`: with 1 the claim button once reached and the top-up button below it,
// otherwise the claim button always, enabled once reached. A row whose `optional` is
// neither 0 nor 1 (or that has none) has nothing to claim, so its button stays disabled. A claim sends
// "takeUserTimeAward" {actID, joinID, choose on a choice row}; once answered the cell
// shows taken in place and the activity's event goes.
#include <cstdint>
#include <optional>

#include "app/views/activity/ActivityListCell.h"
#include "platform/core/Geometry.h"

class ActivityCell11 : public ActivityListCell {
public:
    static constexpr const char* kLayout = "ccs/activity/ActivityCell2.json";
    static constexpr const char* kClaim = "takeUserTimeAward";
    static constexpr int kTextTitle = 190011, kTextTaken = 190012, kTextClaim = 190013;
    static constexpr platform::Color4B kHighlight{120, 230, 120, 255};

    explicit ActivityCell11(platform::Json row);
    const char* kind() const override { return "ActivityCell11"; }

    // The row's record says it is taken.
    static bool isTaken(const platform::Json& row);
    // The amount of the row's item used so far.
    static int64_t usedOf(const platform::Json& row);
    // Whether the row has a claim: `optional` 0 (every reward) or 1 (one chosen).
    static bool claimsSomething(const platform::Json& row);

    // Labels and buttons from the row, or from `row` when one is given (it replaces the
    // cell's row).
    void updateView(std::optional<platform::Json> row = std::nullopt);
    bool taken() const { return _taken; }
    void onDrawClicked();

private:
    void init() override;
    void showLine();
    void onDrawRsp();

    bool _taken = false;
    platform::Vec2 _lineStart;  // where the layout puts the description
};
