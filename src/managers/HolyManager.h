#pragma once
// The holy relics the player owns and their fragments, `g_holyManager`. This is the part
// the reward routing and the pet attributes call so far: creating, adding and deleting
// single relics, the fragments, the relics a pet wears and the master levels they reach.
// The robbing fight in progress is kept here for the battle flow. Loading from the server,
// the robbing lists and the relic screens' checks arrive with the relic subsystem.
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
    HolyManager();
    ~HolyManager();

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
    const std::vector<std::shared_ptr<Holy>>& getHolyList() const { return _holys; }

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
    void setHolyDB(const platform::Json& holyDB);
    // The fragment map (fragment id -> count); not a map changes nothing. Otherwise one
    // record per entry.
    void setHolyFragmentDB(const platform::Json& fragmentDB);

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
    std::optional<int64_t> _robFragmentID;
    int64_t _robFragmentCount = 0;
    std::vector<std::shared_ptr<Holy>> _holys;
    std::vector<std::shared_ptr<HolyFragment>> _fragments;
    double _getHolyDBTimestamp = 0;
};

extern std::unique_ptr<HolyManager> g_holyManager;
