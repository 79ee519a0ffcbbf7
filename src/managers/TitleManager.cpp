/*
 * Keeps the server's title records as one JSON list and answers questions about them by matching
 * their ids against the `callname`, `callnameGroup` and `item` config tables. A server reply
 * replaces the list, and the one-second tick then drops what has expired through deleteTitle; both
 * ways of changing it bump the model revision. Lookups scan the list or table on each call and
 * hand back copies, so a result stays valid after the list changes. The red point joins both
 * sides: the held records first, then the bag for titles not held.
 */
#include "managers/TitleManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/Item.h"
#include "data/ModelRevision.h"
#include "engine/Context.h"
#include "managers/ItemManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<TitleManager> g_titleManager;

namespace {

// The rows of a table in `order`, those with `pick` only.
std::vector<Json> rowsByOrder(const char* table, const std::function<bool(const Json&)>& pick) {
    // A missing table gives the same empty list as a table where no row passes `pick`.
    std::vector<Json> rows;
    if (!g_clientDB || !g_clientDB->hasTable(table)) return rows;
    g_clientDB->table(table).forEachRow([&](const Json& row) {
        if (pick(row)) rows.push_back(row);
    });
    // The sort is stable, so rows with equal `order` keep their table order, and a row without
    // `order` sorts as 0. getPositionById counts positions in this list and needs that order to be
    // repeatable.
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) {
        return JsonField::numberOr(a, "order", 0) < JsonField::numberOr(b, "order", 0);
    });
    return rows;
}

int64_t bagCount(int64_t typeID) {
    auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(typeID) : nullptr;
    return item ? item->getCount() : 0;
}

}  // namespace

TitleManager::TitleManager() : _titles(std::make_unique<Json>(Json::array())) {
    _tick = platform::Director::getInstance().getScheduler().schedule([this](float) { onTimer(); }, 1.0f);
    // The answer reads the live manager, so one left behind by a manager that has gone says no.
    if (g_systemModelManager)
        g_systemModelManager->setFeatureQuery("titleManager.isRedPoint", [](const Json&) -> Json {
            return g_titleManager && g_titleManager->isRedPoint();
        });
}
TitleManager::~TitleManager() = default;

void TitleManager::setTitleData(const Json& titleDB) {
    ModelRevision::bump();
    *_titles = Json::array();
    // A null or scalar value leaves the list empty. For an object the loop visits its values, so
    // the keys are lost, and entries that are not objects are dropped, so the other methods read
    // fields from objects only.
    if (!titleDB.is_structured()) return;
    for (const auto& record : titleDB)
        if (record.is_object()) _titles->push_back(record);
}

std::optional<Json> TitleManager::getTitleSvrInfoById(int64_t id) const {
    // A record without a whole `title_id` yields no value, which never equals `id`, so it is
    // passed over.
    for (const auto& record : *_titles)
        if (JsonField::wholeAt(record, "title_id") == id) return record;
    return std::nullopt;
}

std::vector<int64_t> TitleManager::getMyActiveTitleIDList() const {
    std::vector<int64_t> ids;
    for (const auto& record : *_titles) {
        if (JsonField::wholeAt(record, "effect") != 1) continue;
        if (auto id = JsonField::wholeAt(record, "title_id")) ids.push_back(*id);
    }
    return ids;
}

std::optional<int64_t> TitleManager::getMyTitleId() const {
    for (const auto& record : *_titles)
        if (JsonField::wholeAt(record, "state") == 1) return JsonField::wholeAt(record, "title_id");
    return std::nullopt;
}

std::optional<Json> TitleManager::getTitleInfoById(int64_t id) const {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById("callname", id);
}

std::vector<Json> TitleManager::getTitleInfoByGroup(int64_t group) const {
    return rowsByOrder("callname", [group](const Json& row) { return JsonField::wholeAt(row, "group") == group; });
}

std::vector<Json> TitleManager::getTitleGroup() const {
    return rowsByOrder("callnameGroup", [](const Json&) { return true; });
}

std::optional<std::pair<int64_t, int64_t>> TitleManager::getPositionById(int64_t id) const {
    auto row = getTitleInfoById(id);
    if (!row) return std::nullopt;
    const int64_t group = JsonField::wholeOr(*row, "group", 0);
    const auto list = getTitleInfoByGroup(group);
    // Positions count from the end of the group: of three titles, the first gets 3 - 0 - 1 = 2 and
    // the last gets 0.
    for (size_t i = 0; i < list.size(); ++i)
        if (JsonField::wholeAt(list[i], "id") == id) return std::make_pair(group, int64_t(list.size() - i - 1));
    // Reached when the title has a row but is not in the group's list, as when its row has no
    // `group`: it is read as 0 here, but the group filter does not match a missing field.
    return std::make_pair(group, int64_t(0));
}

std::optional<int64_t> TitleManager::getConsumeItemIdByTitleId(int64_t id) const {
    if (!g_clientDB || !g_clientDB->hasTable("item")) return std::nullopt;
    std::optional<int64_t> found;
    g_clientDB->table("item").forEachRow([&](const Json& row) {
        // forEachRow runs through the whole table, so once an item is found the remaining rows are
        // skipped here and the first match wins.
        if (found || JsonField::wholeAt(row, "itemType") != T_TITLE_ITEM) return;
        if (JsonField::wholeAt(row, "effect") == id) found = JsonField::wholeAt(row, "ID");
    });
    return found;
}

bool TitleManager::isRedPoint() const {
    if (!g_clientDB || !g_clientDB->hasTable("callname")) return false;
    bool lit = false;
    g_clientDB->table("callname").forEachRow([&](const Json& row) {
        if (lit) return;
        auto id = JsonField::wholeAt(row, "id");
        if (!id) return;
        // A held record settles its title: state 0 lights the point, and with another state the
        // bag is not consulted, even if the item is there.
        if (auto record = getTitleSvrInfoById(*id)) {
            lit = JsonField::wholeAt(*record, "state") == 0;
            return;
        }
        if (auto item = getConsumeItemIdByTitleId(*id)) lit = bagCount(*item) > 0;
    });
    return lit;
}

void TitleManager::deleteTitle(int64_t id) {
    // The revision moves even when no record matches. The kept records are moved into a new list,
    // so references into the old one must not be used after this call.
    ModelRevision::bump();
    Json kept = Json::array();
    for (auto& record : *_titles)
        if (JsonField::wholeAt(record, "title_id") != id) kept.push_back(std::move(record));
    *_titles = std::move(kept);
}

void TitleManager::onTimer() {
    if (_titles->empty() || !g_svrManager) return;
    const int64_t now = g_svrManager->getNowServerTime();
    // The worn title is read before anything is deleted, because afterwards its record could no
    // longer be found to compare.
    const auto worn = getMyTitleId();
    // Ids are gathered first and deleted after the loop, since deleteTitle replaces the list that
    // this loop walks.
    std::vector<int64_t> ended;
    for (const auto& record : *_titles) {
        // A missing or zero end time means the title does not expire. With an end of 1000, it goes
        // on the first tick where the server time is 1000 or more.
        const int64_t end = JsonField::wholeOr(record, "activation_time", 0);
        if (end > 0 && end <= now)
            if (auto id = JsonField::wholeAt(record, "title_id")) ended.push_back(*id);
    }
    bool wornEnded = false;
    for (int64_t id : ended) {
        deleteTitle(id);
        wornEnded = wornEnded || (worn && *worn == id);
    }
    // Sent once, after all deletions, so listeners that read the titles see the final list.
    if (wornEnded && g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::UPDATE_UI}});
}
