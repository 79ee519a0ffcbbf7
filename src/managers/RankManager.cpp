/*
 * Turns ranking replies into per-board lists that can be looked up by role id, and works out the
 * popularity board's reward lines, slogan weight and refresh moments. A board is rebuilt whole
 * from an id list and a record table, and lookups and slogan changes then work on that stored
 * list. The reward functions keep no state: each call reads the tiers afresh from the
 * configuration store. Construction also registers the praise count as an answer with the system
 * model manager.
 */
#include "managers/RankManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "engine/Utf8Text.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<RankManager> g_rankManager;

namespace {

// The city asks for the praises left; an answer left behind by a store that has gone says 0.
void registerPraiseQuestion() {
    // The system model manager has to exist before the ranking manager is constructed, since
    // registration is tried just this once, from the constructor.
    if (!g_systemModelManager) return;
    g_systemModelManager->setFeatureQuery("rankManager.getPraiseCount", [](const Json&) -> Json {
        return g_rankManager ? g_rankManager->getPraiseCount() : 0;
    });
}

struct Tier {
    int64_t min = 0, max = 0;
    RankManager::PlaceReward reward;
};

// Gives the tiers in table order, an empty list while there is no configuration store. A row
// without `rankMax` gets -1 and so holds no place from 0 up.
std::vector<Tier> rewardTiers() {
    std::vector<Tier> tiers;
    if (!g_clientDB) return tiers;
    g_clientDB->table("rankingReward").forEachRow([&tiers](const Json& row) {
        // A missing, empty or non-list field gives 0, as does a first element that is no whole
        // number.
        auto first = [&row](const char* field) {
            const Json* list = JsonField::find(row, field);
            return list && list->is_array() && !list->empty() ? JsonField::whole((*list)[0]).value_or(0) : 0;
        };
        // The place inside the reward stays 0 here because a tier covers a range; rewardAt fills
        // it in on a copy.
        tiers.push_back({JsonField::wholeOr(row, "rankMin", 0), JsonField::wholeOr(row, "rankMax", -1),
                         {0, first("dayObjID"), first("dayObjNum")}});
    });
    return tiers;
}

// The result points into `tiers`, so that vector must outlive it. Both ends count as inside, and
// where tiers overlap the earlier row wins.
const Tier* tierHolding(const std::vector<Tier>& tiers, int64_t place) {
    for (const Tier& tier : tiers)
        if (tier.min <= place && place <= tier.max) return &tier;
    return nullptr;
}

RankManager::PlaceReward rewardAt(const Tier& tier, int64_t place) {
    RankManager::PlaceReward reward = tier.reward;
    reward.place = place;
    return reward;
}

}  // namespace

RankManager::RankManager()
    : _rankList(std::make_unique<Json>(Json::object())),
      _praiseList(std::make_unique<Json>()),
      _luckSeat(std::make_unique<Json>(Json::array())) {
    registerPraiseQuestion();
}

RankManager::~RankManager() = default;

// For ids 7, 9, 12 where 9 has no record, the list holds 7 with rank 1 and 12 with rank 3. Ids
// that are no list still store an empty board, so getRankByType then finds a list rather than
// none.
void RankManager::setRankByType(int64_t type, const Json& ids, const Json& hots) {
    Json list = Json::array();
    if (ids.is_array()) {
        int64_t rank = 0;
        for (const Json& id : ids) {
            // Counted before the record is looked up, so a skipped id still uses up its place.
            ++rank;
            const auto roleID = JsonField::whole(id);
            const Json* record = roleID ? JsonField::find(hots, std::to_string(*roleID)) : nullptr;
            if (!record || !record->is_object()) continue;
            Json entry = *record;
            entry["rank"] = rank;
            entry["ID"] = *roleID;
            list.push_back(std::move(entry));
        }
    }
    (*_rankList)[std::to_string(type)] = std::move(list);
}

const Json* RankManager::getRankByType(int64_t type) const { return JsonField::find(*_rankList, std::to_string(type)); }

// The pointer leads into the stored board and must not be kept past the next setRankByType for the
// same type, which replaces the list.
const Json* RankManager::getRole(int64_t type, int64_t id) const {
    const Json* list = getRankByType(type);
    if (!list) return nullptr;
    for (const Json& record : *list)
        if (JsonField::wholeOr(record, "ID", 0) == id) return &record;
    return nullptr;
}

