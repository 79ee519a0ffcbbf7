#pragma once
// The attacks the player suffered in the plunder contest (layout
// ccs/energy/EnergyBattleReport.json), asked for as it is built ("EnergyGetBattleReport"):
// one row per report in reply order, or the empty text; the revenges left, following
// `REVENGE_NUM`, with their purchase. It closes on `END_TIME`.
#include <memory>
#include <vector>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

class EnergyBattleReportCell;

namespace platform::ui {
class ListView;
}  // namespace platform::ui

class EnergyBattleReport : public TipBase {
public:
    static constexpr const char* NAME = "EnergyBattleReport";
    static constexpr const char* kLayout = "ccs/energy/EnergyBattleReport.json";
    static constexpr int kTextTitle = 118002, kTextEmpty = 118064;
    static constexpr float kRowGap = 10;

    EnergyBattleReport();
    ~EnergyBattleReport() override;
    const char* kind() const override { return "EnergyBattleReport"; }
    void onEnter() override;

    void onReports(const platform::Json& reply);
    const std::vector<std::shared_ptr<EnergyBattleReportCell>>& cells() const { return _cells; }

private:
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::shared_ptr<EnergyBattleReportCell>> _cells;
};
