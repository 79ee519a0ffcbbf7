#pragma once
// The holy relics the player owns and their fragments, `g_holyManager`: filled by the login
// and GetHolyDB, changed by rewards, costs and replies, it answers the relic rules other
// screens ask about: feeding, sale, reborn and picker lists, the relics a pet wears and
// their master levels, the bag limit with its dialog, the relics the robbing screens offer,
// the return items of a rebirth, and the short-lived robbing data (the opponents offered,
// the fight in progress, the relic chosen on the robbing screen).
//
// The relic list is shared, not copied: the relic screen sorts it in place, and the
// lookups that answer with the first matching relic follow its current order.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class Holy;
class Pet;
class HolyFragment;

class HolyManager {
public:
    // Registers the red-point answer of the team screen.
    HolyManager();
    ~HolyManager();
    // Relic data older than this (device clock seconds) is fetched again.
    static constexpr double kRefreshSeconds = 7200;

    std::shared_ptr<Holy> createHolyByID(int64_t typeID) const;
    // The name of relic type 0 to 2; "" for another.
    static std::string getHolyTypeName(int64_t type);
    // Appends the relic; red point 500.
    void addHoly(std::shared_ptr<Holy> holy);
    // A new relic of that type with that server id, added with addHoly.
    void addHolyBySvrID(int64_t serverID, int64_t typeID);
    // Removes the first relic with that server id; red point 500 in every case.
    void delHoly(int64_t serverID);
    std::shared_ptr<Holy> getHoly(int64_t serverID) const;
    std::shared_ptr<Holy> getHoly(const platform::Json& serverID) const;
    // The list itself: a screen that sorts it sorts what the first-match lookups walk.
    const std::vector<std::shared_ptr<Holy>>& getHolyList() const { return _holys; }
    std::vector<std::shared_ptr<Holy>>& getHolyList() { return _holys; }
    int64_t getHolyNum() const { return static_cast<int64_t>(_holys.size()); }
    // The bag limit: `holyCountLimit` of the `exp` row of the role level (the nearest
    // lower row when that level has none).
    int64_t getHolyMaxNum() const;
    // Copies of the `holy` and `holyfragment` rows; nothing without one.
    std::optional<platform::Json> getHolyItem(int64_t configID) const;
    std::optional<platform::Json> getHolyFragmentItem(int64_t configID) const;
    // Relics of that config id other than `exceptServerID`, without refined ones and worn
    // ones when asked.
    int64_t getNumOfID(int64_t configID, int64_t exceptServerID, bool skipRefined, bool skipWorn) const;
    // The position (from 1) of the relic with that server id in the list; 0 when absent.
    static int64_t getPosOfID(const std::vector<std::shared_ptr<Holy>>& list, int64_t serverID);

    // ---- lists (new lists) ----
    // Unworn, unrefined relics other than `exceptServerID`: quality desc, expItem desc,
    // enhance asc, refine asc, ID asc.
    std::vector<std::shared_ptr<Holy>> getExpHolyList(int64_t exceptServerID) const;
    // Of those, the relics of type 0 or worse than purple (quality above 3).
    std::vector<std::shared_ptr<Holy>> getLowQualityExpHolyList(int64_t exceptServerID) const;
    // Unworn relics: quality desc, expItem desc, sellGold asc, enhance asc, refine asc, ID.
    std::vector<std::shared_ptr<Holy>> getSellHolyList() const;
    // Unworn relics that have grown (enhance above 1 or refine above 0): quality asc,
    // enhance desc, refine desc.
    std::vector<std::shared_ptr<Holy>> getRebornAvaliableHolyList() const;
    static bool isOneHolyActivePetFriend(const Holy& holy, const Pet& pet);
    // The relic rows the robbing screens offer: rows with needFirstFragment 0 and the rows
    // of every held fragment's relic, each once, by holyRobSort.
    std::vector<platform::Json> getRobHolyList() const;

