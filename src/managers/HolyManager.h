#pragma once
// The holy relics the player owns and their fragments, `g_holyManager`. This is the part
// the reward routing calls so far: creating, adding and deleting single relics, and the
// fragments. Loading from the server, robbing, masters and the relic screens' checks
// arrive with the relic subsystem.
#include <cstdint>
#include <memory>
#include <vector>

class Holy;
class HolyFragment;

class HolyManager {
public:
    HolyManager();
    ~HolyManager();

    std::shared_ptr<Holy> createHolyByID(int64_t typeID) const;
    // Appends the relic; red point 500.
    void addHoly(std::shared_ptr<Holy> holy);
    // A new relic of that type with that server id, added with addHoly.
    void addHolyBySvrID(int64_t serverID, int64_t typeID);
    // Removes the first relic with that server id; red point 500 in every case.
    void delHoly(int64_t serverID);
    std::shared_ptr<Holy> getHoly(int64_t serverID) const;
    const std::vector<std::shared_ptr<Holy>>& getHolyList() const { return _holys; }

    // The held fragment, or a new one with count 0 (not added).
    std::shared_ptr<HolyFragment> getHolyFragmentByID(int64_t fragmentID) const;
    // With c held: c > 0 becomes c + delta, or leaves the list when that is 0 or below;
    // c = 0 (none held) appends a new fragment with count delta when delta is above 0;
    // c < 0 only logs.
    void updHolyFragment(int64_t fragmentID, int64_t delta);
    const std::vector<std::shared_ptr<HolyFragment>>& getFragmentList() const { return _fragments; }

private:
    std::vector<std::shared_ptr<Holy>> _holys;
    std::vector<std::shared_ptr<HolyFragment>> _fragments;
};

extern std::unique_ptr<HolyManager> g_holyManager;
