/*
 * Holds the player's own records as JSON, as the server sent them, and answers questions about
 * them. Most currency and energy changes go through change, which rewrites one number in the role
 * record; many then send the general modify event and report the amount to the SDK manager. A role
 * record also starts a one-second tick that regenerates the three energies from server time. VIP
 * level, star chart, mail, draw and award data are kept beside it, each replaced whole by its
 * setter. The global managers may be null, and the code that uses them then skips that step or
 * falls back to a default.
 */
#include "serviceModel/SelfModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "data/BaseData.h"
#include "data/ModelRevision.h"
#include "managers/HandUpManager.h"
#include "managers/SvrManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/SdkManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/WholeNumber.h"
#include "serviceModel/EventNames.h"

using platform::Json;

std::unique_ptr<SelfModel> g_selfModel;

// Each record starts as an empty object or array, so lookups work before any reply has arrived.
SelfModel::SelfModel()
    : _roleData(std::make_unique<Json>(Json::object())),
      _vipDB(std::make_unique<Json>(Json::object())),
      _loginData(std::make_unique<Json>(Json::object())),
      _vipBase(std::make_unique<Json>(Json::object())),
      _chooseItems(std::make_unique<Json>(Json::array())),
      _mailDB(std::make_unique<Json>(Json::object())),
      _drawDB(std::make_unique<Json>(Json::object())),
      _awardCenterDB(std::make_unique<Json>(Json::array())),
      _guideDB(std::make_unique<Json>(Json::object())),
      _demoMy(std::make_unique<Json>(Json::array())),
      _demoEnemy(std::make_unique<Json>(Json::array())),
      _energies{{"hp", "hpTime"}, {"mp", "mpTime"}, {"wp", "wpTime"}} {
    if (g_clientDB) {
        // The highest LV in the exp table becomes the ceiling at which checkLevelUp stops.
        g_clientDB->table("exp").forEachRow([&](const Json& row) {
            _maxRoleLevel = std::max(_maxRoleLevel, platform::JsonField::wholeOr(row, "LV", _maxRoleLevel));
        });
        // Both name lists follow the order of _energies: hp, mp, wp. A setting that is not found
        // gives 0, and a period of 0 turns regeneration off for that energy.
        const char* caps[] = {"role_hp_max", "role_mp_max", "role_wp_max"};
        const char* periods[] = {"role_hp_interval", "role_mp_interval", "role_wp_interval"};
        for (int i = 0; i < 3; ++i) {
            _energies[i].cap = g_clientDB->getCtrlWhole(caps[i]).value_or(0);
            _energies[i].period = g_clientDB->getCtrlWhole(periods[i]).value_or(0);
        }
    }
    initDemo();
}

SelfModel::~SelfModel() = default;

namespace {

constexpr int64_t kDemoPet = 19010;
constexpr double kDemoAttribute = 10;

// When there are fewer styles than fighters the last style is repeated, so {1} gives all five
// fighters style 1. The style list must hold at least one entry.
Json demoTroop(const std::vector<std::pair<int, int>>& placeAndHp, const std::vector<int>& styles) {
    Json troop = Json::array();
    for (size_t i = 0; i < placeAndHp.size(); ++i) {
        troop.push_back({{"typeID", kDemoPet},
                         {"place", placeAndHp[i].first},
                         {"hp", placeAndHp[i].second},
                         {"style", styles[i < styles.size() ? i : styles.size() - 1]}});
    }
    return troop;
}

// The troop of one stage and wave as fighter arguments of a side.
Json demoFighters(const Json& table, int stage, int wave, int side) {
    Json list = Json::array();
    // Stage and wave count from 1, and one outside the table gives an empty list. Stage 1, wave 2
    // of the own table reads table[0][1], the two fighters at places 2 and 4; wave 3 gives none.
    if (stage < 1 || wave < 1 || static_cast<size_t>(stage) > table.size()) return list;
    const Json& waves = table[static_cast<size_t>(stage - 1)];
    if (static_cast<size_t>(wave) > waves.size()) return list;
    for (const Json& entry : waves[static_cast<size_t>(wave - 1)]) {
        const int place = entry["place"].get<int>();
        list.push_back({{"typeID", entry["typeID"]},
                        {"side", side},
                        {"style", entry["style"]},
                        {"posindex", place},
                        {"battlePos", place},
                        {"otherAttr",
                         {{"_hp", entry["hp"]},
                          {"_atk", kDemoAttribute},
                          {"_def1", kDemoAttribute},
                          {"_def2", kDemoAttribute}}}});
    }
    return list;
}

}  // namespace

