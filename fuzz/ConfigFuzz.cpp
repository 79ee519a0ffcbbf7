// Configuration tables from outside: parsed as the loader parses them (no exception
// leaves the parse), keyed by their id, then looked up by every kind of key.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/ConfigTable.h"
#include "platform/core/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    auto parsed = platform::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (parsed.is_discarded()) return 0;
    auto* json = &parsed;
    auto table = ConfigTable::keyed("id");
    if (json->is_array()) {
        for (const auto& row : *json) {
            if (!row.is_object() || !row.contains("id")) continue;
            if (auto key = ConfigKey::fromJson(row["id"])) table.put(*key, row);
        }
    }
    for (const platform::Json& key : {platform::Json(1), platform::Json("1"), platform::Json(1.5), platform::Json(nullptr),
                                      platform::Json(-1), platform::Json(1e300)})
        (void)table.findByJsonKey(key);
    return 0;
}
