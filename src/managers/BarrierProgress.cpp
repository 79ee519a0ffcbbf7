/*
 * Tracks how far the player has come through a campaign of barriers grouped in chapters. The
 * server's record is kept as JSON in `_record`, and from its `map` come the `LevelData` records,
 * the next barrier and chapter, and lastly a cached chapter list with star totals. Fight results
 * go through the same steps, so record, list and cache have to be updated in that order. Box and
 * reward marks are written to `_record` alone and read back from there. Barrier ids carry their
 * chapter: 203 is in chapter 2.
 */
#include "managers/BarrierProgress.h"

#include <algorithm>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/LevelData.h"
#include "engine/ConfigTable.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

using platform::Json;
using platform::JsonField;

namespace {

// The server's per-barrier array: position 5 (index 4) is the box flag.
constexpr size_t kBoxFlag = 4;

const ConfigTable* tableOf(const std::string& name) { return g_clientDB ? g_clientDB->findTable(name) : nullptr; }

// Tries the table's own key field first, then the two common spellings; 0 means the row has no
// readable id.
int64_t rowID(const ConfigTable& table, const Json& row) {
    if (auto id = JsonField::wholeAt(row, table.keyField())) return *id;
    if (auto id = JsonField::wholeAt(row, "ID")) return *id;
    return JsonField::wholeOr(row, "id", 0);
}

// A barrier's chapter: its row's `mapNum`, or the whole part of its id / 100, which is
// the same by how barrier ids are made.
int64_t chapterOfRow(const ConfigTable& table, const Json& row) {
    if (auto chapter = JsonField::wholeAt(row, "mapNum")) return *chapter;
    return rowID(table, row) / 100;
}

int64_t chapterOf(const LevelData& record) { return record.getId() / 100; }

// The server's array with every position up to the box flag: a short one reads 0 there.
Json padded(const Json& values) {
    // Works on a copy, so `_record` keeps the array as the server sent it. [3, 1] becomes [3, 1,
    // 0, 0, 0], positions past the flag are kept, and a value that is no whole number turns into
    // 0.
    Json out = values;
    while (out.size() <= kBoxFlag) out.push_back(0);
    for (auto& v : out)
        if (!JsonField::whole(v)) v = 0;
    return out;
}

int64_t needOf(const Json& row, int box) {
    // Box 3 reads the field `startReward3Need`.
    return JsonField::wholeOr(row, "startReward" + std::to_string(box) + "Need", 0);
}

}  // namespace

// The record starts as JSON null; the methods that add to it turn it into an object first. Both
// table names and the record maker are passed in, so nothing here is tied to one campaign.
BarrierProgress::BarrierProgress(std::string chapterTable, std::string barrierTable, RecordMaker make)
    : _chapterTable(std::move(chapterTable)),
      _barrierTable(std::move(barrierTable)),
      _make(std::move(make)),
      _record(std::make_unique<Json>(nullptr)) {}

BarrierProgress::~BarrierProgress() = default;

void BarrierProgress::setRecord(const Json& record, bool chapters) {
    *_record = record;
    _hasRecord = !record.is_null();
    // A record without a `map` object is still stored, but the barrier list and the next barrier
    // stay as they were.
    const Json* map = JsonField::find(record, "map");
    if (!map || !map->is_object()) return;
    buildFromRecord();
    // With `chapters` false a chapter list built earlier keeps its old stars and open flags until
    // something forces a rebuild.
    if (chapters) getChapterList(true);
}

void BarrierProgress::rebuild() {
    const Json* map = JsonField::find(*_record, "map");
    if (!map || !map->is_object()) return;
    buildFromRecord();
}

// Needs `_record` to hold a `map` object; both callers test that first.
void BarrierProgress::buildFromRecord() {
    _barrierList.clear();
    // Starting at 1 makes an empty map lead to the first barrier: if the table has no row 2,
    // `nextBarrierAfter(1)` gives 0 + 101 = 101.
    int64_t highest = 1;
    const Json& map = (*_record)["map"];
    for (auto it = map.begin(); it != map.end(); ++it) {
        const auto id = JsonField::wholeFromText(it.key());
        if (!id || *id <= 0 || !it.value().is_array()) {
            platform::Log::warning("{}: skipped the map entry \"{}\", which is no barrier array", _barrierTable, it.key());
            continue;
        }
        highest = std::max(highest, *id);
        auto record = _make(*id);
        record->setData(padded(it.value()));
        _barrierList.push_back(std::move(record));
    }
    _curBarrierID = highest;
    advanceNext();
    sortBarriers();
}