// Both tables are nested as stage, wave, fighter, the order demoFighters indexes them in. Each
// pair is a place and its hit points.
void SelfModel::initDemo() {
    // Own: five walk in, then two more come by capsule; in stage 2 two more by capsule.
    *_demoMy = Json::array({
        Json::array({demoTroop({{1, 3000}, {2, 3000}, {3, 9000}, {4, 4000}, {5, 2000}}, {1}),
                     demoTroop({{2, 8000}, {4, 8000}}, {2})}),
        Json::array({demoTroop({{1, 8000}, {5, 8000}}, {2})}),
    });
    // Enemy: five per stage, the middle one falling as a stone, the others walking.
    *_demoEnemy = Json::array({
        Json::array({demoTroop({{1, 4000}, {2, 4000}, {3, 8000}, {4, 4000}, {5, 4000}}, {1, 1, 3, 1, 1})}),
        Json::array({demoTroop({{1, 3000}, {2, 3000}, {3, 10000}, {4, 3000}, {5, 3000}}, {1, 1, 3, 1, 1})}),
    });
}

Json SelfModel::getMyList() const { return getMyList(1, 1); }

Json SelfModel::getEnemyList() const { return getEnemyList(1, 1); }

Json SelfModel::getMyList(int stage, int wave) const { return demoFighters(*_demoMy, stage, wave, 1); }

Json SelfModel::getEnemyList(int stage, int wave) const { return demoFighters(*_demoEnemy, stage, wave, -1); }

// The enemy table decides the number of rounds, one for each of its stages.
int SelfModel::getMaxRound() const { return static_cast<int>(_demoEnemy->size()); }

// A text ID is returned without the quotes that dump would put around it; a number becomes its
// digits. Without a role record or ID the text is empty.
std::string SelfModel::getRoleIDText() const {
    const Json& role = *_roleData;
    if (!role.is_object() || !role.contains("roleID")) return {};
    const Json& id = role["roleID"];
    return id.is_string() ? id.get<std::string>() : id.dump();
}

int64_t SelfModel::field(const char* name) const {
    // The server's values and the sums kept here read alike: `change` keeps a sum within
    // the range the field reader accepts, so it reads back exactly.
    return platform::JsonField::wholeOr(*_roleData, name, 0);
}

void SelfModel::change(const char* name, int64_t delta, bool floorAtZero) {
    // A sum past the largest amount stops there: stored beyond it, the whole amount would
    // read back as none.
    int64_t value = platform::WholeNumber::add(field(name), delta);
    // With the floor, 100 minus 150 is stored as 0; without it, as -50. Callers choose for each
    // value.
    if (floorAtZero) value = std::max<int64_t>(value, 0);
    (*_roleData)[name] = value;
}

void SelfModel::dispatchModify(bool anim) const {
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}, {"isAnim", anim}});
}

// The package list may hold IDs as numbers or as texts, so 12 and "12" both match gift 12. A
// missing list means nothing was bought.
bool SelfModel::isHaveBuyVipGift(int64_t id) const {
    auto it = _vipDB->find("package");
    if (it == _vipDB->end() || !it->is_array()) return false;
    for (const auto& entry : *it) {
        if (entry.is_number() && platform::JsonField::whole(entry) == id) return true;
        if (entry.is_string() && entry.get<std::string>() == std::to_string(id)) return true;
    }
    return false;
}

