/*
 * Answers questions about the expedition from values kept by field name, which the constructor
 * seeds and the getters read afresh on each call. Progress is not stored as a position: the number
 * of entries under barrier gives it, at three scenes to a group, and the current, shown and last
 * groups all derive from that count. The texts and conditions of a group then come from its config
 * row, and an absent row gives empty text or zeros.
 */
#include "managers/ExpeditionManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<ExpeditionManager> g_expeditionManager;

ExpeditionManager::ExpeditionManager() {
    // The barrier value starts as an object because stars are looked up in it by barrier id; the
    // other three are plain sequences. The seeds let the getters run before any server data has
    // arrived.
    for (const char* list : {"barrier", "buff", "choose", "rank"})
        setValue(list, std::string_view(list) == "barrier" ? Json::object() : Json::array());
    for (const char* count : {"completed", "freeResetNum", "payResetNum", "starCurr", "starMax", "starUse"})
        setValue(count, 0);
}
ExpeditionManager::~ExpeditionManager() = default;

namespace {
std::optional<Json> groupRow(int64_t group) {
    // Group 0 does reach this point: before the first win the last group is 0. It then has no row,
    // and the texts built on it are empty.
    if (!g_clientDB || group <= 0) return std::nullopt;
    return g_clientDB->getBaseVoById("expeditiongroup", group);
}
std::string groupText(int64_t group, const char* field) {
    auto row = groupRow(group);
    return row ? JsonField::textOr(*row, field, "") : std::string();
}
std::pair<int64_t, int64_t> groupCondition(int64_t group) {
    auto row = groupRow(group);
    if (!row) return {0, 0};
    return {JsonField::wholeOr(*row, "conditionType", 0), JsonField::wholeOr(*row, "conditionValue", 0)};
}
}  // namespace

int64_t ExpeditionManager::number(const char* field) const {
    return JsonField::whole(getValue(field)).value_or(0);
}

int64_t ExpeditionManager::passedCount() const {
    const Json& passed = getValue("barrier");
    // An array is accepted for the count as well, although getPassedBarrierStar finds stars only
    // in an object.
    return passed.is_object() || passed.is_array() ? int64_t(passed.size()) : 0;
}

std::pair<int64_t, int64_t> ExpeditionManager::getCurrentBarrierGroupNumAndSceneNum() const {
    int64_t n = passedCount();
    // Three scenes make a group, and both numbers start at 1. With 0 passed this is group 1, scene
    // 1; with 4 it is group 2, scene 2; with 6 it is group 3, scene 1.
    return {n / 3 + 1, n % 3 + 1};
}

int64_t ExpeditionManager::getCurrentBarrierID() const {
    auto [group, scene] = getCurrentBarrierGroupNumAndSceneNum();
    return barrierIdOf(group, scene);
}

int64_t ExpeditionManager::getShownGroupNum() const {
    int64_t group = getCurrentBarrierGroupNum();
    // The count moves to the next group as soon as the third scene is passed. With 6 passed and
    // completed at 2, group 2 stays on show instead of group 3. The test on group keeps the result
    // from dropping to 0.
    return number("completed") == 2 && group > 1 ? group - 1 : group;
}

std::vector<ExpeditionManager::BarrierStar> ExpeditionManager::getCurrentBarrierList() const {
    std::vector<BarrierStar> list;
    int64_t group = getShownGroupNum();
    for (int64_t scene = 1; scene <= 3; ++scene) {
        int64_t id = barrierIdOf(group, scene);
        // A barrier not yet passed is listed with 0 stars, the same as one passed without any;
        // getPassedBarrierStar tells the two apart.
        list.push_back({id, getPassedBarrierStar(id).value_or(0)});
    }
    return list;
}

std::pair<int64_t, int64_t> ExpeditionManager::getLastGroupNumAndSceneNum() const {
    auto [group, scene] = getCurrentBarrierGroupNumAndSceneNum();
    // Steps back one scene, across the group border if needed: group 3, scene 1 gives group 2,
    // scene 3. With nothing passed it gives group 0, which the callers have to expect.
    return scene == 1 ? std::pair<int64_t, int64_t>{group - 1, 3} : std::pair<int64_t, int64_t>{group, scene - 1};
}

int64_t ExpeditionManager::getAvaliableStarNum() const { return number("starCurr") - number("starUse"); }

std::optional<int64_t> ExpeditionManager::getPassedBarrierStar(int64_t barrierID) const {
    const Json& passed = getValue("barrier");
    if (!passed.is_object()) return std::nullopt;
    auto it = passed.find(std::to_string(barrierID));
    if (it == passed.end()) return std::nullopt;
    return JsonField::whole(*it).value_or(0);
}

