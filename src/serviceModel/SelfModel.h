#pragma once
// The player's own model, `g_selfModel`: the player's state as the server reports it. The
// account and login reply, the role record with its currencies and the three energies
// that regenerate on the server clock, VIP, the star chart, mail, the summoning record,
// the award centre and the tutorial record. Reply handlers write it; views read it.
// Every change of a displayed value dispatches MODIFY_MSG_, and currency changes are
// reported to the analytics bridge.
//
// Energies: a point of HP, MP or WP is earned every period (control values
// "role_<e>_interval") since the role record's `<e>Time`, up to the cap ("role_<e>_max").
// Both the points earned and the countdown to the next one are derived from the server
// clock each time, so a long absence, a slow frame or a suspended app catch up at once
// instead of leaving the countdown stuck.
#include <cstdint>
#include <optional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Registration.h"

#include "platform/core/Json.h"

class SelfModel {
public:
    static constexpr const char* DEFAULT_REASON = "未知来源";

    SelfModel();
    ~SelfModel();

    // ---- account and server ----
    // Keeps the name and the password digest upper-cased (never logged).
    void setAccountInfo(const std::string& userName, const std::string& passwordDigest);
    const std::string& getUserName() const { return _userName; }
    void setSvrInfo(int64_t id, std::string name);
    std::pair<int64_t, std::string> getSvrInfo() const { return {_svrID, _svrName}; }

    // ---- role ----
    // Replaces the role record (nothing given: a log line, nothing changed), crediting the
    // idle battle's cached reward first; derives the energy countdowns from the server
    // clock, starts the energy ticks once, dispatches MODIFY_MSG_ and reports the
    // currencies (their amounts, and after the first record their changes with `reason`).
    void setRoleData(const platform::Json& roleDB, const std::string& reason = DEFAULT_REASON);
    void setLevel(int64_t level);
    void setExp(int64_t exp, bool anim = false);
    void addExp(int64_t delta, bool anim = false);
    // Takes whole levels out of the experience while it covers the next level's need,
    // below the highest level; appends {level, hp, mp} per level gained, then sets the
    // level. The energy rewards are not added here.
    platform::Json checkLevelUp();
    platform::Json checkLevelUp(platform::Json list);
    void setFaceID(const platform::Json& face);
    int64_t getFaceID() const { return _faceID; }

    // The role record (the server's `roleDB`); an empty object before the first.
    platform::Json& getRoleVo() { return *_roleData; }
    const platform::Json& getRoleVo() const { return *_roleData; }
    int64_t getRoleID() const { return field("roleID"); }
    // The role id as the server wrote it (a text as it stands, a number in digits; empty
    // before the role is known): the suffix of the role's own keys in the local store.
    std::string getRoleIDText() const;
    int64_t getLevel() const { return field("level"); }
    // The largest `LV` of the exp table, read at creation.
    int64_t getMaxRoleLevel() const { return _maxRoleLevel; }

    // The login reply as the account server gave it (its `data.accountDB` holds the
    // account); an empty object before login.
    void setLoginData(platform::Json reply);
    const platform::Json& getLoginVo() const { return *_loginData; }
    // The account id of the login reply (`data.accountDB.aUUID`), as opaque text; ""
    // before login.
    std::string getAccountUUID() const;

    // The VIP record; an empty object before the first.
    platform::Json& getVipDB() { return *_vipDB; }
    // Whether the gift `id` is in the VIP record's `package` list.
    bool isHaveBuyVipGift(int64_t id) const;

    // ---- currencies (delta may be negative) ----
    void addGold(int64_t delta, const std::string& reason = DEFAULT_REASON, bool anim = false);
    void addDiamond(int64_t delta, const std::string& reason = DEFAULT_REASON);
    void addStarCoin(int64_t delta);
    void addPrestige(int64_t delta, const std::string& reason = DEFAULT_REASON);
    void addSpirit(int64_t delta, const std::string& reason = DEFAULT_REASON);
    void addTitan(int64_t delta, const std::string& reason = DEFAULT_REASON);
    void addHonor(int64_t delta, const std::string& reason = DEFAULT_REASON);
    void addMedal(int64_t delta, const std::string& reason = DEFAULT_REASON);
    void addBattlePetCoin(int64_t delta);
    void setGold(int64_t value, const std::string& reason = DEFAULT_REASON, bool anim = false);
    void addHp(int64_t delta, const std::string& reason = DEFAULT_REASON);
    void addMp(int64_t delta, const std::string& reason = DEFAULT_REASON);
    void addWp(int64_t delta);
    int64_t getHp() const { return field("hp"); }
    int64_t getMp() const { return field("mp"); }
    int64_t getWp() const { return field("wp"); }

    // ---- energies ----
    // Seconds until the next point, and the server time at which the energy is full.
    int64_t _Hp_timer = 0, _Mp_timer = 0, _Wp_timer = 0;
    int64_t _Hp_recoveryTime = 0, _Mp_recoveryTime = 0, _Wp_recoveryTime = 0;
    // Credits the points earned since the last counted one and sets the countdowns; the
    // once-a-second ticks call it.
    void updateEnergies();

    int64_t getGold() const { return field("gold"); }
    int64_t getDiamond() const { return field("diamond"); }
    int64_t getStarCoin() const { return field("starCoin"); }
    int64_t getHonor() const { return field("honor"); }
    int64_t getTitan() const { return field("titan"); }
    int64_t getPrestige() const { return field("prestige"); }
    int64_t getSpirit() const { return field("spirit"); }
    int64_t getMedal() const { return field("medal"); }
    int64_t getBattlePetCoin() const { return field("battlepet_coin"); }

