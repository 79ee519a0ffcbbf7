#pragma once
// The guild war's report, "GuildBattleReport", made with the "AllianceRecordBattle" reply:
// one line per row in the reply's order, on the member ranking's layout without its column
// headings, divider and own-place labels.
#include <memory>

#include "app/tips/TipBase.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}

class GuildBattleReport : public TipBase {
public:
    static constexpr const char* NAME = "GuildBattleReport";
    static constexpr const char* kLayout = "ccs/guild/GuildPop.json";
    static constexpr int kTextTitle = 199351;

    explicit GuildBattleReport(const platform::Json& reply);
    ~GuildBattleReport() override;
    const char* kind() const override { return NAME; }
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    std::shared_ptr<platform::ui::ListView> _list;
};
