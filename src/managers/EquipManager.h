#pragma once
// The equipment the player owns and its fragments, `g_equipManager`. This is the part
// the reward routing calls so far: creating, adding and deleting single pieces, and the
// fragments. Loading from the server, masters, suits and the checks of the equipment
// screens arrive with the equipment subsystem.
#include <cstdint>
#include <memory>
#include <vector>

class Equip;
class EquipFragment;

class EquipManager {
public:
    EquipManager();
    ~EquipManager();

    std::shared_ptr<Equip> createEquipByID(int64_t typeID) const;
    // Appends the piece; red point 500.
    void addEquip(std::shared_ptr<Equip> equip);
    // Removes the first piece with that server id; red point 500 in every case.
    void delEquip(int64_t serverID);
    std::shared_ptr<Equip> getEquipBySvrID(int64_t serverID) const;
    const std::vector<std::shared_ptr<Equip>>& getEquipList() const { return _equips; }

    // The held fragment, or a new one with count 0 (not added).
    std::shared_ptr<EquipFragment> getEquipFragmentByID(int64_t fragmentID) const;
    // Adds `delta` to the held fragment of that equipment (it leaves at 0 or below) with
    // MODIFY_MSG.FRAGMENT; with none held and delta above 0 a new fragment is appended
    // (no event); red point "equipList" in every case. The fragment, or null when none
    // was held and delta was 0 or below.
    std::shared_ptr<EquipFragment> updateFragment(int64_t fragmentID, int64_t delta);
    const std::vector<std::shared_ptr<EquipFragment>>& getFragmentList() const { return _fragments; }

private:
    std::vector<std::shared_ptr<Equip>> _equips;
    std::vector<std::shared_ptr<EquipFragment>> _fragments;
};

extern std::unique_ptr<EquipManager> g_equipManager;
