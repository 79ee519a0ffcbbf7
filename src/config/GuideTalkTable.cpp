/*
 * Reads the dialogue table as raw JSON and swaps text ids for their words in a copy of its own.
 * The outer lines are resolved first, then the nested demo lines by the same pass.
 */
#include "config/GuideTalkTable.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/ConfigLoader.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace {
using platform::Json;

// An interface text id, written as a number or as digits, becomes its text.
void resolve(Json& line, const char* key) {
    if (!line.is_object() || !line.contains(key) || !g_clientDB) return;
    const auto id = platform::JsonField::whole(line[key]);
    if (!id) return;
    std::string text = g_clientDB->getTextByID(*id);
    // An id the store has no text for stays in place, so the line still shows which text it
    // wanted.
    if (!text.empty()) line[key] = std::move(text);
}

// `lines` must be an object, since `it.key()` throws on the elements of an array; load() therefore
// checks both levels before the call.
void resolveLines(Json& lines) {
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        // The nested demo table is not a line itself; load() gives it a pass of its own.
        if (it.key() == GuideTalkTable::DEMO_KEY) continue;
        resolve(it.value(), "text");
        resolve(it.value(), "tips");
    }
}
}  // namespace

Json GuideTalkTable::load() {
    auto table = ConfigLoader::loadJsonConfig(FILE, std::nullopt, false);
    if (!table || table->form() != ConfigTable::Form::Raw || !table->rawValue().is_object()) {
        platform::Log::warning("GuideTalk: {} is missing or not a table of lines", FILE);
        return Json::object();
    }
    Json lines = table->rawValue();
    resolveLines(lines);
    if (auto demo = lines.find(DEMO_KEY); demo != lines.end() && demo->is_object()) resolveLines(*demo);
    return lines;
}
