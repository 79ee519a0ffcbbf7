#pragma once
// The files of a sample world, and the built-in world used when there is none.
//
// A world folder holds:
//   worldinfo.json   the world-information reply
//   gameVer.json     the per-platform version file of the update service
//   serverlist.json  the server-list reply
//   acts/<act>.json or acts/<mod>.<act>.json   the canned reply of a game action
//   patches/<file>   the patch archives the version file names
//   notice.html      the notice page
// In the JSON files these placeholders are replaced by the running server's values:
// {{base}} (http://127.0.0.1:<port>), {{host}}, {{port}} and {{chat}} (the chat address).
// Names that come from requests (an act, a patch file) must be plain file names; any
// other name is refused, so a request can never reach a file outside the folder.
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Json.h"

namespace devserver {

class WorldFolder {
public:
    struct Addresses {
        std::string host = "127.0.0.1";
        int port = 0;
        int chatPort = 0;
        std::string base() const;
        std::string chat() const;
    };

    WorldFolder() = default;
    explicit WorldFolder(std::string dir);
    bool isSet() const { return !_dir.empty(); }
    const std::string& dir() const { return _dir; }

    // A file of the folder as text, placeholders replaced; nothing when absent.
    std::optional<std::string> file(std::string_view name, const Addresses& addresses) const;
    // The canned reply text of an action: acts/<mod>.<act>.json, else acts/<act>.json.
    std::optional<std::string> actFile(std::string_view mod, std::string_view act, const Addresses& addresses) const;
    // The path of a patch archive; nothing for a name that is not a plain file name or
    // that is not there.
    std::optional<std::string> patchPath(std::string_view name) const;

    // Letters, digits, '.', '_' and '-', not starting with '.'.
    static bool isPlainFileName(std::string_view name);
    static std::string substitute(std::string text, const Addresses& addresses);
    // A configuration table (a JSON array) read from its file; an empty one, with a
    // warning, when the file is missing or holds anything else.
    static platform::Json readTable(const std::string& path);

    // The built-in world: no update, one game server and the account server on this
    // server, the chat endpoint on the chat port.
    static platform::Json defaultWorldInfo(const Addresses& addresses);
    static platform::Json defaultVersionFile();
    static platform::Json defaultServerList(const Addresses& addresses);

private:
    std::optional<std::string> readRaw(const std::string& path) const;
    std::string _dir;
};

}  // namespace devserver
