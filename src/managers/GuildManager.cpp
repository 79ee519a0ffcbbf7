/*
 * Keeps the player's guild data as JSON records and answers the screens' questions about it.
 * Replies of the server go in through the setters; the getters combine them with rows of the
 * config tables to give caps, percentages, monster life, award states and red points. The records
 * meet in `_signal`: battle, challenge and award updates write their flags there, and
 * isBuildRedOrAward reads them back for the buildings of the city. Some calls depend on an earlier
 * one: initFight before getFightHurt, saveFightInfo before getGuideContribute, saveGuildBox before
 * updateGuildBoxList. The last part checks the characters and the length of a guild name.
 */
#include "managers/GuildManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/ModelRevision.h"
#include "engine/Utf8Text.h"
#include "launcher/ServerClock.h"
#include "managers/MonsterManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/WholeNumber.h"
#include "serviceModel/SelfModel.h"

std::unique_ptr<GuildManager> g_guildManager;

// The records are created here so that the methods below can dereference them without a null
// check. Those that start as a JSON null rather than an empty object mean that nothing has been
// received yet; updateTreasureInfo, for one, refuses a partial update in that state.
GuildManager::GuildManager()
    : _selfInfo(std::make_unique<platform::Json>(platform::Json::object())),
      _cities(std::make_unique<platform::Json>(platform::Json::object())),
      _baseInfo(std::make_unique<platform::Json>(platform::Json::object())),
      _signal(std::make_unique<platform::Json>(platform::Json::object())),
      _values(std::make_unique<platform::Json>(platform::Json::object())),
      _fight(std::make_unique<platform::Json>(platform::Json::object())),
      _svrMonsterHp(std::make_unique<platform::Json>(nullptr)),
      _buildFight(std::make_unique<platform::Json>(nullptr)),
      _guildMonsterHp(std::make_unique<platform::Json>(platform::Json::array())),
      _chargeInfo(std::make_unique<platform::Json>(platform::Json::object())),
      _registerBattle(std::make_unique<platform::Json>(nullptr)),
      _rankScore(std::make_unique<platform::Json>(platform::Json::object())),
      _defendInfo(std::make_unique<platform::Json>(platform::Json::object())),
      _defendCity(std::make_unique<platform::Json>(platform::Json::object())),
      _attackCity(std::make_unique<platform::Json>(platform::Json::object())),
      _roleRankScore(std::make_unique<platform::Json>(platform::Json::object())),
      _recordBattle(std::make_unique<platform::Json>(platform::Json::object())),
      _recce(std::make_unique<platform::Json>(platform::Json::object())),
      _roleScore(std::make_unique<platform::Json>(nullptr)),
      _allianceFight(std::make_unique<platform::Json>(platform::Json::object())),
      _svrData(std::make_unique<platform::Json>(platform::Json::object())),
      _clickCellData(std::make_unique<platform::Json>(platform::Json::object())),
      _redArray(std::make_unique<platform::Json>(platform::Json::object())),
      _guildScore(std::make_unique<platform::Json>(platform::Json::object())),
      _baozangInfo(std::make_unique<platform::Json>(nullptr)),
      _exitMainData(std::make_unique<platform::Json>(nullptr)) {
    // The copy's maps in id order and the shop's refresh hours, each read once.
    if (g_clientDB) {
        if (const ConfigTable* maps = g_clientDB->findTable("guildMapData"))
            maps->forEachRow([this](const platform::Json& row) { if (row.is_object()) _mapConfig.push_back(row); });
        // The order matters beyond looks: getShowMapDataList shows a prefix of this list, so the
        // chapters must stand in ascending id. A row without an id counts as 0 and comes first.
        std::stable_sort(_mapConfig.begin(), _mapConfig.end(), [](const platform::Json& a, const platform::Json& b) {
            return platform::JsonField::wholeOr(a, "id", 0) < platform::JsonField::wholeOr(b, "id", 0);
        });
        if (const platform::Json* hours = g_clientDB->getCtrlCfgBtName("guild_store_refresh_time")) {
            const std::string text = platform::JsonField::textOr(*hours, "value", "");
            // Sorting the hours leaves `_shopSeen` valid because it is keyed by the hour itself,
            // not by the slot. getCurHourPart relies on the ascending order.
            std::tie(_shopHours, _shopSeen) = stringToTable(text, ';');
            std::sort(_shopHours.begin(), _shopHours.end());
        }
    }
    // The city's guild entry asks these two for its red point; an answer left behind by a
    // store that has gone says nothing.
    if (g_systemModelManager) {
        // The answer goes through the global instead of a captured `this`, so the registered
        // function may outlive this object and serves whichever store is current.
        g_systemModelManager->setFeatureQuery("guildManager.getBaseInfo", [](const platform::Json&) -> platform::Json {
            return g_guildManager ? g_guildManager->getBaseInfo() : platform::Json::object();
        });
        g_systemModelManager->setFeatureQuery("guildManager.isBuildRedOrAward",
                                              [](const platform::Json& building) -> platform::Json {
            // The flags keep the order of isBuildRedOrAward. A caller must allow for an empty
            // array, which is the answer when there is no store, and a building that is not a
            // whole number is asked as 0, which has no flag set.
            platform::Json flags = platform::Json::array();
            if (!g_guildManager) return flags;
            for (bool flag : g_guildManager->isBuildRedOrAward(
                     static_cast<int>(platform::JsonField::whole(building).value_or(0))))
                flags.push_back(flag);
            return flags;
        });
    }
}
GuildManager::~GuildManager() = default;

void GuildManager::setDataBeforeArrange(const platform::Json& data, int64_t index) {
    _dataBeforeArrange = std::make_unique<platform::Json>(data);
    _indexBeforeArrange = index;
}

