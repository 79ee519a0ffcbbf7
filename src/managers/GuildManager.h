#pragma once
// The player's guild, `g_guildManager`: the one store of what the server last reported of
// the guild (the guild and membership records, the hall's signals, the donation state,
// the shop's refresh slots, the copy, the territory and the war replies) and the rules
// that read it. It sends nothing and runs no timer; the reply handlers fill it, the guild
// screens, the pet sums and the battle flow read it. Getters hand out the stored tables:
// a reference to a whole record stays valid across a reply, one into its parts does not.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Json.h"

class GuildManager {
public:
    GuildManager();
    ~GuildManager();

    // Keeps the player's own guild record (an empty record when absent).
    void setSelfInfo(const platform::Json& info);
    // The player's own guild record; an empty record before the server sends one.
    const platform::Json& getSelfInfo() const { return *_selfInfo; }

    // Replaces the guild's cities by the server's `cityDB` (an object keyed by city
    // number, or a list of cities 1, 2, ...); keys that are no whole number are left out.
    void setCityInfo(const platform::Json& cityDB);
    // The cities, an object keyed by city number written as text ("1", "2", ...), each
    // with `cityID` and `level`; empty before the server sends them.
    const platform::Json& getCityInfo() const { return *_cities; }

    // The guild's base record (an empty record when absent); `alliance_id` names the guild.
    void setBaseInfo(const platform::Json& info);
    const platform::Json& getBaseInfo() const { return *_baseInfo; }
    // Applications waiting for the player's guild.
    void setAllianceApplyNum(int64_t count) { _applyNum = count; }
    // 0 for a plain member (`rank` 0), whatever the heartbeat counted.
    int64_t getAllianceApplyNum() const;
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
    void writeSelBuildData(const std::string& key, const platform::Json& value);
    platform::Json readSelBuildData(const std::string& key) const;

    // The guild copy fight saved before its battle: {`fightId` the map id, `fighttype` the
    // monster group 1 to 3}; an empty object before any.
    void saveFightInfo(const platform::Json& fight);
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

    // ---- guild and membership ----
    // 0 without a guild; otherwise `memberCount` of the guild level's row.
    int64_t getMaxMemberNum() const;
    // Honour (ITEM_DONATE) to the membership record, guild experience (ITEM_GUILD_EXP)
    // to the guild record; any other id changes nothing.
    void updateBaseInfo(int64_t typeID, int64_t amount);
    // The experience needed to leave `level` (`exp` of the next level's row); 0 at the top.
    int64_t getNeedExp(int64_t level) const;
    // Waiting applications count only for an officer (`rank` above 0).
    bool isAllianceApplyAvaliable() const;
    // A kick leaves the guild one member short, whatever the reply holds.
    void lowerMemberNum();
    // Both records emptied: the player has left or was removed.
    void clearMembership();

    // ---- donation ----
    // The `guildlevel` row of that level; an empty record without one.
    platform::Json getChargeInfoDB(int64_t level) const;
    void setChargeInfo(const platform::Json& reply);
    const platform::Json& getChargeInfo() const { return *_chargeInfo; }
    // Copies every field of `fields` into the donation state, leaving the others.
    void updateChargeInfo(const platform::Json& fields);
    void setChargeList(const platform::Json& list);
    void setChargeBoxArray(const platform::Json& list);

    // ---- signals and hall ----
    void updateAllianceSignal(const std::string& key, const platform::Json& value);
    // The five marks of hall building 1 to 6: red, award, canSign, signed, inBattle.
    std::vector<bool> isBuildRedOrAward(int building) const;
    int64_t getBattleStatus() const;
    // Whether the shop's current refresh slot is still unseen (kept as the last answer).
    bool isShopRefleshSignal();
    bool lastShopRefleshSignal() const { return _shopIsReflesh; }
    // The current slot seen, the one before it unseen again.
    void updateShopRefleshSignal();
    // (slot number from 1, its hour) of the server's hour now; (0, 0) when none matches.
    std::pair<int, int> getCurHourPart() const;
    // The whole numbers between the separators, and a table of each to false.
    static std::pair<std::vector<int64_t>, std::map<int64_t, bool>> stringToTable(const std::string& text,
                                                                                  char separator);

