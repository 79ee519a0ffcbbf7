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
//
// A file is read and parsed once and kept while it stays as it is: each look asks the
// file system whether it changed (its size, times and inode), and reads it again when it
// did. Copies of a folder share what they keep; it may be asked from any thread.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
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
    // The same files parsed (a discarded value when the text is no JSON); null when absent.
    std::shared_ptr<const platform::Json> json(std::string_view name, const Addresses& addresses) const;
    std::shared_ptr<const platform::Json> actJson(std::string_view mod, std::string_view act,
                                                  const Addresses& addresses) const;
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
    // A file as it was read, placeholders replaced for the addresses it was read for.
    // What the file system says of a file: inode, size, change and status times.
    using Stamp = std::array<int64_t, 6>;
    struct Kept {
        Stamp stamp{};  // as the file was when it was read
        int port = 0, chatPort = 0;
        std::string text;
        std::shared_ptr<const platform::Json> json;
    };
    struct Cache {
        std::mutex mutex;
        std::map<std::string, std::shared_ptr<const Kept>> files;
    };
    // The folder's file at `path` as it stands; null when absent.
    std::shared_ptr<const Kept> look(const std::string& path, const Addresses& addresses) const;
    std::shared_ptr<const Kept> lookAct(std::string_view mod, std::string_view act, const Addresses& addresses) const;

    std::string _dir;
    std::shared_ptr<Cache> _cache = std::make_shared<Cache>();
};

}  // namespace devserver
