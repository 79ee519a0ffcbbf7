/*
 * Answers the acts on equipment and relics: making them from fragments, raising them, and robbing
 * relic fragments. The tables are read once at construction, and each act works on the role's
 * blocks with them. Requests from the act table and from `answer` meet in `answerWith`, which
 * makes sure the blocks exist, unwraps the parameters and calls the method from `acts`; `answer`
 * does so on a copy of the state. Pieces and relics are stored under an id of their own, and their
 * `id` field names the table row. A robbery with a fight's result inside is left to
 * `BattleResults`.
 */
#include "devserver/GearAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/BattleResults.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {
using platform::Json;
using platform::JsonField;

// The object ids of gold and diamonds. `equipStar` compares a cost with them to choose the role
// field that pays, and `robHoly` names gold by the first in its card drop.
constexpr int64_t kGold = 43001;
constexpr int64_t kDiamond = 43501;
// These two prices apply only when a star row names no cost of its own.
constexpr int64_t kStarGold = 1000;
constexpr int64_t kStarDiamonds = 20;
constexpr int64_t kLuckPerRise = 10;
// A robbery pays both amounts, 100 + 50 = 150 gold a fight, but reports them apart: the first as
// `gold`, the second as the card drop.
constexpr int64_t kFightGold = 100;
constexpr int64_t kCardGold = 50;
constexpr int64_t kMaxFights = 10;

Reply refused() { return Reply::error("common_game_praram"); }

// Tables spell the key column either way; a row with neither gets 0.
int64_t rowID(const Json& row) { return JsonField::wholeOr(row, "ID", JsonField::wholeOr(row, "id", 0)); }

std::optional<int64_t> idParam(const Json& params, const char* name) {
    // A missing parameter turns into null, which is no whole number, so absent, malformed and
    // non-positive ids all end as nothing.
    auto id = JsonField::whole(params.value(name, Json()));
    if (!id || *id <= 0) return std::nullopt;
    return id;
}

// Replaces a block of the wrong type with an empty one; the reference points into `role`, so
// writes through it are stored.
Json& blockOf(Json& role, const char* name) {
    if (!role.contains(name) || !role[name].is_object()) role[name] = Json::object();
    return role[name];
}

// Null when the id is unknown or its entry is no object. The pointer leads into the block and must
// not be used after that record is erased.
Json* recordOf(Json& role, const char* collection, int64_t id) {
    Json& records = blockOf(role, collection);
    auto it = records.find(std::to_string(id));
    return it != records.end() && it->is_object() ? &*it : nullptr;
}

int64_t countOf(Json& role, const char* collection, int64_t id) {
    Json& records = blockOf(role, collection);
    auto it = records.find(std::to_string(id));
    return it == records.end() ? 0 : JsonField::whole(*it).value_or(0);
}

// A count that falls to zero or below loses its entry, so the bag never lists an empty stack: 30
// fragments less 30 removes the key. Callers check that there is enough before they subtract.
void addCount(Json& role, const char* collection, int64_t id, int64_t delta) {
    Json& records = blockOf(role, collection);
    const int64_t count = countOf(role, collection, id) + delta;
    if (count > 0)
        records[std::to_string(id)] = count;
    else
        records.erase(std::to_string(id));
}

// One above the highest key: 3 and 7 give 8, an empty block gives 1. Gaps are not filled, but the
// number of a removed highest record can come back.
int64_t nextID(Json& role, const char* collection) {
    int64_t next = 1;
    for (auto it = blockOf(role, collection).begin(); it != blockOf(role, collection).end(); ++it)
        next = std::max(next, JsonField::wholeFromText(it.key()).value_or(0) + 1);
    return next;
}

int64_t roleValue(Json& role, const char* field) { return JsonField::wholeOr(blockOf(role, "roleDB"), field, 0); }
void setRoleValue(Json& role, const char* field, int64_t value) { blockOf(role, "roleDB")[field] = value; }

