/*
 * Reads the request table into a set of (mod, act) pairs, against which routes checks a request.
 * Keys sharing a pair count once in size.
 */
#include "devserver/ProtocolTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

std::optional<ProtocolTable> ProtocolTable::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which is no object, so the
    // check below covers bad syntax too.
    platform::Json table = platform::Json::parse(text.str(), nullptr, false);
    if (!in || !table.is_object()) {
        platform::Log::error("devserver: cannot read the request table {}", path);
        return std::nullopt;
    }
    ProtocolTable result;
    for (const auto& [key, entry] : table.items()) {
        std::string mod = platform::JsonField::textOr(entry, "mod", "");
        std::string act = platform::JsonField::textOr(entry, "act", "");
        // An incomplete entry costs only itself; the rest of the table still loads.
        if (mod.empty() || act.empty()) {
            platform::Log::warning("devserver: request key {} has no mod or act", key);
            continue;
        }
        result._pairs.emplace(std::move(mod), std::move(act));
    }
    return result;
}

bool ProtocolTable::routes(const std::string& mod, const std::string& act) const {
    return _pairs.count({mod, act}) != 0;
}

}  // namespace devserver
