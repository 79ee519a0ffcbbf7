/*
 * Writes the rewards of currently running events into the configuration tables of a ClientDB, and
 * does so again when an event begins or ends. apply stores the event list, reloads two tables,
 * then goes through the events: an event's type decides which table it changes. The same pass
 * finds the nearest start or end still ahead, and a delayed call runs apply again at that moment
 * on the stored list. The file-local helpers read entries from an event's lists and extend the
 * lists in table rows.
 */
#include "config/ExtReward.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/ItemSink.h"
#include "config/PlayerFacts.h"
#include "engine/TextFormat.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"

using platform::Json;

namespace {

int64_t nowServerTime() {
    auto facts = PlayerFacts::current();
    // Without player facts, or when they hold no server time, the device clock stands in, cut down
    // to whole seconds.
    if (auto now = facts ? facts->nowServerTime() : std::nullopt) return *now;
    return static_cast<int64_t>(std::floor(platform::SystemClock::current().epochSeconds()));
}

// Entry i (from 1) of a list field of an event, as a number.
std::optional<double> listNumber(const Json& event, const char* field, size_t i) {
    auto it = event.find(field);
    if (it == event.end() || !it->is_array() || it->size() < i) return std::nullopt;
    return platform::JsonField::number((*it)[i - 1]);
}

// A missing entry gives null instead of nothing, so callers still write one icon and one count per
// event and the paired lists grow together.
Json listValue(const Json& event, const char* field, size_t i) {
    auto it = event.find(field);
    if (it == event.end() || !it->is_array() || it->size() < i) return Json();
    return (*it)[i - 1];
}

// Appends to a row's list, or replaces its fourth entry when it holds four already.
void addCircleReward(Json& row, const char* field, const Json& value) {
    // Indexing creates a missing field as null, which the next line turns into an empty list; a
    // value of another kind is dropped.
    Json& list = row[field];
    if (!list.is_array()) list = Json::array();
    if (list.size() >= 4) {
        list[3] = value;
    } else {
        list.push_back(value);
    }
}

// Unlike addCircleReward this has no cap, so running it twice on the same row adds the entry
// twice.
void appendTo(Json& row, const std::string& field, const Json& value) {
    Json& list = row[field];
    if (!list.is_array()) list = Json::array();
    list.push_back(value);
}

void resetMapData() {
    if (auto sink = ItemSink::current()) sink->mapDataChanged();
}

}  // namespace

ExtReward::ExtReward() = default;
ExtReward::~ExtReward() = default;

int64_t ExtReward::parseTime(const Json& text) {
    if (text.is_string()) {
        const auto& s = text.get_ref<const std::string&>();
        bool digits = s.size() == 14;
        for (char c : s) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        if (digits) {
            // The text is laid out as a four-digit year, then two digits each for month, day,
            // hour, minute and second; the digit check above keeps stoi from throwing.
            auto part = [&](size_t at, size_t n) { return std::stoi(s.substr(at, n)); };
            return platform::LocalTime::toEpoch(part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2),
                                                part(12, 2));
        }
    }
    // Unreadable times become the start of 1970, so a bad start counts as long past and a bad end
    // as long over.
    return platform::LocalTime::toEpoch(1970, 1, 1, 0, 0, 0);
}

void ExtReward::apply(ClientDB& db, const std::optional<Json>& events) {
    if (events) {
        _events = std::make_unique<Json>(*events);
    } else if (!_events) {
        return;
    }
    const Json list = _events->is_array() ? *_events : Json::array();

    // Reloading comes before the loop because the edits go straight into the tables and would
    // otherwise pile up with each run.
    db.reloadTable("pirateFeatsReward.json");
    db.reloadTable("expeditionGroup.json");
    resetMapData();

    int64_t now = nowServerTime();
    int64_t nextChange = std::numeric_limits<int64_t>::max();
    for (const Json& event : list) {
        if (!event.is_object()) continue;
        int64_t start = parseTime(event.value("startTime", Json()));
        int64_t end = parseTime(event.value("endTime", Json()));
        // An event counts up to its end second included: it is withdrawn one second later.
        for (int64_t at : {start - now, end + 1 - now})
            if (at > 0 && at < nextChange) nextChange = at;
        // Tested after the delay is worked out, so events yet to start still count. With now 100,
        // start 160 and end 200, the delays are 60 and 101, and 60 wins; at 160 the start gives 0,
        // which is ignored, and the end gives 41.
        if (!(start <= now && now <= end)) continue;

        double type = platform::JsonField::numberOr(event, "type", 0);
        if (type == 1) {
            auto mapType = listNumber(event, "param", 1);
            ConfigTable* mapdata = db.findTable("mapdata");
            if (!mapType || !mapdata) continue;
            mapdata->forEachRow([&](Json& row) {
                if (platform::JsonField::number(row.value("type", Json())) != *mapType) return;
                addCircleReward(row, "circleRewardShowIcon", listValue(event, "ObjId", 1));
                addCircleReward(row, "circleRewardShowCount", listValue(event, "ObjNum", 1));
            });
        } else if (type == 4) {
            ConfigTable* feats = db.findTable("piratefeatsreward");
            auto key = ConfigKey::fromJson(event.value("id", Json()));
            if (!feats || !key || !feats->isKeyed()) continue;
            feats->put(*key, Json{{feats->keyField(), event["id"]},
                                  {"levelMin", listValue(event, "param", 1)},
                                  {"levelMax", listValue(event, "param", 2)},
                                  {"needFeats", listValue(event, "param", 3)},
                                  {"objID", event.value("ObjId", Json::array())},
                                  {"objNum", event.value("ObjNum", Json::array())}});
        } else if (type == 5) {
            auto groupId = listNumber(event, "param", 1);
            auto slot = listNumber(event, "param", 2);
            ConfigTable* groups = db.findTable("expeditiongroup");
            if (!groupId || !slot || !groups) continue;
            std::string prefix = "startReward" + TextFormat::numberText(*slot);
            groups->forEachRow([&](Json& row) {
                if (platform::JsonField::number(row.value("ID", Json())) != *groupId) return;
                appendTo(row, prefix + "ShowIcon", listValue(event, "ObjId", 1));
                appendTo(row, prefix + "ShowCount", listValue(event, "ObjNum", 1));
            });
        }
    }

    // One pending re-application at a time: a new list replaces the old one's delay.
    _pending.reset();
    if (nextChange != std::numeric_limits<int64_t>::max()) {
        auto& scheduler = platform::Director::getInstance().getScheduler();
        ClientDB* store = &db;
        float seconds = static_cast<float>(nextChange);
        // Passing no list makes the call reuse the stored events. The ClientDB is held by plain
        // pointer, so it must outlive the pending call.
        _pending = scheduler.performWithDelayGlobal([this, store] { apply(*store, std::nullopt); }, seconds);
    }

    resetMapData();
}