// Ids as a number, a list of numbers or a text "a,b"; nothing when a part is not an id.
std::optional<std::vector<int64_t>> idsOf(const Json& value) {
    // Signs are not checked here, because the same reader serves ids and counts; callers look the
    // ids up in the role or the tables and test the counts themselves.
    std::vector<int64_t> ids;
    if (auto one = JsonField::whole(value)) {
        ids.push_back(*one);
    } else if (value.is_array()) {
        for (const Json& entry : value) {
            auto id = JsonField::whole(entry);
            if (!id) return std::nullopt;
            ids.push_back(*id);
        }
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        size_t start = 0;
        // For "12,7" the first part ends at 2 and the next starts at 3; with no further comma the
        // end is the length 4, and start 5 ends the loop. The `<=` also sends the empty part after
        // a trailing comma to the parser instead of dropping it unseen.
        while (start <= text.size()) {
            const size_t end = std::min(text.find(',', start), text.size());
            auto id = JsonField::wholeFromText(text.substr(start, end - start));
            if (!id) return std::nullopt;
            ids.push_back(*id);
            start = end + 1;
        }
    } else {
        return std::nullopt;
    }
    return ids;
}

// The result is appended to column names such as `useGold3`, so each quality has its own price and
// exp columns.
int64_t qualityOf(const std::map<int64_t, Json>& rows, int64_t id) {
    auto it = rows.find(id);
    return it == rows.end() ? 0 : JsonField::wholeOr(it->second, "quality", 0);
}

}  // namespace

// Rows looked up by id go into maps, where a later row with the same id replaces an earlier one.
// Star and relic refine rows are found by two columns together, so they stay lists that are
// searched.
GearAnswers::GearAnswers(const std::string& configFolder) : _levels(configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "equip.json")) _equips[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "holy.json")) _holies[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "holyFragment.json")) _holyFragments[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "item.json")) _items[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "equipLevel.json")) _enhancePrices[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "equipRefineLevel.json")) _refineLevels[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "holyLevel.json")) _holyLevels[rowID(row)] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "holyRefineLevel.json")) _holyRefines.push_back(row);
    for (const Json& row : WorldFolder::readTable(configFolder + "equipStar.json")) _stars.push_back(row);
    // Keyed by level, because `limitOf` needs the rows in level order; a row without a level is
    // left out.
    for (const Json& row : WorldFolder::readTable(configFolder + "exp.json"))
        if (auto level = JsonField::wholeAt(row, "LV")) _expRows[*level] = row;
    for (const Json& row : WorldFolder::readTable(configFolder + "robot.json")) _robots.push_back(rowID(row));
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json"))
        if (JsonField::textOr(row, "name", "") == "holy_rob_mp")
            _robEnergy = JsonField::wholeRoundedDown(row.value("value", Json())).value_or(0);
}

// The second value of an entry is `hasBattle`, set for "robHoly" alone.
const std::map<std::string, GearAnswers::Act>& GearAnswers::acts() {
    static const std::map<std::string, Act> acts = {
        {"summonEquip", {&GearAnswers::summonEquip}}, {"equipEnhance", {&GearAnswers::equipEnhance}},
        {"equipStar", {&GearAnswers::equipStar}},     {"equipPurify", {&GearAnswers::equipPurify}},
        {"holyEnhance", {&GearAnswers::holyEnhance}}, {"holyRefine", {&GearAnswers::holyRefine}},
        {"holySummon", {&GearAnswers::holySummon}},   {"robHolyOppo", {&GearAnswers::robHolyOppo}},
        {"robHoly", {&GearAnswers::robHoly, true}}};
    return acts;
}

void GearAnswers::registerActs(ActTable& table) const {
    for (const auto& [name, act] : acts())
        table.add(name, [this, act = act](ActCall& call) {
            // A robbery's battle form, and a robbery the role cannot make, is a fight's result.
            if (act.hasBattle && isBattle(call.params))
                return BattleResults::answerPaidResult(call, _levels, _robEnergy);
            // No reply comes back only when the state has no `roleDB`; a refusal is a reply as
            // well and is returned here.
            if (auto reply = answerWith(act, call.params, call.state)) return *reply;
            return act.hasBattle ? BattleResults::answerPaidResult(call, _levels, _robEnergy) : call.answerCanned();
        });
}

bool GearAnswers::isBattle(const Json& params) {
    return JsonField::find(ActParams::of(params), "checkList") != nullptr;
}

