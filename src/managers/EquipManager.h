#pragma once
// The equipment the player owns and its fragments, `g_equipManager`: filled by the login
// and changed by rewards, costs and replies, it answers every equipment rule other screens
// ask about: the lists and their orders (team picker, sale, decompose, reborn), the pieces
// a pet wears, the enhance cap and bag limit with its dialog, master levels, sets and the
// red-point checks of systems 300, 500 and 1100.
//
// The list is shared, not copied: the equipment screen sorts it in place, and the lookups
// that answer with the first matching piece follow its current order.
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
    // Reads `reborn_equip_diamond_expend` and registers the red-point answers.
    EquipManager();
    ~EquipManager();

    // The diamonds one equipment reborn costs (control `reborn_equip_diamond_expend`).
    int64_t reborn_equip_diamond_expend = 0;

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
    // The bag itself: a screen that sorts it sorts what the first-match lookups walk.
    const std::vector<std::shared_ptr<Equip>>& getEquipList() const { return _equips; }
    std::vector<std::shared_ptr<Equip>>& getEquipList() { return _equips; }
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
    // Sorts the fragment list in place (composable first, better quality, larger
    // fragmentNum, id) and hands it out.
    const std::vector<std::shared_ptr<EquipFragment>>& getFragmentList();

    // ---- counts and rows ----
    int64_t getEquipCountByCfgID(int64_t configID) const;
    // A copy of the `equip` row; nothing without one.
    std::optional<platform::Json> getEquipItem(int64_t configID) const;
    int64_t getEquipNum() const { return static_cast<int64_t>(_equips.size()); }
    // The bag limit: `equipCountLimit` of the `exp` row of the role level (the nearest
    // lower row when that level has none).
    int64_t getEquipMaxNum() const;
    // Whether the piece's config id is among the pet's fate requirements.
    static bool isOneEquipActivePetFriend(const Equip& piece, const Pet& pet);

    // ---- lists (new lists; the bag's own is left as it is) ----
    // Unworn pieces: worse quality first, sellGold, enhance, refine, config id ascending.
    std::vector<std::shared_ptr<Equip>> getSellEquipList() const;
    // Every unworn piece in decompose order.
    std::vector<std::shared_ptr<Equip>> getDecomposeAvaliableEquipList() const;
    // The unworn pieces of quality 3 to 5 in decompose order, and how many unworn pieces
    // of quality 1 or 2 there are.
    std::pair<std::vector<std::shared_ptr<Equip>>, int64_t> getAutoDecomposeAvaliableEquipList() const;
    // Unworn pieces of quality 4 or better: worse quality first, enhance desc, refine
    // desc, config id ascending.
    std::vector<std::shared_ptr<Equip>> getRebornAvaliabelEquipList() const;
    // Worse quality first, config id ascending, refine desc, enhance desc.
    static void sortDecomposeEquipList(std::vector<std::shared_ptr<Equip>>& list);
    // A decompose preview {item: id -> count, gold, titan} as [{id, count}]: the items by
    // quality and id, then gold and titan when above 0.
    static platform::Json getDecomposeReturnItems(const platform::Json& preview);

    // ---- checks ----
    // The piece can take its next enhance step now: below the cap, its gold at hand.
    bool isTypeEquipCanUpgradeByData(const Equip& piece) const;
    // Some unworn piece of the same type has a better quality.
    bool isTypeEquipCanReplaceByData(const Equip& piece) const;
    // Some slot of a team pet (only that pet, given its id) can be improved.
    bool isEquipCanWear(std::optional<int64_t> petID = std::nullopt) const;
    // Some held fragment reaches its fragmentNum.
    bool isEnoughFragment() const;
    // At least 5 unworn pieces of quality 4 or 5.
    bool isDecomposeRedPointAvaliable() const;
    // Whether `n` more pieces exceed the bag limit; when they do, the bag-full dialog
    // opens (its buttons: the sale panel, system 320, and the decompose tab, 1102).
    bool isEquipBagFull(int64_t n = 1) const;

    // The equipment map (server id -> server piece with its type `id`); not a map: a log
    // line and the list kept. Otherwise the list is refilled in the map's order; a record
    // naming a row the `equip` table lacks is left out with a log line. Red point 500
    // once, at the end.
    void setEquipDB(const platform::Json& equipDB);
    // The fragment map (fragment id -> count); not a map changes nothing. Otherwise one
    // counted record per entry and red point "equipList".
    void setFragmentDB(const platform::Json& fragmentDB);

private:
    std::vector<std::shared_ptr<Equip>> _equips;
    std::vector<std::shared_ptr<EquipFragment>> _fragments;
};

extern std::unique_ptr<EquipManager> g_equipManager;