// Derives the next barrier and chapter from `_curBarrierID`, which must be set beforehand. The
// record added for the next barrier goes into `_barrierList` but not into `_record`, so `isPassed`
// stays false for it. Callers sort afterwards, since it is appended at the end.
void BarrierProgress::advanceNext() {
    const int64_t candidate = nextBarrierAfter(_curBarrierID);
    _nextBarrierID = candidate;
    _nextChapterID = candidate / 100;
    // Past the table's last barrier the campaign is complete: no barrier to offer.
    if (candidate > maxConfigID() || findBarrier(candidate)) return;
    _barrierList.push_back(freshRecord(candidate));
}

int64_t BarrierProgress::nextBarrierAfter(int64_t barrierID) const {
    // After 105 comes 106 if the table has that row; otherwise 105 / 100 * 100 + 101 = 201, the
    // first barrier of the next chapter.
    if (hasBarrierRow(barrierID + 1)) return barrierID + 1;
    return barrierID / 100 * 100 + 101;
}

// Needed because the map's keys are text, whose order need not be numeric: as text, "1001" comes
// before "201".
void BarrierProgress::sortBarriers() {
    std::stable_sort(_barrierList.begin(), _barrierList.end(),
                     [](const auto& a, const auto& b) { return a->getId() < b->getId(); });
}

std::shared_ptr<LevelData> BarrierProgress::freshRecord(int64_t barrierID) const {
    auto record = _make(barrierID);
    record->setData(Json::array({0, 0, 0, 0, 0, 0, 0}));
    return record;
}

void BarrierProgress::addCurFightLevel(const Json& entries) {
    if (!entries.is_object()) return;
    // Indexing by key throws on a JSON value that is neither object nor null, and a first result
    // may arrive before any record, so both levels are created here.
    if (!_record->is_object()) *_record = Json::object();
    if (!_record->contains("map") || !(*_record)["map"].is_object()) (*_record)["map"] = Json::object();
    _hasRecord = true;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const auto id = JsonField::wholeFromText(it.key());
        if (!id || *id <= 0 || !it.value().is_array()) {
            platform::Log::warning("{}: skipped the fight result \"{}\", which is no barrier array", _barrierTable, it.key());
            continue;
        }
        (*_record)["map"][std::to_string(*id)] = it.value();
        // Must come before `advanceNext`, which would otherwise not find this barrier in the list.
        putRecord(*id, it.value());
        // Replaying an earlier barrier updates its record without moving the campaign. If 203 is
        // next and both 203 and 204 arrive in that order, 203 moves next to 204 and adds its empty
        // record, then 204 fills that record and moves on.
        if (*id >= _nextBarrierID) {
            _curBarrierID = *id;
            advanceNext();
        }
    }
    sortBarriers();
    // Forced, because the cached chapters hold copies of the star sums and the open flags.
    getChapterList(true);
}

void BarrierProgress::putRecord(int64_t barrierID, const Json& values) {
    if (auto held = findBarrier(barrierID)) {
        // Updated in place, so whoever shares the record sees the new result and no id is listed
        // twice.
        held->setData(padded(values));
        return;
    }
    auto record = _make(barrierID);
    record->setData(padded(values));
    _barrierList.push_back(std::move(record));
}

// `isGetBoxReward` reads these values as chapter * 10 + box, so `boxID` has to be in that form.
void BarrierProgress::addBoxReward(int64_t boxID) {
    if (!_record->is_object()) *_record = Json::object();
    // Indexing creates a missing `box` as null, which the next line turns into an array.
    Json& box = (*_record)["box"];
    if (!box.is_array()) box = Json::array();
    box.push_back(boxID);
}

void BarrierProgress::addMapReward(int64_t chapterID) {
    if (!_record->is_object()) *_record = Json::object();
    Json& reward = (*_record)["reward"];
    if (!reward.is_array()) reward = Json::array();
    reward.push_back(chapterID);
}

// The pointer leads into `_record` and holds until the record is changed or replaced.
const Json* BarrierProgress::mapEntry(int64_t barrierID) const {
    const Json* map = JsonField::find(*_record, "map");
    if (!map || !map->is_object()) return nullptr;
    const Json* entry = JsonField::find(*map, std::to_string(barrierID));
    return entry && entry->is_array() ? entry : nullptr;
}

BarrierProgress::BoxMark BarrierProgress::updateBarrierBoxReward(int64_t barrierID) {
    // Tested first, because indexing below would create a missing entry and `isPassed` would then
    // take the barrier for passed.
    if (!mapEntry(barrierID)) return BoxMark::NoBarrier;
    Json& entry = (*_record)["map"][std::to_string(barrierID)];
    if (entry.size() > kBoxFlag && JsonField::whole(entry[kBoxFlag]).value_or(0) == 1) return BoxMark::AlreadyTaken;
    while (entry.size() <= kBoxFlag) entry.push_back(0);
    // Changes `_record` alone: [3, 1] becomes [3, 1, 0, 0, 1], while the `LevelData` records were
    // filled from a padded copy and follow on `rebuild`.
    entry[kBoxFlag] = 1;
    return BoxMark::Marked;
}

