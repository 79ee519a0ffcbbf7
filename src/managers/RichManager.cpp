/*
 * Keeps what the lucky-draw and magic-clock replies delivered and hands it back to the screens,
 * and decides from the activity configuration which of the two is open. setData takes a whole draw
 * reply apart and passes its pieces to the single setters; setMagicClockInfo does the same for the
 * clock's role record. Most values are stored as raw JSON, so a member the reply lacks overwrites
 * the old value with null. The clock's score and rank are the exception and become whole numbers,
 * 0 when unreadable.
 */
#include "managers/RichManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<RichManager> g_richManager;

// Members without an initialiser are null until a setter fills them. The two lists start as empty
// arrays, so they can be walked before any reply.
struct RichManager::State {
    Json circleTurnDB, ordinaryOne, luxuryOne, ordinaryTen, luxuryTen;
    Json rankReward, rankArray = Json::array(), rankRewardConfig, myRank;
    Json ordinaryPool, luxuryPool, dropList, rankInfo;
    Json magicClockInfo, shopLimit, rankAward, endTime, endAwardTime;
    Json clockList = Json::array(), lastRankScore;
};

RichManager::RichManager() : _state(std::make_unique<State>()) {}
RichManager::~RichManager() = default;

// Stores the flag as well as answering: each call overwrites `_magicClockAward`, and a value other
// than 1, or one that is no whole number, clears it.
bool RichManager::isMagicClockRedPoint(const platform::Json& value) {
    _magicClockAward = platform::JsonField::whole(value) == 1;
    return _magicClockAward;
}

namespace {
// The activity id of the lucky-draw control entry of kind `tp`, or the default.
int64_t richActID(int64_t tp, int64_t fallback) {
    if (!g_activityManager) return fallback;
    // The first entry of the kind with a readable `activity` wins. A matching entry without one
    // does not end the search, and the default applies once the entries run out.
    for (const platform::Json& entry : g_activityManager->getRichControlConfig())
        if (platform::JsonField::wholeOr(entry, "tp", 0) == tp)
            if (auto id = platform::JsonField::whole(entry.value("activity", platform::Json()))) return *id;
    return fallback;
}
// An activity counts as open when it has a case configuration; without an activity manager both
// features read as closed.
bool hasCases(int64_t actID) { return g_activityManager && !g_activityManager->getActivityCaseConfig(actID).is_null(); }
}  // namespace

// The control entry of kind 110 can redirect this check to another activity id; the constant is
// used when no such entry gives one.
bool RichManager::isTurnTableOpen() const { return hasCases(richActID(110, kTurnTableActID)); }
bool RichManager::isClockOpen() const { return hasCases(richActID(111, kClockActID)); }

// The turntable takes precedence: 5 comes back just when the clock is open and the turntable
// closed, and with both closed the index is still 1.
int RichManager::getRichIndex() const {
    if (isTurnTableOpen()) return 1;
    return isClockOpen() ? 5 : 1;
}

namespace {
const Json& member(const Json& record, const char* name) {
    // A static null keeps the returned reference valid when the member is missing. It also lets
    // lookups be chained, since looking for a member in that null gives null again.
    static const Json kNone;
    const Json* value = JsonField::find(record, name);
    return value ? *value : kNone;
}
}  // namespace

// Replaces the draw's data as a whole, so a partial reply clears what it leaves out. The clock's
// fields, the drop list and `rankInfo` are not touched.
void RichManager::setData(const Json& reply) {
    setCircleTurnDB(member(reply, "luckCircleTurnDB"));
    setRankReward(member(reply, "rankReward"));
    const Json& ranking = member(reply, "rankArray");
    // Anything but a list becomes an empty one, so readers of getRankArrayAsSent get an array even
    // after a reply without a ranking.
    _state->rankArray = ranking.is_array() ? ranking : Json::array();
    _state->rankRewardConfig = member(reply, "rankRewardConfig");
    setMyRank(member(reply, "myrank"));
    setRewardCenterDiamonds(member(reply, "rewardCenterOrdinaryDiamond"), member(reply, "rewardCenterLuxuryDiamond"));
}

// Keeps the whole record and also spreads its rewards over the four reward slots. A record without
// `luxuryReward` sets both luxury slots to null, and the same goes for the ordinary pair.
void RichManager::setCircleTurnDB(const Json& db) {
    _state->circleTurnDB = db;
    const Json& luxury = member(db, "luxuryReward");
    const Json& ordinary = member(db, "ordinaryReward");
    setLuxuryReward(member(luxury, "one"));
    setLuxuryTenReward(member(luxury, "ten"));
    setOrdinaryReward(member(ordinary, "one"));
    setOrdinaryTenReward(member(ordinary, "ten"));
}