// The reference points into the kept copy, which the next setDataBeforeArrange replaces, so it
// must not be held across that call. Before the first one it refers to a shared null.
const platform::Json& GuildManager::getDataBeforeArrange() const {
    static const platform::Json none;
    return _dataBeforeArrange ? *_dataBeforeArrange : none;
}

void GuildManager::setSelfInfo(const platform::Json& info) {
    *_selfInfo = info.is_object() ? info : platform::Json::object();
}

// Cities end up keyed by whole-number text whatever the shape of the reply: object keys that are
// not whole numbers are dropped, and an array is numbered from 1, so its first element becomes
// "1". The held cities are emptied before the reply is read, so `cityDB` must not refer into them.
// The revision is bumped even when the new set is empty.
void GuildManager::setCityInfo(const platform::Json& cityDB) {
    ModelRevision::bump();
    *_cities = platform::Json::object();
    if (cityDB.is_object()) {
        for (auto it = cityDB.begin(); it != cityDB.end(); ++it)
            if (auto key = platform::JsonField::wholeFromText(it.key())) (*_cities)[std::to_string(*key)] = it.value();
    } else if (cityDB.is_array()) {
        for (size_t i = 0; i < cityDB.size(); ++i) (*_cities)[std::to_string(i + 1)] = cityDB[i];
    }
}

void GuildManager::setBaseInfo(const platform::Json& info) {
    *_baseInfo = info.is_object() ? info : platform::Json::object();
}

void GuildManager::setAllianceSignal(const platform::Json& signal) {
    *_signal = signal.is_object() ? signal : platform::Json::object();
}

void GuildManager::writeSelBuildData(const std::string& key, const platform::Json& value) { (*_values)[key] = value; }

// Gives a copy, and a null for an unknown key, so a stored null and a missing value look the same
// to the caller.
platform::Json GuildManager::readSelBuildData(const std::string& key) const {
    auto it = _values->find(key);
    return it == _values->end() ? platform::Json(nullptr) : *it;
}

void GuildManager::saveFightInfo(const platform::Json& fight) { *_fight = fight; }

std::optional<platform::Json> GuildManager::getConfigMapDataById(int64_t id) const {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById("guildMapData", id);
}

void GuildManager::setSvrMonsterHp(const platform::Json& monster) { *_svrMonsterHp = monster; }

// Takes the total life at the start of the fight as the mark that getFightHurt measures from.
// Without a reader the mark is 0.
void GuildManager::initFight() { _totalHp = _totalHpReader ? _totalHpReader(-1) : 0; }

// The damage is the life at initFight minus the life now, rounded down: from 1000 to 400.5 gives
// 599. Before initFight there is no mark and the answer is 0.
int64_t GuildManager::getFightHurt() const {
    if (!_totalHp) return 0;
    const double now = _totalHpReader ? _totalHpReader(-1) : 0;
    return static_cast<int64_t>(std::floor(*_totalHp - now));
}

// The contribution for damage is a base plus one for each full `attRewardContriHp` of it, held at
// the maximum; the kill reward is added after the cap and may exceed it. With base 10, one per
// 1000 and maximum 11, a damage of 2500 gives 10 + 2 = 12, capped to 11, and a kill reward of 5
// makes 16. The map comes from the `fightId` of the saved fight.
int64_t GuildManager::getGuideContribute(int64_t damage, bool killed) const {
    const auto row = getConfigMapDataById(platform::JsonField::wholeOr(*_fight, "fightId", 0));
    if (!row) return 0;
    using platform::JsonField;
    // A missing or zero `attRewardContriHp` would divide by zero, so it then adds nothing for
    // damage.
    const double perHp = JsonField::numberOr(*row, "attRewardContriHp", 0);
    const double base = JsonField::numberOr(*row, "attRewardContriMin", 0) +
                        (perHp > 0 ? std::floor(static_cast<double>(damage) / perHp) : 0);
    // A row without a maximum uses the base as its own limit, which leaves it uncapped.
    const double capped = std::min(base, JsonField::numberOr(*row, "attRewardContriMax", base));
    return static_cast<int64_t>(capped + (killed ? JsonField::numberOr(*row, "killRewardContri", 0) : 0));
}

void GuildManager::setBuildFightData(const platform::Json& city) { *_buildFight = city; }

platform::Json GuildManager::getBuildFightData() const {
    using platform::JsonField;
    // City and level are packed into one row id: city 2 at level 3 is row 2003. A key of 0 means
    // no city was set, and no row is looked up.
    const int64_t key =
        JsonField::wholeOr(*_buildFight, "cityID", 0) * 1000 + JsonField::wholeOr(*_buildFight, "level", 0);
    const auto row = g_clientDB && key ? g_clientDB->getBaseVoById("guildBuildLv", key) : std::nullopt;
    platform::Json ids = platform::Json::array();
    // The list has 20 entries in every case, with 0 for an empty station, so the index is the
    // station number less 1.
    for (int i = 1; i <= 20; ++i)
        ids.push_back(row ? JsonField::wholeOr(*row, "station" + std::to_string(i), 0) : 0);
    return ids;
}

// A reply without a monster object leaves the earlier list as it was. Otherwise the 20 stations
// are written in order, with a null where the server names none, so positions stay aligned with
// the stations.
void GuildManager::setGuildMonsterHp(const platform::Json& reply) {
    const platform::Json* db = platform::JsonField::find(reply, "enemyDB");
    const platform::Json* monster = db ? platform::JsonField::find(*db, "monster") : nullptr;
    if (!monster || !monster->is_object()) return;
    platform::Json list = platform::Json::array();
    for (int i = 1; i <= 20; ++i) {
        const platform::Json* hp = platform::JsonField::find(*monster, std::to_string(i));
        list.push_back(hp ? *hp : platform::Json(nullptr));
    }
    *_guildMonsterHp = list;
    // The same list is also put under "hplist" for those who read it through readSelBuildData; the
    // two copies must change together.
    writeSelBuildData("hplist", list);
}