    // ---- robbing rules (the robbing screen, the opponent list and one-key robbing) ----
    // Every id of the row's `fragment` list is held at least once; a row without
    // fragments never is.
    bool isHolyComposable(const platform::Json& row) const;
    // The ids of the row's `fragment` list held fewer than once, in the list's order.
    std::vector<int64_t> getMissingFragments(const platform::Json& row) const;
    // The relic compose lesson's order: relic 64110 first, the rest by holyRobSort.
    static void sortForComposeLesson(std::vector<platform::Json>& list);
    // The robbing screen's page (from 1): the remembered relic's position when the list
    // holds it; else, among the composable relics, the lowest `quality` number, ties by
    // the lowest holyRobSort; else 1. Never past the list's end (1 for an empty list).
    int64_t pickRobHolyPage(const std::vector<platform::Json>& list, std::optional<int64_t> remembered) const;
    // The success label (1 to 4) of a rate among ascending boundaries: the first i with
    // boundary i < rate < boundary i+1, both strict; 1 when none holds.
    static int successLabelOf(double rate, const std::vector<double>& bounds);
    // The label of robbing a relic of that quality from a robot or a player, from the
    // controls `holy_success_rate_section` and `holy_success_rate_robot_<q>` /
    // `holy_success_rate_user_<q>`; 1 when a control is missing.
    int getRobSuccessLabel(int64_t quality, bool robot) const;
    // The MP one robbery costs (`holy_rob_mp`) and the maximum MP shown (`role_mp_max`).
    static constexpr int64_t kDefaultRobMp = 2;
    static int64_t getRobMpCost();
    static int64_t getRoleMpMax();
    // The fragment a five-robbery reply won: the last non-zero `fragmentID` of its rows.
    static std::optional<int64_t> lastWonFragment(const platform::Json& dropArr);
    // The request of one one-key batch for the relic row: {mopup 1, num 5, win 1,
    // opponentID drawn from 1 to 1001 by the one seedable generator, fragmentID the
    // fragments still missing}; the batch right after an energy item carries no `num`.
    platform::Json getOneKeyRobParams(const platform::Json& row, bool afterMpItem) const;
    // Whether one-key robbing sends another batch after a reply: the relic is still not
    // composable, the MP left pays a robbery, and the reply granted something (rows in
    // `dropArr` and MP lowered from `mpBefore`), so a server granting nothing cannot keep
    // the client sending.
    bool shouldSendNextOneKeyBatch(const platform::Json& row, const platform::Json& reply, int64_t mpBefore,
                                   int64_t mpNow) const;

    // ---- checks ----
    // Some team pet (only that pet, given its id) could wear a better relic of type 1 or 2.
    bool isHolyCanWear(std::optional<int64_t> petID = std::nullopt) const;
    // Some robbing relic has a fragment list whose every fragment is held.
    bool isHolySummon() const;
    // Whether `count` more relics exceed the bag limit; when they do, the bag-full dialog
    // opens (its buttons: the relic sale, system 430, and the relic list, 400).
    bool isHolyBagFull(int64_t count = 1) const;
    // More than kRefreshSeconds since the last load by the device clock (always before one).
    bool needRefreshGetHolyDB() const;

    // ---- return items ----
    // A rebirth preview {holyID, holyArr, itemArr, gold} as [{id}, {id, count}...]: the
    // relic itself, the relics given back by id, the items (exp item first, then quality,
    // id), then gold when above 0.
    platform::Json getHolyRebornReturnItems(const platform::Json& preview) const;
    // Splits enhance exp into {id, value, count} of the exp item and [{id, count}] of the
    // exp relics, largest first.
    static std::pair<platform::Json, platform::Json> getHolyExpReturnItems(int64_t exp);

    // The picker's candidates for slot type `type` of `pet`: every relic of that type,
    // worn or not, but the one now worn there (`current`). Marks every relic of the bag
    // with preActive 1 when the pet's fates name its row, else 0; in the pickers' order.
    std::vector<std::shared_ptr<Holy>> getSelectHolyListByType(int64_t type, const std::shared_ptr<Holy>& current,
                                                                    const Pet* pet) const;
    // The relics worn by the pet of that server id, by relic type (the first of a type
    // wins); a pet id of 0 or below wears nothing.
    std::map<int64_t, std::shared_ptr<Holy>> getHolyByPetID(int64_t petID) const;
    std::shared_ptr<Holy> getHolyByPetID(int64_t petID, int64_t type) const;
    // The first relic of relic type `type` that nobody wears; null when none is free.
    std::shared_ptr<Holy> getHolyByHolyType(int64_t type) const;
    // Whether a free relic of that type is better (a lower quality value) than the one
    // the pet wears there (any, when it wears none).
    bool isTypeHolyCanWear(int64_t petID, int64_t type) const;
    // The master level of worn relics, kind 1 (enhancement) or 2 (refine): 0 with fewer
    // than two relics; else as the equipment's masters.
    int64_t getHolyMasterLevelByHolyList(const std::map<int64_t, std::shared_ptr<Holy>>& list, int kind) const;
    const platform::Json* getHolyUpgradeMasterDataByLevel(int64_t level) const;
    const platform::Json* getHolyRefineMasterDataByLevel(int64_t level) const;