// Call this after the value was changed, because the balance is read here and goes out as the
// amount left after the change. A delta of 0 is not reported.
void SelfModel::recordCoinToSDK(int64_t delta, int typeId, const std::string& reason) const {
    if (delta == 0 || !g_sdkManager) return;
    int64_t balance = 0;
    switch (typeId) {
        case ITEM_GOLD: balance = getGold(); break;
        case ITEM_DIAMOND: balance = getDiamond(); break;
        case ITEM_STAR: balance = getStarCoin(); break;
        case ITEM_HONOR: balance = getHonor(); break;
        case ITEM_TITAN: balance = getTitan(); break;
        case ITEM_WARFEATS: balance = getPrestige(); break;
        case ITEM_SPIRIT: balance = getSpirit(); break;
        case ITEM_MEDAL: balance = getMedal(); break;
        default: break;
    }
    auto nameId = ITEM_NAMES.find(typeId);
    std::string name = nameId && g_clientDB ? g_clientDB->getTextByID(*nameId) : std::string();
    if (delta > 0) {
        g_sdkManager->SDK_DataEye_getCoinInLevel(delta, name, balance, reason);
    } else {
        // Spending is reported as a positive amount: a delta of -30 goes out as 30 used.
        g_sdkManager->SDK_DataEye_usedCoinInLevel(-delta, name, balance, reason);
    }
}

// The value is changed first, so listeners of the event and the SDK report both read the new gold.
void SelfModel::addGold(int64_t delta, const std::string& reason, bool anim) {
    change("gold", delta, true);
    dispatchModify(anim);
    recordCoinToSDK(delta, ITEM_GOLD, reason);
    // Gold can make an awakening affordable: the team's red point is asked again once the
    // role has reached the awakening tab's level.
    if (g_systemModelManager) {
        // The fifth entry is read for its level, so the list must have at least five; with fewer,
        // no red point is asked for.
        if (auto state = g_systemModelManager->getSystemState("genius")) {
            const Json& entries = (*state)["entries"];
            if (entries.size() >= 5 && getLevel() >= platform::JsonField::wholeOr(entries[4], "level", 0))
                g_systemModelManager->dispathRedPoint(500);
        }
    }
}

void SelfModel::addDiamond(int64_t delta, const std::string& reason) {
    change("diamond", delta, true);
    dispatchModify(false);
    recordCoinToSDK(delta, ITEM_DIAMOND, reason);
}

void SelfModel::addStarCoin(int64_t delta) {
    change("starCoin", delta, false);
    dispatchModify(false);
    recordCoinToSDK(delta, ITEM_STAR, DEFAULT_REASON);
}

// Unlike gold, diamonds and star coins, this value and the spirit, titan, honor and medal ones
// below send no modify event. A screen showing them must be refreshed by the caller.
void SelfModel::addPrestige(int64_t delta, const std::string& reason) {
    change("prestige", delta, false);
    recordCoinToSDK(delta, ITEM_WARFEATS, reason);
}

void SelfModel::addSpirit(int64_t delta, const std::string& reason) {
    change("spirit", delta, false);
    recordCoinToSDK(delta, ITEM_SPIRIT, reason);
}

void SelfModel::addTitan(int64_t delta, const std::string& reason) {
    change("titan", delta, false);
    recordCoinToSDK(delta, ITEM_TITAN, reason);
}

void SelfModel::addHonor(int64_t delta, const std::string& reason) {
    change("honor", delta, false);
    recordCoinToSDK(delta, ITEM_HONOR, reason);
}

void SelfModel::addMedal(int64_t delta, const std::string& reason) {
    change("medal", delta, false);
    recordCoinToSDK(delta, ITEM_MEDAL, reason);
}

// Neither an event nor an SDK report follows this change.
void SelfModel::addBattlePetCoin(int64_t delta) { change("battlepet_coin", delta, false); }

// A reply that is not an object is stored as an empty one, so getAccountUUID can search it without
// checking the top level.
void SelfModel::setLoginData(Json reply) { *_loginData = reply.is_object() ? std::move(reply) : Json::object(); }

