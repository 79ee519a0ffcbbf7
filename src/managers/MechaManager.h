#pragma once
// The outfits the player owns, `g_mechaManager`: a collection keyed by outfit id. This is
// the part the reward routing calls so far; the outfit attributes, sets, talents and the
// outfit screens arrive with the outfit subsystem.
#include <cstdint>
#include <memory>
#include <optional>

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
    // Records an outfit gained: when not owned, {level 1, state 1, mechaID, feeds empty}
    // and MODIFY_MSG_; an outfit already owned changes nothing.
    void updateMacha(int64_t id);

private:
    std::unique_ptr<platform::Json> _mechaDB;
};

extern std::unique_ptr<MechaManager> g_mechaManager;
