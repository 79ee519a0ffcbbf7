#pragma once
// The makers of the pieces the level hub lays out on its dungeon and daily tabs. Those
// pieces belong to the dungeon and daily-copy screens, which stand beside the hub rather
// than under it: each registers its maker here from its own file, and the hub asks for a
// piece by name without knowing its class. A name without a maker gives null, and the hub
// then leaves that place empty.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class LevelHubCells {
public:
    // The names the hub asks for: a dungeon tab entry (made with the map list entry), a
    // daily map button and a daily map page (each made with its page position).
    static constexpr const char* kDungeonCell = "DungeonCell";
    static constexpr const char* kDailyButton = "dailyBtn";
    static constexpr const char* kDailyPage = "dailyCell";

    using Maker = std::function<std::shared_ptr<platform::Node>(const platform::Json& with)>;
    // Registers the maker of a piece; an empty maker takes it out again.
    static void setMaker(const std::string& name, Maker maker);
    static std::shared_ptr<platform::Node> make(const std::string& name, const platform::Json& with);
};