    // ---- territory and war ----
    int64_t getCityCount() const;
    // The territory record with that `cityID`; nothing without one.
    std::optional<platform::Json> getBuildInfo(int64_t cityID) const;
    // Progress of a building's level in whole per cent, 0 to 100.
    int64_t getBuildExpPercent(int64_t cityID) const;
    int64_t getBuildMaxLevel(const platform::Json& city) const;
    bool isBuildMax(const platform::Json& city) const;
    void setRegisterBattle(const platform::Json& reply);
    const platform::Json& getRegisterBattlet() const { return *_registerBattle; }
    void setRankScore(const platform::Json& reply) { store(_rankScore, reply); }
    const platform::Json& getRankScore() const { return *_rankScore; }
    void setDefendInfo(const platform::Json& reply) { store(_defendInfo, reply); }
    const platform::Json& getDefendInfo() const { return *_defendInfo; }
    void setDefendCity(const platform::Json& reply) { store(_defendCity, reply); }
    const platform::Json& getDefenderCity() const { return *_defendCity; }
    void setAttackCity(const platform::Json& reply) { store(_attackCity, reply); }
    const platform::Json& getAttackCity() const { return *_attackCity; }
    void setRoleRankScore(const platform::Json& reply) { store(_roleRankScore, reply); }
    const platform::Json& getRoleRankScore() const { return *_roleRankScore; }
    void setRecordBattle(const platform::Json& reply) { store(_recordBattle, reply); }
    const platform::Json& getRecordBattle() const { return *_recordBattle; }
    // A scouting reply is kept apart: the guild's own cities (and the bonuses they give
    // every pet) stay as they were while the opponent's are shown.
    void setRecce(const platform::Json& reply) { store(_recce, reply); }
    const platform::Json& getRecce() const { return *_recce; }
    // The scouted cities (the scouting reply's `enemyDB`), keyed by city number written as
    // text like getCityInfo; empty before any scouting.
    platform::Json getRecceCityInfo() const;
    // The scouted city with that `cityID`; nothing without one.
    std::optional<platform::Json> getRecceBuildInfo(int64_t cityID) const;
    void setRoleScore(const platform::Json& score);
    const platform::Json& getRoleScore() const { return *_roleScore; }
    // The war information: its `status` becomes the war phase signal, its `petDB` the set
    // of garrisoned pets, its `cityDB` (when sent) the territory.
    void setAllianceFight(const platform::Json& reply);
    const platform::Json& getAllianceFight() const { return *_allianceFight; }
    // Counts the war's countdown (its `battleTime`) down by `dt` seconds: the seconds left
    // after the step, below 0 once it has run out within it; nothing when no time was left
    // to count (the phase had ended, or no war information has come).
    std::optional<double> countWarDown(double dt);
    // Whether the player may guard `position` of a city: not while holding another one.
    bool isCanDefend(const platform::Json& garrison, int64_t position) const;

    // ---- guild copy ----
    const std::vector<platform::Json>& getGuildMapConfigData() const;
    void setSvrGuildCopyData(const platform::Json& reply);
    const platform::Json& getSvrGuildCopyData() const { return *_svrData; }
    // The reply of a map's information: its `mapSceneData` replaces the record of the map
    // the request asked for (`mapID`).
    void setClickCellMapData(const platform::Json& reply, int64_t mapID);
    const platform::Json& getClickCellMapData() const { return *_clickCellData; }
    std::optional<platform::Json> getSvrMapDataById(int64_t mapID) const;
    void updateMapData(int64_t mapID, const platform::Json& record);
    int64_t getMaxMap() const;
    int64_t getHistoryMaxMap() const;
    int64_t getResetMap() const;
    void setResetType(int64_t mode) { _resetType = mode; }
    int64_t getResetType() const { return _resetType; }
    int64_t getResetChapterMapId() const;
    std::vector<platform::Json> getShowMapDataList() const;
    double getMonsterHpValue(int64_t mapID, int group) const;
    double getMapIdMonsterHpValue(int64_t mapID) const;
    platform::Json getSvrMonsterHpList(int64_t mapID, int group) const;
    double getSvrMonsterHpvalue(int64_t mapID, int group) const;
    double getSvrMonsterTotalHpById(int64_t mapID) const;
    // Share of a group still standing; a group without configured life counts as untouched (1).
    double getProgressByIdAndType(int64_t mapID, int group) const;
    // Share of the map destroyed; 0 without configured life.
    double getMapIdProgress(int64_t mapID) const;
    void setTotalChallegeNum(int64_t count);
    int64_t getTotalChallegeNum() const { return _totalChallenge.value_or(0); }
    void setBuyChallegeNum(int64_t count) { _buyChallenge = count; }
    int64_t getBuyChallegeNum() const { return _buyChallenge; }
    void setResetTime(int64_t seconds) { _resetTime = seconds; }
    int64_t getResetTime() const { return _resetTime; }
    void setFightLeftTime(int64_t seconds) { _leftTime = seconds; }
    int64_t getFightLeftTime() const { return _leftTime.value_or(0); }
    void setAwardMapArray(const platform::Json& list);
    const std::vector<int64_t>& getAwardData() const { return _awardData; }
    void updateAwardData(int64_t mapID);
    // Map ids and their award states (1 can be taken, 2 taken, 3 not reached), in the
    // order the award list shows them.
    std::pair<std::vector<int64_t>, std::vector<int>> getAwardListingData() const;
    void setGuildScore(const platform::Json& reply) { store(_guildScore, reply); }
    const platform::Json& getGuildScore() const { return *_guildScore; }
    void setTreasureType(int64_t group) { _treasureType = group; }
    int64_t getTreasureType() const { return _treasureType; }
    void updateTreasureInfo(int64_t group, const platform::Json& reply);
    std::optional<platform::Json> getBaoZangInfoByType(int64_t group) const;
    std::optional<platform::Json> getBaoZangInfoByTypeAndSlot(int64_t group, int64_t slot) const;
    bool getBaoZangStatusByType(int64_t group) const;
    int64_t getBaoZangHasGetAwardNum(int64_t group, int64_t num) const;
    bool isBaoZangCanGet(int64_t mapID, int64_t group) const;
    void saveGuildBox(int64_t mapID, int64_t group, int64_t slot);
    // {mapID, group, slot} of the running box request.
    platform::Json getGuildBox() const;
    void updateGuildBoxList(const platform::Json& award, const platform::Json& itemID);
    void setguildCopyRePoint(const platform::Json& awardBox);
    std::optional<platform::Json> getRedInfoByMapId(int64_t mapID) const;
    bool getMapRedPoint(int64_t mapID) const;
    void updateRedPoint(int64_t mapID, int64_t group);
    void saveDataBeforeExitMainView(const platform::Json& position);
    const platform::Json& getDataBeforeExitMainView() const { return *_exitMainData; }