// ---- the rules of the guild store ----

namespace {

using platform::Json;
using platform::JsonField;

// The row belongs to the config table, so the pointer must not be freed or kept beyond the table.
// Null stands for no database, no table or no such row, and the callers turn it into their own
// default.
const Json* configRow(std::string_view table, int64_t id) {
    if (!g_clientDB) return nullptr;
    const ConfigTable* rows = g_clientDB->findTable(table);
    return rows ? rows->findById(ConfigKey(id)) : nullptr;
}

// A flag counts as on at exactly 1; a missing one, or another number, is off.
bool flagOn(const Json& signals, const char* key) { return JsonField::wholeOr(signals, key, 0) == 1; }

int64_t ownRoleID() { return g_selfModel ? g_selfModel->getRoleID() : 0; }

}  // namespace

// A null reply becomes an empty object, but an array or a plain value is kept as it came. Readers
// of these records therefore check the shape before they iterate or write by key.
void GuildManager::store(const std::unique_ptr<Json>& slot, const Json& reply) {
    *slot = reply.is_null() ? Json::object() : reply;
}

// Compares the number that a key's text stands for, not its spelling, which takes a walk over the
// whole object. The pointer leads into the object and lets the caller edit in place; it is good
// until that entry is removed or the object replaced.
Json* GuildManager::findByNumberKey(Json& object, int64_t key) const {
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (JsonField::wholeFromText(it.key()) == key) return &it.value();
    return nullptr;
}

// The cast lets both versions share one search. The search itself writes nothing, and the result
// is const again for the caller.
const Json* GuildManager::findByNumberKey(const Json& object, int64_t key) const {
    return findByNumberKey(const_cast<Json&>(object), key);
}

// An `alliance_id` in the base info is the sign of being in a guild; without it the cap is 0
// whatever level is held.
int64_t GuildManager::getMaxMemberNum() const {
    if (!_baseInfo->contains("alliance_id")) return 0;
    const Json* row = configRow("guildlevel", JsonField::wholeOr(*_baseInfo, "level", 0));
    return row ? JsonField::wholeOr(*row, "memberCount", 0) : 0;
}

// Adds a gain to the held numbers without waiting for a new reply: donation goes to the player's
// own honor, guild experience to the guild. Other item types change nothing here.
void GuildManager::updateBaseInfo(int64_t typeID, int64_t amount) {
    if (typeID == ITEM_DONATE)
        (*_selfInfo)["honor"] = platform::WholeNumber::add(JsonField::wholeOr(*_selfInfo, "honor", 0), amount);
    else if (typeID == ITEM_GUILD_EXP)
        (*_baseInfo)["exp"] = platform::WholeNumber::add(JsonField::wholeOr(*_baseInfo, "exp", 0), amount);
}

// The cost of a level stands in the row of the level it leads to, so level 4 reads row 5. With no
// further row the answer is 0.
int64_t GuildManager::getNeedExp(int64_t level) const {
    const Json* row = configRow("guildlevel", platform::WholeNumber::add(level, 1));
    return row ? JsonField::wholeOr(*row, "exp", 0) : 0;
}

// Applications are shown to members whose rank is above 0; for the rest the count reads 0, which
// also keeps the red point of building 3 off.
int64_t GuildManager::getAllianceApplyNum() const {
    return JsonField::wholeOr(*_selfInfo, "rank", 0) > 0 ? _applyNum : 0;
}

bool GuildManager::isAllianceApplyAvaliable() const { return getAllianceApplyNum() > 0; }

// Without a known member count nothing is written, as a missing field would otherwise be taken for
// 0 and become -1.
void GuildManager::lowerMemberNum() {
    if (!_baseInfo->contains("member_num")) return;
    (*_baseInfo)["member_num"] = platform::WholeNumber::add(JsonField::wholeOr(*_baseInfo, "member_num", 0), -1);
}

void GuildManager::clearMembership() {
    setBaseInfo(Json::object());
    setSelfInfo(Json::object());
}

Json GuildManager::getChargeInfoDB(int64_t level) const {
    const Json* row = configRow("guildlevel", level);
    return row ? *row : Json::object();
}

void GuildManager::setChargeInfo(const Json& reply) {
    *_chargeInfo = reply.is_object() ? reply : Json::object();
}

// Merges at the top level: a named field is replaced whole, nested lists included, and fields not
// named keep their value.
void GuildManager::updateChargeInfo(const Json& fields) {
    if (!fields.is_object()) return;
    for (auto it = fields.begin(); it != fields.end(); ++it) (*_chargeInfo)[it.key()] = it.value();
}

void GuildManager::setChargeList(const Json& list) { (*_chargeInfo)["chargeList"] = list; }
void GuildManager::setChargeBoxArray(const Json& list) { (*_chargeInfo)["chargeAward"] = list; }

void GuildManager::updateAllianceSignal(const std::string& key, const Json& value) { (*_signal)[key] = value; }

// Reads the signal record, which setRegisterBattle and setAllianceFight also write, so the latest
// status wins whichever reply brought it.
int64_t GuildManager::getBattleStatus() const { return JsonField::wholeOr(*_signal, "alliance_battle_state", 0); }