// Walks data, accountDB, aUUID and gives an empty text as soon as a step is missing or has the
// wrong type. A numeric ID is returned as its digits.
std::string SelfModel::getAccountUUID() const {
    const Json& login = *_loginData;
    auto data = login.find("data");
    if (data == login.end() || !data->is_object()) return {};
    auto account = data->find("accountDB");
    if (account == data->end() || !account->is_object()) return {};
    auto id = account->find("aUUID");
    if (id == account->end()) return {};
    if (id->is_string()) return id->get<std::string>();
    if (id->is_number()) return id->dump();
    return {};
}

// ---- account ----------------------------------------------------------------------------

namespace {
std::string upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
int64_t nowServer() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }
}  // namespace

// The digest is kept in upper case, so anything compared with it must be in upper case too.
void SelfModel::setAccountInfo(const std::string& userName, const std::string& passwordDigest) {
    _userName = userName;
    _passwordDigest = upper(passwordDigest);
}

void SelfModel::setSvrInfo(int64_t id, std::string name) {
    _svrID = id;
    _svrName = std::move(name);
}

// A face that is not a whole number is stored as 0.
void SelfModel::setFaceID(const Json& face) { _faceID = platform::JsonField::whole(face).value_or(0); }

// ---- role -------------------------------------------------------------------------------

void SelfModel::setRoleData(const Json& roleDB, const std::string& reason) {
    // The revision moves even when the record is then refused; the old role data stays in that
    // case.
    ModelRevision::bump();
    if (!roleDB.is_object()) {
        platform::Log::warning("selfModel: no role record");
        return;
    }
    if (g_handUpManager) g_handUpManager->clearCacheOnlineReward();
    struct Coin {
        const char* field;
        int typeId;
    };
    static constexpr Coin coins[] = {{"gold", ITEM_GOLD},       {"diamond", ITEM_DIAMOND}, {"starCoin", ITEM_STAR},
                                     {"honor", ITEM_HONOR},     {"titan", ITEM_TITAN},     {"prestige", ITEM_WARFEATS},
                                     {"spirit", ITEM_SPIRIT},   {"hp", ITEM_HP},           {"mp", ITEM_MP},
                                     {"medal", ITEM_MEDAL}};
    // Remembered before the flag is set. Without it the first record would be compared with an
    // empty one and every balance reported as a gain.
    const bool hadRecord = _hasRoleRecord;
    int64_t before[std::size(coins)] = {};
    // The old amounts must be read before the record is replaced below, since field reads the live
    // record.
    for (size_t i = 0; i < std::size(coins); ++i) before[i] = field(coins[i].field);
    *_roleData = roleDB;
    _hasRoleRecord = true;

    // Must follow the flag above, because updateEnergies returns at once while no record is held.
    // It credits the points earned since the record's last point time.
    updateEnergies();
    // The tick is registered once and survives later records. If no director exists yet, the next
    // role record tries again.
    if (!_energyTick.isRegistered()) {
        if (platform::Director* director = platform::Director::current())
            _energyTick = director->getScheduler().schedule([this](float) { updateEnergies(); }, 1.0f);
    }
    dispatchModify(false);
    if (!g_sdkManager) return;
    for (size_t i = 0; i < std::size(coins); ++i) {
        auto nameId = ITEM_NAMES.find(coins[i].typeId);
        std::string name = nameId && g_clientDB ? g_clientDB->getTextByID(*nameId) : std::string();
        g_sdkManager->SDK_DataEye_setCoinNum(field(coins[i].field), name);
    }
    // Only the differences are reported: gold going from 500 to 800 sends 300 with the given
    // reason, and unchanged values are dropped by recordCoinToSDK.
    if (hadRecord)
        for (size_t i = 0; i < std::size(coins); ++i)
            recordCoinToSDK(field(coins[i].field) - before[i], coins[i].typeId, reason);
}

