/*
 * Joins the server's daily record with the `dailyMap` and `dailyMapData` tables to tell which maps
 * are open, which are passed and in what order they are shown. Nothing derived is stored: each
 * question reads the record, the tables and the player's level anew, so a new record takes effect
 * without any recalculation. Weekday and level are separate tests, and `isCopyOpen` joins them for
 * the red point and for the choice of the first map. Until a record with a readable `dc_time` has
 * been set, no map counts as open.
 */
#include "managers/DailyCopyManager.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

std::unique_ptr<DailyCopyManager> g_dailyCopyManager;

DailyCopyManager::DailyCopyManager()
    : _record(std::make_unique<Json>(Json::object())), _fight(std::make_unique<Json>(Json::object())) {
    // Each answer reads the live model, so one left behind by a model that has gone says no.
    if (g_systemModelManager)
        g_systemModelManager->setFeatureQuery("dailyCopyManager.isRedPoint", [](const Json&) -> Json {
            return g_dailyCopyManager && g_dailyCopyManager->isRedPoint();
        });
}
DailyCopyManager::~DailyCopyManager() = default;

// Stored whole and without a shape check, so each reader tests `dc_time` and `dc_record` for
// itself.
void DailyCopyManager::setSvrDailyMapData(const Json& dailyCopyDB) { *_record = dailyCopyDB; }

// A row that is no object clears the fight, so `getFightInfo` can be read as an object at any
// time.
void DailyCopyManager::setFightInfo(const Json& row) { *_fight = row.is_object() ? row : Json::object(); }

std::vector<int64_t> DailyCopyManager::sortDailyMapId() const {
    std::vector<std::pair<int64_t, bool>> maps;  // id, open today
    const ConfigTable* table = g_clientDB ? g_clientDB->findTable("dailyMap") : nullptr;
    const Json* day = platform::JsonField::find(*_record, "dc_time");
    const std::optional<int64_t> today = day ? platform::JsonField::whole(*day) : std::nullopt;
    if (table)
        table->forEachRow([&](const Json& row) {
            // A row without a whole-number id is left out, as no page could be addressed by it.
            auto id = platform::JsonField::whole(row.value("id", Json()));
            if (!id) return;
            bool open = false;
            // `today` must hold a value before the comparison: two empty optionals are equal, so
            // an unreadable weekday entry would otherwise match a missing `dc_time` and open the
            // map.
            if (const Json* days = platform::JsonField::find(row, "weekday"); days && days->is_array() && today)
                for (const Json& day : *days) open = open || platform::JsonField::whole(day) == today;
            maps.emplace_back(*id, open);
        });
    // Open maps come first, ids ascend inside both groups: with maps 1 to 4, of which 2 and 4 are
    // open, the order is 2, 4, 1, 3.
    std::sort(maps.begin(), maps.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second : a.first < b.first;
    });
    std::vector<int64_t> ids;
    for (const auto& [id, open] : maps) ids.push_back(id);
    return ids;
}

int DailyCopyManager::getPosInPageView(int64_t mapId) const {
    const auto ids = sortDailyMapId();
    auto it = std::find(ids.begin(), ids.end(), mapId);
    // In the order 2, 4, 1, 3 map 1 is on page 3. An unknown map also answers 1, so the result
    // alone does not show that the map exists.
    return it == ids.end() ? 1 : static_cast<int>(it - ids.begin()) + 1;
}

bool DailyCopyManager::isOpenToday(int64_t mapId) const {
    if (!g_clientDB) return false;
    const auto row = g_clientDB->getBaseVoById("dailyMap", mapId);
    const Json* day = platform::JsonField::find(*_record, "dc_time");
    const auto today = day ? platform::JsonField::whole(*day) : std::nullopt;
    const Json* days = row ? platform::JsonField::find(*row, "weekday") : nullptr;
    // An absent `dc_time`, row or weekday list means closed; the test of `today` also keeps an
    // unreadable entry from equalling an empty optional below.
    if (!today || !days || !days->is_array()) return false;
    for (const Json& d : *days)
        if (platform::JsonField::whole(d) == today) return true;
    return false;
}

bool DailyCopyManager::isPassToday(int64_t mapId) const {
    const Json* passed = platform::JsonField::find(*_record, "dc_record");
    // Without a list in the record nothing counts as passed, so an open map stays a reason for the
    // red point.
    if (!passed || !passed->is_array()) return false;
    for (const Json& id : *passed)
        if (platform::JsonField::whole(id) == mapId) return true;
    return false;
}

