#pragma once
// The pets the player owns and their soul stones, `g_petManager`. It keeps the roster and
// the stones, derives the team, ally and standby lists from the pets' positions, keeps the
// fates current, caches the team fight point, and answers the lists the development, sale
// and recycling screens offer. It sends no request: the server link's replies and the
// drops change it, every pet screen reads it.
//
// Records are shared: every list holds the roster's own `Pet` records (only the sorted
// copies are deep copies), so a reply that updates a record is seen at once everywhere.
//
// Server ids arrive as numbers or texts of digits; every operation that takes one from a
// reply has an overload reading it through the one field reader, and an id that reads as
// no whole number names no pet.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

class BaseData;
class Pet;
class PetSpirit;

class PetManager {
public:
    using PetPtr = std::shared_ptr<Pet>;
    using PetList = std::vector<PetPtr>;

    // Reads the highest pet and advance levels and the ally and standby opening levels;
    // registers the red-point answers of the team, pet list and recycling systems.
    PetManager();
    ~PetManager();

    // The largest value of `column` over the rows of the named table; 0 without rows.
    static int64_t getMaxLevel(const char* tableName, const char* column);

    int64_t getMaxPetLevel() const { return _maxPetLevel; }
    int64_t getMaxUpgradeLevel() const { return maxUpgradeLevel; }
    // Role levels opening ally slot i and standby slot i (control keys "ally_enable",
    // "standby_enable", split at ","); their lengths are the numbers of slots.
    const std::vector<std::string>& getAllyEnable() const { return ally_enable; }
    const std::vector<std::string>& getStandbyEnable() const { return standby_enable; }
    // The last team fight point computed; unset until the first.
    std::optional<int64_t> getLastFightPoint() const { return fightPoint; }

    // ---- roster ----
    // The role information's pet map (server id -> server pet). Not a map: a log line and
    // the roster kept. Otherwise the roster is replaced, pets added in ascending server id
    // (the server fixes no order), and updateInfo runs. The team red point comes from that
    // closing updateInfo, not once per pet: each answer to it walks the roster.
    void setPetDB(const platform::Json& petDB);
    // A pet of the record's `id` (pet type) with that server id and the record's data,
    // added to the roster; the lists are not rebuilt. Null when the id reads as no number.
    PetPtr addPetByServiceData(int64_t serverID, const platform::Json& record);
    PetPtr addPetByServiceData(const platform::Json& serverID, const platform::Json& record);
    // Appends the record; red point 500.
    void addPet(PetPtr pet);
    // Removes the pet with that server id; red point 500 in every case. A pet that held a
    // team, ally or standby position leaves those lists too (updateInfo), so it stops
    // counting for fates and the fight point.
    void deletePet(int64_t serverID);
    void deletePet(const platform::Json& serverID);
    PetPtr getPetByID(int64_t serverID) const;
    PetPtr getPetByID(const platform::Json& serverID) const;
    PetPtr getPetBySvrID(const platform::Json& serverID) const { return getPetByID(serverID); }
    PetPtr getPetByTypeID(int64_t typeID) const;
    bool isHaveTypeIDPet(int64_t typeID) const;
    const PetList& getPetList() const { return _petList; }
    int64_t getPetsNum() const { return static_cast<int64_t>(_petList.size()); }
    // `petCountLimit` of the role level's exp row; a level without a row takes the nearest
    // lower row's; 0 below every row.
    int64_t getPetsMaxNum() const;
    // A copy of the "pet" configuration row of that type id; nothing (with the store's
    // trace) when there is none.
    std::optional<platform::Json> getPetItem(int64_t typeID) const;
    // A new pet record of that type at the default state, not added to the roster.
    PetPtr createPetByTypeID(int64_t typeID) const;
    // A new soul-stone record (stone id or pet type id) with count 0, not added.
    std::shared_ptr<PetSpirit> createPetSpiritByTypeID(int64_t id) const;
    // How many pets other than that one have team position 0 and its type; 0 when the
    // pet is not held.
    int64_t getNumOfID(int64_t serverID) const;