const Json& RichManager::getCircleTurnDB() const { return _state->circleTurnDB; }
void RichManager::setOrdinaryReward(const Json& id) { _state->ordinaryOne = id; }
void RichManager::setOrdinaryTenReward(const Json& ids) { _state->ordinaryTen = ids; }
void RichManager::setLuxuryReward(const Json& id) { _state->luxuryOne = id; }
void RichManager::setLuxuryTenReward(const Json& ids) { _state->luxuryTen = ids; }
const Json& RichManager::getOrdinaryReward() const { return _state->ordinaryOne; }
const Json& RichManager::getOrdinaryTenReward() const { return _state->ordinaryTen; }
const Json& RichManager::getLuxuryReward() const { return _state->luxuryOne; }
const Json& RichManager::getLuxuryTenReward() const { return _state->luxuryTen; }
void RichManager::setRankReward(const Json& reward) { _state->rankReward = reward; }
const Json& RichManager::getRankReward() const { return _state->rankReward; }
const Json& RichManager::getRankArrayAsSent() const { return _state->rankArray; }
const Json& RichManager::getRankRewardConfig() const { return _state->rankRewardConfig; }
void RichManager::setMyRank(const Json& rank) { _state->myRank = rank; }
const Json& RichManager::getMyRank() const { return _state->myRank; }

void RichManager::setRewardCenterDiamonds(const Json& ordinary, const Json& luxury) {
    _state->ordinaryPool = ordinary;
    _state->luxuryPool = luxury;
}

const Json& RichManager::getRewardCenterOrdinaryDiamond() const { return _state->ordinaryPool; }
const Json& RichManager::getRewardCenterLuxuryDiamond() const { return _state->luxuryPool; }
void RichManager::setDropList(const Json& drops) { _state->dropList = drops; }
const Json& RichManager::getDropList() const { return _state->dropList; }
void RichManager::setRankInfo(const Json& info) { _state->rankInfo = info; }
const Json& RichManager::getRankInfo() const { return _state->rankInfo; }

// Keeps the full record beside the parts taken from it. A later setTimerScore or setShopLimit
// changes just the part, so getMagicClockInfo can then still show the older score or limits.
void RichManager::setMagicClockInfo(const Json& roleInfo) {
    _state->magicClockInfo = roleInfo;
    setTimerScore(member(roleInfo, "score"));
    setShopLimit(member(roleInfo, "shop_limit"));
    _state->rankAward = member(roleInfo, "rank_award");
}

const Json& RichManager::getMagicClockInfo() const { return _state->magicClockInfo; }
void RichManager::setTimerScore(const Json& score) { _timerScore = JsonField::whole(score).value_or(0); }
void RichManager::setShopLimit(const Json& limits) { _state->shopLimit = limits; }
const Json& RichManager::getShopLimit() const { return _state->shopLimit; }
const Json& RichManager::getRankAward() const { return _state->rankAward; }
void RichManager::setMyMagicClockRank(const Json& rank) { _myTimerRank = JsonField::whole(rank).value_or(0); }
void RichManager::setEndTime(const Json& seconds) { _state->endTime = seconds; }
void RichManager::setEndAwardTime(const Json& seconds) { _state->endAwardTime = seconds; }
const Json& RichManager::getEndTime() const { return _state->endTime; }
const Json& RichManager::getEndAwardTime() const { return _state->endAwardTime; }

// Builds the clock ranking from the rows that are objects, sorted by rank and filled up to at
// least three. A reply of one row with rank 1 gains placeholder rows with ranks 2 and 3 and score
// 0; a longer list keeps its extra rows.
void RichManager::setList(const Json& list) {
    Json rows = Json::array();
    if (list.is_array())
        for (const Json& row : list)
            if (row.is_object()) rows.push_back(row);
    // The sort is stable, so rows of equal rank stay in the order sent. A row without a readable
    // rank counts as 0 and goes to the front.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::wholeOr(a, "rank", 0) < JsonField::wholeOr(b, "rank", 0);
    });
    while (rows.size() < 3) {
        // Taken from the current size before the push, so the placeholder's rank equals its
        // position in the list counted from 1.
        const int64_t rank = int64_t(rows.size()) + 1;
        rows.push_back({{"score", 0}, {"name", texts::get(kEmptyRankNameText)}, {"rank", rank}});
    }
    _state->clockList = std::move(rows);
}

const Json& RichManager::getStoredClockList() const { return _state->clockList; }
// Writes the same slot as setList but takes the value unchanged, with no filtering, sorting or
// filling up, so whichever of the two ran last decides what getStoredClockList returns.
void RichManager::setStoredClockList(const Json& dropLists) { _state->clockList = dropLists; }
void RichManager::setLastRankScore(const Json& score) { _state->lastRankScore = score; }
const Json& RichManager::getLastRankScore() const { return _state->lastRankScore; }
