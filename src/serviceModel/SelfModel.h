#pragma once
// The player's own model, `g_selfModel`: the role record with its currencies as the
// server reports them, and the VIP record. This is the part the configuration store
// calls so far: the role and VIP records, the levels, and the currency operations that a
// reward or cost line applies (each dispatches MODIFY_MSG_ where the player sees the
// value, and reports the change to the analytics bridge). The account, energies, mail,
// summoning and the rest of the model arrive with the server-link issue.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Json.h"

class SelfModel {
public:
    static constexpr const char* DEFAULT_REASON = "未知来源";

    SelfModel();
    ~SelfModel();

    // The role record (the server's `roleDB`); an empty object before the first.
    platform::Json& getRoleVo() { return *_roleData; }
    const platform::Json& getRoleVo() const { return *_roleData; }
    int64_t getRoleID() const { return field("roleID"); }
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

    int64_t getGold() const { return field("gold"); }
    int64_t getDiamond() const { return field("diamond"); }
    int64_t getStarCoin() const { return field("starCoin"); }
    int64_t getHonor() const { return field("honor"); }
    int64_t getTitan() const { return field("titan"); }
    int64_t getPrestige() const { return field("prestige"); }
    int64_t getSpirit() const { return field("spirit"); }
    int64_t getMedal() const { return field("medal"); }
    int64_t getBattlePetCoin() const { return field("battlepet_coin"); }

    // The star chart: the id of the last lit star, 10 before any is lit (0 is kept as 10).
    void setRoleStar(int64_t star) { _roleStar = star == 0 ? 10 : star; }
    int64_t getRoleStar() const { return _roleStar; }

    // Reports a change of the currency `typeId` to the analytics bridge: a gain, or a use
    // of the absolute amount; 0 reports nothing.
    void recordCoinToSDK(int64_t delta, int typeId, const std::string& reason) const;

private:
    int64_t field(const char* name) const;
    // Adds to a role field (0 when absent or not a whole number within ±2^53), held to
    // ±2^53 and floored at 0 when asked.
    void change(const char* name, int64_t delta, bool floorAtZero);
    void dispatchModify(bool anim) const;

    std::unique_ptr<platform::Json> _roleData;
    std::unique_ptr<platform::Json> _vipDB;
    std::unique_ptr<platform::Json> _loginData;
    int64_t _maxRoleLevel = 0;
    int64_t _roleStar = 10;
};

extern std::unique_ptr<SelfModel> g_selfModel;