// The result has five places in a fixed order: red point, award, can sign, signed, in battle. The
// last three are used by building 4, where one of them at most is set, along with the red point.
// An unknown building gives five times false.
std::vector<bool> GuildManager::isBuildRedOrAward(int building) const {
    bool red = false, award = false, canSign = false, isSigned = false, inBattle = false;
    const Json& s = *_signal;
    switch (building) {
        case 1: red = flagOn(s, "charge_times"); award = flagOn(s, "charge_award"); break;
        case 2:
            red = flagOn(s, "challenge_num");
            award = flagOn(s, "chapter_award") || flagOn(s, "chapter_box");
            break;
        case 3: red = isAllianceApplyAvaliable(); break;
        case 4:
            switch (getBattleStatus()) {
                case GUILD_BATTLE_STATUS::kCanSign: red = canSign = true; break;
                case GUILD_BATTLE_STATUS::kSign: red = isSigned = true; break;
                case GUILD_BATTLE_STATUS::kBattle: red = inBattle = true; break;
                default: break;
            }
            break;
        case 5:
            // The shop check stores its answer in `_shopIsReflesh`, so it is not const and needs
            // the cast here.
            red = const_cast<GuildManager*>(this)->isShopRefleshSignal();
            award = flagOn(s, "shop_award");
            break;
        default: break;
    }
    return {red, award, canSign, isSigned, inBattle};
}

// Splits the text into whole numbers and gives them twice: as a list in text order and as a map
// with false for each. "9;12;x;18" gives 9, 12, 18; a piece that is no whole number is skipped. A
// repeated number stays twice in the list but has one entry in the map.
std::pair<std::vector<int64_t>, std::map<int64_t, bool>> GuildManager::stringToTable(const std::string& text,
                                                                                      char separator) {
    std::pair<std::vector<int64_t>, std::map<int64_t, bool>> out;
    size_t start = 0;
    // The bound includes the end of the text so that the last piece is read too; the step past its
    // end then stops the loop.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (auto n = JsonField::wholeFromText(std::string_view(text).substr(start, end - start))) {
            out.first.push_back(*n);
            out.second[*n] = false;
        }
        start = end + 1;
    }
    return out;
}

// Gives the running slot, counted from 1, and its starting hour; {0, 0} means no hours are
// configured. With 9, 12 and 18, hour 13 gives {2, 12}.
std::pair<int, int> GuildManager::getCurHourPart() const {
    if (_shopHours.empty()) return {0, 0};
    // The slots are hours of the server's day, wherever the device is.
    const int hour = ServerClock::hourOfDay(g_svrManager ? g_svrManager->getNowServerTime() : 0);
    for (size_t i = 0; i < _shopHours.size(); ++i) {
        const int64_t h = _shopHours[i];
        // The last slot runs past midnight until the first hour of the next day: with 9, 12 and
        // 18, hour 3 belongs to slot 3, hour 18.
        const bool match = i + 1 < _shopHours.size() ? (h <= hour && hour < _shopHours[i + 1])
                                                      : (h <= hour || hour < _shopHours.front());
        if (match) return {static_cast<int>(i + 1), static_cast<int>(h)};
    }
    return {0, 0};
}

// The shop has news while the running slot has not been marked as seen by updateShopRefleshSignal.
// The slot is tested as well, because its hour of 0 may also be a real refresh hour.
bool GuildManager::isShopRefleshSignal() {
    const auto [slot, hour] = getCurHourPart();
    auto it = _shopSeen.find(hour);
    _shopIsReflesh = slot > 0 && it != _shopSeen.end() && !it->second;
    return _shopIsReflesh;
}

// Marks the running slot as seen and clears the one before it, so that the earlier slot can signal
// again when it comes round.
void GuildManager::updateShopRefleshSignal() {
    const auto [slot, hour] = getCurHourPart();
    if (slot == 0) return;
    // Slots count from 1 and the list from 0, hence the 2: slot 3 clears index 1. Slot 1 wraps
    // round to the last hour.
    const size_t before = slot == 1 ? _shopHours.size() - 1 : static_cast<size_t>(slot - 2);
    // The clearing must come first. With a single refresh hour both lines touch the same entry,
    // and the other order would leave it unseen.
    _shopSeen[_shopHours[before]] = false;
    _shopSeen[hour] = true;
}

int64_t GuildManager::getCityCount() const { return static_cast<int64_t>(_cities->size()); }

std::optional<Json> GuildManager::getBuildInfo(int64_t cityID) const {
    for (const Json& city : *_cities)
        if (JsonField::wholeAt(city, "cityID") == cityID) return city;
    return std::nullopt;
}

// Compares the city's experience with what the next level's row asks, rounded down and held within
// 0 to 100: 100 of 300 gives 33. An unknown city gives 0, and a city with no next row is full at
// 100.
int64_t GuildManager::getBuildExpPercent(int64_t cityID) const {
    const auto city = getBuildInfo(cityID);
    if (!city) return 0;
    // The row id is city times 1000 plus the next level, so city 2 at level 3 reads row 2004.
    const Json* next = configRow("guildbuildlv", cityID * 1000 + JsonField::wholeOr(*city, "level", 0) + 1);
    if (!next) return 100;
    const double need = JsonField::numberOr(*next, "nextLevelExp", 0);
    if (need <= 0) return 100;  // a level that asks for nothing is as good as reached
    const double percent = std::floor(JsonField::numberOr(*city, "exp", 0) / need * 100);
    return static_cast<int64_t>(std::clamp(percent, 0.0, 100.0));
}