int64_t ExpeditionManager::getBarrierGroupStar(int64_t group) const {
    int64_t sum = 0;
    for (int64_t scene = 1; scene <= 3; ++scene) sum += getPassedBarrierStar(barrierIdOf(group, scene)).value_or(0);
    return sum;
}

std::vector<ExpeditionManager::Buff> ExpeditionManager::getBuff() const {
    std::vector<Buff> owned;
    const Json& ids = getValue("buff");
    if (!ids.is_array() || !g_clientDB) return owned;
    for (const auto& id : ids) {
        auto row = g_clientDB->getBaseVoById("expeditionbuff", id);
        if (!row) continue;
        int64_t type = JsonField::wholeOr(*row, "effectType", 0);
        int64_t value = JsonField::wholeOr(*row, "effectValue", 0);
        // Buffs of one effect type are added into a single entry, in the order the types first
        // appear. Type 1 with 5, type 2 with 10 and type 1 with 3 give 8 for type 1 and 10 for
        // type 2. An id listed twice counts twice.
        auto it = std::find_if(owned.begin(), owned.end(), [type](const Buff& b) { return b.type == type; });
        if (it == owned.end())
            owned.push_back({type, value});
        else
            it->value += value;
    }
    return owned;
}

std::optional<Json> ExpeditionManager::getBuyItem() const {
    const Json& id = getValue("treasureID");
    if (id.is_null() || !g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById("expeditiontreasure", id);
}

std::string ExpeditionManager::getCurrentBarrierPassCondition() const {
    return groupText(getShownGroupNum(), "conditionDesc");
}
std::pair<int64_t, int64_t> ExpeditionManager::getCurrentBarrierPassConditionTypeAndValue() const {
    return groupCondition(getShownGroupNum());
}
std::string ExpeditionManager::getCurrentBarrierLoseDescription() const {
    return groupText(getShownGroupNum(), "loseDesc");
}
std::string ExpeditionManager::getLastBarrierPassCondition() const {
    return groupText(getLastGroupNumAndSceneNum().first, "conditionDesc");
}
std::pair<int64_t, int64_t> ExpeditionManager::getLastBarrierPassConditionTypeAndValue() const {
    return groupCondition(getLastGroupNumAndSceneNum().first);
}
std::string ExpeditionManager::getLastBarrierWinDescription() const {
    return groupText(getLastGroupNumAndSceneNum().first, "winDesc");
}

std::optional<int64_t> ExpeditionManager::getLastPassedGroupNum() const {
    auto [group, scene] = getCurrentBarrierGroupNumAndSceneNum();
    // Scene 1 after a win means that win closed a group. This and getLastPassedBarrierID exclude
    // each other: with 6 passed this one answers 2, with 5 passed the other names group 2, scene
    // 2. The last test covers the start, where no group lies behind.
    if (_lastFightWon != true || scene != 1 || group - 1 < 1) return std::nullopt;
    return group - 1;
}

std::optional<int64_t> ExpeditionManager::getLastPassedBarrierID() const {
    auto [group, scene] = getCurrentBarrierGroupNumAndSceneNum();
    if (_lastFightWon != true || scene == 1) return std::nullopt;
    return barrierIdOf(group, scene - 1);
}

ExpeditionManager::ResetStep ExpeditionManager::getResetStep(int64_t paidLimit) const {
    // The free reset is tested first, so the paid limit matters only once freeResetNum is no
    // longer 0. With a limit of 3, a payResetNum of 2 still allows a paid reset and 3 does not.
    if (number("freeResetNum") == 0) return ResetStep::Free;
    return number("payResetNum") >= paidLimit ? ResetStep::LimitReached : ResetStep::Paid;
}

int64_t ExpeditionManager::getNextResetPrice() const {
    constexpr int64_t kResetCostType = 106;
    // The price depends on which purchase it is, so the one after those already made is asked for:
    // with payResetNum at 2, the third.
    return g_clientDB ? g_clientDB->getCostCountByTypeAndTime(kResetCostType, number("payResetNum") + 1) : 0;
}

std::optional<int64_t> ExpeditionManager::getRank() const {
    const Json& rank = getValue("rank");
    if (!rank.is_array() || !g_selfModel) return std::nullopt;
    int64_t self = g_selfModel->getRoleID();
    // The rank is the position in the list, counted from 1, so the list has to arrive already
    // ordered. An entry without a memberID reads -1 and matches no ordinary role id.
    for (size_t i = 0; i < rank.size(); ++i)
        if (JsonField::wholeOr(rank[i], "memberID", -1) == self) return int64_t(i + 1);
    return std::nullopt;
}
