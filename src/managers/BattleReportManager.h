#pragma once
// The battle report, `g_battleReportManager`: the lines written beside a battle. So far the
// plain line the formation replies write; the battle's own lines arrive with the battle
// flow.
#include <memory>
#include <string>

class BattleReportManager {
public:
    BattleReportManager();
    ~BattleReportManager();

    // Sends BATTLE_MSG.INSERT_REPORT_EVT with side 0 and the text as `msg`.
    void reportNormalMsg(const std::string& text);
};

extern std::unique_ptr<BattleReportManager> g_battleReportManager;
