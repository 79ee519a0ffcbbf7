#pragma once
// One reach reward of the plunder contest (layout ccs/energy/EnergyAwardCell.json): the goal,
// the reward icons and its state from the contest record: claimed, the claim button, or not
// reached. A claim asks for the reward ("EnergyTakeAward" {1, id}) and shows it claimed.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class EnergyAwardCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/energy/EnergyAwardCell.json";
    static constexpr int kTextGoal = 118062, kTextClaim = 118061;
    static constexpr float kIconWidth = 110, kIconHeight = 100, kIconSize = 84;

    explicit EnergyAwardCell(const platform::Json& row);
    ~EnergyAwardCell() override;
    const char* kind() const override { return "EnergyAwardCell"; }

    // The marks by the reward's status: 2 claimed, 1 the claim button, 0 not reached.
    void updateState();
    void onClaim();
    // A strip of reward icons (mode 4, tap for the item's information) in `holder`.
    static void iconStrip(platform::Node& holder, const platform::Json& ids, const platform::Json& counts);

    int64_t id() const;
    // The status shown: 0, 1 or 2.
    int shownState() const;

private:
    void init() override;

    std::unique_ptr<platform::Json> _row;
};
