#pragma once
// "l_League.LeagueRankCell": one player on a camp's board: the place (a medal for the
// first three), the name, fight point, points, server, wins, a VIP mark and the head. The
// player's own row has its own background and a tap on its head only says so; another
// player's head asks the role's detail and opens the opponent dialog.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class LeagueRankCell : public c_Base {
public:
    static constexpr const char* NAME = "l_League.LeagueRankCell";
    static constexpr int kTextPower = 123016, kTextWins = 123009, kTextSelf = 127005;
    static constexpr const char* kOwnBackground = "ui/public/public_709.png";
    static constexpr const char* kOtherBackground = "ui/public/public_651.png";
    static constexpr int kOpponentZ = 100;

    LeagueRankCell();
    ~LeagueRankCell() override;
    void init() override;
    // Shows `entry` at `place` (1 and on).
    void setData(const platform::Json& entry, int place);
    void onHead();
    bool isSelf() const { return _self; }

private:
    std::unique_ptr<platform::Json> _entry;
    bool _self = false;
};
