#pragma once
// One attack the player suffered (layout ccs/energy/EnergyBattleReportCell.json): the
// attacker's head (face 1 when 0 or less), VIP mark, name and level, what he took in dark red
// or that he took nothing in dark brown; the revenge button only when he took something; the
// check button asks for his team and shows it.
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class EnergyBattleReportCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr const char* kLayout = "ccs/energy/EnergyBattleReportCell.json";
    static constexpr int kTextTook = 118010, kTextNothing = 118011, kTextRevenge = 118065, kTextCheck = 118039;

    EnergyBattleReportCell(const platform::Json& report, std::function<void(const platform::Json&)> onRevenge);
    ~EnergyBattleReportCell() override;
    const char* kind() const override { return "EnergyBattleReportCell"; }

    void onCheck();

private:
    void init() override;

    std::unique_ptr<platform::Json> _report;
    std::function<void(const platform::Json&)> _onRevenge;
};