std::optional<Reply> GearAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    auto found = acts().find(act);
    // The battle form is turned away here as if it were unknown, since this path has no call to
    // settle a fight's result with.
    if (found == acts().end() || (found->second.hasBattle && isBattle(params))) return std::nullopt;
    std::optional<Reply> reply;
    // The reply is kept outside the lambda so that "no answer" still reaches the caller as
    // nothing. The lambda itself must return a `Reply`, so it hands back a refusal in that case.
    answerOnCopy(state, [&](Json& copy) {
        reply = answerWith(found->second, params, copy);
        return reply.value_or(Reply::error("common_game_praram"));
    });
    return reply;
}

std::optional<Reply> GearAnswers::answerWith(Act act, const Json& params, Json& state) const {
    // This test has to come before `ensureBlocks`, which is given `roleDB` too; a state without a
    // role is not to be answered as an empty one.
    if (!state.is_object() || !state.contains("roleDB")) return std::nullopt;
    ensureBlocks(state, {"roleDB", "equipDB", "fragmentDB", "holyDB", "holyFragmentDB", "itemDB"});
    return (this->*act.answer)(ActParams::of(params), state);
}

int64_t GearAnswers::limitOf(const Json& role, const char* column) const {
    const int64_t level = JsonField::wholeOr(role.value("roleDB", Json::object()), "level", 0);
    // Takes the last row at or below the role's level: with rows for 1, 10 and 20, level 15 finds
    // 20 by `upper_bound` and steps back to 10. Below the first row the limit is 0, so a summon
    // finds its box full.
    auto it = _expRows.upper_bound(level);
    if (it == _expRows.begin()) return 0;
    return JsonField::wholeOr(std::prev(it)->second, column, 0);
}

Reply GearAnswers::summonEquip(const Json& params, Json& role) const {
    auto fragment = idParam(params, "fragmentID");
    if (!fragment) return refused();
    // A fragment's id is its equipment's id plus 20000, so fragment 20007 makes equipment 7.
    // `equipStar` builds the id the other way round, and the two must agree.
    auto row = _equips.find(*fragment - 20000);
    if (row == _equips.end()) return refused();
    // A row without a positive `fragmentNum` cannot be made from fragments and gets the same
    // refusal as too few of them.
    const int64_t need = JsonField::wholeOr(row->second, "fragmentNum", 0);
    if (need <= 0 || countOf(role, "fragmentDB", *fragment) < need) return Reply::error("equip_fragment_not_enough");
    // Counts the new piece in before comparing, and stands before the payment so a full box costs
    // nothing.
    if (static_cast<int64_t>(blockOf(role, "equipDB").size()) + 1 > limitOf(role, "equipCountLimit"))
        return Reply::error("equip_max_equip");
    addCount(role, "fragmentDB", *fragment, -need);
    // `id` is the piece's own key; the field "id" inside the record is the table row. A new piece
    // starts at enhance 1 but refine 0.
    const int64_t id = nextID(role, "equipDB");
    blockOf(role, "equipDB")[std::to_string(id)] = {{"id", row->first}, {"enhance", 1}, {"refine", 0}, {"owner", 0},
                                                    {"exp", 0}, {"star", Json::object()}};
    return Reply::success({{"fragmentID", *fragment},
                           {"fragmentNum", need},
                           {"dropData", Json::array({{{"dropType", 3}, {"objectID", row->first}, {"objectCount", 1},
                                                      {"equipID", id}}})}});
}