    // ---- soul stones ----
    // The soul-stone map (stone id -> count); not a map changes nothing. Otherwise one
    // counted record per entry (a count of 0 stays, a negative one reads as 0) and red
    // point "petList".
    void setStoneDB(const platform::Json& stoneDB);
    // Adds `delta` stones of a kind: a held kind changes (and leaves at 0 or below) with
    // MODIFY_MSG.STONE; a kind not held is appended only for a positive change, without
    // the event; red point "petList" in every case.
    void updateSpirite(int64_t stoneID, int64_t delta);
    // The held stones of `stoneID`, or a new record with count 0 (not added).
    std::shared_ptr<PetSpirit> getPetSpirite(int64_t stoneID) const;
    // The held stones, sorted in place: those that can summon first, then quality
    // ascending, count descending, pet type ascending.
    const std::vector<std::shared_ptr<PetSpirit>>& getSpiriteList();
    // Whether some kind has at least its `soulNum` stones (the pet list's red point).
    bool isEnoughSpirite() const;

    // ---- team, ally and standby ----
    // Rebuilds the team (team position above 0), ally (else ally position above 0) and
    // standby (else standby position above 0) lists, each by its position; red point
    // "team".
    void updateTeamPets();
    // Sets `isActive` of every fate of the team pets, then of the standby pets.
    void updateFriendData();
    void updateOnePetOneFriend(Pet& pet, int index);
    // The lists, the fates, then the attributes of team and standby pets; red point "team".
    void updateInfo();
    void setTeamPetList(PetList list);
    const PetList& getTeamPetList() const { return _teamPetList; }
    const PetList& getAllyPetList() const { return _allyPetList; }
    const PetList& getStandbyPetList() const { return _standbyPetList; }
    // When two records claim a position, the later one in list order.
    PetPtr getTeamPetByPos(int64_t teamPos) const;
    PetPtr getTeamPetByBattlePos(int64_t cell) const;
    PetPtr getStandbyPetByPos(int64_t standbyPos) const;
    // Where a pet joins the team: the first of positions 1 to `positions` that no team pet
    // holds (1 when every one is held), and the battle cell it stands on there. A pet that
    // replaces the one at `teamPos` keeps that pet's cell; a newcomer takes the first cell
    // of `defaultCells` that no team pet stands on; nothing when every cell is taken.
    int64_t getFirstFreeTeamPos(int64_t positions) const;
    std::optional<int64_t> getJoinBattleCell(int64_t teamPos, const std::vector<int64_t>& defaultCells) const;
    // A team pet, else a standby pet, with that server id (allies are not searched).
    PetPtr getTeamPetByPetID(int64_t serverID) const;
    PetPtr getTeamPetByConfigPetID(int64_t typeID) const;
    bool isHaveTypeIDPetInTeam(int64_t typeID) const;

    // The candidates for a slot now held by `occupant` (null: empty), with their
    // `preActive` counts, best first. A kind stands only once in the three lists: a copy
    // of a listed kind is offered only to replace that copy, and only when no slot
    // number is given. Kept as the last result.
    const PetList& getUnTeamPetList(const PetPtr& occupant = nullptr, std::optional<int64_t> slot = std::nullopt);
    // How many of its own fates `pet` would fulfil in place of `replaced`.
    int64_t isActiveOneTeamPetByAnotherPet(const Pet& pet, const Pet* replaced) const;
    struct ActiveGroup {
        int index = 0;  // the fate's number, 1 to 8
        const platform::Json* info = nullptr;  // the fate entry, held by `pet`
        PetPtr pet;                            // the team or standby pet owning the fate
    };
    // The fulfilled fates of team then standby pets (`replaced` skipped); with a
    // candidate, those its joining fulfils. Kept as the last result.
    const std::vector<ActiveGroup>& getActiveGroups(const Pet* candidate = nullptr, const Pet* replaced = nullptr);
    // Whether a free pet could join the team at that position (any open one when absent).
    bool isPetCanIntoTeam(std::optional<int64_t> teamPos = std::nullopt);
    // The same test once the caller has listed the candidates (getUnTeamPetList) and
    // knows whether there is any: a screen that asks for every position lists them once.
    bool isPetCanIntoTeam(std::optional<int64_t> teamPos, bool anyCandidate) const;

    // Whether the combo of that pet row is complete with the team's kinds, `removeTypeID`
    // left out and `addTypeID` added. Standby pets and allies do not count.
    bool checkComboActive(const platform::Json& petRow, std::optional<int64_t> addTypeID = std::nullopt,
                          std::optional<int64_t> removeTypeID = std::nullopt) const;
    bool checkHelpComboActive(const platform::Json& petRow, std::optional<int64_t> addTypeID = std::nullopt,
                              std::optional<int64_t> removeTypeID = std::nullopt) const;

