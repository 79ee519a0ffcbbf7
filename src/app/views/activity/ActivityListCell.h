#pragma once
// What every row of the activity list pages shares: the reward strip (the row's reward
// slots 1 to 4 that name an id and a count, as icons in its horizontal list `lv`), the
// claim (a choice row opens the reward choice first and sends the chosen id as `choose`,
// a fixed row sends at once, a row whose `optional` is neither claims nothing), the top-up
// button and the activity's event after each success. A row is the page's derived row:
// its reward row with `actID` and the values the page worked out for it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"

namespace platform::ui {
class ListView;
class Widget;
}  // namespace platform::ui

class ActivityListCell : public platform::ui::Screen<platform::Node> {
public:
    static constexpr int kSlots = 4;
    static constexpr float kItemWidth = 110, kItemHeight = 100, kIconSize = 90;
    static constexpr float kPressedScale = 1.1f;
    // A second choice within this time of the last opens nothing and claims nothing.
    static constexpr double kChoiceGuardSeconds = 0.2;
    static constexpr const char* kChoiceTip = "l_RewardChoose";
    static constexpr int kTextTopUp = 203740;

    explicit ActivityListCell(platform::Json row);
    ~ActivityListCell() override;

    const platform::Json& row() const { return _row; }
    int64_t actID() const;

    // The shown reward slots {objID, objCount}, in slot order.
    static platform::Json rewardList(const platform::Json& row);

protected:
    // The list `lv` made a horizontal, bouncing strip; `lead` comes before the rewards
    // (the exchange's costs, darkened where the player holds too few, with the arrow to
    // what they buy unless `arrow` is false: a lead that is a reward itself).
    struct Lead {
        int64_t id;
        int64_t count;
        bool dark;
    };
    void fillStrip(const std::vector<Lead>& lead = {}, bool arrow = true);
    // Sends `key` with `params`: a choice row first asks which reward and adds `choose`;
    // `fixedChoose` is what a fixed row names there (0: nothing). `done` runs on success.
    void claim(const std::string& key, platform::Json params, std::function<void(const platform::Json&)> done,
               int64_t fixedChoose = 0);
    void send(const std::string& key, const platform::Json& params, std::function<void(const platform::Json&)> done);
    // The activity's event after a success: {activity} and `extra` as its param.
    void dispatchEvent(const platform::Json& extra = platform::Json::object()) const;
    // The named button grows while pressed and its tap calls `fn`.
    template <class F>
    void button(std::string_view name, F fn) {
        pressGrows(name);
        onClick(name, std::move(fn));
    }
    void pressGrows(std::string_view name) const;
    // The tier's taken label, its claim button (its caption, `claim` on a tap) and its
    // top-up button, as every tier of the layout ccs/activity/ActivityCell2.json has them.
    void tierButtons(int takenText, int claimText, std::function<void()> claim);
    void setEnabled(std::string_view name, bool enabled) const;

    platform::Json _row;
    // When this cell last opened its choice dialog, on the device clock.
    std::optional<double> _choiceOpenedAt;
};
