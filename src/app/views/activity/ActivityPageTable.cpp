/*
 * Maps a type number to the function that builds its page, so the hub needs no page class by name.
 * ActivityView asks has() before listing an entry and make() when that page comes near.
 */
#include "app/views/activity/ActivityPageTable.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/views/activity/ActivityPage.h"
#include "platform/core/JsonField.h"

using platform::Json;

namespace {

// Filled by the page files' registration constants before main; read afterwards.
std::map<int64_t, ActivityPageTable::Factory>& table() {
    // Built on the first call, so registration constants in other files can add to it whatever
    // order they are initialised in.
    static std::map<int64_t, ActivityPageTable::Factory> pages;
    return pages;
}

}  // namespace

bool ActivityPageTable::add(int64_t tp, Factory factory) {
    if (factory)
        table()[tp] = std::move(factory);
    else
        table().erase(tp);
    return true;
}

bool ActivityPageTable::has(int64_t tp) { return table().count(tp) > 0; }

ActivityPageTable::Factory ActivityPageTable::factoryOf(int64_t tp) {
    const auto found = table().find(tp);
    return found == table().end() ? Factory() : found->second;
}

std::shared_ptr<platform::Node> ActivityPageTable::make(const Json& entry) {
    const auto found = table().find(platform::JsonField::wholeOr(entry, "tp", -1));
    if (found == table().end()) return nullptr;
    auto factory = found->second;  // a maker may register another type while it runs
    auto page = factory(entry);
    // A node that is not an ActivityPage is dropped here, and a null one stays null.
    return pageOf(page.get()) ? page : nullptr;
}

ActivityPage* ActivityPageTable::pageOf(platform::Node* node) { return dynamic_cast<ActivityPage*>(node); }
