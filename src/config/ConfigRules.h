#pragma once
// The questions the game's rules ask of the configuration tables: what a level costs in
// experience or gold, what the n-th purchase of something costs, the named control
// values, the texts of attribute types, the lists that shops and previews show and the
// reward boxes of the campaign map. Row n below is the row stored under key n.
//
// Rows come back as pointers into the store (null when there is none); lists are new
// JSON arrays. The store is read-only after start-up apart from the campaign box status
// and the timed extra rewards, which write into the loaded rows.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/ConfigStore.h"

class ConfigRules : public ConfigStore {
public:
    ConfigRules();
    ~ConfigRules() override;

    // ---- levels and growth (q: the object's quality, appended to a field name) ----
    // "needExp<q>" of petlevel row level + 1; a level at or above the highest pet level
    // counts as the highest minus 1.
    int64_t getNeedExp(int64_t level, int q) const;
    // The sum of "needExp<q>" over petlevel rows 1 to `level`, stopping at the largest
    // amount the field reader gives (2^53).
    int64_t getPetAllExp(int64_t level, int q) const;
    std::optional<double> getTrainCoefficient(int64_t level) const;
    // `Exp` of exp row min(level + 1, highest role level).
    int64_t getExpForLvup(int64_t level) const;
    // `awardPhysical` and `awardSpirit` of exp row min(level, highest role level).
    std::pair<int64_t, int64_t> getHpMpRewardForLv(int64_t level) const;
    // floor(mapEliteRewardExp x energy / 5) and floor(mapEliteRewardGold x energy / 5);
    // 0 for a part beyond ±2^53.
    std::pair<int64_t, int64_t> getEliteExpMoneyForLv(int64_t level, int64_t energy) const;
    // Level costs past the end of their table give 0.
    int64_t getGoldForLvEquip(int64_t level, int q) const;
    int64_t getExpForRefine(int64_t level, int q) const;
    int64_t getHolyLvUpNdExp(int64_t level, int q) const;
    const platform::Json* getHolyPurifyCfg(int64_t level, int64_t holyId) const;
    const platform::Json* getAdvanceNeed(int64_t petId, int64_t times) const;
    int64_t getMaxAdvance(int64_t petId) const;
    int64_t getMaxPotential() const;
    const platform::Json* getTalent(int64_t id) const;
    // `effect1`, `effect2`, `effect5` of the petwake row; 0, 0, 0 when there is none.
    std::tuple<double, double, double> getPetAwakeAttr(int64_t petId, int64_t times) const;
    double getPurifyStoneExp(int64_t typeId) const;

    // ---- costs ----
    // The cost of the n-th purchase of a cost type; 0 (free) when no row says otherwise.
    int64_t getCostCountByTypeAndTime(int64_t type, int64_t n) const;
    // The largest purchase count of a cost type; 0 when it has no rows.
    int64_t getCostCountByType(int64_t type) const;
    int64_t getMaxVipLevel() const;

    // ---- control values ----
    const platform::Json* getCtrlCfgBtName(const std::string& name) const;
    const ConfigTable& getControlConfig() const { return table("control"); }
    // A control value read as a number; nothing when the name has no row or the value
    // reads as no number.
    std::optional<double> getCtrlNumber(const std::string& name) const;
    // A control value as a whole number, rounded down as the field reader does; nothing
    // when there is no row, or the value is no number or lies beyond ±2^53. The levels and
    // maxima below are read this way.
    std::optional<int64_t> getCtrlWhole(const std::string& name) const;
    // A control value as text: a text as it stands, a number as its JSON text (a list of
    // one entry may come as a plain number); nothing when the name has no row or the value
    // is of another kind.
    std::optional<std::string> getCtrlText(const std::string& name) const;
    std::optional<int64_t> getMaxHp() const;
    std::optional<int64_t> getMaxMp() const;
    // "pet_grow_base_<kind>", kind "att", "hp", "def", "spe_def" or "speed".
    std::optional<double> getGrowBase(const std::string& kind) const;
    std::optional<int64_t> getPortantial() const;
    std::optional<int64_t> getLimitTimeShopOpenLevel() const;
    // [{ID, expSupport}] paired from "pet_exp_pet_id" and "pet_exp_pet_value" (lists
    // separated by ";"), largest expSupport first.
    platform::Json getExpPets() const;
    bool isExpPet(int64_t id) const;
    platform::Json getExpHolys() const;
    // {id, value} of "pet_exp_item_id"/"pet_exp_item_value", 0 for one not found.
    platform::Json getPetExpItem() const;
    // {id, value} of "holy_exp_item_id"/"holy_exp_item_value"; one not found is absent.
    platform::Json getHolyExpItem() const;

    // ---- attribute texts ----
    std::optional<std::string> getEffectTypeStr(int64_t type) const;
    // "<value / 100>%" for a percentage type, else the value.
    std::string getAttrChangeStr(int64_t type, double value) const;

