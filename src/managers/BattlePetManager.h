#pragma once
// The battle pets the player owns, their fragments and the album of kinds ever owned,
// `g_battlePetManager`: which battle pet fights in the formation, which one a team pet
// wears as its ally, the open ally slots, the free, decomposable and rebornable ones, the
// composable fragments, the album bonus, skill texts and the cost of a level-up.
//
// The list is shared, not copied: the battle pet screen sorts it in place, and the lookups
// that answer with the first matching record follow its current order.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class BattlePet;
class BattlePetFragment;
class Item;

class BattlePetManager {
public:
    // Reads the control values and the caps of the growth tables, and registers the
    // red-point answers.
    BattlePetManager();
    ~BattlePetManager();

    int64_t max_level = 0;
    int64_t max_star_level = 0;
    int64_t max_refine_level = 0;
    // Gold per 10000 exp of level-up (control "animal_upgrade_coin").
    double animal_upgrade_coin = 0;
    // The item ids of the exp items, in the written order (control "animal_level_obj_id").
    std::vector<std::string> animal_level_obj_id;
    // Diamonds for decomposing or reborning one battle pet.
    int64_t reborn_animal_diamond_expend = 0;
    // The role level at which battle pets open (control "animal_level"; 0 without it).
    int64_t animal_level = 0;
    // One team level per ally slot (control "animal_wear_level", split at ";"): each
    // entry opens one slot at that level. The entries stay text, compared as numbers.
    std::vector<std::string> animal_wear_level;
    // The formation value of the battle pet that fights.
    static constexpr int64_t kFightingFormation = 100;

    std::shared_ptr<BattlePet> createBattlePet(int64_t animalID) const;
    // A battle pet of that kind holding the server record as its whole state (not stored).
    std::shared_ptr<BattlePet> createBattlePet(int64_t animalID, const platform::Json& record) const;
    // The id of a battle pet's fragment, and the kind of a fragment.
    static int64_t getBattlePetFragmentID(int64_t animalID) { return animalID + 10000; }
    static int64_t getBattlePetCfgID(int64_t fragmentID) { return fragmentID - 10000; }
    // Appends the record and adds its row id to the album when not there.
    void addBattlePet(std::shared_ptr<BattlePet> pet);
    // Removes the first battle pet with that server id.
    void deleteBattlePet(int64_t serverID);
    std::shared_ptr<BattlePet> getPet(int64_t serverID) const;
    // The battle pet worn as an ally by the pet of that server id; null when none.
    std::shared_ptr<BattlePet> getPetByPetID(int64_t petID) const;
    // The battle pet whose formation value is `pos` (kFightingFormation: the one that
    // fights); null when none.
    std::shared_ptr<BattlePet> getPetByTeamPos(int64_t pos) const;
    // The deployed battle pets: those worn by a pet or placed in the formation.
    std::vector<std::shared_ptr<BattlePet>> getPetByTeamPos() const;
    // The roster itself: a screen that sorts it sorts what the first-match lookups walk.
    const std::vector<std::shared_ptr<BattlePet>>& getPetList() const { return _pets; }
    std::vector<std::shared_ptr<BattlePet>>& getPetList() { return _pets; }
    // The battle pets neither worn as an ally nor in the formation, in list order.
    std::vector<std::shared_ptr<BattlePet>> getFreePetList() const;
    // Whether some battle pet is free; with `newKindOnly`, whether one is free whose kind
    // no worn ally (in use outside the formation) has.
    bool hasPetFree(bool newKindOnly = false) const;
    // The number of battle pets worn as allies.
    int64_t getAllyPetNum() const;
    // The ally slots open at a team level (the player's level when not given): the
    // entries of animal_wear_level at most that level.
    int64_t getMaxAllyPetNum() const;
    int64_t getMaxAllyPetNum(int64_t level) const;
    // The smallest entry of animal_wear_level above the player's level; none when every
    // entry is at most that level.
    std::optional<int64_t> getNextAllyLevel() const;
    // The kind of a battle pet: the `ID` of its animal row (0 without a row).
    static int64_t kindOf(const BattlePet& pet);
    // The battle-pet ids the player has owned.
    const std::vector<int64_t>& getAlbumDB() const { return _album; }
    // Every album set row by `order`, then a placeholder {ID -1}.
    std::vector<platform::Json> getAlbumList() const;
    // The summed effects of the complete album sets: [{effectType, effectValue}] by type.
    platform::Json getAlbumAddAttr() const;

    // Free battle pets: the greater quality number first, then the lower level, then the
    // lower kind id.
    std::vector<std::shared_ptr<BattlePet>> getDecomposePetList() const;
    // Of those, the ones that have grown (level, star, refine level or refine exp).
    std::vector<std::shared_ptr<BattlePet>> getRebornPetList() const;

