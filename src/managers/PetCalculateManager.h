#pragma once
// The pet attribute calculation, `g_petCalculateManager`: turns a pet record into the
// numbers with which it fights and which every development screen shows. It holds the
// operations on attribute sets, the base formula of the pet's row, the full assembly of
// every source that adds to a pet (talents, fates, awakening, equipment, suits, stars,
// relics, masters, star chart, outfits, battle pets, album, titles, guild buildings), the
// fight point and the fate tests. It keeps nothing of its own: the pet record caches the
// results.
//
// The guild war on a city is fought with the pets' own strength only: the calculation
// for that battle leaves out the equipment and everything after it. The battle is named
// explicitly by whoever computes for it, so the rule holds inside that battle and nowhere
// else.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "data/PetAttr.h"
#include "platform/core/Json.h"

class Pet;

class PetCalculateManager {
public:
    PetCalculateManager();
    ~PetCalculateManager();

    // ---- attribute sets ----
    static void initAttr(PetAttr& set);
    // Adds `value` to the field of attribute `type`; type 5 raises both defences, type 55
    // both defence percentages; types it does not know change nothing.
    static void setTypeAttr(PetAttr& set, double value, int64_t type);
    // Adds every field of `source` but the anger gain to `target`; returns `target`.
    static PetAttr& addAttr(PetAttr& target, const PetAttr& source);
    // Prints the set under the pet's server id and a label.
    static void logAttr(const Pet& pet, const PetAttr& set, const std::string& label);

    // ---- the pet's own values ----
    // The four main values and speed from the row, at a level and grade (the pet's own
    // when not given).
    PetAttr getBaseAttr(const Pet& pet, std::optional<int64_t> level = std::nullopt,
                        std::optional<int64_t> grade = std::nullopt) const;
    // The kept training values.
    PetAttr getTrainAttr(const Pet& pet) const;
    // The percentages of a potential level (the pet's own when not given).
    PetAttr getPotentialAttr(const Pet& pet, std::optional<int64_t> level = std::nullopt) const;

    // The full set. `awakeLevel` stands in for the pet's awake level in previews;
    // `battleType` names the battle the set is computed for (none outside a battle).
    // A pet's own set is kept until the player's things or the tables change.
    PetAttr getAttr(const Pet& pet, std::optional<int64_t> awakeLevel = std::nullopt,
                    std::optional<int> battleType = std::nullopt) const;
    // The fight point of the full set.
    int64_t getFightPoint(const Pet& pet, std::optional<int> battleType = std::nullopt) const;
    static int64_t fightPointOf(const PetAttr& set);

    // ---- sources ----
    PetAttr getEquipAttr(const Pet& pet) const;
    PetAttr getSuitPropertyValue(const Pet& pet) const;
    PetAttr getHolyAttr(const Pet& pet) const;
    PetAttr getHolySkillAttr(const Pet& pet) const;
    // Equipment upgrade, equipment refine, relic upgrade and relic refine master levels;
    // the relic levels count only while the pet wears four pieces of equipment.
    std::array<int64_t, 4> getMasterLevels(const Pet& pet) const;
    // The master row of a kind (1 to 4) and level; null when there is none.
    const platform::Json* getMasterConfigDataByType(int kind, int64_t level) const;
    PetAttr getMasterPropertyAttr(const Pet& pet) const;
    // What a master level adds to one attribute type (0 at level 0).
    double getMasterPropertyValue(int64_t level, int kind, int64_t type) const;
    PetAttr getStarPropertyValue() const;
    PetAttr getTitlePropertyValue() const;
    PetAttr getGuildBuildValue() const;
    // The base value of one attribute for the simple getters.
    double getPetBaseAttr(const Pet& pet, int64_t type, std::optional<int64_t> level = std::nullopt,
                          std::optional<int64_t> grade = std::nullopt) const;
    double getPetEquipAttr(const Pet& pet, int64_t type) const;
    double getPetHolyAttr(const Pet& pet, int64_t type) const;

    // ---- fates ----
    // Whether fate `index` (1 to 8) of `pet` is fulfilled; with a candidate that would join
    // (and a pet it would replace), only a fate the candidate takes part in, or newly
    // completes by camp or deviation, counts.
    bool isPetOneFriend(const Pet& pet, int index, const Pet* candidate = nullptr, const Pet* replaced = nullptr) const;
    bool isFriendActive(int64_t id, const Pet& pet, const Pet* candidate = nullptr,
                        const Pet* replaced = nullptr) const;
    bool isFriendActiveByCamp(const Pet& pet, const Pet* candidate, const Pet* replaced, int64_t n) const;
    bool isFriendActiveByDeviation(const Pet& pet, const Pet* candidate, const Pet* replaced, int64_t n) const;

    // ---- the change snapshot of the formation screens ----
    // What a team change is compared against when its feedback plays: the active fates
    // of the whole team (keyed by pet id, "+" and the fate index), the four master levels
    // and the main values of one pet. The team screens share it; the fates are unset
    // until the first snapshot, and no feedback plays before one.
    struct ActiveFate {
        std::string name;
        std::string txt;
        int64_t index = 0;
        int64_t quality = 0;
    };
    struct ChangeSnapshot {
        std::optional<std::map<std::string, ActiveFate>> allFriends;
        std::array<int64_t, 4> allMaster{};
        // Attack, defence, hit points, special defence and speed, in that order.
        std::array<double, 5> record{};
    };
    const ChangeSnapshot& getChangeSnapshot() const { return _changeSnapshot; }
    // Takes a new snapshot; a part left out keeps what it held.
    void saveChangeSnapshot(std::optional<std::map<std::string, ActiveFate>> fates,
                            std::optional<std::array<int64_t, 4>> masters = std::nullopt,
                            std::optional<std::array<double, 5>> record = std::nullopt);
    // A pet that comes into an empty place gains everything it brings: its change is
    // counted from no master levels and no values.
    void resetChangeValues();

private:
    ChangeSnapshot _changeSnapshot;

    PetAttr computeAttr(const Pet& pet, std::optional<int64_t> awakeLevel, std::optional<int> battleType) const;
    // The sets worked out since the player's things and the tables last changed, by pet and
    // battle type, each with the pet's own count of changes it was worked out at.
    struct KeptKey {
        uint64_t pet;  // its serial
        int battleType;
        bool operator==(const KeptKey&) const = default;
    };
    struct KeptKeyHash {
        size_t operator()(const KeptKey& k) const {
            return std::hash<uint64_t>()(k.pet) ^ (static_cast<size_t>(k.battleType) * 0x9e3779b97f4a7c15ULL);
        }
    };
    struct Kept {
        uint64_t petRevision;
        PetAttr set;
    };
    mutable std::unordered_map<KeptKey, Kept, KeptKeyHash> _keptAttr;
    mutable std::pair<uint64_t, uint64_t> _keptAt{0, 0};

    bool enoughAlike(const Pet& pet, const Pet* candidate, const Pet* replaced, int64_t n,
                     int64_t (Pet::*trait)() const) const;
};

extern std::unique_ptr<PetCalculateManager> g_petCalculateManager;