// Brings one energy up to the given time. The timer receives the time left to the next point and
// recovery the moment the energy is full; both use the unit of the server clock.
void SelfModel::regenerate(const Energy& energy, int64_t& timer, int64_t& recovery, int64_t now) {
    if (energy.period <= 0) return;
    int64_t current = field(energy.field);
    int64_t pointTime = field(energy.timeField);
    if (current >= energy.cap) {
        // At the cap the countdown pauses where it stood: the point time moves with the
        // clock, so once a point is spent the countdown resumes from the same value.
        if (timer <= 0 || timer > energy.period) timer = energy.period;
        // With a period of 300, a timer of 120 and the clock at 1000, the point time becomes 820.
        // If a point is spent then, 820 + 300 - 1000 gives 120 again.
        pointTime = now + timer - energy.period;
        (*_roleData)[energy.timeField] = pointTime;
        recovery = pointTime;
        return;
    }
    // Every whole period since the last counted point is a point, up to the cap.
    const int64_t elapsed = now - pointTime;
    if (elapsed >= energy.period) {
        // Example: period 300, point time 50, clock 1000, 8 points of 12. The 950 elapsed hold 3
        // periods, so 3 points are added, the point time becomes 950 and the timer 250. The
        // remaining 50 still count towards the next point. Recovery is 950 + 300 * 1 = 1250.
        int64_t earned = std::min(elapsed / energy.period, energy.cap - current);
        pointTime = platform::WholeNumber::add(pointTime, earned * energy.period);
        (*_roleData)[energy.timeField] = pointTime;
        // The first letter of the field name picks the adder, and anything but h or m counts as
        // wp. Another energy would need its own branch here.
        if (energy.field[0] == 'h')
            addHp(earned);
        else if (energy.field[0] == 'm')
            addMp(earned);
        else
            addWp(earned);
        // Read again because the adder has changed the stored value, and the time to full depends
        // on the new one.
        current = field(energy.field);
    }
    timer = pointTime + energy.period - now;
    recovery = platform::WholeNumber::add(pointTime, energy.period * std::max<int64_t>(energy.cap - current, 0));
}

// Does nothing before the first role record: the empty record would read as no points and a point
// time of 0, and points would be credited for the whole clock value.
void SelfModel::updateEnergies() {
    if (!_hasRoleRecord) return;
    const int64_t now = nowServer();
    regenerate(_energies[0], _Hp_timer, _Hp_recoveryTime, now);
    regenerate(_energies[1], _Mp_timer, _Mp_recoveryTime, now);
    regenerate(_energies[2], _Wp_timer, _Wp_recoveryTime, now);
}

void SelfModel::setRoleStar(int64_t star) {
    // Star 10 stands for a chart with nothing lit, as the first star is 11. From 0, nextStar would
    // answer 1, which belongs to no page that getLitAttributeStars walks.
    _roleStar = star == 0 ? 10 : star;
    ModelRevision::bump();
}

void SelfModel::setLevel(int64_t level) {
    ModelRevision::bump();
    (*_roleData)["level"] = level;
    dispatchModify(false);
}

void SelfModel::setExp(int64_t exp, bool anim) {
    (*_roleData)["exp"] = exp;
    dispatchModify(anim);
}

// Adding experience does not raise the level; checkLevelUp does that from the stored sum.
void SelfModel::addExp(int64_t delta, bool anim) {
    change("exp", delta, false);
    dispatchModify(anim);
}

Json SelfModel::checkLevelUp() { return checkLevelUp(Json::array()); }

// Spends the stored experience level by level and appends one entry for each level reached. If
// levels 3 and 4 need 100 and 120, a role at level 3 with 250 ends at level 5 with 30 left and two
// new entries. The hp and mp rewards are only listed here, not added to the role.
Json SelfModel::checkLevelUp(Json list) {
    if (!list.is_array()) list = Json::array();
    int64_t level = getLevel();
    int64_t exp = field("exp");
    while (g_clientDB && level < _maxRoleLevel) {
        int64_t need = g_clientDB->getExpForLvup(level);
        // A level the table has no row for is not crossed: a gap in an updated table must
        // not lift the role to the top for nothing.
        if (need <= 0 || need > exp) break;
        exp -= need;
        ++level;
        // The level was already raised, so the reward is that of the level reached, not the one
        // left.
        auto [hp, mp] = g_clientDB->getHpMpRewardForLv(level);
        list.push_back({{"level", level}, {"hp", hp}, {"mp", mp}});
    }
    (*_roleData)["exp"] = exp;
    // Comes after the experience is stored, because setLevel sends the event and its listeners
    // should find both values new. The event goes out even when no level was gained.
    setLevel(level);
    return list;
}

