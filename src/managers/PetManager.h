#pragma once
// The pets the player owns and their soul stones, `g_petManager`. This is the part that
// the reward routing calls so far: the highest pet and advance levels, the roster with
// adding and deleting single pets, the team, ally and standby lists rebuilt from the
// pets' positions, and the soul stones. Loading the roster from the server, fates,
// attributes and the development checks arrive with the pet subsystem.
#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "platform/core/Json.h"

class BaseData;
class Pet;
class PetSpirit;

class PetManager {
public:
    // Reads the highest `level` of petlevel and `advanceTime` of petadvance.
    PetManager();
    ~PetManager();

    int64_t _maxPetLevel = 0;
    int64_t maxUpgradeLevel = 0;

    // A new pet record of that type, not added to the roster.
    std::shared_ptr<Pet> createPetByTypeID(int64_t typeID) const;
    // Appends the record; red point 500.
    void addPet(std::shared_ptr<Pet> pet);
    // Removes the first pet with that server id; red point 500 in every case.
    void deletePet(int64_t serverID);
    std::shared_ptr<Pet> getPetByID(int64_t serverID) const;
    // A copy of the "pet" configuration row of that type id; nothing (with the store's
    // trace) when there is none.
    std::optional<platform::Json> getPetItem(int64_t typeID) const;
    // A skill row's description with its force placeholders filled for the pet's
    // potential level (1 for a soul stone or any record that is no pet).
    std::string getPetSkillDesc(const std::shared_ptr<BaseData>& pet, const platform::Json& skillRow) const;
    // The row's union is complete: its allies (at least one) and the row's own pet are
    // all among the team pets.
    bool checkComboActive(const platform::Json& petRow) const;
    // Some union that the row's pet helps is complete among the team pets.
    bool checkHelpComboActive(const platform::Json& petRow) const;
    const std::vector<std::shared_ptr<Pet>>& getPetList() const { return _pets; }

    // Rebuilds the team (team position above 0), ally (else ally position above 0) and
    // standby (else standby position above 0) lists, each by its position; red point
    // "team".
    void updateTeamPets();
    const std::vector<std::shared_ptr<Pet>>& getTeamPetList() const { return _team; }
    const std::vector<std::shared_ptr<Pet>>& getAllyPetList() const { return _allies; }
    const std::vector<std::shared_ptr<Pet>>& getStandbyPetList() const { return _standby; }

    // The held soul stones of `stoneID`, or a new record with count 0 (not added).
    std::shared_ptr<PetSpirit> getPetSpirite(int64_t stoneID) const;
    // Adds `delta` stones of a kind: a held kind changes (and leaves at 0 or below) with
    // MODIFY_MSG.STONE; a kind not held is appended with that count, without the event;
    // red point "petList" in every case.
    void updateSpirite(int64_t stoneID, int64_t delta);
    const std::vector<std::shared_ptr<PetSpirit>>& getSpiriteList() const { return _stones; }

    // The petpotential row whose `level` is that level; null when there is none.
    const platform::Json* getPotentialDataByLevel(int64_t level) const;
    // How many owned pets of that configuration id are untouched: exp 0, no culture,
    // grade 0 and potential level 1 (the pets an awakening may consume).
    int64_t getCanAwakePetNumByID(int64_t configId) const;

    // ---- loading from the server ----
    // The role information's pet map (server id -> server pet). Not a map: a log line and
    // the roster kept. Otherwise the roster is emptied, every entry added in the map's
    // order with addPetByServiceData, and the lists rebuilt (updateInfo).
    void setPetDB(const platform::Json& petDB);
    // A pet of the record's `id` (pet type) with that server id and the record's data,
    // added to the roster.
    void addPetByServiceData(int64_t serverID, const platform::Json& record);
    // The soul-stone map (stone id -> count); not a map changes nothing. Otherwise one
    // counted record per entry (a count of 0 stays) and red point "petList".
    void setStoneDB(const platform::Json& stoneDB);
    // Rebuilds the team, ally and standby lists.
    void updateInfo() { updateTeamPets(); }

private:
    std::vector<std::shared_ptr<Pet>> _pets, _team, _allies, _standby;
    std::vector<std::shared_ptr<PetSpirit>> _stones;
};

extern std::unique_ptr<PetManager> g_petManager;