// The highest level is found by counting the city's rows, so the table must hold one row for each
// level, from 1 up without gaps.
int64_t GuildManager::getBuildMaxLevel(const Json& city) const {
    if (!g_clientDB) return 0;
    const ConfigTable* rows = g_clientDB->findTable("guildbuildlv");
    if (!rows) return 0;
    const int64_t cityID = JsonField::wholeOr(city, "cityID", 0);
    int64_t count = 0;
    rows->forEachRow([&](const Json& row) { count += JsonField::wholeAt(row, "buildID") == cityID ? 1 : 0; });
    return count;
}

bool GuildManager::isBuildMax(const Json& city) const {
    return JsonField::wholeOr(city, "level", 0) == getBuildMaxLevel(city);
}

// A reply without a status resets the registration to null but leaves the battle state in the
// signal record untouched.
void GuildManager::setRegisterBattle(const Json& reply) {
    const Json* status = JsonField::find(reply, "status");
    *_registerBattle = status ? *status : Json(nullptr);
    if (status) (*_signal)["alliance_battle_state"] = *status;
}

// The reply is stored first because the steps after it read from the stored copy. The defending
// pets are rebuilt from nothing, so a reply without `petDB` leaves none, while one without
// `cityDB` keeps the earlier cities.
void GuildManager::setAllianceFight(const Json& reply) {
    store(_allianceFight, reply);
    if (const Json* status = JsonField::find(*_allianceFight, "status")) (*_signal)["alliance_battle_state"] = *status;
    _defendPetIDs.clear();
    if (const Json* pets = JsonField::find(*_allianceFight, "petDB"); pets && pets->is_structured())
        for (const Json& pet : *pets)
            if (auto id = JsonField::whole(pet)) _defendPetIDs.insert(*id);
    if (const Json* cities = JsonField::find(*_allianceFight, "cityDB")) setCityInfo(*cities);
}

// Takes `dt` off the remaining battle time and gives the rest. The step that crosses the end still
// gives a value, zero or below, and later calls give nothing: 0.5 less 1 gives -0.5 once. A caller
// can use that one value as the end of the countdown.
std::optional<double> GuildManager::countWarDown(double dt) {
    double left = platform::JsonField::numberOr(*_allianceFight, "battleTime", 0);
    // Written as a negated comparison so that a time that is not a number also ends the countdown.
    if (!(left > 0)) return std::nullopt;
    left -= dt;
    if (_allianceFight->is_object()) (*_allianceFight)["battleTime"] = left;
    return left;
}

// Brings the scouted cities into the same form as setCityInfo, keyed by whole-number text with
// arrays numbered from 1. The result is built anew on each call.
Json GuildManager::getRecceCityInfo() const {
    Json cities = Json::object();
    const Json* scouted = JsonField::find(*_recce, "enemyDB");
    if (scouted && scouted->is_object()) {
        for (auto it = scouted->begin(); it != scouted->end(); ++it)
            if (auto key = JsonField::wholeFromText(it.key())) cities[std::to_string(*key)] = it.value();
    } else if (scouted && scouted->is_array()) {
        for (size_t i = 0; i < scouted->size(); ++i) cities[std::to_string(i + 1)] = (*scouted)[i];
    }
    return cities;
}

std::optional<Json> GuildManager::getRecceBuildInfo(int64_t cityID) const {
    // The temporary object lives until the loop ends, and the match is returned as a copy, so
    // nothing refers to it afterwards.
    for (const Json& city : getRecceCityInfo())
        if (JsonField::wholeAt(city, "cityID") == cityID) return city;
    return std::nullopt;
}

// A player may hold one position of a garrison: the answer is false when the own role already
// stands at another one. The asked position itself is skipped, so the player may set up again
// where they stand. An empty garrison, or one that is no object, is open.
bool GuildManager::isCanDefend(const Json& garrison, int64_t position) const {
    if (!garrison.is_object()) return true;
    const int64_t self = ownRoleID();
    for (auto it = garrison.begin(); it != garrison.end(); ++it) {
        if (JsonField::wholeFromText(it.key()) == position) continue;
        const Json* role = JsonField::find(it.value(), "roleInfo");
        if (role && JsonField::wholeAt(*role, "roleID") == self) return false;
    }
    return true;
}

// ---- copy ----

const std::vector<Json>& GuildManager::getGuildMapConfigData() const { return _mapConfig; }

// Takes a full reply: a field it lacks falls back to 0, unlike setClickCellMapData, which keeps
// the earlier value.
void GuildManager::setSvrGuildCopyData(const Json& reply) {
    store(_svrData, reply);
    const Json& d = *_svrData;
    _resetTime = JsonField::wholeOr(d, "resetTime", 0);
    // Goes through the setter because a count of 0, also from a missing field, must clear the
    // challenge flag in the signal record too.
    setTotalChallegeNum(JsonField::wholeOr(d, "challenge_num", 0));
    _buyChallenge = JsonField::wholeOr(d, "buy_challenge_num", 0);
    _leftTime = JsonField::wholeOr(d, "challenge_reset_time", 0);
    _resetType = JsonField::wholeOr(d, "resetMap", 0);
}

// Takes a partial reply after one map was opened: the fields present are merged into the copy data
// and the others keep their value. The map's own record is replaced through updateMapData.
void GuildManager::setClickCellMapData(const Json& reply, int64_t mapID) {
    // The choice between the two values makes a copy, which the reference keeps alive until the
    // method ends.
    const Json& r = reply.is_object() ? reply : Json::object();
    _resetTime = JsonField::wholeOr(r, "resetTime", _resetTime);
    _leftTime = JsonField::wholeOr(r, "challenge_reset_time", getFightLeftTime());
    if (const Json* max = JsonField::find(r, "maxMap")) {
        // The stored reply may be of another type, into which a text key cannot be written, so it
        // is made an object first.
        if (!_svrData->is_object()) *_svrData = Json::object();
        (*_svrData)["maxMap"] = *max;
    }
    _resetType = JsonField::wholeOr(r, "resetMap", _resetType);
    if (const Json* scene = JsonField::find(r, "mapSceneData")) updateMapData(mapID, *scene);
    *_clickCellData = r;
}

