#pragma once
// Feature unlocks and red points, `g_systemModelManager`: the table of every system of
// the game (its id, name, pictures, opening level and sub-functions), whether a system is
// open for the player, the state of a system's tabs for a pet or item, which city entries
// carry a red point, and the lists of ids the city shows as buttons.
//
// The activity, shop, risk, guild and other feature managers answer through named
// queries ("activityManager.isSevenDayPrize", "shopManager.isPetShopShow", ...): a
// manager registers its answers with setFeatureQuery when it is made, and a question
// nobody answers counts as no.
#include <cstdint>
#include <functional>
#include <map>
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
    // The entry of a key, or of the id's base (its last digit 0); null when none has it.
    const platform::Json* getSystemFuncs(std::string_view key) const;
    const platform::Json* getSystemFuncsByID(int64_t id) const;
    // Whether the system is open for the player: the opening level, the activity rules
    // by id, then the entry's fixed answer. Nothing when the id has no entry.
    std::optional<bool> isSystemOpen(int64_t id) const;
    bool isSystemOpen(const platform::Json& record) const;
    // Whether a system record's button shows on the city's icon strips.
    bool isMainIconShow(const platform::Json& record) const;
    // The names of a system's sub-functions (texts of their `sys`), in tab order: empty
    // for a system without sub-functions, nothing for a key the table lacks.
    std::optional<std::vector<std::string>> getSystemFuncsNames(std::string_view key) const;
    // The sub-function state of a system, for an object or without one: {level, open,
    // entries: [{sys, teamLv, level, open, can, message?}, ...]}; nothing for an unknown
    // key. A sub-function that does not exist for the object (an experience object, or one
    // whose quality is not above the sub-function's bound) has `can` false.
    std::optional<platform::Json> getSystemState(std::string_view key,
                                                 std::optional<SystemObject> object = std::nullopt) const;

    // ---- red points and entry lists ----
    // Whether the city entry of an id (or of a key of the table) shows a red point;
    // worked out afresh from the feature managers on every call.
    bool isRedPoint(int64_t id) const;
    bool isRedPoint(std::string_view key) const;
    // The adventure hub's cells and the development fold-out, without the systems the
    // control table switches off ("is_open_animal_system", "is_open_fierce_system").
    std::vector<int64_t> getRiskSystemList() const;
    std::vector<int64_t> getMainViewDevelopBtnInfo() const;

    // The city's button lists, in display order. Views read them in place; the
    // more-systems panel drops the forum from its list when the notice data switches it
    // off, and the red point of that panel follows.
    std::vector<int64_t> BtmBtnInfo{100, 500, 5500, 900, 800, 700};
    std::vector<int64_t> MainIconList{1800, 1700, 3600, 1900, 1820, 4200, 2310, 1802, 1806, 1841, 1842, 1843};
    std::vector<int64_t> BattleMainIconList{1900};
    std::vector<int64_t> MainRechargeIconList{3400};
    std::vector<int64_t> MainCenterIconList{2900, 1000, 1100, 700};
    std::vector<int64_t> MainViewShopBtnInfo{1410, 1430, 1420};
    std::vector<int64_t> MainViewDevelopBtnInfo{200, 300, 400, 5200};
    // The transform (5100) is reached from here: the more-systems panel that also lists it
    // has no opener in the city.
    std::vector<int64_t> MainViewMoreBtnInfo{1500, 2300, 3900, 2800, 2100, 2400, 5100};
    std::vector<int64_t> MoreSystemList{2300, 1410, 1420, 3900, 2500, 2700, 5200, 2400, 5100};
    std::vector<int64_t> RiskSystemList{1200, 420, 1300, 603, 604, 4000, 1620, 3700, 5300, 5400};

    // ---- the feature managers' answers ----
    // A named answer ("manager.method") with its argument (null when the call has
    // none): booleans, counts, or records such as a battle pet {power}. An empty query
    // removes the name.
    using FeatureQuery = std::function<platform::Json(const platform::Json& arg)>;
    void setFeatureQuery(const std::string& name, FeatureQuery query);

private:
    platform::Json ask(const std::string& name) const;
    platform::Json ask(const std::string& name, const platform::Json& arg) const;
    bool guildRedPoint() const;
    bool teamRedPoint() const;
    // The player level the awakening tab needs (the fifth "genius" state, no object).
    int64_t awakeLevel() const;

    std::unique_ptr<platform::Json> _systemModel;  // key -> entry
    std::map<std::string, FeatureQuery> _queries;
};

extern std::unique_ptr<SystemFuncsManager> g_systemModelManager;
