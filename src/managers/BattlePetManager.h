#pragma once
// The battle pets the player owns and their fragments, `g_battlePetManager`. This is the
// part the reward routing calls so far: creating, adding and deleting single battle pets
// (with the album of kinds owned), the fragments, the highest levels, the battle pet
// a pet wears and the ones in the formation, the free ones and the ally slots that the
// team level opens. Loading from the server, skills and the battle-pet screens arrive
// with the battle-pet subsystem.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class BattlePet;
class BattlePetFragment;

class BattlePetManager {
public:
    // Reads the highest `level` of animallevel and `refineLevel` of animalrefinelevel.
    BattlePetManager();
    ~BattlePetManager();

    int64_t max_level = 0;
    int64_t max_refine_level = 0;
    // The role level at which battle pets open (control "animal_level"; 0 without it).
    int64_t animal_level = 0;
    // One team level per ally slot (control "animal_wear_level", split at ";"): each
    // entry opens one slot at that level. The entries stay text, compared as numbers.
    std::vector<std::string> animal_wear_level;
    // The formation value of the battle pet that fights.
    static constexpr int64_t kFightingFormation = 100;

    std::shared_ptr<BattlePet> createBattlePet(int64_t animalID) const;
    // The id of a battle pet's fragment.
    static int64_t getBattlePetFragmentID(int64_t animalID) { return animalID + 10000; }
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
    const std::vector<std::shared_ptr<BattlePet>>& getPetList() const { return _pets; }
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

    // The held fragment, or a new one (not added).
    std::shared_ptr<BattlePetFragment> getBattlePetFragment(int64_t fragmentID) const;
    // Adds the count to the held fragment, or appends a new one with that count.
    void updateFragment(int64_t fragmentID, int64_t count);
    const std::vector<std::shared_ptr<BattlePetFragment>>& getFragmentList() const { return _fragments; }

    // The battle-pet map (server id -> record with its `animalID`); not a map changes
    // nothing. Otherwise the roster is refilled in the map's order.
    void setBattlePetDB(const platform::Json& battlePetDB);
    // The fragment map (fragment id -> count); not a map changes nothing.
    void setBattlePetfragmentDB(const platform::Json& fragmentDB);
    // The album: the battle-pet ids owned at some time (a list, or a map whose keys or
    // values are the ids).
    void setBattlePetAlbumDB(const platform::Json& albumDB);

private:
    std::vector<std::shared_ptr<BattlePet>> _pets;
    std::vector<std::shared_ptr<BattlePetFragment>> _fragments;
    std::vector<int64_t> _album;
};

extern std::unique_ptr<BattlePetManager> g_battlePetManager;