std::optional<Json> GuildManager::getSvrMapDataById(int64_t mapID) const {
    const Json* maps = JsonField::find(*_svrData, "mapData");
    const Json* record = maps ? findByNumberKey(*maps, mapID) : nullptr;
    if (!record) return std::nullopt;
    return *record;
}

// Replaces the record of a map the server has already listed; an unknown map is not added. The
// check for `mapData` comes first because the index operator would create the field.
void GuildManager::updateMapData(int64_t mapID, const Json& record) {
    if (!_svrData->is_object() || !_svrData->contains("mapData")) return;
    if (Json* found = findByNumberKey((*_svrData)["mapData"], mapID)) *found = record;
}

// The current map is the lowest id whose record is not won, a missing `win` counting as not won:
// with 1 and 2 won and 3 and 4 open it is 3. If no record is open the answer is 1.
int64_t GuildManager::getMaxMap() const {
    const Json* maps = JsonField::find(*_svrData, "mapData");
    std::optional<int64_t> lowest;
    if (maps && maps->is_object())
        for (auto it = maps->begin(); it != maps->end(); ++it) {
            const auto id = JsonField::wholeFromText(it.key());
            if (id && JsonField::wholeOr(it.value(), "win", 0) == 0 && (!lowest || *id < *lowest)) lowest = id;
        }
    return lowest.value_or(1);
}

int64_t GuildManager::getHistoryMaxMap() const { return JsonField::wholeOr(*_svrData, "maxMap", 0); }
int64_t GuildManager::getResetMap() const { return JsonField::wholeOr(*_svrData, "resetMap", 0); }

// A `resetMap` of 2 means the chapter before the furthest one: with 6 as the furthest it gives 5,
// otherwise 6.
int64_t GuildManager::getResetChapterMapId() const {
    return getHistoryMaxMap() - (getResetMap() == 2 ? 1 : 0);
}

