/*
 * Opens boxes and packages from the role's bag and pays their rewards into the role's stored
 * state. A request passes through answer, which picks the act, to open, which checks everything
 * before it takes the items. Then open calls pay for each reward of each item opened, and pay both
 * credits the role and appends the drops for the reply. That order matters: once the items are
 * taken, nothing is refused any more.
 */
#include "devserver/ItemAnswers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/ActModules.h"
#include "devserver/ActParams.h"
#include "devserver/DrawGenerator.h"
#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// The drop kinds the client's reward dialog reads a drop's row by.
constexpr int64_t kItemDrop = 16, kEquipDrop = 19, kHolyDrop = 21;

// The first object and count of a row's list pair; nothing when the lists name none.
std::optional<std::pair<int64_t, int64_t>> firstOf(const Json& row, const char* ids, const char* counts) {
    // Only position 0 is read: ids [5, 6] with counts [10, 20] give 5 and 10. A count below 1
    // gives nothing, so the callers can rely on a positive count.
    const Json* idList = JsonField::find(row, ids);
    const Json* countList = JsonField::find(row, counts);
    if (!idList || !idList->is_array() || idList->empty() || !countList || !countList->is_array() || countList->empty())
        return std::nullopt;
    const auto id = JsonField::whole((*idList)[0]);
    const auto count = JsonField::whole((*countList)[0]);
    if (!id || !count || *count < 1) return std::nullopt;
    return std::pair{*id, *count};
}

// The id the next record of a store gets: above every one it holds.
int64_t nextRecordId(const Json& store) {
    // Looks at every key because object keys sort as text, where "10" comes before "9". Keys 3 and
    // 7 give 8, an empty store gives 1, and a key that is no number counts as 0.
    int64_t next = 1;
    for (auto it = store.begin(); it != store.end(); ++it)
        next = std::max(next, JsonField::wholeFromText(it.key()).value_or(0) + 1);
    return next;
}

// Entries that are not whole numbers are left out. A missing list gives an empty result, which
// open refuses.
std::vector<int64_t> wholes(const Json& row, const char* field) {
    std::vector<int64_t> values;
    if (const Json* list = JsonField::find(row, field); list && list->is_array())
        for (const Json& value : *list)
            if (auto whole = JsonField::whole(value)) values.push_back(*whole);
    return values;
}

// Rows without a whole-number key are skipped, and a later row with the same key replaces the
// earlier one.
void readRows(const std::string& path, const char* key, std::map<int64_t, Json>& rows) {
    for (const Json& row : WorldFolder::readTable(path))
        if (auto id = JsonField::wholeAt(row, key)) rows[*id] = row;
}

}  // namespace

ItemAnswers::ItemAnswers(const std::string& configFolder) {
    readRows(configFolder + "item.json", "ID", _items);
    readRows(configFolder + "reward.json", "id", _rewards);
}

void ItemAnswers::registerActs(ActTable& table) const {
    for (const char* act : {"openBox", "openPkg"})
        table.add(act, [this, act](ActCall& call) {
            // An empty answer means the role has no record, and the canned reply takes over. The
            // handler keeps `this`, so the object must outlive the table.
            if (auto reply = answer(act, call.params, call.state)) return *reply;
            return call.answerCanned();
        });
}

std::optional<Reply> ItemAnswers::answer(const std::string& act, const Json& params, Json& state) const {
    if (!state.is_object() || !state.contains("roleDB") || !state["roleDB"].is_object()) return std::nullopt;
    if (act == "openBox") return open(ActParams::of(params), state, "boxID", true);
    if (act == "openPkg") return open(ActParams::of(params), state, "packageID", false);
    return std::nullopt;
}

