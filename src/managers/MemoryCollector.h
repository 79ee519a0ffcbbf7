#pragma once
// `g_memoryCollector`: frees what a battle leaves cached on the phones, where memory is
// short: every loaded armature description and every sprite frame nothing shows any
// more, then loads the icon sheets again, which every screen shows. On the desktops it
// does nothing. The scene manager calls `collect` when a scene change leaves the battle.
//
// It also keeps a table of resources logged per module; nothing fills it yet.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MemoryCollector {
public:
    struct LoggedRes {
        std::string path;
        std::string t;
    };

    // The icon sheets loaded again after a collection, in order.
    static constexpr const char* kIconSheets[] = {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"};

    // Makes `name` the current module with an empty list.
    void setCurrentMod(const std::string& name);
    // Appends to the current module's list; nothing without a current module.
    void logRes(const std::string& path, const std::string& t);
    // Android and iOS only (the launcher's platform); a no-op elsewhere and without a launcher.
    void collect();

    const std::map<std::string, std::vector<LoggedRes>>& resTable() const { return _resTable; }
    const std::optional<std::string>& currentMod() const { return _mod; }

private:
    std::map<std::string, std::vector<LoggedRes>> _resTable;
    std::optional<std::string> _mod;
};

extern std::unique_ptr<MemoryCollector> g_memoryCollector;