// Shows the first five maps while the current one is below 4, then one map beyond the current. Out
// of 10 maps, current 2 shows 5, current 6 shows 7 and current 10 shows all. The count is held to
// the list's size, so the range cannot run past its end.
std::vector<Json> GuildManager::getShowMapDataList() const {
    const int64_t current = getMaxMap();
    const size_t n = _mapConfig.size();
    size_t count = 0;
    if (current < 4) count = std::min<size_t>(5, n);
    else if (current == static_cast<int64_t>(n)) count = n;
    else count = std::min<size_t>(static_cast<size_t>(current) + 1, n);
    return {_mapConfig.begin(), _mapConfig.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Adds up the full life of a group from the config row, whose 20 fields are named like
// "group1station5". Empty stations are skipped, and a negative life counts as 0.
double GuildManager::getMonsterHpValue(int64_t mapID, int group) const {
    const auto row = getConfigMapDataById(mapID);
    if (!row || !g_monsterManager) return 0;
    double sum = 0;
    for (int station = 1; station <= 20; ++station) {
        const int64_t monster =
            JsonField::wholeOr(*row, "group" + std::to_string(group) + "station" + std::to_string(station), 0);
        if (monster > 0) sum += static_cast<double>(std::max<int64_t>(0, g_monsterManager->getMonsterHp(monster)));
    }
    return sum;
}

double GuildManager::getMapIdMonsterHpValue(int64_t mapID) const {
    return getMonsterHpValue(mapID, 1) + getMonsterHpValue(mapID, 2) + getMonsterHpValue(mapID, 3);
}

// Gives the server's remaining life of a group wrapped in an array, which is empty when the map or
// the group has no record. getSvrMonsterHpvalue sums the first element.
Json GuildManager::getSvrMonsterHpList(int64_t mapID, int group) const {
    Json list = Json::array();
    const auto record = getSvrMapDataById(mapID);
    if (!record || !record->is_object()) return list;
    for (auto it = record->begin(); it != record->end(); ++it)
        if (JsonField::wholeFromText(it.key()) == group)
            if (const Json* monster = JsonField::find(it.value(), "monster")) list.push_back(*monster);
    return list;
}

double GuildManager::getSvrMonsterHpvalue(int64_t mapID, int group) const {
    const Json list = getSvrMonsterHpList(mapID, group);
    double sum = 0;
    if (!list.empty() && list[0].is_object())
        for (const Json& hp : list[0]) sum += JsonField::number(hp).value_or(0);
    return sum;
}

double GuildManager::getSvrMonsterTotalHpById(int64_t mapID) const {
    return getSvrMonsterHpvalue(mapID, 1) + getSvrMonsterHpvalue(mapID, 2) + getSvrMonsterHpvalue(mapID, 3);
}

// This is the share of life still left in one group: 300 of 1200 gives 0.25. getMapIdProgress runs
// the other way and gives the share taken.
double GuildManager::getProgressByIdAndType(int64_t mapID, int group) const {
    const double configured = getMonsterHpValue(mapID, group);
    if (configured <= 0) return 1;  // no configured life: nothing of it has been taken
    return getSvrMonsterHpvalue(mapID, group) / configured;
}

// The share of the map's life already taken, over all three groups: with 300 of 1200 left it is
// 0.75. A map without configured life gives 0.
double GuildManager::getMapIdProgress(int64_t mapID) const {
    const double configured = getMapIdMonsterHpValue(mapID);
    if (configured <= 0) return 0;
    return (configured - getSvrMonsterTotalHpById(mapID)) / configured;
}

// Running out of challenges also turns off the red point of building 2; a count above 0 does not
// turn it on.
void GuildManager::setTotalChallegeNum(int64_t count) {
    _totalChallenge = count;
    if (count == 0) (*_signal)["challenge_num"] = 0;
}

void GuildManager::setAwardMapArray(const Json& list) {
    _awardData.clear();
    if (list.is_structured())
        for (const Json& id : list)
            if (auto n = JsonField::whole(id)) _awardData.push_back(*n);
}

// Gives two lists of equal length, map ids and their states: 1 for a map below the furthest whose
// award is not taken, 2 for taken, 3 for the furthest and beyond. They come in the order 1, 3, 2.
// With five maps, furthest 4 and award 2 taken, the ids are 1, 3, 4, 5, 2 and the states 1, 1, 3,
// 3, 2.
std::pair<std::vector<int64_t>, std::vector<int>> GuildManager::getAwardListingData() const {
    const int64_t history = getHistoryMaxMap();
    const int64_t n = static_cast<int64_t>(_mapConfig.size());
    auto taken = [this](int64_t id) { return std::find(_awardData.begin(), _awardData.end(), id) != _awardData.end(); };
    std::pair<std::vector<int64_t>, std::vector<int>> out;
    auto add = [&out](int64_t id, int state) {
        out.first.push_back(id);
        out.second.push_back(state);
    };
    // Two cases have one state for the whole list: at the first map nothing is below it, so all
    // are 3; once the last map's award is taken, all are 2. The loops below could not show the
    // latter, since they give the furthest map 3.
    if (history == 1 || (history == n && taken(n))) {
        for (int64_t id = 1; id <= n; ++id) add(id, history == 1 ? 3 : 2);
        return out;
    }
    for (int64_t id = 1; id < history && id <= n; ++id)
        if (!taken(id)) add(id, 1);
    for (int64_t id = std::max<int64_t>(history, 1); id <= n; ++id) add(id, 3);
    for (int64_t id = 1; id < history && id <= n; ++id)
        if (taken(id)) add(id, 2);
    return out;
}

// Records a taken award once. When no map with state 1 is left, the award flag is cleared so that
// building 2 stops showing it.
void GuildManager::updateAwardData(int64_t mapID) {
    if (std::find(_awardData.begin(), _awardData.end(), mapID) != _awardData.end()) return;
    _awardData.push_back(mapID);
    const auto states = getAwardListingData().second;
    if (std::find(states.begin(), states.end(), 1) == states.end()) (*_signal)["chapter_award"] = 0;
}

const Json* GuildManager::treasureEntry(int64_t group) const {
    return _baozangInfo->is_object() ? findByNumberKey(*_baozangInfo, group) : nullptr;
}

// Group 0 replaces the whole treasure record. Another group updates just `list` and `itemID` of an
// entry already held and keeps its other fields, so a full reply must have come first.
void GuildManager::updateTreasureInfo(int64_t group, const Json& reply) {
    if (group == 0) {
        *_baozangInfo = reply.is_object() ? reply : Json::object();
        return;
    }
    if (!_baozangInfo->is_object() || !reply.is_object()) return;
    for (auto it = _baozangInfo->begin(); it != _baozangInfo->end(); ++it) {
        if (JsonField::wholeFromText(it.key()) != group) continue;
        const Json* fresh = findByNumberKey(reply, group);
        if (!fresh || !it.value().is_object()) continue;
        if (const Json* list = JsonField::find(*fresh, "list")) it.value()["list"] = *list;
        if (const Json* item = JsonField::find(*fresh, "itemID")) it.value()["itemID"] = *item;
    }
}

std::optional<Json> GuildManager::getBaoZangInfoByType(int64_t group) const {
    const Json* entry = treasureEntry(group);
    if (!entry) return std::nullopt;
    return *entry;
}

std::optional<Json> GuildManager::getBaoZangInfoByTypeAndSlot(int64_t group, int64_t slot) const {
    const Json* entry = treasureEntry(group);
    const Json* list = entry ? JsonField::find(*entry, "list") : nullptr;
    if (list && list->is_structured())
        for (const Json& box : *list)
            if (box.is_object() && JsonField::wholeAt(box, "slot") == slot) return box;
    return std::nullopt;
}

// True when one of the opened boxes of the group bears the player's own role id.
bool GuildManager::getBaoZangStatusByType(int64_t group) const {
    const Json* entry = treasureEntry(group);
    const Json* list = entry ? JsonField::find(*entry, "list") : nullptr;
    if (list && list->is_structured())
        for (const Json& box : *list)
            if (box.is_object() && JsonField::wholeAt(box, "roleID") == ownRoleID()) return true;
    return false;
}

int64_t GuildManager::getBaoZangHasGetAwardNum(int64_t group, int64_t num) const {
    const Json* entry = treasureEntry(group);
    const Json* list = entry ? JsonField::find(*entry, "list") : nullptr;
    int64_t count = 0;
    if (list && list->is_structured())
        for (const Json& box : *list)
            if (box.is_object() && JsonField::wholeAt(box, "num") == num) ++count;
    return count;
}

// The boxes of a group open once the server's record of the map marks that group as won; a missing
// map or group counts as not won.
bool GuildManager::isBaoZangCanGet(int64_t mapID, int64_t group) const {
    const auto record = getSvrMapDataById(mapID);
    const Json* entry = record ? findByNumberKey(*record, group) : nullptr;
    return entry && JsonField::wholeOr(*entry, "win", 0) == 1;
}

// Remembers the box being opened, because updateGuildBoxList gets no position and takes map and
// group from here.
void GuildManager::saveGuildBox(int64_t mapID, int64_t group, int64_t slot) {
    _boxMap = mapID;
    _boxGroup = group;
    _boxSlot = slot;
}

Json GuildManager::getGuildBox() const { return Json{{"mapID", _boxMap}, {"group", _boxGroup}, {"slot", _boxSlot}}; }

// Enters the award just won for the saved box: its red point goes off, then the award joins the
// group's list. `itemID` is used when the group has no entry yet; an existing entry keeps its own.
void GuildManager::updateGuildBoxList(const Json& award, const Json& itemID) {
    updateRedPoint(_boxMap, _boxGroup);
    if (!_baozangInfo->is_object()) *_baozangInfo = Json::object();
    if (Json* entry = findByNumberKey(*_baozangInfo, _boxGroup); entry && entry->is_object()) {
        // The index operator creates a missing list as null, which the next line turns into an
        // array before the award is added.
        Json& list = (*entry)["list"];
        if (!list.is_array()) list = Json::array();
        list.push_back(award);
        return;
    }
    (*_baozangInfo)[std::to_string(_boxGroup)] = Json{{"list", Json::array({award})}, {"itemID", itemID}};
}

void GuildManager::setguildCopyRePoint(const Json& awardBox) { store(_redArray, awardBox); }

std::optional<Json> GuildManager::getRedInfoByMapId(int64_t mapID) const {
    const Json* flags = findByNumberKey(*_redArray, mapID);
    if (!flags) return std::nullopt;
    return *flags;
}

bool GuildManager::getMapRedPoint(int64_t mapID) const {
    const Json* flags = findByNumberKey(*_redArray, mapID);
    if (flags && flags->is_structured())
        for (const Json& flag : *flags)
            if (JsonField::whole(flag) == 1) return true;
    return false;
}

// Writes 0 instead of removing the flag, and adds that 0 for a group not yet listed. A map without
// flags is left alone.
void GuildManager::updateRedPoint(int64_t mapID, int64_t group) {
    Json* flags = findByNumberKey(*_redArray, mapID);
    if (!flags || !flags->is_object()) return;
    if (Json* flag = findByNumberKey(*flags, group)) *flag = 0;
    else (*flags)[std::to_string(group)] = 0;
}

void GuildManager::setRoleScore(const Json& score) { *_roleScore = score; }

void GuildManager::saveDataBeforeExitMainView(const Json& position) { *_exitMainData = position; }

namespace {

// Three-byte characters a name may not hold: blanks, punctuation and invisible format
// characters (general punctuation with the zero-width ones, the ideographic blank and
// punctuation, the compatibility forms, the byte-order mark, full-width punctuation and
// the specials).
bool refusedInName(uint32_t code) {
    static const std::pair<uint32_t, uint32_t> ranges[] = {
        {0x2000, 0x206F}, {0x2E00, 0x2E7F}, {0x3000, 0x303F}, {0xFE10, 0xFE1F}, {0xFE30, 0xFE4F},
        {0xFE50, 0xFE6F}, {0xFEFF, 0xFEFF}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40},
        {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF}};
    // Both ends of a range belong to it, which is how the single code 0xFEFF can be listed as a
    // range.
    for (const auto& [low, high] : ranges)
        if (code >= low && code <= high) return true;
    return false;
}

// The characters of a name that passed isStringAvaliable; nothing for one that did not.
std::optional<size_t> nameCharacters(const std::string& name) {
    // Counts characters, not bytes, and stops at the first refused one. An empty name holds
    // nothing to refuse and gives 0, so its length is left to checkGuildName.
    size_t count = 0;
    for (size_t at = 0; at < name.size();) {
        // The helper counts positions from 1, hence the added 1.
        const auto bytes = Utf8Text::utf8charbytes(name, static_cast<int64_t>(at) + 1);
        if (!bytes.ok()) return std::nullopt;
        const auto byte = [&](size_t k) { return static_cast<unsigned char>(name[at + k]); };
        if (bytes.bytes == 1) {
            const unsigned char c = byte(0);
            const bool ascii = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (!ascii) return std::nullopt;
        } else if (bytes.bytes == 3) {
            // Joins the 4, 6 and 6 payload bits of a three-byte character. The bytes E4 B8 AD give
            // 0x4E2D, which is accepted; EF BC 8C give 0xFF0C, the full-width comma, which is
            // refused.
            const uint32_t code = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
            if (refusedInName(code)) return std::nullopt;
        } else {
            // Characters of two or four bytes are refused as a whole, which shuts out accented
            // letters and most emoji.
            return std::nullopt;
        }
        at += bytes.bytes;
        ++count;
    }
    return count;
}

}  // namespace

bool GuildManager::isStringAvaliable(const std::string& name) { return nameCharacters(name).has_value(); }

// Gives the text id of the first complaint, or 0 for a good name. The characters are checked
// before the length because a name with a refused one has no count. Both length limits are
// themselves allowed.
int GuildManager::checkGuildName(const std::string& name) {
    const auto count = nameCharacters(name);
    if (!count) return kTextNameInvalid;
    if (*count < kNameMin) return kTextNameShort;
    if (*count > kNameMax) return kTextNameLong;
    return 0;
}

// Works like getMaxMemberNum but for the guild passed in, such as one the player does not belong
// to. An unknown level gives 0.
int64_t GuildManager::memberCapOf(const Json& guild) {
    const Json* row = configRow("guildlevel", JsonField::wholeOr(guild, "level", 0));
    return row ? JsonField::wholeOr(*row, "memberCount", 0) : 0;
}