bool DailyCopyManager::isRedPoint() const {
    // A missing control value counts as 0 and sets no level limit here.
    const int64_t need = g_clientDB ? g_clientDB->getCtrlWhole("daily_map_level").value_or(0) : 0;
    if (!g_selfModel || g_selfModel->getLevel() < need) return false;
    // `isCopyOpen` also asks for the level of the first difficulty, so a map open by weekday but
    // still too high for the player does not light the point.
    for (int64_t id : sortDailyMapId())
        if (isCopyOpen(id) && !isPassToday(id)) return true;
    return false;
}

namespace {

// A row with an unreadable id counts as id 0 and therefore sorts ahead of positive ids.
int64_t idOf(const Json& row) { return platform::JsonField::whole(row.value("id", Json())).value_or(0); }

// Collects copies of the object rows that `keep` accepts, in ascending id; the stable sort leaves
// rows of equal id in table order. A missing table gives an empty list.
std::vector<Json> rowsOf(const char* name, const std::function<bool(const Json&)>& keep) {
    std::vector<Json> rows;
    if (const ConfigTable* table = g_clientDB ? g_clientDB->findTable(name) : nullptr)
        table->forEachRow([&](const Json& row) {
            if (row.is_object() && keep(row)) rows.push_back(row);
        });
    std::stable_sort(rows.begin(), rows.end(), [](const Json& a, const Json& b) { return idOf(a) < idOf(b); });
    return rows;
}

}  // namespace

std::vector<Json> DailyCopyManager::getDailyMap() const {
    return rowsOf("dailyMap", [](const Json&) { return true; });
}

std::vector<Json> DailyCopyManager::getConfigInfoByGroupId(int64_t mapId) const {
    return rowsOf("dailyMapData", [mapId](const Json& row) {
        const Json* group = platform::JsonField::find(row, "groupId");
        return group && platform::JsonField::whole(*group) == mapId;
    });
}

int DailyCopyManager::getConfigMapNum() const { return static_cast<int>(getDailyMap().size()); }

Json DailyCopyManager::getConfigDailyMapById(int64_t mapId) const {
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("dailyMap", mapId) : std::nullopt;
    return row && row->is_object() ? *row : Json::object();
}

int64_t DailyCopyManager::getTypeMinLevel(int64_t mapId) const {
    const auto levels = getConfigInfoByGroupId(mapId);
    // `rowsOf` has sorted by id, so the front row is the first difficulty. A map without
    // difficulties needs level 0, which leaves only the weekday to decide in `isCopyOpen`.
    if (levels.empty()) return 0;
    const Json* need = platform::JsonField::find(levels.front(), "needLevel");
    return need ? platform::JsonField::whole(*need).value_or(0) : 0;
}

bool DailyCopyManager::isCopyOpen(int64_t mapId) const {
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    return isOpenWeekday(mapId) && getTypeMinLevel(mapId) <= level;
}

std::optional<int64_t> DailyCopyManager::getFirstOpenMap() const {
    std::optional<int64_t> firstOpen;
    // An unpassed map ends the search at once, while a passed one is only remembered. With 2 and 5
    // open and 2 passed the answer is 5; with both passed it is 2; with none open it is empty.
    for (const Json& map : getDailyMap()) {
        const int64_t id = idOf(map);
        if (!isCopyOpen(id)) continue;
        if (!isMapPass(id)) return id;
        if (!firstOpen) firstOpen = id;
    }
    return firstOpen;
}

std::string DailyCopyManager::lockText(int64_t mapId, const std::string& levelText, const std::string& daysText,
                                       const std::string& sundayText) const {
    // The level is checked before the days, so a player of level 20 facing a map that needs 30
    // reads about the level whatever the weekday; at level 30 the days are listed.
    const int64_t need = getTypeMinLevel(mapId);
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    // A language that writes the level inside its sentence ("Opens at level %d") gets it
    // formatted in; one that writes a word after the number gets the word appended.
    if (level < need)
        return levelText.find('%') != std::string::npos ? TextFormat::sprintf(levelText, need)
                                                        : std::to_string(need) + levelText;
    // The days are listed as the language lists things, so that "1", "3" and "5" read as
    // three days, not as one number.
    std::vector<std::string> shown;
    const Json row = getConfigDailyMapById(mapId);
    if (const Json* days = platform::JsonField::find(row, "weekday"); days && days->is_array())
        for (const Json& day : *days) {
            const auto n = platform::JsonField::whole(day);
            if (!n) continue;
            // The entries 1, 3 and 7 become "1", "3" and `sundayText`.
            shown.push_back(*n == 7 ? sundayText : std::to_string(*n));
        }
    return daysText + texts::joinList(shown);
}