std::shared_ptr<LevelData> BarrierProgress::findBarrier(int64_t barrierID) const {
    for (const auto& record : _barrierList)
        if (record->getId() == barrierID) return record;
    return nullptr;
}

bool BarrierProgress::hasBarrierRow(int64_t barrierID) const {
    const ConfigTable* table = tableOf(_barrierTable);
    return table && table->findById(barrierID) != nullptr;
}

std::optional<Json> BarrierProgress::baseBarrier(int64_t barrierID) const {
    const ConfigTable* table = tableOf(_barrierTable);
    const Json* row = table ? table->findById(barrierID) : nullptr;
    if (!row) return std::nullopt;
    return *row;
}

// Returns copies of the chapter's rows in ascending id order, which `isChapterEnd` counts on when
// it takes the last one. The whole table is scanned on each call, and without a table the result
// is empty.
std::vector<Json> BarrierProgress::chapterInfo(int64_t chapter) const {
    std::vector<std::pair<int64_t, Json>> rows;
    if (const ConfigTable* table = tableOf(_barrierTable))
        table->forEachRow([&](const Json& row) {
            if (chapterOfRow(*table, row) == chapter) rows.emplace_back(rowID(*table, row), row);
        });
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Json> out;
    out.reserve(rows.size());
    for (auto& [id, row] : rows) out.push_back(std::move(row));
    return out;
}

int64_t BarrierProgress::maxConfigID() const {
    int64_t highest = 0;
    if (const ConfigTable* table = tableOf(_barrierTable))
        table->forEachRow([&](const Json& row) { highest = std::max(highest, rowID(*table, row)); });
    return highest;
}

// Being in the server's map with an array is what counts, whatever stars the array holds.
bool BarrierProgress::isPassed(int64_t barrierID) const { return mapEntry(barrierID) != nullptr; }

bool BarrierProgress::isChapterEnd(int64_t barrierID) const {
    const auto rows = chapterInfo(barrierID / 100);
    if (rows.empty()) return false;
    const ConfigTable* table = tableOf(_barrierTable);
    return table && rowID(*table, rows.back()) == barrierID;
}

// If chapter 2 ends with 205, barrier 205 gives 2 and 203 gives 1. A chapter without rows gives 0.
int64_t BarrierProgress::passChapterCount(int64_t barrierID) const {
    const int64_t chapter = barrierID / 100;
    if (chapterInfo(chapter).empty()) return 0;
    return isChapterEnd(barrierID) ? chapter : chapter - 1;
}

// Answers from the cache unless forced. A rebuild replaces the entries, so pointers from
// `getChapterData` must not be kept across one.
const std::vector<BarrierProgress::Chapter>& BarrierProgress::getChapterList(bool force) {
    if (_chapterList && !force) return *_chapterList;
    std::vector<Chapter> list;
    std::unordered_map<int64_t, int64_t> starsByChapter;
    for (const auto& record : _barrierList) starsByChapter[chapterOf(*record)] += record->getStar();
    const ConfigTable* table = tableOf(_chapterTable);
    // Lists one chapter beyond the next one as a closed preview: with chapter 3 next, 1 to 3 are
    // open, 3 is the one being fought and 4 is closed. The first id missing from the table ends
    // the list.
    for (int64_t id = 1; table && id <= _nextChapterID + 1; ++id) {
        const Json* row = table->findById(id);
        if (!row) break;
        Chapter entry;
        entry.id = id;
        entry.base = std::make_shared<const Json>(*row);
        // The third box's need serves as the chapter's star goal.
        entry.star = needOf(*row, 3);
        entry.isOpen = id <= _nextChapterID;
        entry.isFight = id == _nextChapterID;
        if (auto it = starsByChapter.find(id); it != starsByChapter.end()) entry.curStar = it->second;
        list.push_back(std::move(entry));
    }
    _chapterList = std::move(list);
    return *_chapterList;
}

const BarrierProgress::Chapter* BarrierProgress::getChapterData(int64_t chapterID) const {
    if (!_chapterList) return nullptr;
    for (const auto& entry : *_chapterList)
        if (entry.id == chapterID) return &entry;
    return nullptr;
}

