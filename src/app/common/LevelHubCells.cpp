/*
 * Keeps one table of makers by name for the whole program, which setMaker edits and make reads.
 */
#include "app/common/LevelHubCells.h"

#include <map>

namespace {

std::map<std::string, LevelHubCells::Maker>& makers() {
    // Built at first use, so even a registration during static initialisation finds it ready.
    static std::map<std::string, LevelHubCells::Maker> table;
    return table;
}

}  // namespace

void LevelHubCells::setMaker(const std::string& name, Maker maker) {
    if (maker) makers()[name] = std::move(maker);
    else makers().erase(name);
}

std::shared_ptr<platform::Node> LevelHubCells::make(const std::string& name, const platform::Json& with) {
    const auto found = makers().find(name);
    return found == makers().end() ? nullptr : found->second(with);
}