// Works through addGold with the difference, so the event, SDK report and red point follow as for
// any gain. Setting 500 with 300 held adds 200; a negative target counts as 0.
void SelfModel::setGold(int64_t value, const std::string& reason, bool anim) {
    addGold(platform::WholeNumber::add(std::max<int64_t>(value, 0), -getGold()), reason, anim);
}

void SelfModel::addHp(int64_t delta, const std::string& reason) {
    change("hp", delta, false);
    dispatchModify(false);
    recordCoinToSDK(delta, ITEM_HP, reason);
}

void SelfModel::addMp(int64_t delta, const std::string& reason) {
    change("mp", delta, false);
    dispatchModify(false);
    recordCoinToSDK(delta, ITEM_MP, reason);
}

// Sends no modify event and no SDK report, unlike addHp and addMp.
void SelfModel::addWp(int64_t delta) { change("wp", delta, false); }

// ---- VIP --------------------------------------------------------------------------------

void SelfModel::setBattleSpeed(int speed) const {
    // The role ID is part of the key, so each role keeps its own speed in the local store.
    if (g_localShare) g_localShare->update("battle_speed" + std::to_string(getRoleID()), speed);
}

void SelfModel::setVipDB(const Json& vipDB, bool notify) {
    // Starts from the last value known and is replaced by the old record's value when that has the
    // field. A record without it in between therefore does not make a later 1 look like a fresh
    // change from 0.
    std::optional<int64_t> previousAccelerate = _lastAccelerate;
    if (auto it = _vipDB->find("accelerate"); it != _vipDB->end())
        previousAccelerate = platform::JsonField::whole(*it);
    *_vipDB = vipDB.is_object() ? vipDB : Json::object();
    _lastAccelerate = previousAccelerate;
    const int64_t lastLevel = _vipLevel;

    std::vector<const Json*> rows;
    if (g_clientDB) g_clientDB->table("vip").forEachRow([&](const Json& row) { rows.push_back(&row); });
    // The level search below stops at the first row that asks for too much, so the rows must be in
    // rising order, whatever order the table gives.
    std::stable_sort(rows.begin(), rows.end(), [](const Json* a, const Json* b) {
        return platform::JsonField::wholeOr(*a, "id", 0) < platform::JsonField::wholeOr(*b, "id", 0);
    });
    const int64_t vipExp = platform::JsonField::wholeOr(*_vipDB, "vipExp", 0);
    // The last row's level is the answer when no row asks for more experience than the role has.
    int64_t level = rows.empty() ? 0 : platform::JsonField::wholeOr(*rows.back(), "lv", 0);
    for (const Json* row : rows) {
        // The first row out of reach sets the level to one below its own. With level 1 at 10 and
        // level 2 at 50, an experience of 30 stops at level 2 and gives 1.
        if (platform::JsonField::wholeOr(*row, "exp", 0) > vipExp) {
            level = platform::JsonField::wholeOr(*row, "lv", 0) - 1;
            break;
        }
    }
    _vipLevel = std::max<int64_t>(level, 0);
    *_vipBase = Json::object();
    // Row IDs run one ahead of the levels, so level 0 uses the row with ID 1. If no row matches,
    // the base stays an empty object.
    for (const Json* row : rows)
        if (platform::JsonField::wholeOr(*row, "id", 0) == _vipLevel + 1) *_vipBase = *row;

    const int64_t accelerate = platform::JsonField::wholeOr(*_vipDB, "accelerate", 0);
    if (_vipLevel != lastLevel) {
        dispatchModify(false);
        if (notify) {
            // Going from 0 to level 1 or 2 sets speed 4. A jump from 0 straight to 3 skips this
            // and can only take the next line's speed 5.
            if (lastLevel == 0 && _vipLevel <= 2) setBattleSpeed(4);
            if (lastLevel < 3 && _vipLevel >= 3 && accelerate == 0) setBattleSpeed(5);
        }
    }
    // This check stands outside the level change and ignores notify: below level 3 it is the step
    // of accelerate from 0 to 1 that sets the speed. A previous value that is unknown counts as 0.
    if (_vipLevel < 3 && isPlayerMonCard() && previousAccelerate.value_or(0) == 0 && accelerate == 1)
        setBattleSpeed(5);
}