Reply ItemAnswers::open(const Json& p, Json& state, const char* idField, bool mayChoose) const {
    const auto id = JsonField::wholeAt(p, "itemID");
    const Json* countField = JsonField::find(p, "useNum");
    // A missing useNum means 1, but one that is present and not a whole number stays empty and is
    // refused below.
    const auto count = countField ? JsonField::whole(*countField) : std::optional<int64_t>(1);
    const Json* chooseField = JsonField::find(p, "choose");
    // For a package, `choose` is ignored and read as 0. For a box, a malformed one stays empty and
    // is refused.
    const auto choose = chooseField && mayChoose ? JsonField::whole(*chooseField) : std::optional<int64_t>(0);
    auto row = id ? _items.find(*id) : _items.end();
    if (row == _items.end() || !count || *count < 1 || *count > kMostAtOnce || !choose)
        return Reply::error("common_game_praram");
    const std::vector<int64_t> rewards = wholes(row->second, "reward");
    if (rewards.empty()) return Reply::error("common_game_praram");
    const bool choosable = JsonField::wholeOr(row->second, "rewardChoosable", 0) == 1;
    std::vector<int64_t> given = rewards;
    // With rewards 11 and 12 on a choosable item, choosing 12 gives just 12 and choosing 13 is
    // refused. An item without a choice gives both and accepts no choice but 0.
    if (choosable) {
        if (std::find(rewards.begin(), rewards.end(), *choose) == rewards.end()) return Reply::error("common_game_praram");
        given = {*choose};
    } else if (*choose != 0) {
        return Reply::error("common_game_praram");
    }
    if (JsonField::wholeOr(state["roleDB"], "level", 0) < JsonField::wholeOr(row->second, "needLevel", 0))
        return Reply::error("item_box_level");
    // The last check, and the first change to the role: every refusal before it leaves the state
    // untouched.
    if (!RoleLedger::take(state, *id, *count)) return Reply::error("item_not_enough");
    Json drops = Json::array();
    // Three items with two rewards each make six calls to pay. A reward id without a row is
    // skipped.
    for (int64_t opened = 0; opened < *count; ++opened)
        for (int64_t reward : given)
            if (auto found = _rewards.find(reward); found != _rewards.end()) pay(found->second, state, drops);
    return Reply::success({{idField, *id}, {"useNum", *count}, {"dropData", drops}});
}

void ItemAnswers::pay(const Json& reward, Json& state, Json& drops) const {
    // Collects this row's drops apart from `drops`, so creditDrops does not see those of earlier
    // rows a second time.
    Json paid = Json::array();
    if (auto object = firstOf(reward, "objID", "objNum"))
        paid.push_back({{"dropType", kItemDrop}, {"objectID", object->first}, {"objectCount", object->second}});
    if (auto pet = firstOf(reward, "pet", "petNum"))
        for (int64_t i = 0; i < pet->second; ++i)
            paid.push_back({{"dropType", DrawGenerator::PET_DROP_TYPE}, {"objectID", pet->first}, {"objectCount", 1}});
    // Runs before the gear is added to `paid`, because the loop below writes pieces and relics
    // into their stores itself.
    RoleLedger::creditDrops(state, paid);
    // Pieces and relics join their stores unworn, each under a new id.
    struct Gear {
        const char* ids;
        const char* counts;
        const char* store;
        const char* idField;
        int64_t dropType;
        Json record;
    };
    const Gear gear[] = {
        {"equip", "equipNum", "equipDB", "equipID", kEquipDrop,
         {{"enhance", 1}, {"refine", 0}, {"owner", 0}, {"exp", 0}, {"star", Json::object()}}},
        {"holy", "holyNum", "holyDB", "holyID", kHolyDrop, {{"enhance", 1}, {"refine", 0}, {"owner", 0}, {"exp", 0}}}};
    for (const Gear& kind : gear) {
        auto piece = firstOf(reward, kind.ids, kind.counts);
        if (!piece) continue;
        Json& store = state[kind.store];
        if (!store.is_object()) store = Json::object();
        for (int64_t i = 0; i < piece->second; ++i) {
            // Worked out anew for each piece, since the store has just grown: two pieces joining a
            // store whose highest id is 7 get 8 and 9.
            const int64_t serverID = nextRecordId(store);
            Json record = kind.record;
            record["id"] = piece->first;
            store[std::to_string(serverID)] = record;
            paid.push_back({{"dropType", kind.dropType}, {"objectID", piece->first}, {"objectCount", 1}, {kind.idField, serverID}});
        }
    }
    for (Json& drop : paid) drops.push_back(std::move(drop));
}

namespace {

// Connects the class to the act table during static initialization.
const ActModules::Module registered("ItemAnswers", [](ActModules& modules, ActTable& table) {
    modules.get<ItemAnswers>().registerActs(table);
});

}  // namespace

}  // namespace devserver
