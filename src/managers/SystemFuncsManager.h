#pragma once
// Feature unlocks by system id, `g_systemModelManager`. This is the part that the
// configuration store, the records and the player model call so far:
// - `dispathRedPoint`: asks the city to re-check the red point of a system (by id, or by
//   the key of the system table);
// - `isSystemOpen` and `getSystemState` over the entries those callers reach (the
//   awakening tabs of "genius", the equipment tabs, the outfits, the battle pets, the pet
//   list and the team). The other
//   entries, their names and pictures, the activity rules and the red-point tests arrive
//   with the runtime core's feature-unlock issue.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

// The pet, piece of equipment or relic whose sub-functions are asked for: its
// configuration row (quality and experience flag) and its own level.
struct SystemObject {
    const platform::Json* row = nullptr;
    int64_t level = 0;
};

class SystemFuncsManager {
public:
    SystemFuncsManager();
    ~SystemFuncsManager();

    // The id of a system key ("team" 500, "petList" 200, ...); nothing for an unknown key.
    static std::optional<int64_t> systemIdOfKey(std::string_view key);

    // Sends the red-point event (CITY_MSG.RED_POINT with `sysID`) for a system id, or for
    // the id of a system key; any other text goes as it is.
    void dispathRedPoint(int64_t sysID);
    void dispathRedPoint(std::string_view keyOrId);

    // The opening level of the ids whose level is a control value; nothing otherwise.
    std::optional<int64_t> getSystemOpenTeamLv(int64_t id) const;
    // The system record of an id: {id, teamLv, open?, level?, quality?, params?}; nothing
    // (and a debug line) when no entry has the id's base.
    std::optional<platform::Json> getSystemByID(int64_t id) const;
    // Whether the player's level opens the system; nothing when the id has no entry.
    std::optional<bool> isSystemOpen(int64_t id) const;
    // The names of a system's sub-functions (texts of their `sys`), in tab order: empty
    // for a system without sub-functions, nothing for a key the table lacks.
    std::optional<std::vector<std::string>> getSystemFuncsNames(std::string_view key) const;
    // The sub-function state of a system, for an object or without one: {level, open,
    // entries: [{sys, teamLv, level, open, can, message?}, ...]}; nothing for an unknown
    // key. A sub-function that does not exist for the object (an experience object, or one
    // whose quality is not above the sub-function's bound) has `can` false.
    std::optional<platform::Json> getSystemState(std::string_view key,
                                                 std::optional<SystemObject> object = std::nullopt) const;

private:
    std::unique_ptr<platform::Json> _systemModel;  // key -> entry
};

extern std::unique_ptr<SystemFuncsManager> g_systemModelManager;