Reply GearAnswers::equipEnhance(const Json& params, Json& role) const {
    auto id = idParam(params, "equipID");
    // A missing `enhanceNum` means one step; a malformed one becomes 0 and is refused below.
    const int64_t steps = JsonField::whole(params.value("enhanceNum", Json(1))).value_or(0);
    Json* piece = id ? recordOf(role, "equipDB", *id) : nullptr;
    // The screen asks for one step or for five; any other count is no request of it.
    if (!piece || (steps != 1 && steps != 5)) return refused();
    const int64_t config = JsonField::wholeOr(*piece, "id", 0);
    if (!_equips.count(config)) return refused();
    const std::string price = "useGold" + std::to_string(qualityOf(_equips, config));
    // A piece cannot be raised above the role's own level.
    const int64_t cap = roleValue(role, "level");
    int64_t level = JsonField::wholeOr(*piece, "enhance", 1);
    if (level >= cap) return Reply::error("equip_level_max");
    int64_t gold = roleValue(role, "gold");
    Json goldArr = Json::array(), levelArr = Json::array();
    // Each step pays the price in the row of the level it reaches and stops at the cap or when
    // gold runs short. With costs 100 and 120, a request for five steps at level 8 under cap 10
    // reaches 10 and reports two steps; with only 150 gold it stops at 9, having spent 100.
    for (int64_t k = 0; k < steps && level < cap; ++k) {
        auto row = _enhancePrices.find(level + 1);
        if (row == _enhancePrices.end()) break;
        const int64_t cost = JsonField::wholeOr(row->second, price, 0);
        if (cost > gold) break;
        gold -= cost;
        ++level;
        goldArr.push_back(cost);
        levelArr.push_back(1);
    }
    // Fewer steps than asked still count as success; the refusal is for not even one.
    if (goldArr.empty()) return Reply::error("role_gold_not_enough");
    (*piece)["enhance"] = level;
    setRoleValue(role, "gold", gold);
    return Reply::success({{"equipID", *id},
                           {"equipData", {{"enhance", level}, {"feeds", piece->value("feeds", Json::object())}}},
                           {"goldArr", goldArr},
                           {"levelArr", levelArr}});
}

Reply GearAnswers::equipStar(const Json& params, Json& role) const {
    auto id = idParam(params, "equipID");
    auto type = idParam(params, "type");
    Json* piece = id ? recordOf(role, "equipDB", *id) : nullptr;
    // `type` is 1 to 3 and indexes `pairs` below as `type - 1`, so the upper bound must follow the
    // size of that array.
    if (!piece || !type || *type > 3) return refused();
    const int64_t config = JsonField::wholeOr(*piece, "id", 0);
    Json star = (*piece).value("star", Json::object());
    if (!star.is_object()) star = Json::object();
    const int64_t level = JsonField::wholeOr(star, "level", 0);
    const Json* next = nullptr;
    // The row wanted is the one for the star to be reached, for this table id. No such row means
    // the top is reached.
    for (const Json& row : _stars)
        if (JsonField::wholeOr(row, "equipID", 0) == config && JsonField::wholeOr(row, "star", 0) == level + 1) next = &row;
    if (!next) return Reply::error("equip_star_max");

    // The next row's pair for the chosen cost; a row without any pair asks the world's own
    // price, and a cost the row does not offer is no choice of the screen's.
    static const char* const pairs[][2] = {{"goldCostID", "goldCost"}, {"diamondCostID", "diamondCost"},
                                          {"fragmentCostID", "fragmentCost"}};
    const bool priced = JsonField::find(*next, "goldCostID") || JsonField::find(*next, "diamondCostID") ||
                        JsonField::find(*next, "fragmentCostID");
    int64_t itemID = 0, itemCnt = 0;
    if (priced) {
        itemID = JsonField::wholeOr(*next, pairs[*type - 1][0], 0);
        itemCnt = JsonField::wholeOr(*next, pairs[*type - 1][1], 0);
        if (itemID <= 0 || itemCnt <= 0) return refused();
    } else {
        // Choice 3 without a table price asks for one fragment of the same equipment, by the plus
        // 20000 rule.
        itemID = *type == 1 ? kGold : *type == 2 ? kDiamond : config + 20000;
        itemCnt = *type == 1 ? kStarGold : *type == 2 ? kStarDiamonds : 1;
    }
    // The item decides who pays, not the chosen type: gold and diamonds come from `roleDB`, and
    // any other id is taken from `fragmentDB`.
    if (itemID == kGold) {
        if (roleValue(role, "gold") < itemCnt) return Reply::error("role_gold_not_enough");
        setRoleValue(role, "gold", roleValue(role, "gold") - itemCnt);
    } else if (itemID == kDiamond) {
        if (roleValue(role, "diamond") < itemCnt) return Reply::error("role_diamond_not_enough");
        setRoleValue(role, "diamond", roleValue(role, "diamond") - itemCnt);
    } else {
        if (countOf(role, "fragmentDB", itemID) < itemCnt) return Reply::error("equip_fragment_not_enough");
        addCount(role, "fragmentDB", itemID, -itemCnt);
    }
    // Each rise fills the star by the row's effectExp; a rise that falls short brings luck.
    int64_t exp = JsonField::wholeOr(star, "exp", 0) + JsonField::wholeOr(*next, "effectExp", 0);
    int64_t luck = JsonField::wholeOr(star, "luck", 0) + kLuckPerRise;
    int64_t reached = level;
    if (exp >= JsonField::wholeOr(*next, "needExp", 0)) {
        exp -= JsonField::wholeOr(*next, "needExp", 0);
        ++reached;
        luck = 0;
    }
    (*piece)["star"] = {{"level", reached}, {"exp", exp}, {"luck", luck}, {"time", 0}};
    return Reply::success(
        {{"equipID", *id}, {"equipData", *piece}, {"itemID", itemID}, {"itemCnt", itemCnt}, {"critical", 0}});
}