    // The cached team fight point without an argument once one is cached; with any
    // argument (also false) the sum over team and standby pets, cached.
    int64_t getTeamFightPoint(std::optional<bool> refresh = std::nullopt);
    // Non-exp pets not yet garrisoned in a guild city, best first.
    PetList getCanGuildDefendPetList() const;
    // The skill's `descr` with its force and potential placeholders filled for the pet's
    // potential level (a soul-stone record: level 1). A missing force pair counts as
    // [0, 0].
    std::string getPetSkillDesc(const BaseData& pet, const platform::Json& skillRow) const;
    // The same for a shared record; no record (a skill shown on its own) reads at potential 1.
    std::string getPetSkillDesc(const std::shared_ptr<BaseData>& pet, const platform::Json& skillRow) const;

    // ---- development, sale and recycling ----
    PetList getUpGradeList(int64_t serverID) const;
    PetList getGradeList(const Pet& pet) const;
    int64_t getCanGradePetNumByID(int64_t typeID) const;
    // The free, untouched copies of that type other than `exceptServerID`: what an
    // awakening may consume.
    int64_t getCanAwakePetNumByID(int64_t typeID, std::optional<int64_t> exceptServerID = std::nullopt) const;
    bool isPetCanGradeByPetData(const Pet& pet) const;
    bool isPetCanAdvancedByPetData(const Pet& pet) const;
    bool isPetCanAwakeByPetData(const Pet& pet) const;
    bool isPetCanUpgrade() const;
    bool isPetCanAwake() const;
    bool isPetCanPotential() const { return false; }

    PetList getSellHeroList() const;
    // The order of the pet sale: lowest quality first, exp pets first, cheaper first
    // (the row's "sellGold"), then the higher type id first.
    static void sortSellHeroList(PetList& list);
    // What a pet sells for: its row's "sellGold", and for every quality but the lowest
    // (6) also the experience of its levels and its current experience.
    static int64_t getSellGold(const Pet& pet);
    PetList getUnFormationPetList() const;
    // Deep copies: changing one leaves the roster as it is, and the other way round.
    PetList getSortUnFormationPetList() const;
    const PetList& getSortPetList();
    PetList getUnFormationAndUnAllyPetList() const;

    static void sortDecomposePetList(PetList& list);
    bool isDecomposeRedPointAvaliable() const;
    PetList getDecomposeAvaliablePetList() const;
    // The free, untouched, non-exp pets of quality 3 to 5, and how many of quality 1 or 2
    // were left out.
    std::pair<PetList, int64_t> getAutoDecomposeAvaliablePetList() const;
    // Return entries [{id, count}] of a decomposition or rebirth preview.
    platform::Json getDecomposePetReturnItems(const platform::Json& preview) const;
    PetList getRebornAvaliablePetList() const;
    platform::Json getRebornPetReturnItems(const platform::Json& preview) const;

    // Whether n more pets would not fit; when so the bag-full dialog opens, whose buttons
    // go to the pet sale (220) and the pet list (201).
    bool isPetBagFull(int64_t n = 1) const;
    // The petpotential row whose `level` is that level; null when there is none.
    const platform::Json* getPotentialDataByLevel(int64_t level) const;
    // No role-growth table is loaded: always nothing.
    std::optional<platform::Json> getRoleGrowConfigByLevel(int64_t level) const;
    // Type ids of the owned non-exp pets, one per pet, descending; kept.
    const std::vector<int64_t>& getPetID();
    bool isEnoughRecycle() const;
    bool isUnposPetHighQuality(int64_t quality) const;
    // {item: {id, value, count}, pets: [{ID, count}]}: exp split into exp items and exp
    // pets; an item or pet of no positive value takes nothing.
    platform::Json getPetExpReturnItems(int64_t exp) const;

private:
    static std::string skillDescAtPotential(int64_t potential, const platform::Json& skillRow);
    void removeAt(PetList::iterator it);

    PetList _petList, _teamPetList, _allyPetList, _standbyPetList, _unTeamPetList, _sortPetList;
    std::vector<ActiveGroup> _activeGroups;
    std::vector<int64_t> _petIDList;
    std::vector<std::shared_ptr<PetSpirit>> _petSpiritList;
    bool _bulkLoading = false;
    int64_t _maxPetLevel = 0;
    int64_t maxUpgradeLevel = 0;
    std::vector<std::string> ally_enable;
    std::vector<std::string> standby_enable;
    std::optional<int64_t> fightPoint;
};

extern std::unique_ptr<PetManager> g_petManager;
