#pragma once
// A small table of named text values kept in one file of the writable folder.
//
// The file is read once, when the store is made; afterwards the table in memory is
// the truth and every change rewrites the whole file at once (temporary file, flush,
// rename), so a crash leaves the previous file whole. Values are bytes: anything,
// enciphered text included, comes back exactly as it was set.
//
// With a secret the file is enciphered under it (XXTEA); a file written under another
// secret, a damaged file or a missing one all load as an empty table.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class KeyValueStore {
public:
    // `fileName` relative to the writable folder, or an absolute path.
    explicit KeyValueStore(const std::string& fileName = "store.json", std::string secret = {});

    std::optional<std::string> get(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;
    bool contains(const std::string& key) const { return _values.count(key) > 0; }
    std::vector<std::string> keys() const;

    // Sets the value and writes the file. False when the file could not be written: the
    // table keeps the new value for the rest of the run, and the file its old content.
    // A key that is not valid UTF-8 is refused (false, nothing changed).
    bool set(const std::string& key, const std::string& value);
    // Removes the key (if present) and writes the file.
    bool remove(const std::string& key);

    const std::string& path() const { return _path; }
    // Whether the file existed but could not be read back (damaged, or another secret).
    bool loadFailed() const { return _loadFailed; }

private:
    void load();
    bool save();

    std::string _path;
    std::string _secret;
    std::map<std::string, std::string> _values;
    bool _loadFailed = false;
};

}  // namespace platform
