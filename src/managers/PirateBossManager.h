#pragma once
// The pirate boss event, `g_pirateBossManager`: the server's copy of the event, the
// current boss, the player's boss record, damage lines and leaderboard places. Every
// field is absent until a reply stores it (`setData`); the getters supply the defaults.
// The battle flow and the battle engine read the boss's level, the life of its stations
// and the chosen camp from here; the boss screens read the rest. The manager holds no
// rules: the server decides, the boss reply handlers store what it said.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "managers/BaseManager.h"

class PirateBossManager : public BaseManager {
public:
    // Reward kinds under the record's `achieve`.
    static constexpr int64_t kHonorAward = 1;
    static constexpr int64_t kServerKillAward = 2;
    // Leaderboard kinds.
    static constexpr int64_t kHonorBoard = 1;
    static constexpr int64_t kDamageBoard = 2;
    static constexpr int64_t kGuildBoard = 3;

    // Whether the event is open now: any stored value but false counts as open.
    bool checkIsOpen() const;
    // The current boss (`bossID`, `level`, `monster`, ...); an empty record before any.
    platform::Json getBossInfo() const;
    // The player's boss record; read before any reply it is created with every number 0
    // and `achieve` empty, and kept.
    const platform::Json& getBossRoleInfo();
    // Seconds until the next boss comes after a kill; 0 without one.
    int64_t getBossReviveCD() const;
    // The newest damage lines; an empty list without any.
    platform::Json getDamageLan() const;
    // Seconds until the next challenge recovers; 0 without one.
    int64_t getChallengeResetTime() const;
    // The camp honour list as the server sent it (a list or an object); null without one.
    platform::Json getCampHonorList() const;
    std::string getKillerName() const;
    int64_t getHonorRank() const;
    int64_t getHonorScore() const;
    int64_t getDamageRank() const;
    int64_t getDamageScore() const;
    int64_t getAllianceHonorRank() const;
    int64_t getAllianceHonorScore() const;
    // The boss level the server gave, 1 when it gave none.
    int64_t getSvrBossLevel() const;
    // The life of the boss's stations at the start of the battle, in station order;
    // nine stations of 2000 when the server sent none.
    platform::Json getSvrBossMonsterHp() const;
    // The camp chosen for the boss battle: the record's `camp`, 1 when the record has
    // no camp field (a record with camp 0 gives 0, which matches no pet).
    int64_t getSelectedCamp();

    // A leaderboard reply of `type` for `campID`: the own place and score of the honour
    // and damage boards count only for the player's own camp; the guild board's always.
    void storeLeaderBoard(int64_t type, int64_t campID, const platform::Json& reply);
    // A taken reward: `awardID` appended under the kind `type` of the record's `achieve`
    // (record, map and list made when absent).
    void addTakenAward(int64_t type, const platform::Json& awardID);
    // Whether the reward `awardID` of kind `type` has been taken.
    bool isAwardTaken(int64_t type, int64_t awardID);

    // One row of the honour rewards (`pirateBossPstgReward`) or the server-kill rewards
    // (`pirateBossServerKillReward`) with where the player stands: an honour row is
    // reached at `needpstg` honour, a kill row once the server's boss has passed its
    // `level` (the current boss is above it). `reached`/`need` is the progress shown.
    struct RewardRow {
        std::shared_ptr<const platform::Json> row;  // the table row
        int64_t id = 0;
        int64_t need = 0;
        int64_t reached = 0;
        bool taken = false;
        bool reachable = false;
        // Reachable and not taken yet.
        bool waiting() const { return reachable && !taken; }
    };
    // Every row of the kind, in the order the reward list shows them: not taken before
    // taken, then reachable before not, then by what they need, rising.
    std::vector<RewardRow> rewardRows(int64_t type);
    // Whether a row of either kind is reachable and not taken.
    bool hasRewardWaiting();

    // The event's daily window in seconds of the server's day: open from `start` up to,
    // not including, `end`.
    struct Window {
        int start = 0;
        int end = 0;
    };
    // The day numbers of a weekday control ("1;3"); pieces that are no day 1 to 7 are
    // dropped.
    static std::vector<int> parseWeekdays(std::string_view text);
    // "hh:mm:ss-hh:mm:ss"; nothing for any other text.
    static std::optional<Window> parseWindow(std::string_view text);
    // Whether a server time falls on one of the days, inside the window, both read on the
    // server's clock face whatever zone the device is in.
    static bool isInWindow(int64_t serverTime, const std::vector<int>& weekdays, const Window& window);
    // The same with the controls `pirate_boss_weekday` and `pirate_boss_time`; false when
    // either is missing or unreadable.
    static bool isScheduledAt(int64_t serverTime);
};

extern std::unique_ptr<PirateBossManager> g_pirateBossManager;
