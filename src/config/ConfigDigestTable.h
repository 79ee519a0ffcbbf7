#pragma once
// The expected digests of the configuration files, `confgMd5`: a map from a file's path
// ("config/pet.json", "mo/<platform>/<channel>/config/pet.json", "mo/moFile.json") to the
// MD5 of the file's raw bytes, 32 lower-case hexadecimal digits. The build writes it from
// the shipped files into "config/confgMd5.json" (a JSON object of path to digest), read
// through the search paths, so that a hot update that brings new tables brings its own
// digests. A file without an entry counts as changed.
//
// `isModify` is unset at start and set by the first file whose digest differs; nothing
// clears it during a run. On a phone a set flag keeps the player at the login scene.
#include <map>
#include <optional>
#include <string>

class ConfigDigestTable {
public:
    static constexpr const char* FILE_NAME = "config/confgMd5.json";

    // Reads the digest file through the search paths, replacing the entries and clearing
    // the flag. A missing or unreadable file leaves the table empty (every file then
    // counts as changed) and returns false.
    bool load(const std::string& name = FILE_NAME);
    // Whether load() ran since the last reset.
    bool isLoaded() const { return _loaded; }
    // Forgets every entry and the flag.
    void reset();

    std::optional<std::string> expected(const std::string& path) const;
    void set(const std::string& path, std::string digest) { _entries[path] = std::move(digest); }
    size_t size() const { return _entries.size(); }

    bool isModify() const { return _isModify; }
    void setModify() { _isModify = true; }

private:
    std::map<std::string, std::string> _entries;
    bool _isModify = false;
    bool _loaded = false;
};

extern ConfigDigestTable confgMd5;
