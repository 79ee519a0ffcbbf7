#pragma once
// The player's guild, `g_guildManager`. This is the part the reward routing calls so
// far: the player's own guild record, whose `honor` is the guild contribution. The guild
// data, its buildings and screens arrive with the guild subsystem.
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

private:
    std::unique_ptr<platform::Json> _selfInfo;
};

extern std::unique_ptr<GuildManager> g_guildManager;
