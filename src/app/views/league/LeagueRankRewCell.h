#pragma once
// "l_League.LeagueRankRewCell": one rank reward of the league: its range, its gift with
// the count (a tap previews the gift), and its title with the days it lasts; a tap on the
// title (released near where it began, inside the picture) opens the title wear dialog.
#include <cstdint>
#include <memory>
#include <string>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class LeagueRankRewCell : public c_Base {
public:
    static constexpr const char* NAME = "l_League.LeagueRankRewCell";
    static constexpr int kTextOneRank = 123018, kTextRange = 123017, kTextGiftTitle = 123019, kTextDays = 123013;
    static constexpr int kTitleWearMode = 4, kTitleWearZ = 200;
    static constexpr float kTitleScale = 0.8f, kPressedTitleScale = 0.72f, kTapDistance = 30;

    LeagueRankRewCell();
    ~LeagueRankRewCell() override;
    void init() override;
    void setData(const platform::Json& row);
    // The range text of a row.
    static std::string rangeText(const platform::Json& row);
    void onTitle();

private:
    std::unique_ptr<platform::Json> _row;
    platform::Vec2 _touchStart;
};
