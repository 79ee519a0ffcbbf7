#pragma once
// The player's guild, `g_guildManager`. This is the part the reward routing calls so
// far: the player's own guild record, whose `honor` is the guild contribution, and the
// guild's cities, whose buildings add to every pet. The guild data and screens arrive with
// the guild subsystem.
#include <memory>

#include "platform/core/Json.h"

class GuildManager {
public:
    GuildManager();
    ~GuildManager();

    // Keeps the player's own guild record (an empty record when absent).
    void setSelfInfo(const platform::Json& info);
    // The player's own guild record; an empty record before the server sends one.
    platform::Json& getSelfInfo() { return *_selfInfo; }

    // Replaces the guild's cities by the server's `cityDB` (an object keyed by city
    // number, or a list of cities 1, 2, ...); keys that are no whole number are left out.
    void setCityInfo(const platform::Json& cityDB);
    // The cities, an object keyed by city number written as text ("1", "2", ...), each
    // with `cityID` and `level`; empty before the server sends them.
    const platform::Json& getCityInfo() const { return *_cities; }

private:
    std::unique_ptr<platform::Json> _selfInfo;
    std::unique_ptr<platform::Json> _cities;
};

extern std::unique_ptr<GuildManager> g_guildManager;
