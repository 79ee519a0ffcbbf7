#pragma once
// The sacred team battles, `g_sacredManager`: the player's own record (`wonderDB`), the
// room (`roomInfo`), the rank, the title and the start countdown, each stored by the
// sacred requests' reply handlers under its reply name, and the fixed rules read from the
// control table when the manager is made. The server is the authority: nothing here sends
// a request. The three switches last until the game restarts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "managers/BaseManager.h"
#include "platform/core/Geometry.h"

class SacredManager : public BaseManager {
public:
    // The control keys the manager reads, each as a whole number (0 without a row).
    struct Rules {
        int64_t fierce_challengenum = 0;
        int64_t fierce_challengenum_buy = 0;  // purchases a day
        int64_t fierce_reward_ext_player = 0;
        int64_t fierce_reward_ext_friend = 0;
        int64_t fierce_reward_ext_guild = 0;
        int64_t fierce_reward_fight_win_honor = 0;
        int64_t fierce_reward_fight_lose_honor = 0;
        int64_t fierce_reward_fight_win_score = 0;
        int64_t fierce_reward_fight_lose_score = 0;
        int64_t fierce_level = 0;
    };
    struct Reward {
        int64_t objID = 0;
        int64_t objNum = 0;
    };
    struct TitleLook {
        std::string name;
        platform::Color3B color;
    };

    static constexpr int64_t kHighestTitle = 1001;
    static constexpr int64_t kCostType = 701;
    static constexpr int64_t kUnrankedTarget = 300;
    // The room's three bonuses (`getRewardAdd`); any other kind sums them.
    static constexpr int kActiveAdd = 1, kFriendAdd = 2, kAllianceAdd = 3, kAllAdds = 0;

    SacredManager();
    ~SacredManager() override;

    const Rules& rules() const { return _rules; }

    bool showRecieveInivte = true;
    bool showAllTeam = true;
    bool showRewardNumTips = true;
    // The player's tick box on the warning of a challenge that brings no reward.
    void toggleRewardNumTips() { showRewardNumTips = !showRewardNumTips; }

    // `wonderDB.score` / `wonderDB.honor`; 0 when the record or the field is missing.
    int64_t getScore() const;
    int64_t getHonor() const;
    // A whole field of `wonderDB`, 0 when missing.
    int64_t getWonderValue(const char* field) const;
    // `wonderDB.room`: the own room, 0 without one.
    int64_t getOwnRoom() const { return getWonderValue("room"); }
    // The stored `titleID`; nothing before a reply gave one.
    std::optional<int64_t> getTitleID() const;
    // The `callname` row's name and its quality's colour; the stored title when `id` is none.
    std::optional<TitleLook> getTitleNameAndColor(std::optional<int64_t> id = std::nullopt) const;
    // The next higher title: none for the highest (1001), else one less.
    static std::optional<int64_t> getTargetTitleID(int64_t id);
    // The diamonds of the n-th challenge bought today (0 without a cost row).
    static int64_t getBuyChallengeCost(int64_t n);
    // The price of k challenges bought now: the purchases made today are the day's
    // purchases minus those left, and the k after them are summed.
    int64_t getBuyChallengesPrice(int64_t k) const;
    // The two rewards of every band holding the rank; none for a rank in no band.
    static std::vector<Reward> getRankReward(int64_t rank);
    // The rank to reach for the next better band: 300 for 0 or above 300, none for 1, else
    // the `rankMax` of the band one id before the band holding the rank (none when the
    // rank has no band or the band before it is missing).
    static std::optional<int64_t> getTargetRank(int64_t rank);
    // A bonus of the room in whole per cent (0 when missing); kAllAdds their sum.
    int64_t getRewardAdd(int kind = kAllAdds) const;

private:
    Rules _rules;
};

extern std::unique_ptr<SacredManager> g_sacredManager;
