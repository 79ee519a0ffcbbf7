/*
 * Answers questions about the team battles by joining stored replies with rows of the client
 * tables. The constructor copies the control values once, so the client database has to be ready
 * before it runs; titles, costs and rank bands are looked up at each call. Score, honor and
 * purchase counts go through getWonderValue, which turns a missing field into 0.
 */
#include "managers/SacredManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<SacredManager> g_sacredManager;

namespace {

int64_t control(const char* key) { return g_clientDB ? g_clientDB->getCtrlWhole(key).value_or(0) : 0; }

// May be null, so callers test it before use.
const ConfigTable* rankBands() { return g_clientDB ? g_clientDB->findTable("fiercerankreward") : nullptr; }

// Reads one entry of a list field; a missing list, an index past its end or an entry that is no
// whole number gives 0 instead of failing.
int64_t at(const Json& row, const char* list, size_t i) {
    const Json* values = JsonField::find(row, list);
    if (!values || !values->is_array() || i >= values->size()) return 0;
    return JsonField::whole((*values)[i]).value_or(0);
}

}  // namespace

SacredManager::SacredManager() {
    _rules.fierce_challengenum = control("fierce_challengenum");
    _rules.fierce_challengenum_buy = control("fierce_challengenum_buy");
    _rules.fierce_reward_ext_player = control("fierce_reward_ext_player");
    _rules.fierce_reward_ext_friend = control("fierce_reward_ext_friend");
    _rules.fierce_reward_ext_guild = control("fierce_reward_ext_guild");
    _rules.fierce_reward_fight_win_honor = control("fierce_reward_fight_win_honor");
    _rules.fierce_reward_fight_lose_honor = control("fierce_reward_fight_lose_honor");
    _rules.fierce_reward_fight_win_score = control("fierce_reward_fight_win_score");
    _rules.fierce_reward_fight_lose_score = control("fierce_reward_fight_lose_score");
    _rules.fierce_level = control("fierce_level");
}

SacredManager::~SacredManager() = default;

int64_t SacredManager::getWonderValue(const char* field) const {
    return JsonField::wholeOr(getValue("wonderDB"), field, 0);
}

int64_t SacredManager::getScore() const { return getWonderValue("score"); }
int64_t SacredManager::getHonor() const { return getWonderValue("honor"); }

std::optional<int64_t> SacredManager::getTitleID() const { return JsonField::whole(getValue("titleID")); }

// Gives nothing when there is no id, no database or no row, so a caller has to test the result
// before using the look.
std::optional<SacredManager::TitleLook> SacredManager::getTitleNameAndColor(std::optional<int64_t> id) const {
    if (!id) id = getTitleID();
    if (!id || !g_clientDB) return std::nullopt;
    const Json* row = g_clientDB->table("callname").findById(*id);
    if (!row) return std::nullopt;
    const Json name = row->value("name", Json());
    // A name of digits, as text or number, becomes a text id. Plain words give 0 here and are then
    // shown as they stand; a name that is neither leaves an empty string.
    const int64_t textID = name.is_string() ? JsonField::wholeFromText(name.get<std::string>()).value_or(0)
                                            : JsonField::whole(name).value_or(0);
    TitleLook look;
    // The name is a text id, or the words themselves.
    look.name = textID ? texts::get(textID) : name.is_string() ? name.get<std::string>() : "";
    look.color = UIHelper::getLabelColorByQuality(JsonField::wholeOr(*row, "quality", 0));
    return look;
}

// Title ids fall as titles rise: 1005 leads to 1004, and 1001 has nothing above it.
std::optional<int64_t> SacredManager::getTargetTitleID(int64_t id) {
    if (id == kHighestTitle) return std::nullopt;
    return id - 1;
}

int64_t SacredManager::getBuyChallengeCost(int64_t n) {
    return g_clientDB ? g_clientDB->getCostCountByTypeAndTime(kCostType, n) : 0;
}

int64_t SacredManager::getBuyChallengesPrice(int64_t k) const {
    // With 5 purchases a day and 3 left, 2 were made, so k = 2 adds the costs of the 3rd and 4th.
    // A k of 0 or less costs 0.
    const int64_t bought = _rules.fierce_challengenum_buy - getWonderValue("buy_challenge_num");
    int64_t price = 0;
    for (int64_t i = 1; i <= k; ++i) price += getBuyChallengeCost(bought + i);
    return price;
}

std::vector<SacredManager::Reward> SacredManager::getRankReward(int64_t rank) {
    std::vector<Reward> rewards;
    if (const ConfigTable* bands = rankBands())
        bands->forEachRow([&](const Json& row) {
            if (JsonField::wholeOr(row, "rankMin", 0) > rank || rank > JsonField::wholeOr(row, "rankMax", 0)) return;
            // Each matching band adds exactly two entries, so a band with one reward still yields
            // a second entry of 0 and 0.
            for (size_t i = 0; i < 2; ++i) rewards.push_back({at(row, "objID", i), at(row, "objNum", i)});
        });
    return rewards;
}

// Rank 300 itself still goes through the bands; only ranks above it take the fixed target.
std::optional<int64_t> SacredManager::getTargetRank(int64_t rank) {
    if (rank <= 0 || rank > kUnrankedTarget) return kUnrankedTarget;
    if (rank == 1) return std::nullopt;
    const ConfigTable* bands = rankBands();
    if (!bands) return std::nullopt;
    std::optional<int64_t> holder;
    bands->forEachRow([&](const Json& row) {
        // The first band that holds the rank and has a whole id wins. If band 3 covers ranks 4 to
        // 10 and band 2 ends at 3, rank 7 gets target 3. This needs band ids that run on without
        // gaps, better bands first.
        if (!holder && JsonField::wholeOr(row, "rankMin", 0) <= rank && rank <= JsonField::wholeOr(row, "rankMax", 0))
            holder = JsonField::whole(row.value("id", Json()));
    });
    if (!holder) return std::nullopt;
    const Json* before = bands->findById(*holder - 1);
    if (!before) return std::nullopt;
    return JsonField::whole(before->value("rankMax", Json()));
}

int64_t SacredManager::getRewardAdd(int kind) const {
    const Json& room = getValue("roomInfo");
    switch (kind) {
        case kActiveAdd: return JsonField::wholeOr(room, "activeAdd", 0);
        case kFriendAdd: return JsonField::wholeOr(room, "friendAdd", 0);
        case kAllianceAdd: return JsonField::wholeOr(room, "allianceAdd", 0);
        default:
            // Each call names a kind with its own case, so the recursion stops after one level:
            // 10, 5 and 20 give 35.
            return getRewardAdd(kActiveAdd) + getRewardAdd(kFriendAdd) + getRewardAdd(kAllianceAdd);
    }
}
