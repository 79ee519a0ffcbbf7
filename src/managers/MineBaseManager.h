#pragma once
// The mine base, `g_mineBaseManager`: the player's own mine base record under
// "mineBaseData" (`MineDB`, `allScore`, `weekScore`, `freePet`, `petArray`) and the rules
// the mine screens share: when a site opens, its tech rows and level limit, the rank
// rewards, the reward cool-down, which pets may dig and how many, and the digging clock.
// The mine replies fill the record (SvrManagerMine); it is never cleared.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "managers/BaseManager.h"

class Pet;

class MineBaseManager : public BaseManager {
public:
    // Reads the three control values once.
    MineBaseManager();
    ~MineBaseManager() override;

    static constexpr int kLocked = 0;
    static constexpr int kIdle = 1;
    static constexpr int kDigging = 2;
    static constexpr int kCollapsed = 3;

    // Seconds a digging must have run before its reward or tax can be taken.
    double minebase_protect_time = 0;
    // The reward cool-down in seconds before the VIP reduction; only shown.
    double minebase_reward_cd = 0;
    // MP one digging costs.
    int64_t minebase_mp_cost = 0;

    // ---- tables ----
    // The `exp` of the `minebaselevel` row that opens the site; nothing when the site or
    // that level has no row.
    std::optional<int64_t> getMineOpenNeedExp(int64_t siteId) const;
    // The `minebasetech` row of the site at that level: id "%d%03d" of the site and
    // level + 1; nothing when missing.
    std::optional<platform::Json> getMineBaseTechVo(int64_t siteId, int64_t level) const;
    // The highest `techLevel` of site 1's rows (0 without any): every site stops there.
    int64_t getMineBaseMaxLevel() const;
    // Every `minebaserankreward` row by `id` ascending.
    std::vector<platform::Json> getRankRewardList() const;
    // The row whose `rankMin` ≤ rank ≤ `rankMax`; nothing when none.
    std::optional<platform::Json> getRankReward(int64_t rank) const;
    // `moreRewardRate` of the site's tech row at that level; 0 without a row.
    double getMoreRewardRate(int64_t siteId, int64_t level) const;
    // Minutes: the cool-down / 60 less the `minebaseCDReduce` of that VIP level's row,
    // not rounded.
    double getRewardCD(int64_t vipLevel) const;

    // ---- the stored record ----
    const platform::Json& getMineBaseData() const { return getValue("mineBaseData"); }
    // The stored own sites; null before the first reply.
    const platform::Json& getMineDB() const;
    int64_t getAllScore() const;
    int64_t getWeekScore() const;
    int64_t getFreePet() const;
    // True when `petArray` holds the pet in state 1.
    bool isPetMining(int64_t petId) const;
    // The owned pets of `petArray` (entries without a pet skipped): not digging first, then
    // the higher grade, the higher quality, the lower configuration id.
    std::vector<std::shared_ptr<Pet>> getAvaliablePets() const;
    // The highest `maxPet` of the levels whose `exp` ≤ `allScore`; 0 when none.
    int64_t getMaxAvaliabelPetNum() const;
    int64_t getAvaliabelPetNum() const;  // `petArray` entries in state 0
    int64_t getMiningPetNum() const;     // `petArray` entries in state 1
    int64_t getOpenMineNum() const;      // stored sites whose state is above 0
    // Why a pet cannot be added now: text 121022 (no free pet) or 121023 (the limit);
    // nothing when one can.
    std::optional<int64_t> addPetRefusal() const;

    // ---- what the replies write ----
    // The server time `now` into every site's `timestamp` of a site map.
    static void stamp(platform::Json& mineDB, int64_t now);
    // Replaces the stored own sites.
    void setMineDB(const platform::Json& mineDB);
    // `allScore`, `weekScore`, `freePet` and `petArray` of a reply into the record.
    void setFourValues(const platform::Json& data);

    // ---- sites ----
    // The site map's owner: `role_id` of site "1"; 0 without it.
    static int64_t ownerOf(const platform::Json& mineDB);
    // The site map is the player's own.
    static bool isOwnBase(const platform::Json& mineDB);
    // The sites sorted private first, then by `mine_id`.
    static std::vector<platform::Json> sortedSites(const platform::Json& mineDB);

    // ---- the digging clock, with `now` the server time ----
    // `achieveTime` − (now − `timestamp`).
    static double remainingSeconds(const platform::Json& site, int64_t now);
    // The reward or tax may be taken: `dig_time` − remaining > the protection time.
    bool isRewardReady(const platform::Json& site, int64_t now) const;
};

extern std::unique_ptr<MineBaseManager> g_mineBaseManager;