// The mcard field may be a single ID, a list, or an object with the ID as key or value. IDs are
// compared as text, so numbers and strings both match.
bool SelfModel::isPlayerMonCard() const {
    auto it = _vipDB->find("mcard");
    if (it == _vipDB->end()) return false;
    auto holds = [](const Json& value) {
        auto text = value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : std::string();
        return text == "2100030" || text == "1100030";
    };
    if (it->is_array()) return std::any_of(it->begin(), it->end(), holds);
    if (it->is_object()) {
        for (auto entry = it->begin(); entry != it->end(); ++entry)
            if (holds(Json(entry.key())) || holds(entry.value())) return true;
        return false;
    }
    return holds(*it);
}

Json SelfModel::getGiftList(int64_t level) const {
    Json list = Json::array();
    if (!g_clientDB) return list;
    for (const auto& row : g_clientDB->getGiftList(false)) {
        // A row without needVip reads as -1 and so matches no level from 0 up.
        if (platform::JsonField::wholeOr(row, "needVip", -1) != level) continue;
        const int64_t id = platform::JsonField::wholeOr(row, "ID", platform::JsonField::wholeOr(row, "id", 0));
        if (!isHaveBuyVipGift(id)) list.push_back(row);
    }
    return list;
}

// ---- star chart -------------------------------------------------------------------------

void SelfModel::setChooseItemList(const Json& list) {
    *_chooseItems = list.is_object() || list.is_array() ? list : Json::array();
}

// Turns both shapes of the choice list into one: {"101": 5} and [{"objID": 101, "objCount": 5}]
// give the same entry. Entries whose ID or count is not a whole number are left out.
Json SelfModel::getChooseEntries() const {
    Json entries = Json::array();
    auto add = [&](const Json& id, const Json& count) {
        // Object keys are always text, so an ID may have to be parsed from it.
        auto objID = id.is_string() ? platform::JsonField::wholeFromText(id.get<std::string>()) : platform::JsonField::whole(id);
        auto objCount = platform::JsonField::whole(count);
        if (objID && objCount) entries.push_back({{"objID", *objID}, {"objCount", *objCount}});
    };
    if (_chooseItems->is_object())
        for (auto it = _chooseItems->begin(); it != _chooseItems->end(); ++it) add(Json(it.key()), it.value());
    else
        for (const Json& entry : *_chooseItems)
            if (entry.is_object()) add(entry.value("objID", Json()), entry.value("objCount", Json()));
    return entries;
}

// Stars are numbered page * 10 + position, with positions 1 to 5. From 13 the next is 14; from 15,
// the end of a page, it is 10 * (24 / 10) + 1 = 21; from 10 it is 11.
int64_t SelfModel::nextStar(int64_t star) {
    if (star % 5 == 0) return 10 * ((star + 9) / 10) + 1;
    return star + 1;
}

// No value means the question cannot be answered, because there is no table or no row for the next
// star. Callers must tell that apart from false, which means too few items are owned.
std::optional<bool> SelfModel::isEnoughStar() const {
    if (!g_clientDB) return std::nullopt;
    auto row = g_clientDB->getBaseVoById("starlist", getNextStar());
    if (!row) return std::nullopt;
    auto data = g_clientDB->getDataByID(platform::JsonField::wholeOr(*row, "needObj", 0));
    int64_t owned = data ? data->getCount() : 0;
    return owned >= platform::JsonField::wholeOr(*row, "needNum", 0);
}