Reply GearAnswers::equipPurify(const Json& params, Json& role) const {
    auto id = idParam(params, "equipID");
    auto stones = idsOf(params.value("itemID", Json()));
    auto counts = idsOf(params.value("itemCnt", Json()));
    Json* piece = id ? recordOf(role, "equipDB", *id) : nullptr;
    // The two lists are parallel, count k belonging to stone k, so their lengths must match.
    if (!piece || !stones || !counts || stones->size() != counts->size() || stones->empty()) return refused();
    const int64_t config = JsonField::wholeOr(*piece, "id", 0);
    if (!_equips.count(config)) return refused();
    int64_t gained = 0;
    // Stones are taken as the list is read, so a stone named twice is measured against what is
    // left: of 5 stones, 3 and 3 fails at the second entry, where only 2 remain.
    for (size_t k = 0; k < stones->size(); ++k) {
        auto item = _items.find((*stones)[k]);
        const int64_t n = (*counts)[k];
        if (item == _items.end() || JsonField::wholeOr(item->second, "effect", 0) <= 0 || n < 0) return refused();
        if (countOf(role, "itemDB", item->first) < n) return Reply::error("item_not_enough");
        addCount(role, "itemDB", item->first, -n);
        gained += JsonField::wholeOr(item->second, "effect", 0) * n;
    }
    // Counts of 0 pass the loop, so a request made only of them is stopped here.
    if (gained <= 0) return refused();
    const std::string column = "refineExp" + std::to_string(qualityOf(_equips, config));
    int64_t refine = JsonField::wholeOr(*piece, "refine", 0);
    // The piece's own cap, else as far as the refine table goes.
    const int64_t cap = JsonField::wholeOr(_equips.at(config), "refineLevelLimit", static_cast<int64_t>(_refineLevels.size()));
    // Both ends are tested: the piece's cap may lie beyond the rows of the table.
    if (refine >= cap || !_refineLevels.count(refine + 1)) return Reply::error("equip_refine_max");
    int64_t exp = JsonField::wholeOr(*piece, "exp", 0) + gained;
    // One feeding can pass several levels. At refine 2 with 140 exp and needs of 50 and 80 it
    // reaches 3 with 90 left, then 4 with 10 left. A need of 0 stops the loop, so an empty column
    // gives no free levels.
    for (auto row = _refineLevels.find(refine + 1); row != _refineLevels.end() && refine < cap;
         row = _refineLevels.find(refine + 1)) {
        const int64_t need = JsonField::wholeOr(row->second, column, 0);
        if (need <= 0 || exp < need) break;
        exp -= need;
        ++refine;
    }
    if (refine >= cap) exp = 0;  // what is fed past the cap is spent
    (*piece)["refine"] = refine;
    (*piece)["exp"] = exp;
    return Reply::success({{"equipID", *id}, {"equipData", *piece}, {"itemID", *stones}, {"itemCnt", *counts}});
}

