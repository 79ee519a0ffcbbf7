#pragma once
// The equipment the player owns and its fragments, `g_equipManager`. This is the part
// the reward routing and the pet attributes call so far: creating, adding and deleting
// single pieces, the fragments, the pieces a pet wears and the master levels they reach.
// Loading from the server and the checks of the equipment screens arrive with the
// equipment subsystem.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class Equip;
class Pet;
class EquipFragment;

class EquipManager {
public:
    EquipManager();
    ~EquipManager();

    std::shared_ptr<Equip> createEquipByID(int64_t typeID) const;
    // The name of equipment type 1 to 4; "" for another.
    static std::string getEquipTypeName(int64_t type);
    // Fresh records of every equipment of the suit, by equipment type.
    std::vector<std::shared_ptr<Equip>> getEquipSetBySetID(int64_t suitID) const;
    // The suit's bonus rows (`count` pieces worn, `effectDescr`), and the one of a count.
    std::vector<platform::Json> getEquipSetEffectBySetID(int64_t suitID) const;
    static std::optional<platform::Json> getOneEquipSetEffectByCount(const std::vector<platform::Json>& rows,
                                                                     int64_t count);
    // Appends the piece; red point 500.
    void addEquip(std::shared_ptr<Equip> equip);
    // Removes the first piece with that server id; red point 500 in every case.
    void delEquip(int64_t serverID);
    std::shared_ptr<Equip> getEquipBySvrID(int64_t serverID) const;
    const std::vector<std::shared_ptr<Equip>>& getEquipList() const { return _equips; }
    // Whether any piece is worn by a pet, and whether any is enhanced above level 1.
    bool isEquipListOwned() const;
    bool isEquipListEnhanced() const;
    // Whether a piece of that equipment type is owned.
    bool ownsEquipType(int64_t typeID) const;

    // The picker's candidates for slot type `type` of `pet`: every piece of that type,
    // worn or not, but the one now worn there (`current`). Marks every piece of the bag
    // with preActive 1 when the pet's fates name its row, else 0; in the pickers' order.
    std::vector<std::shared_ptr<Equip>> getSelectEquipListByType(int64_t type, const std::shared_ptr<Equip>& current,
                                                                    const Pet* pet) const;
    // The pieces worn by the pet of that server id, by equipment type (the first piece of
    // a type wins); a pet id of 0 or below wears nothing (every unworn piece has owner 0).
    std::map<int64_t, std::shared_ptr<Equip>> getEquipByPetID(int64_t petID) const;
    std::shared_ptr<Equip> getEquipByPetID(int64_t petID, int64_t type) const;
    // The same pieces as a list ordered by type.
    std::vector<std::shared_ptr<Equip>> getEquipsByPetID(int64_t petID) const;
    // The first unworn piece of equipment type `type`; null when none is free.
    std::shared_ptr<Equip> getEquipByEquipType(int64_t type) const;
    // The first owned piece of that configuration id; null when none.
    std::shared_ptr<Equip> getEquipByID(int64_t configID) const;
    // The team screen's hint that slot `type` of the pet can be improved: the worn piece
    // can take its next enhance step now (below the role level, its gold at hand), or a
    // free piece of the type has a better quality than the worn one (any, when empty).
    bool isTypeEquipCanWear(int64_t petID, int64_t type) const;
    // The enhance cap of every piece: the role level.
    static int64_t getEquipMaxLevel();
    // The master level of worn pieces, kind 1 (enhancement) or 2 (refine): 0 with fewer
    // than four pieces; else the `level` of the last master row, by level, whose
    // `equipLevel` is at most the lowest enhancement or refine level of the pieces.
    int64_t getEquipMasterLevelByEquipList(const std::map<int64_t, std::shared_ptr<Equip>>& list, int kind) const;
    // The master row of that `level`; null when there is none.
    const platform::Json* getEquipUpgradeMasterDataByLevel(int64_t level) const;
    const platform::Json* getEquipRefineMasterDataByLevel(int64_t level) const;

    // The held fragment, or a new one with count 0 (not added).
    std::shared_ptr<EquipFragment> getEquipFragmentByID(int64_t fragmentID) const;
    // Adds `delta` to the held fragment of that equipment (it leaves at 0 or below) with
    // MODIFY_MSG.FRAGMENT; with none held and delta above 0 a new fragment is appended
    // (no event); red point "equipList" in every case. The fragment, or null when none
    // was held and delta was 0 or below.
    std::shared_ptr<EquipFragment> updateFragment(int64_t fragmentID, int64_t delta);
    const std::vector<std::shared_ptr<EquipFragment>>& getFragmentList() const { return _fragments; }

    // The equipment map (server id -> server piece with its type `id`); not a map: a log
    // line and the list kept. Otherwise the list is refilled in the map's order.
    void setEquipDB(const platform::Json& equipDB);
    // The fragment map (fragment id -> count); not a map changes nothing. Otherwise one
    // counted record per entry and red point "equipList".
    void setFragmentDB(const platform::Json& fragmentDB);

private:
    std::vector<std::shared_ptr<Equip>> _equips;
    std::vector<std::shared_ptr<EquipFragment>> _fragments;
};

extern std::unique_ptr<EquipManager> g_equipManager;
