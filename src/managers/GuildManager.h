#pragma once
// The player's guild, `g_guildManager`. This is the part the reward routing calls so
// far: the player's own guild record, whose `honor` is the guild contribution, and the
// guild's cities, whose buildings add to every pet. The guild data and screens arrive with
// the guild subsystem.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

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

    // The guild's base record (an empty record when absent); `alliance_id` names the guild.
    void setBaseInfo(const platform::Json& info);
    platform::Json& getBaseInfo() { return *_baseInfo; }
    // Applications waiting for the player's guild.
    void setAllianceApplyNum(int64_t count) { _applyNum = count; }
    int64_t getAllianceApplyNum() const { return _applyNum; }
    // The guild's signals (`shop_award`, `challenge_num`, ...; an empty record when absent).
    void setAllianceSignal(const platform::Json& signal);
    const platform::Json& getAllianceSignal() const { return *_signal; }

    // The pets already garrisoned in guild cities, by server id; empty until the guild war
    // sends its garrisons.
    const std::set<int64_t>& getDefendPetIDList() const { return _defendPetIDs; }
    void addDefendPetID(int64_t petID) { _defendPetIDs.insert(petID); }

    // Server blocks kept by name for the guild war's chain: "cityData" (the city being
    // attacked, {cityID, ...}) and "battleMsg" (the last "AllianceBattle" reply). A JSON
    // null when nothing is stored.
    void setGuildValue(const std::string& key, const platform::Json& value);
    platform::Json getGuildValue(const std::string& key) const;

    // The guild copy fight saved before its battle: {`fightId` the map id, `fighttype` the
    // monster group 1 to 3}; an empty object before any.
    void setFightData(const platform::Json& fight);
    const platform::Json& getFightData() const { return *_fight; }
    // The guild copy's map row of that id (`guildMapData`); nothing without one.
    std::optional<platform::Json> getConfigMapDataById(int64_t id) const;
    // The life of each station of the copy group under attack, as the server keeps it
    // (an object keyed by station number written as text); null before any.
    void setSvrMonsterHp(const platform::Json& monster);
    const platform::Json& getSvrMonsterHp() const { return *_svrMonsterHp; }

    // The damage of the running copy battle. The battle interface records the enemy side's
    // total life each time it lays out the fighters (`initFight`); `getFightHurt` is the
    // whole part of that total minus the total now, and 0 before any record. The totals
    // are the battle's, summed over the enemy side with negative life as 0; the battle
    // flow, which stands above this layer, tells the manager how to read them.
    void setTotalHpReader(std::function<double(int side)> reader) { _totalHpReader = std::move(reader); }
    void initFight();
    int64_t getFightHurt() const;
    // Forgets the recorded total, so a new copy battle starts its damage from nothing.
    void clearTotalHp() { _totalHp.reset(); }
    // The contribution a copy battle's damage earns on the copy's map row (the fight saved
    // before the battle): the minimum plus one point per `attRewardContriHp` of damage, at
    // most the maximum, and the kill bonus when the guard fell. 0 without a row.
    int64_t getGuideContribute(int64_t damage, bool killed) const;

    // The guild war's city under attack (its `cityID` and `level`), and the 20 monster ids
    // of its guard: `station1` to `station20` of the `guildBuildLv` row cityID x 1000 +
    // level, 0 where a field is absent (20 zeros without a row).
    void setBuildFightData(const platform::Json& city);
    platform::Json getBuildFightData() const;
    // The guard's life by station, from an "AllianceBattle" reply's `enemyDB.monster`
    // (keys "1" to "20" in order, null where a key is absent); a reply without it keeps
    // the list stored before. Also kept as the guild value "hplist".
    void setGuildMonsterHp(const platform::Json& reply);
    const platform::Json& getGuildMonsterHp() const { return *_guildMonsterHp; }

    // The map row and group the attack dialog kept before it opened the formation dialog, so that
    // the dialog can reopen the tip when it closes; null and 0 until one is kept.
    void setDataBeforeArrange(const platform::Json& data, int64_t index);
    const platform::Json& getDataBeforeArrange() const;
    int64_t getIndexBeforeArrange() const { return _indexBeforeArrange; }

private:
    std::set<int64_t> _defendPetIDs;
    std::unique_ptr<platform::Json> _selfInfo;
    std::unique_ptr<platform::Json> _cities;
    std::unique_ptr<platform::Json> _baseInfo;
    std::unique_ptr<platform::Json> _signal;
    int64_t _applyNum = 0;
    std::unique_ptr<platform::Json> _values;
    std::unique_ptr<platform::Json> _fight;
    std::unique_ptr<platform::Json> _svrMonsterHp;
    std::unique_ptr<platform::Json> _buildFight;
    std::unique_ptr<platform::Json> _guildMonsterHp;
    std::function<double(int)> _totalHpReader;
    std::optional<double> _totalHp;
    std::unique_ptr<platform::Json> _dataBeforeArrange;
    int64_t _indexBeforeArrange = 0;
};

extern std::unique_ptr<GuildManager> g_guildManager;