std::vector<std::shared_ptr<LevelData>> BarrierProgress::getBarrierList(int64_t chapter) const {
    std::vector<std::shared_ptr<LevelData>> list;
    for (const auto& record : _barrierList)
        if (chapterOf(*record) == chapter && record->getId() != _nextBarrierID) list.push_back(record);
    if (chapter == _nextChapterID) {
        const ConfigTable* table = tableOf(_barrierTable);
        // Without a table there are no rows, so the loops below don't run and `table` is not
        // dereferenced.
        const auto rows = chapterInfo(chapter);
        auto listed = [&](int64_t id) {
            return std::any_of(list.begin(), list.end(), [id](const auto& r) { return r->getId() == id; });
        };
        auto locked = [&](int64_t id) {
            auto record = freshRecord(id);
            record->setForbidFight(true);
            list.push_back(std::move(record));
        };
        int64_t lastAdded = 0;
        for (const Json& row : rows) {
            const int64_t id = rowID(*table, row);
            if (id < _nextBarrierID || listed(id)) continue;
            locked(id);
            lastAdded = id;
            const Json* icons = JsonField::find(row, "boxRewardShowIcon");
            // The locked rows run up to and including the first one that shows a box, so the
            // player sees the next box ahead.
            if (icons && icons->is_array() && !icons->empty()) break;
        }
        const int64_t n = int64_t(list.size());
        // Fills the list up towards five. With 201 to 204 listed and 204 added last, n is 4, so
        // ids up to 204 + 5 - 4 = 205 are taken. `n` is fixed before the loop, so the limit
        // doesn't move as rows are added.
        if (n < 5) {
            for (const Json& row : rows) {
                const int64_t id = rowID(*table, row);
                if (id <= lastAdded + 5 - n && !listed(id)) locked(id);
            }
        }
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->getId() < b->getId(); });
    }
    return list;
}

// True while the chapter has a row at or past the next barrier. With 203 next, chapter 1 gives
// false and chapter 3, if it has rows, gives true.
bool BarrierProgress::isBarrToBox(int64_t chapter) const {
    const ConfigTable* table = tableOf(_barrierTable);
    for (const Json& row : chapterInfo(chapter))
        if (rowID(*table, row) >= _nextBarrierID) return true;
    return false;
}

bool BarrierProgress::isGetBoxReward(int64_t chapterID, int64_t box) const {
    const Json* taken = JsonField::find(*_record, "box");
    if (!taken || !taken->is_array()) return false;
    for (const Json& value : *taken) {
        const auto v = JsonField::whole(value);
        if (!v) continue;
        // 23 splits into chapter 23 / 10 = 2 and box 23 - 20 = 3.
        const int64_t chapter = *v / 10;
        if (chapter == chapterID && *v - chapter * 10 == box) return true;
    }
    return false;
}

// Needs the chapter list to be built; before that it answers false. Without a chapter id it asks
// about the whole list.
bool BarrierProgress::haveStarPrize(std::optional<int64_t> chapterID) const {
    if (!_chapterList) return false;
    auto prize = [&](const Chapter& entry) {
        for (int box = 1; box <= 3; ++box)
            if (needOf(*entry.base, box) <= entry.curStar && !isGetBoxReward(entry.id, box)) return true;
        return false;
    };
    if (chapterID) {
        const Chapter* entry = getChapterData(*chapterID);
        return entry && prize(*entry);
    }
    return std::any_of(_chapterList->begin(), _chapterList->end(), prize);
}

std::vector<int64_t> BarrierProgress::getChapterBox(int64_t chapter) const {
    std::vector<int64_t> ids;
    const ConfigTable* table = tableOf(_barrierTable);
    for (const Json& row : chapterInfo(chapter)) {
        const Json* icons = JsonField::find(row, "boxRewardShowIcon");
        if (icons && icons->is_array() && !icons->empty()) ids.push_back(rowID(*table, row));
    }
    return ids;
}

// Reads `_record`, so a mark set by `updateBarrierBoxReward` shows at once. An array too short for
// the flag counts as not taken.
bool BarrierProgress::isGotBarrierBoxReward(int64_t barrierID) const {
    const Json* entry = mapEntry(barrierID);
    return entry && entry->size() > kBoxFlag && JsonField::whole((*entry)[kBoxFlag]).value_or(0) == 1;
}

bool BarrierProgress::isRewardBoxCanGetInLevel(int64_t barrierID) const {
    // Locked rows are in this list too, hence the test for a forbidden fight beside the one for
    // stars.
    for (const auto& record : getBarrierList(barrierID / 100))
        if (record->getId() == barrierID && !record->getForbidFight() && record->getStar() != 0) return true;
    return false;
}

// 1 is taken, 2 can be taken, 3 is not yet reachable. Taken is tested first, because a barrier
// with stars still passes the second test after its box is gone.
int BarrierProgress::boxStatus(int64_t barrierID) const {
    if (isGotBarrierBoxReward(barrierID)) return 1;
    if (isRewardBoxCanGetInLevel(barrierID)) return 2;
    return 3;
}