    // ---- VIP ----
    // Stores the record and derives the VIP level from `vipExp` by the vip table; a changed
    // level dispatches MODIFY_MSG_ and, unless `notify` is false, may raise the stored
    // battle speed.
    void setVipDB(const platform::Json& vipDB, bool notify = true);
    int64_t getMyVipLevel() const { return _vipLevel; }
    // The vip row of the current level; an empty object without one.
    const platform::Json& getBase() const { return *_vipBase; }
    bool isPlayerMonCard() const;
    // The VIP gift rows of `level` that the record's `package` does not hold.
    platform::Json getGiftList(int64_t level) const;

    // The star chart: the id of the last lit star, 10 before any is lit (0 is kept as 10).
    void setRoleStar(int64_t star);
    int64_t getRoleStar() const { return _roleStar; }

    // The reward choices the server sent (`starDB.choose`, object id -> count); anything
    // but an object or a list keeps none.
    void setChooseItemList(const platform::Json& list);
    const platform::Json& getChooseItemList() const { return *_chooseItems; }
    // The choices as entries {objID, objCount}, both numbers, in the map's order; an entry
    // whose id or count does not read as a whole number is left out.
    platform::Json getChooseEntries() const;
    // Whether the bag holds what the next star needs; nothing without its starlist row.
    std::optional<bool> isEnoughStar() const;
    // The star lit after `star`: the first of the next page after the fifth star of a page
    // (or after 10, nothing lit), else the one after it.
    static int64_t nextStar(int64_t star);
    int64_t getNextStar() const { return nextStar(_roleStar); }
    // The lit stars that add attributes (positions 1 to 4 of the pages the table has),
    // in chart order: the stars whose bonuses every pet takes.
    std::vector<int64_t> getLitAttributeStars() const;

    // ---- records ----
    // Mail lists by kind: 1 `sysMailText`, 2 `roleMail`, 3 `sysMailReward`.
    void setMailData(const platform::Json& mailDB);
    // The list of that kind, unread first (sorted in place).
    const platform::Json& getMailData(int kind);
    bool haveUnRead(int kind = 1) const;
    void setRead(int64_t mailID);
    // Stamped with the last server time; refreshes the mall's red point.
    void setDrawDB(const platform::Json& drawDB);
    const platform::Json& getDrawDB() const { return *_drawDB; }
    int64_t getDrawBestSpritesNeedTimes() const;
    // The award centre's waiting rewards (an empty list when absent); both dispatch
    // UPDATE_MAIN_ICON so the city shows its icon only while the list is not empty.
    void setAwardCenterDB(const platform::Json& list);
    void takeAwardCenter(int64_t awardID);
    const platform::Json& getAwardCenterDB() const { return *_awardCenterDB; }
    void setGuideDB(const platform::Json& guide);
    const platform::Json& getGuideDB() const { return *_guideDB; }
    void setRecordFightReport(bool flag) { _recordFightReport = flag; }
    bool isRecordFightReport() const { return _recordFightReport; }
    void setHaveInternet(bool flag) { _haveInternet = flag; }
    bool isHaveInternet() const { return _haveInternet; }

    // Reports a change of the currency `typeId` to the analytics bridge: a gain, or a use
    // of the absolute amount; 0 reports nothing.
    void recordCoinToSDK(int64_t delta, int typeId, const std::string& reason) const;

    // ---- the demo battle's troops ----
    // The fixed troops of the prologue battle, by demo stage and then by wave; filled when
    // the model is built.
    void initDemo();
    // The own (side 1) or enemy (side -1) troop of a stage and wave as construction
    // arguments of fighter records (type id, life, place as position index and battle
    // position, side, entrance style; attack, defence and magic defence 10); an empty list
    // for a stage or wave the tables do not hold.
    platform::Json getMyList() const;
    platform::Json getMyList(int stage, int wave) const;
    platform::Json getEnemyList() const;
    platform::Json getEnemyList(int stage, int wave) const;
    // The number of demo stages: the stages of the enemy table.
    int getMaxRound() const;

private:
    int64_t field(const char* name) const;
    // Adds to a role field (0 when absent or not a whole number within ±2^53), held to
    // ±2^53 and floored at 0 when asked.
    void change(const char* name, int64_t delta, bool floorAtZero);
    void dispatchModify(bool anim) const;

    std::unique_ptr<platform::Json> _roleData;
    std::unique_ptr<platform::Json> _vipDB;
    std::unique_ptr<platform::Json> _loginData;
    std::unique_ptr<platform::Json> _vipBase;
    std::unique_ptr<platform::Json> _chooseItems;
    std::unique_ptr<platform::Json> _mailDB;
    std::unique_ptr<platform::Json> _drawDB;
    std::unique_ptr<platform::Json> _awardCenterDB;
    std::unique_ptr<platform::Json> _guideDB;
    // Demo troops: stage → wave → entries {typeID, hp, place, style}.
    std::unique_ptr<platform::Json> _demoMy, _demoEnemy;
    int64_t _maxRoleLevel = 0;
    int64_t _roleStar = 10;
    int64_t _faceID = 0;
    int64_t _vipLevel = 0;
    std::optional<int64_t> _lastAccelerate;
    bool _recordFightReport = false;
    bool _haveInternet = true;
    bool _hasRoleRecord = false;
    std::string _userName, _passwordDigest;
    int64_t _svrID = 0;
    std::string _svrName;
    struct Energy {
        const char* field;
        const char* timeField;
        int64_t cap = 0;
        int64_t period = 0;
    };
    Energy _energies[3];
    platform::Registration _energyTick;
    void regenerate(const Energy& energy, int64_t& timer, int64_t& recovery, int64_t now);
    void setBattleSpeed(int speed) const;
};

extern std::unique_ptr<SelfModel> g_selfModel;
