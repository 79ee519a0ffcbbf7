#pragma once
// "l_League.LeagueRew": the league's reach rewards for numbers of wins, claimed one by
// one, opened from the point race on the tips layer. Each row of the reach-reward table
// has a status: 1 reached (`needWinCount` not above `WinNum`) and unclaimed, 0 not reached,
// -1 claimed (its id in `RankAward`); the list shows reached rows first, then unreached,
// then claimed, ties by id. A claim appends the id to the league record, asks the league
// manager to check the rewards again and draws the list again.
#include <cstdint>
#include <memory>
#include <vector>

#include "app/views/league/LeaguePanel.h"
#include "platform/core/Json.h"

namespace platform::ui {
class ListView;
}

class LeagueRew : public LeaguePanel {
public:
    static constexpr const char* NAME = "l_League.LeagueRew";
    static constexpr int kTextTitle = 123002, kTextClose = 123007, kTextLine1 = 123020, kTextLine2 = 123021,
                         kTextWins = 123024;
    static constexpr float kCellWidth = 490, kCellHeight = 165;

    struct Row {
        std::shared_ptr<const platform::Json> row;
        int status = 0;
    };
    // The table's rows with their status, in the list's order.
    static std::vector<Row> rows();
    // The status of a row for the wins and the claimed ids.
    static int statusOf(const platform::Json& row, int64_t wins, const platform::Json& claimed);

    void init() override;
    // Draws every row again from the league record.
    void updateListView();
    // "LeagueTakeAward" for reward `id`; on the reply the record and the list change.
    void takeAward(int64_t id);

};
