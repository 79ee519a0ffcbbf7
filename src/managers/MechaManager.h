#pragma once
// The outfits the player owns, `g_mechaManager`: a collection keyed by outfit id. This is
// the part the reward routing and the pet attributes call so far: the collection, and the
// bonuses of the worn outfit, the completed sets and the worn outfit's talents. The
// outfit screens arrive with the outfit subsystem.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Json.h"

class MechaManager {
public:
    MechaManager();
    ~MechaManager();

    // Replaces the collection by the given records (an object or a list of records with
    // `mechaID`); nothing gives an empty collection.
    void setMechaDB(const platform::Json& mechaDB);
    // The collection: outfit id (as text) -> record.
    const platform::Json& getMechaDB() const { return *_mechaDB; }
    bool hasGetMecha(int64_t id) const;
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
    // The worn outfit's (state 2; the last one met) fixed attributes (`effectBaseType`
    // 1, 2 that are not 0) and grown ones (`effectGrowType` 1 to 4 that are not 0, at
    // floor(effectGrowValue x (level - 1))); both empty when none is worn.
    FashionAttr getFashionAttValueByID() const;
    // The set bonuses of every `mechalist` row whose `needMecha` outfits are all owned,
    // summed per type (types other than 0), by ascending type.
    std::vector<AttrEntry> getMechaAttValueByID() const;
    // The worn outfit's `mechatalent` rows up to its level, by ascending `mechaLevel`, each
    // with its effects (types above 0); empty when none is worn.
    std::vector<TalentEntry> getMechaTalValueByID() const;

private:
    std::unique_ptr<platform::Json> _mechaDB;
};

extern std::unique_ptr<MechaManager> g_mechaManager;