    // The held fragment, or a new one (not added).
    std::shared_ptr<BattlePetFragment> getBattlePetFragment(int64_t fragmentID) const;
    std::shared_ptr<BattlePetFragment> createBattlePetFragment(int64_t fragmentID) const;
    // Adds `delta` to the held fragment (the record stays, its count never below 0); with
    // none held, a positive delta appends a new one and a loss creates nothing.
    void updateFragment(int64_t fragmentID, int64_t delta);
    const std::vector<std::shared_ptr<BattlePetFragment>>& getFragmentList() const { return _fragments; }
    // Whether a battle pet of the fragment's kind stands in the formation.
    bool isFragmentFormation(int64_t fragmentID) const;
    // Whether some held fragment is composable.
    bool isComposeAvaliable() const;
    // The battle pets a fragment record's count pays for: count / fragmentNum rounded
    // down; 0 for a kind without a row or whose fragmentNum is 0 or missing, which is never
    // composed. Composable: at least one.
    static int64_t getComposeMax(const BattlePetFragment& fragment);
    static bool isComposable(const BattlePetFragment& fragment) { return getComposeMax(fragment) > 0; }

    // The exp items held, one entry per unit, by quality.
    std::vector<std::shared_ptr<Item>> getLevelUpMaterial() const;
    // exp x animal_upgrade_coin / 10000, not rounded.
    double getAddExpCostGold(double exp) const;

    // ---- the growth tabs' rules ----
    // Every level walk stops here: the lower of the role's level and max_level, so no
    // level past the table is ever counted (its need reads 0) nor asked of the server.
    int64_t getLevelCap() const;
    // How many consecutive levels from the pet's next one up to the cap `exp` covers.
    int64_t getReachLevels(const BattlePet& pet, double exp) const;
    // The exp one unit of an item gives (`effect` of its item row; 0 without a row).
    static int64_t getItemExp(int64_t itemID);
    static constexpr size_t kFeedSlots = 5;
    // The automatic pick: slot k takes unit k of the material list (lowest quality
    // first) until the exp still missing to the cap is covered or the slots are full;
    // 0 marks an empty slot. Nothing is picked when the pet is already at the cap.
    std::array<int64_t, kFeedSlots> getAutoChips(const BattlePet& pet) const;
    // The exp of the filled slots (0 marks an empty one).
    static int64_t getChipsExp(const std::array<int64_t, kFeedSlots>& slots);
    // Whether the chooser may tick one more unit: a slot is free and the filled slots do
    // not yet cover the exp still missing to the cap.
    bool canAddChip(const BattlePet& pet, const std::array<int64_t, kFeedSlots>& slots) const;
    // The share of the level bar: (exp + added) over the next level's need, at most 1;
    // full at max_level and wherever the need is 0.
    double getLevelBarShare(const BattlePet& pet, int64_t added = 0) const;
    // The levels a one-key level-up can pay for with every exp item held and `gold`.
    int64_t getOneKeyLevels(const BattlePet& pet, double gold) const;
    // The three refine stones, the first one spent first.
    static constexpr std::array<int64_t, 3> kRefineStones = {45134, 45133, 45132};
    // The refine levels the held stones reach, stopping at a level whose `needLevel` the
    // pet has not reached, and at max_refine_level.
    int64_t getOneKeyRefineLevels(const BattlePet& pet) const;
    // The stones that raise `levels` refine levels: whole units, the first stone first,
    // stopping once their exp covers the need (the last unit may overshoot).
    std::array<int64_t, 3> getRefineStones(const BattlePet& pet, int64_t levels) const;
    // The first unmet requirement of the next star, in the order the star tab tests them.
    enum class StarCheck { Ready, AtCap, Level, Energy, Fragments, Gold };
    static constexpr int64_t kStarEnergy = 45120;
    StarCheck checkStarUp(const BattlePet& pet) const;

    // The highest value of the column over the table's rows; 0 without rows.
    static int64_t getMaxLevel(const std::string& tableName, const std::string& columnName);
    // The `descr` of an animalactiveskill row with its force tags filled: "(P%+N)", "P%"
    // or "N"; the potential tags removed.
    static std::string getSkillDesc(const platform::Json& skillRow);

    // The battle-pet map (server id -> record with its kind `base_id`, or `animalID`); not
    // a map changes nothing. Otherwise the roster is refilled in the map's order; a record
    // naming a kind the `animal` table lacks is left out with a log line.
    void setBattlePetDB(const platform::Json& battlePetDB);
    // The fragment map (fragment id -> count); not a map changes nothing.
    void setBattlePetfragmentDB(const platform::Json& fragmentDB);
    // The album becomes the battle-pet ids owned at some time (a list, or a map whose keys
    // or values are the ids); anything else leaves it as it is.
    void setBattlePetAlbumDB(const platform::Json& albumDB);

private:
    std::vector<std::shared_ptr<BattlePet>> _pets;
    std::vector<std::shared_ptr<BattlePetFragment>> _fragments;
    std::vector<int64_t> _album;
};

extern std::unique_ptr<BattlePetManager> g_battlePetManager;