    // ---- lists ----
    // Pet rows shown in the summoning preview: kind 1 junior, 2 medium, 3 senior.
    platform::Json getPreViewPetByTypes(int kind) const;
    // [{id, count}] of an item's previewShowIcon and previewShowCount.
    platform::Json getGiftRewardByTypeId(int64_t typeId) const;
    // The VIP gift rows the player has not bought yet; with `sorted`, by `sort`.
    platform::Json getGiftList(bool sorted) const;
    // Rebuilds the shop lists: item rows with `package` 1, and {base = row} for each vip
    // row whose `lv` is not 0.
    void initShopList();
    const platform::Json& getShopList() const { return *_shopList; }
    const platform::Json& getVipList() const { return *_vipList; }
    const platform::Json* getItemByID(int64_t id) const;
    const platform::Json* getShopByID(int64_t id) const;
    const platform::Json* getStoreByID(int64_t id) const;

    // ---- campaign map and dialogs ----
    // Rebuilds `mapRewardData`: the mapdata rows with box rewards, by mapdataID.
    void buildMapRewardData();
    // The mapRewardData rows (as they stand in mapdata now).
    platform::Json mapRewardData() const;
    // The box rows not yet collected, each with its status in `rewardBoxStatu`; the walk
    // stops once more than ten rows are found, so at most eleven come back.
    platform::Json getMapRewardTenData();
    const platform::Json* getMapItemPos(int64_t index) const;
    const platform::Json* getPassChapterDialog(int64_t chapter) const;
    // A row of actorDialog drawn at random among those the player's level has passed
    // (every row of the table, whatever its key); when no row qualifies, the row with the
    // lowest openLv.
    const platform::Json* getRandActorDialog() const;

    // ---- whole tables ----
    const ConfigTable& getArenaDailyRewardConfig() const { return table("arenaDailyReward"); }
    const ConfigTable& getMapChapterConfig() const { return table("map"); }
    const ConfigTable& getMapDataConfig() const { return table("mapdata"); }
    const ConfigTable& getItemList() const { return table("item"); }
    const ConfigTable& getMonsterList() const { return table("monster"); }
    const ConfigTable& getFaceConfig() const { return table("face"); }
    const ConfigTable& getRollNameConfig() const { return table("rollName"); }
    const ConfigTable& getEquipConfig() const { return table("equip"); }
    const ConfigTable& getEquipSuitConfig() const { return table("equipsuit"); }
    const ConfigTable& getPetPotentialConfig() const { return table("petpotential"); }
    const ConfigTable& getEquipUpgradeMasterConfig() const { return table("equipUpgradeMaster"); }
    const ConfigTable& getEquipRefineMasterConfig() const { return table("equipRefineMaster"); }
    const ConfigTable& getHolyUpgradeMasterConfig() const { return table("holyUpgradeMaster"); }
    const ConfigTable& getHolyRefineMasterConfig() const { return table("holyRefineMaster"); }
    const ConfigTable& getVIPPackageConfig() const { return table("jdVipPackage"); }
    const ConfigTable& getBiographyMapData() const { return table("biographyMapData"); }
    const ConfigTable& getBiographyGuanKaData() const { return table("biographydata"); }
    const ConfigTable& getBiographyEpicData() const { return table("biographyEpicData"); }
    const ConfigTable& getActivitySeven() const { return table("activityseven"); }
    const ConfigTable& getActivityDailyFundRebate() const { return table("activitydailyfundrebate"); }
    const ConfigTable& getActivityDailyFundAll() const { return table("activitydailyfundall"); }
    const ConfigTable& getActivityDailyVip() const { return table("activitydailyvip"); }
    const ConfigTable& getActivityDailyTopup() const { return table("activitydailytopup"); }
    const ConfigTable& getTopup() const { return table("topup"); }
    const ConfigTable& getGuide() const { return table("guide"); }
    const ConfigTable& getlimitedTimeDiscountRebate() const { return table("limitedTimeDiscountRebate"); }
    // Temple tables are named by the temple views but no group loads them.
    const ConfigTable* getTempleLvConfig() const { return nullptr; }
    const ConfigTable* getTempleTaskConfig() const { return nullptr; }

protected:
    // The highest pet level, the largest `level` of petlevel (the pet manager reads the same
    // maximum), and the highest role level: the player model's, or the largest `LV` of exp
    // before the player model exists.
    int64_t maxPetLevel() const;
    int64_t maxRoleLevel() const;
    // The first row of `field` for which `match` holds, in row order.
    const platform::Json* findRow(std::string_view field,
                                  const std::function<bool(const platform::Json&)>& match) const;

private:
    platform::Json pairedControlList(const std::string& idsName, const std::string& valuesName) const;

    // The control rows by name (the first row of each name), built on first use and again
    // after the tables change: the named values are asked for on every screen.
    mutable std::unordered_map<std::string, const platform::Json*> _controlByName;
    mutable uint64_t _controlIndexVersion = 0;
    std::unique_ptr<platform::Json> _shopList, _vipList;
    std::vector<ConfigKey> _mapRewardKeys;  // mapdata keys of mapRewardData, in order
};