// A relic at level 1 reads the row of level 2. The 0 for a missing row means "cannot rise", and
// `holyEnhance` stops on it.
int64_t GearAnswers::holyNeed(int64_t level, int64_t quality) const {
    // The exp a relic of that quality needs at `level` to rise: the row of the level it reaches.
    auto row = _holyLevels.find(level + 1);
    return row == _holyLevels.end() ? 0 : JsonField::wholeOr(row->second, "needExp" + std::to_string(quality), 0);
}

int64_t GearAnswers::holyOfferExp(const Json& relic) const {
    // Its base exp and every exp ever fed into it.
    auto row = _holies.find(JsonField::wholeOr(relic, "id", 0));
    if (row == _holies.end()) return 0;
    const int64_t quality = JsonField::wholeOr(row->second, "quality", 0);
    int64_t exp = JsonField::wholeOr(row->second, "expSupport", 0) + JsonField::wholeOr(relic, "exp", 0);
    // Adds back what each level cost: base 20, stored exp 5 and level 3 with needs of 10 and 30
    // give 65. It uses `holyNeed` just as the raising does, so both must change together or
    // feeding would gain or lose exp. A level 1 relic adds nothing here.
    for (int64_t level = 1; level < JsonField::wholeOr(relic, "enhance", 1); ++level) exp += holyNeed(level, quality);
    return exp;
}

Reply GearAnswers::holyEnhance(const Json& params, Json& role) const {
    auto id = idParam(params, "holyID");
    auto material = idsOf(params.value("material", Json()));
    Json* relic = id ? recordOf(role, "holyDB", *id) : nullptr;
    if (!relic || !material || material->empty()) return refused();
    const int64_t config = JsonField::wholeOr(*relic, "id", 0);
    auto base = _holies.find(config);
    if (base == _holies.end()) return refused();
    std::set<int64_t> seen;
    int64_t gained = 0;
    // Refuses a relic that is missing, fed to itself, listed twice or worn (`owner` above 0). A
    // repeat would be counted twice but erased once.
    for (int64_t fed : *material) {
        Json* food = recordOf(role, "holyDB", fed);
        if (!food || fed == *id || !seen.insert(fed).second || JsonField::wholeOr(*food, "owner", 0) > 0) return refused();
        gained += holyOfferExp(*food);
    }
    // The relic's own cap; a row without one stops at the role level.
    const int64_t limit = JsonField::wholeOr(base->second, "UpgradeLimit", 0);
    const int64_t cap = limit > 0 ? limit : roleValue(role, "level");
    int64_t level = JsonField::wholeOr(*relic, "enhance", 1);
    if (level >= cap) return Reply::error("holy_level_max");
    // The level before the rise sets the price of the whole feeding: 65 exp cost 65 gold up to
    // `kHolyCheapLevel` and 130 above it, even if the relic crosses that level on the way.
    const int64_t gold = level <= kHolyCheapLevel ? gained : 2 * gained;
    if (roleValue(role, "gold") < gold) return Reply::error("role_gold_not_enough");
    const int64_t quality = JsonField::wholeOr(base->second, "quality", 0);
    int64_t exp = JsonField::wholeOr(*relic, "exp", 0) + gained;
    // Exp left when the cap stops the rise stays on the relic, where `holyOfferExp` counts it
    // again later.
    while (level < cap) {
        const int64_t need = holyNeed(level, quality);
        if (need <= 0 || exp < need) break;
        exp -= need;
        ++level;
    }
    // The food goes only after every check has passed. The relic is then looked up afresh, so the
    // pointer does not depend on how the container behaves when neighbours are erased.
    for (int64_t fed : *material) blockOf(role, "holyDB").erase(std::to_string(fed));
    relic = recordOf(role, "holyDB", *id);
    (*relic)["enhance"] = level;
    (*relic)["exp"] = exp;
    setRoleValue(role, "gold", roleValue(role, "gold") - gold);
    return Reply::success({{"goldExpend", gold}, {"material", *material}, {"holyData", *relic}});
}