std::vector<int64_t> SelfModel::getLitAttributeStars() const {
    std::vector<int64_t> stars;
    if (!g_clientDB || !g_clientDB->hasTable("starlist")) return stars;
    // The pages the table has stars for, however many the server counts.
    const int64_t lastStar = g_clientDB->table("starlist").largestWholeKey().value_or(0);
    // At star 22 this yields 11 to 14, 21 and 22; at star 10 it yields none. The bound on the last
    // star keeps a huge server value from running the loop far past the table.
    for (int64_t page = 1; page <= _roleStar / 10 && page * 10 + 1 <= lastStar; ++page)
        for (int64_t position = 1; position <= 4; ++position)  // the fifth star adds no attributes
            if (page * 10 + position <= _roleStar) stars.push_back(page * 10 + position);
    return stars;
}

// ---- records ----------------------------------------------------------------------------

namespace {
const char* mailList(int kind) {
    switch (kind) {
        case 1: return "sysMailText";
        case 2: return "roleMail";
        case 3: return "sysMailReward";
        default: return nullptr;
    }
}
}  // namespace

void SelfModel::setMailData(const Json& mailDB) { *_mailDB = mailDB.is_object() ? mailDB : Json::object(); }

// Moves unread mails to the front of the stored list itself, keeping the order within both groups.
// The returned reference points into the mail record, so do not keep it across setMailData.
const Json& SelfModel::getMailData(int kind) {
    static const Json none = Json::array();
    const char* name = mailList(kind);
    if (!name || !_mailDB->contains(name) || !(*_mailDB)[name].is_array()) return none;
    Json& list = (*_mailDB)[name];
    std::stable_partition(list.begin(), list.end(),
                          [](const Json& mail) { return platform::JsonField::wholeOr(mail, "isRead", 0) == 0; });
    return list;
}

// Like getMailData, counts a mail without isRead as unread, but leaves the list order alone.
bool SelfModel::haveUnRead(int kind) const {
    const char* name = mailList(kind);
    if (!name) return false;
    auto it = _mailDB->find(name);
    if (it == _mailDB->end() || !it->is_array()) return false;
    return std::any_of(it->begin(), it->end(),
                       [](const Json& mail) { return platform::JsonField::wholeOr(mail, "isRead", 0) == 0; });
}

// Searches all three lists, since the caller gives no kind. Only the local copy is marked; the
// mail moves behind the unread ones at the next getMailData.
void SelfModel::setRead(int64_t mailID) {
    for (int kind = 1; kind <= 3; ++kind) {
        auto it = _mailDB->find(mailList(kind));
        if (it == _mailDB->end() || !it->is_array()) continue;
        for (auto& mail : *it)
            if (platform::JsonField::wholeAt(mail, "mailID") == mailID) mail["isRead"] = 1;
    }
}

void SelfModel::setDrawDB(const Json& drawDB) {
    *_drawDB = drawDB.is_object() ? drawDB : Json::object();
    (*_drawDB)["serverTime"] = g_svrManager ? g_svrManager->getLastServerTime() : 0;
    // Asked last, so the red point is judged on the new record with its server time already in
    // place.
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint("mall");
}

int64_t SelfModel::getDrawBestSpritesNeedTimes() const {
    // The result runs from 10 down to 1 and is never 0 for a count of 0 or more: 7 draws leave 3,
    // and 20 draws start again at 10.
    return 10 - platform::JsonField::wholeOr(*_drawDB, "mediumCount", 0) % 10;
}

void SelfModel::setAwardCenterDB(const Json& list) {
    *_awardCenterDB = list.is_array() ? list : Json::array();
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::UPDATE_MAIN_ICON}});
}

void SelfModel::takeAwardCenter(int64_t awardID) {
    for (auto it = _awardCenterDB->begin(); it != _awardCenterDB->end(); ++it) {
        if (platform::JsonField::wholeAt(*it, "awardID") == awardID) {
            _awardCenterDB->erase(it);
            // Erasing invalidates the iterator, so the loop must end here; only the first entry
            // with this ID is removed.
            break;
        }
    }
    // The icon event goes out even when no entry matched.
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::UPDATE_MAIN_ICON}});
}

// Stored as given, without the object check the other setters make, so readers must check its
// type.
void SelfModel::setGuideDB(const Json& guide) { *_guideDB = guide; }
