#pragma once
// "l_League.LeagueRank": the league's rank boards and rank rewards, opened from the point
// race on the tips layer. Tabs 1 to 3 are the camps, each asking the server for its board
// ("LeagueGetRank") when chosen; tab 4 lists the rank rewards by id and, for the row whose
// range holds the player's rank, its gift, title and the title's days (text 123014 when
// no row holds it, also unranked). The phase counts down while the race runs. The panel
// opens on tab 1.
#include <cstdint>
#include <optional>

#include "app/views/league/LeaguePanel.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

namespace platform::ui {
class ListView;
}

class LeagueRank : public LeaguePanel {
public:
    static constexpr const char* NAME = "l_League.LeagueRank";
    static constexpr int kTextTitle = 123006, kTextClose = 123007, kTextRankCap = 123008, kTextWinsCap = 123009,
                         kTextEmpty = 123010, kTextCountdown = 123011, kTextOver = 123012, kTextDays = 123013,
                         kTextNoReward = 123014, kTextGiftTitle = 123015, kTextNote = 122012;
    static constexpr int kRewardsTab = 4;
    static constexpr float kCampTabScale = 0.6f, kRewardTabScale = 1, kChosenGrowth = 1.15f;
    static constexpr float kCellWidth = 490, kCellHeight = 125;
    static constexpr const char* kRewardTabPicture = "ui/league/Leagues_tab_reward.png";

    // The rank reward row whose range holds `rank`; nothing for rank 0 or outside every range.
    static std::optional<platform::Json> rewardRowOf(int64_t rank);
    // The days a title row lasts, whole.
    static int64_t titleDays(const platform::Json& titleRow);
    // The title row of a reward's first object (an item whose `effect` is the title).
    static std::optional<platform::Json> titleOf(const platform::Json& rewardRow);
    // Puts the reward's gift icon (count shown, no name) at the centre of `holder`, in
    // place of what it held; a tap previews the gift's contents under the title `giftTitle`.
    static void putGift(platform::Node& holder, int64_t gift, int64_t count, int giftTitle);

    void init() override;
    void onNodeExit(platform::Node& node) override;
    // Camps 1 to 3, or the rewards (4).
    void selectTab(int tab);
    int selectedTab() const { return _tab; }

private:
    void drawBoard();
    void drawRewards();
    void tick();

    platform::Registration _timer;
    int _tab = 0;
    int64_t _time = 0;
};