// Changes the stored record in place, so later reads through getRole or getRankByType see the new
// text until the next reply rebuilds the board.
bool RankManager::setNotice(int64_t id, const std::string& notice) {
    auto found = _rankList->find(std::to_string(kPopularityBoard));
    if (found == _rankList->end() || !found->is_array()) return false;
    Json* list = &*found;
    for (Json& record : *list)
        if (JsonField::wholeOr(record, "ID", 0) == id) {
            record["notice"] = notice;
            return true;
        }
    return false;
}

// Anything but a list is stored as null, which keeps "no list yet" apart from an empty list for
// readers of getPraiseList.
void RankManager::setPraiseList(const Json& ids) { *_praiseList = ids.is_array() ? ids : Json(); }

const Json& RankManager::getPraiseList() const { return *_praiseList; }

bool RankManager::hasPraise(int64_t id) const {
    if (!_praiseList->is_array()) return false;
    for (const Json& praised : *_praiseList)
        if (JsonField::whole(praised) == id) return true;
    return false;
}

void RankManager::setLuckSeat(const Json& places) { *_luckSeat = places.is_array() ? places : Json::array(); }

const Json& RankManager::getLuckSeat() const { return *_luckSeat; }

bool RankManager::isLuckSeat(int64_t place) const {
    for (const Json& seat : *_luckSeat)
        if (JsonField::whole(seat) == place) return true;
    return false;
}

int64_t RankManager::noticeWeight(std::string_view notice) {
    // The halving is done once on the sum and rounds down: two ASCII characters and one three-byte
    // character give (5 + 3) / 2 = 4.
    return int64_t((notice.size() + Utf8Text::utfstrlen(notice)) / 2);
}

int64_t RankManager::boardFace(const Json& face) {
    const int64_t id = JsonField::whole(face).value_or(kFirstFace);
    return id < kFirstFace || id > kLastFace ? kFirstFace : id;
}

// With tiers 1-10 and 11-50, place 30 has the second tier as current and place 10 as target. Rank
// 0 counts as 1000, lies in neither tier, and gets no current line but place 50 as target.
RankManager::RewardLines RankManager::rewardLines(int64_t myRank) {
    RewardLines lines;
    lines.place = myRank == 0 ? kUnrankedPlace : myRank;
    const std::vector<Tier> tiers = rewardTiers();
    const Tier* current = tierHolding(tiers, lines.place);
    if (current) {
        lines.current = rewardAt(*current, lines.place);
        if (current->min == 1) {
            // Nothing better lies above the first tier, so the target is its own reward at place
            // 1, even for a player already there.
            lines.target = rewardAt(*current, 1);
        } else if (const Tier* before = tierHolding(tiers, current->min - 1)) {
            lines.target = rewardAt(*before, current->min - 1);
        }
        return lines;
    }
    const Tier* below = nullptr;
    // Compares the ends of the tiers instead of taking the last row, so the result does not depend
    // on table order.
    for (const Tier& tier : tiers)
        if (tier.max < lines.place && (!below || tier.max > below->max)) below = &tier;
    if (below) lines.target = rewardAt(*below, below->max);
    return lines;
}

bool RankManager::crossesRefresh(int64_t before, int64_t now) {
    // A clock that stood or went back crosses nothing, so no second counts twice; one that
    // leapt forward by more than an hour was set (a late reply's server time), not ticked.
    constexpr int64_t kLongestSlip = 60 * 60;
    if (now <= before || now - before > kLongestSlip) return false;
    // The second at `before` belonged to the previous tick; starting one later keeps two
    // successive ticks from both counting it.
    const int64_t from = before + 1;
    // Converts each second to local time instead of doing arithmetic on the epoch, so the zone's
    // offset is respected. The slip limit above keeps this to 3600 rounds at most. A tick from
    // 09:59:58 to 10:00:03 meets 10:00:00 on its second round.
    for (int64_t second = from; second <= now; ++second) {
        const platform::LocalDate date = platform::LocalTime::fromEpoch(second);
        if (date.minute == 0 && date.second == 0 && date.hour >= kFirstRefreshHour && date.hour <= kLastRefreshHour)
            return true;
    }
    return false;
}