    // ---- guild list and creation ----
    // Whether a new guild's name is made of what a name may hold: ASCII letters and
    // digits and three-byte characters, read as strict UTF-8 (a stray or malformed byte
    // fails), none of them a blank, punctuation or an invisible format character.
    static bool isStringAvaliable(const std::string& name);
    static constexpr int kTextNameInvalid = 116045, kTextNameShort = 116046, kTextNameLong = 116047;
    static constexpr size_t kNameMin = 2, kNameMax = 6;
    // The text a refused name shows (116045 bad characters, 116046 under 2 characters,
    // 116047 over 6), or 0 for a name that may be sent.
    static int checkGuildName(const std::string& name);
    // The member cap of a guild row: `memberCount` of its level's row, 0 without one.
    static int64_t memberCapOf(const platform::Json& guild);

private:
    static void store(const std::unique_ptr<platform::Json>& slot, const platform::Json& reply);
    platform::Json* findByNumberKey(platform::Json& object, int64_t key) const;
    const platform::Json* findByNumberKey(const platform::Json& object, int64_t key) const;
    const platform::Json* treasureEntry(int64_t group) const;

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
    std::unique_ptr<platform::Json> _chargeInfo;
    std::vector<int64_t> _shopHours;
    std::map<int64_t, bool> _shopSeen;
    bool _shopIsReflesh = false;
    std::unique_ptr<platform::Json> _registerBattle;
    std::unique_ptr<platform::Json> _rankScore;
    std::unique_ptr<platform::Json> _defendInfo;
    std::unique_ptr<platform::Json> _defendCity;
    std::unique_ptr<platform::Json> _attackCity;
    std::unique_ptr<platform::Json> _roleRankScore;
    std::unique_ptr<platform::Json> _recordBattle;
    std::unique_ptr<platform::Json> _recce;
    std::unique_ptr<platform::Json> _roleScore;
    std::unique_ptr<platform::Json> _allianceFight;
    std::vector<platform::Json> _mapConfig;
    std::unique_ptr<platform::Json> _svrData;
    std::unique_ptr<platform::Json> _clickCellData;
    int64_t _resetTime = 0;
    std::optional<int64_t> _totalChallenge;
    int64_t _buyChallenge = 0;
    std::optional<int64_t> _leftTime;
    int64_t _resetType = 0;
    std::vector<int64_t> _awardData;
    std::unique_ptr<platform::Json> _redArray;
    std::unique_ptr<platform::Json> _guildScore;
    int64_t _treasureType = 0;
    std::unique_ptr<platform::Json> _baozangInfo;
    int64_t _boxMap = 0, _boxGroup = 0, _boxSlot = 0;
    std::unique_ptr<platform::Json> _exitMainData;
};

extern std::unique_ptr<GuildManager> g_guildManager;