    // The held fragment, or a new one with count 0 (not added).
    std::shared_ptr<HolyFragment> getHolyFragmentByID(int64_t fragmentID) const;
    // With c held: c > 0 becomes c + delta, or leaves the list when that is 0 or below;
    // c = 0 (none held) appends a new fragment with count delta when delta is above 0;
    // c < 0 only logs.
    void updHolyFragment(int64_t fragmentID, int64_t delta);
    const std::vector<std::shared_ptr<HolyFragment>>& getFragmentList() const { return _fragments; }
    const std::vector<std::shared_ptr<HolyFragment>>& getHolyFragmentList() const { return _fragments; }

    // The local time at which the relic lists were last taken from the server.
    void setGetHolyDBTimestamp(double seconds) { _getHolyDBTimestamp = seconds; }
    double getGetHolyDBTimestamp() const { return _getHolyDBTimestamp; }
    // The relic map (server id -> server relic with its type `id`); not a map: a log line
    // and the list kept. Otherwise the list is refilled in the map's order.
    // A record naming a row the `holy` table lacks is left out with a log line. Red point
    // 500 once, at the end.
    void setHolyDB(const platform::Json& holyDB);
    // The fragment map (fragment id -> count); not a map changes nothing. Otherwise one
    // record per entry.
    void setHolyFragmentDB(const platform::Json& fragmentDB);

    // ---- robbing ----
    // The data of the last RobHolyOppo reply {guides, onlines, robots}.
    void setHolyOppoData(const platform::Json& data);
    // The opponents of the stored reply, guides, then players, then robots, each entry the
    // reply's own object with `baseInfo.roleID` (the key) and `isRbt`; robots get
    // `baseInfo` {name, lvl, roleID} and `pet` from their `robot` row's stations, the n-th
    // filled station under "n0" ("10", "20", ...), empty stations leaving no gap.
    platform::Json getHolyOppoList();
    // The relic the opponent list was robbing for; reading hands it out once.
    void setRobHolySelectedID(std::optional<int64_t> configID) { _robSelectedID = configID; }
    std::optional<int64_t> getRobHolySelectedID() {
        auto id = _robSelectedID;
        _robSelectedID.reset();
        return id;
    }

    // The robbing fight in progress, as the opponent list stores it right after the battle
    // starts: {`mopup` 0 for a single fight, `opponentID`, `fragmentID` the wanted
    // fragment}. The battle flow reports the result and picks the way back from it; a JSON
    // null before any.
    void setHolyRobFightData(const platform::Json& data);
    const platform::Json& getHolyRobFightData() const { return *_robFightData; }

    // The fragment the last robbing fight dropped, or nothing when it dropped none:
    // nothing resets the count of robbing fights in a row that dropped one, an id adds 1.
    void setRobHolyFragmentID(std::optional<int64_t> fragmentID) {
        _robFragmentID = fragmentID;
        _robFragmentCount = fragmentID ? _robFragmentCount + 1 : 0;
    }
    std::optional<int64_t> getRobHolyFragmentID() const { return _robFragmentID; }
    int64_t getRobHolyFragmentCount() const { return _robFragmentCount; }

private:
    std::unique_ptr<platform::Json> _robFightData;
    std::unique_ptr<platform::Json> _oppoData;
    std::optional<int64_t> _robSelectedID;
    std::optional<int64_t> _robFragmentID;
    int64_t _robFragmentCount = 0;
    std::vector<std::shared_ptr<Holy>> _holys;
    std::vector<std::shared_ptr<HolyFragment>> _fragments;
    double _getHolyDBTimestamp = 0;
};

extern std::unique_ptr<HolyManager> g_holyManager;