Reply GearAnswers::holyRefine(const Json& params, Json& role) const {
    auto id = idParam(params, "holyID");
    Json* relic = id ? recordOf(role, "holyDB", *id) : nullptr;
    if (!relic) return refused();
    const int64_t config = JsonField::wholeOr(*relic, "id", 0);
    const int64_t refine = JsonField::wholeOr(*relic, "refine", 0);
    auto base = _holies.find(config);
    const int64_t limit = base == _holies.end() ? 0 : JsonField::wholeOr(base->second, "refineLevelLimit", 0);
    if (limit > 0 && refine >= limit) return Reply::error("holy_refine_max");
    // `refineTime` names the refine level reached, so the row wanted is the current one plus 1.
    const Json* next = nullptr;
    for (const Json& row : _holyRefines)
        if (JsonField::wholeOr(row, "holyId", 0) == config && JsonField::wholeOr(row, "refineTime", 0) == refine + 1)
            next = &row;
    if (!next) return Reply::error("holy_refine_max");
    const int64_t gold = JsonField::wholeOr(*next, "needGold", 0);
    // The costs: items (kind 4) from the bag, relics (kind 6) as unworn, unrefined copies
    // other than the relic itself; an older row names only its count of copies.
    std::map<int64_t, int64_t> items;
    std::map<int64_t, int64_t> copies;
    const Json* objects = JsonField::find(*next, "needObj");
    const Json* counts = JsonField::find(*next, "needNum");
    if (objects && objects->is_array()) {
        // The kind is the id divided by 10000: 41005 gives 4, an item, and 60012 gives 6, a relic.
        // Other kinds refuse the request. Costs of the same id add up, and an object without a
        // matching number counts 0.
        for (size_t i = 0; i < objects->size(); ++i) {
            const int64_t type = JsonField::whole((*objects)[i]).value_or(0);
            const int64_t count =
                counts && counts->is_array() && i < counts->size() ? JsonField::whole((*counts)[i]).value_or(0) : 0;
            if (type / 10000 == 4) items[type] += count;
            else if (type / 10000 == 6) copies[type] += count;
            else return refused();
        }
    } else if (const int64_t count = JsonField::wholeOr(*next, "needItemNum", 0); count > 0) {
        copies[config] = count;
    }
    // Copies are only chosen here and erased further down, because erasing during the walk would
    // invalidate its iterator and a later refusal would come too late. A relic has one table id,
    // so no copy is chosen for two kinds.
    std::vector<int64_t> spent;
    for (const auto& [kind, count] : copies) {
        int64_t found = 0;
        for (auto it = blockOf(role, "holyDB").begin(); it != blockOf(role, "holyDB").end() && found < count; ++it) {
            const int64_t other = JsonField::wholeFromText(it.key()).value_or(0);
            if (other == *id || !it->is_object()) continue;
            if (JsonField::wholeOr(*it, "id", 0) == kind && JsonField::wholeOr(*it, "owner", 0) <= 0 &&
                JsonField::wholeOr(*it, "refine", 0) == 0) {
                spent.push_back(other);
                ++found;
            }
        }
        if (found < count) return Reply::error("item_not_enough");
    }
    // Items and gold are tested in full before the first payment, so a shortage of one does not
    // use up another.
    for (const auto& [item, count] : items)
        if (countOf(role, "itemDB", item) < count) return Reply::error("item_not_enough");
    if (roleValue(role, "gold") < gold) return Reply::error("role_gold_not_enough");
    Json itemExpend = Json::object();
    for (const auto& [item, count] : items) {
        // A cost of 0 is neither booked nor listed in `itemExpend`.
        if (count <= 0) continue;
        addCount(role, "itemDB", item, -count);
        itemExpend[std::to_string(item)] = count;
    }
    for (int64_t other : spent) blockOf(role, "holyDB").erase(std::to_string(other));
    relic = recordOf(role, "holyDB", *id);
    (*relic)["refine"] = refine + 1;
    setRoleValue(role, "gold", roleValue(role, "gold") - gold);
    return Reply::success({{"goldExpend", gold}, {"itemExpend", itemExpend}, {"holyExpend", spent}, {"holyData", *relic}});
}

