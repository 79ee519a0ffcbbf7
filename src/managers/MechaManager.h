#pragma once
// The outfits the player owns, `g_mechaManager`: a collection keyed by outfit id, and what
// follows from it: the bonuses of the worn outfit, the completed sets and the worn outfit's
// talents (the same for every pet), the outfit strip's order, the enhance price of a level
// and the player's own pet-bound outfit. The collection changes only by server replies and
// gained rewards; the manager sends nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

class MechaManager {
public:
    MechaManager();
    ~MechaManager();

    // Replaces the collection by the given records (an object or a list of records with
    // `mechaID`); nothing gives an empty collection. An id sent as text and as a number
    // names one outfit.
    void setMechaDB(const platform::Json& mechaDB);
    // The collection: outfit id (its decimal text) -> record.
    const platform::Json& getMechaDB() const { return *_mechaDB; }
    bool hasGetMecha(int64_t id) const;
    // The owned record of an outfit; nothing when it is not owned.
    const platform::Json* recordOf(int64_t id) const;
    // A fresh copy of the outfit's row, with the owned record's level, state and feeds.
    std::optional<platform::Json> getMachaByID(int64_t id) const;
    // Records an outfit gained: when not owned, {level 1, state 1, mechaID, feeds empty},
    // the team's attributes recomputed and MODIFY_MSG_; an outfit already owned changes
    // nothing.
    void updateMacha(int64_t id);
    // Every pet of the team recomputes its full attributes (the outfit bonuses are the
    // same for every pet); pets outside the team are left as they are.
    void updatePetAttInfo() const;

    // One attribute of an outfit bonus.
    struct AttrEntry {
        int64_t effectType;
        double effectValue;
    };
    struct FashionAttr {
        std::vector<AttrEntry> base, add;
    };
    struct TalentEntry {
        int64_t level;
        std::vector<AttrEntry> effect;
    };
    // The attributes of one outfit (`id` given: at its owned level, every grown value 0
    // when it is not owned) or of the worn outfit (state 2; the last one met): the fixed
    // ones (`effectBaseType` 1, 2 that are not 0) and the grown ones (`effectGrowType` 1 to
    // 4 that are not 0, at floor(effectGrowValue x (level - 1))); both empty without an id
    // when none is worn.
    FashionAttr getFashionAttValueByID(std::optional<int64_t> id = std::nullopt) const;
    // Set bonuses: of one set (empty unless every `needMecha` outfit is owned, or with
    // `ignoreOwned`), by field order; or summed per type (types other than 0) over every
    // complete set (every set with `ignoreOwned`), by ascending type.
    std::vector<AttrEntry> getMechaAttValueByID(std::optional<int64_t> setID = std::nullopt,
                                                bool ignoreOwned = false) const;
    // The `mechatalent` rows of an owned outfit (`id`) or of the worn one, up to its level
    // (every row with `all`), by ascending `mechaLevel`, each with its effects (types above
    // 0); empty without a record.
    std::vector<TalentEntry> getMechaTalValueByID(std::optional<int64_t> id = std::nullopt, bool all = false) const;

    // The outfit entry: the outfit's row with `level`, `state` and `feeds` of its record,
    // or level 1, state 0 and empty feeds when it is not owned; nothing without a row.
    std::optional<platform::Json> entryOf(int64_t id) const;
    // The pet id the role's face carries (the face row's art code from its fourth
    // character on); nothing without one.
    std::optional<int64_t> facePetID() const;
    // The strip's outfits: every general outfit (`petId` absent or 0) and, with
    // `withOwnPetOutfit`, those bound to the face's pet; the pet-bound first, then worn,
    // owned, not owned, then by `order`.
    std::vector<platform::Json> stripEntries(bool withOwnPetOutfit) const;
    // Whether the player owns a general outfit (what the enhance and decompose tabs need).
    bool ownsGeneralMecha() const;
    // The `mechatalent` rows of an outfit, by ascending `mechaLevel`.
    std::vector<platform::Json> talentRowsOf(int64_t id) const;
    // The first `mechalist` row (by ID) whose `needMecha` holds the outfit.
    std::optional<platform::Json> setOf(int64_t id) const;
    // The `mechalist` rows by ascending ID.
    std::vector<platform::Json> setRows() const;

    // The price of reaching `level` for an outfit of `quality`; nothing when the table has
    // no such level (the level below is the top).
    struct LevelPrice {
        int64_t gold = 0;
        int64_t itemID = 0;  // 0: no item is fed
        int64_t itemCount = 0;
    };
    std::optional<LevelPrice> priceOf(int64_t level, int64_t quality) const;

private:
    std::unique_ptr<platform::Json> _mechaDB;
};

extern std::unique_ptr<MechaManager> g_mechaManager;
