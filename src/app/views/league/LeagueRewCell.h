#pragma once
// "l_League.LeagueRewCell": one reach reward of the league: the wins it needs, its item
// with the count and name, the progress in wins, and by its status the unreached mark,
// the claimed mark or the claim button.
#include <cstdint>
#include <functional>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class LeagueRewCell : public c_Base {
public:
    static constexpr const char* NAME = "l_League.LeagueRewCell";
    static constexpr int kTextTitle = 123025, kTextClaim = 123022, kTextReward = 123023, kTextWins = 123024;

    void init() override;
    // Shows `row` with `status` (1 reached, 0 unreached, -1 claimed) for `wins`; the claim
    // button calls `claim` with the row's id.
    void setData(const platform::Json& row, int status, int64_t wins, std::function<void(int64_t id)> claim);
    // The claim's reply arrived: button and marks go.
    void onClaimed();

    int status() const { return _status; }
    int64_t id() const { return _id; }

private:
    std::function<void(int64_t)> _claim;
    int _status = 0;
    int64_t _id = 0;
};