Reply GearAnswers::holySummon(const Json& params, Json& role) const {
    auto proto = idParam(params, "protoID");
    // The end iterator stands for a missing id as well as an unknown one, so a single test covers
    // both.
    auto row = proto ? _holies.find(*proto) : _holies.end();
    if (row == _holies.end()) return refused();
    const Json* fragments = JsonField::find(row->second, "fragment");
    if (!fragments || !fragments->is_array() || fragments->empty()) return refused();
    // Only collects and checks; one of each fragment the row lists is taken after the box limit
    // has passed too.
    std::vector<int64_t> used;
    for (const Json& entry : *fragments) {
        auto fragment = JsonField::whole(entry);
        if (!fragment) return refused();
        if (countOf(role, "holyFragmentDB", *fragment) < 1) return Reply::error("holy_fragment_not_enough");
        used.push_back(*fragment);
    }
    if (static_cast<int64_t>(blockOf(role, "holyDB").size()) + 1 > limitOf(role, "holyCountLimit"))
        return Reply::error("holy_box_holy");
    for (int64_t fragment : used) addCount(role, "holyFragmentDB", fragment, -1);
    const int64_t id = nextID(role, "holyDB");
    // The same starting values as a summoned piece of equipment, without the star. The copy is
    // kept for the reply.
    const Json relic = {{"id", *proto}, {"enhance", 1}, {"refine", 0}, {"owner", 0}, {"exp", 0}};
    blockOf(role, "holyDB")[std::to_string(id)] = relic;
    return Reply::success({{"holyData", relic}, {"holyID", id}, {"holyFragment", used}});
}

// Offers just the robots of the table, as empty objects under their ids; neither the parameters
// nor the role change the list.
Reply GearAnswers::robHolyOppo(const Json&, Json&) const {
    Json robots = Json::object();
    for (int64_t id : _robots) robots[std::to_string(id)] = Json::object();
    return Reply::success({{"guides", Json::object()}, {"onlines", Json::object()}, {"robots", robots}});
}

Reply GearAnswers::robHoly(const Json& params, Json& role) const {
    // A missing `num` is one fight. `opponentID` only has to be a valid id, and the outcome does
    // not depend on it.
    const int64_t fights = JsonField::whole(params.value("num", Json(1))).value_or(0);
    auto wanted = idsOf(params.value("fragmentID", Json()));
    if (fights <= 0 || fights > kMaxFights || !wanted || wanted->empty() || !idParam(params, "opponentID"))
        return refused();
    for (int64_t id : *wanted)
        if (!_holyFragments.count(id)) return refused();
    // The energy of the whole batch is asked for at once, so `mp` cannot fall below zero halfway:
    // at 2 a fight, three fights need 6.
    if (roleValue(role, "mp") < fights * _robEnergy) return Reply::error("role_mp_not_enough");
    Json dropArr = Json::array();
    for (int64_t n = 0; n < fights; ++n) {
        // A one-key batch names every fragment still missing: each fight drops the first
        // of them the role holds none of.
        int64_t fragment = 0;
        // Each drop is stored at once, so the next fight looks further along the list. With
        // fragments 5 and 6 both missing, three fights drop 5, then 6, then nothing, reported as
        // 0. Energy and gold move in each fight, drop or not.
        for (int64_t id : *wanted)
            if (countOf(role, "holyFragmentDB", id) == 0) {
                fragment = id;
                break;
            }
        const bool drops = fragment != 0;
        if (drops) addCount(role, "holyFragmentDB", fragment, 1);
        setRoleValue(role, "mp", roleValue(role, "mp") - _robEnergy);
        setRoleValue(role, "gold", roleValue(role, "gold") + kFightGold + kCardGold);
        dropArr.push_back({{"fragmentID", drops ? fragment : 0},
                           {"exp", 0},
                           {"gold", kFightGold},
                           {"cardDrop", Json::array({Json::array({{{"objectID", kGold}, {"objectCount", kCardGold}}})})}});
    }
    // Sends the whole `roleDB` as it stands after the last fight, with the new `mp` and `gold`.
    return Reply::success({{"dropArr", dropArr}, {"roleDB", blockOf(role, "roleDB")}});
}

namespace {

// Constructed at namespace scope, so the acts are announced without a call from elsewhere; the
// handlers hold the instance that `modules` gives, and with it the loaded tables.
const ActModules::Module registered("GearAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<GearAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
