#pragma once
// The files of the game: where a resource name is found (search paths and the
// file-name lookup dictionary), reading and writing whole files, folders, and the
// writable folder where downloads, updates and the save file live.
//
// Resource names are resolved through the search paths; paths given to writeFile,
// createDirectory and the remove calls are taken as they stand.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class FileUtils {
public:
    static FileUtils& getInstance();
    // Drops the instance so the next getInstance() starts afresh (tests).
    static void destroyInstance();

    // --- Resource root and search paths -------------------------------------------
    // The folder relative search paths are taken from; it is always searched too
    // (last, unless a search path list names it elsewhere). Defaults to the working
    // folder at creation. Ends with '/'.
    void setResourceRoot(const std::string& folder);
    const std::string& getResourceRoot() const { return _resourceRoot; }

    // Replaces the list. Order is the search order; the resource root is appended when
    // the list does not name it.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Appends a folder, or puts it first with `front`. A folder already in the list is
    // not added twice; with `front` it moves to the front.
    void addSearchPath(const std::string& path, bool front = false);
    // Every entry is absolute-or-root-based and ends with '/'.
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // A name found in this dictionary is opened as the name it maps to (channel builds
    // replace a few files this way). One level: the mapped name is not looked up again.
    void setFilenameLookupDictionary(std::map<std::string, std::string> dictionary);
    const std::map<std::string, std::string>& getFilenameLookupDictionary() const { return _lookup; }

    // The full path of the first existing file for `name`: the lookup dictionary first,
    // then an absolute name as it stands, then each search path + name in order.
    // Nothing when no search path holds it.
    //
    // Answers for names searched through the search paths are remembered, a missing file
    // too, so a screen that names the same pictures for every cell probes the disk once
    // per name; an absolute path is probed each time. What was remembered is
    // forgotten when the search paths, the resource root or the lookup dictionary change,
    // when this class writes or removes a file or folder, and on purgeCachedEntries()
    // (called after a patch is unpacked into a searched folder). A file that vanished
    // since is looked for again when it is read.
    std::optional<std::string> fullPathForFilename(const std::string& name) const;
    // Forgets every remembered lookup; files put into searched folders by other means
    // than this class (an unpacked patch) are found after it.
    void purgeCachedEntries();
    // A number that changes each time the remembered lookups are forgotten, on any
    // instance: caches built on top of the lookups (parsed layouts) compare it to know
    // when they are stale.
    uint64_t getLookupGeneration() const { return _generation; }

    // --- Queries and whole-file reads --------------------------------------------
    // Whether `name` resolves to an existing regular file.
    bool isFileExist(const std::string& name) const;
    // Whether `path`, as it stands, is a folder.
    bool isDirectoryExist(const std::string& path) const;
    // The whole file, as bytes. Nothing when the name does not resolve or cannot be read.
    std::optional<std::string> readBytes(const std::string& name) const;
    // The whole file as text: the bytes without a leading UTF-8 byte-order mark.
    std::optional<std::string> readText(const std::string& name) const;

    // --- Writes and folders (paths as they stand) ------------------------------------
    // Replaces the file with `data` as a whole: written to "<path>.tmp", flushed to
    // disk, then renamed over `path`, so a crash leaves either the old or the new file.
    // False (and the old file untouched) when anything fails. The folder must exist.
    bool writeFile(const std::string& path, std::string_view data);
    // Makes the folder and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path);
    // Removes the folder and everything in it (links are removed, not followed).
    // True when nothing is left at `path`, also when nothing was there.
    bool removeDirectory(const std::string& path);
    // Removes one file (not a folder). True when nothing is left at `path`.
    bool removeFile(const std::string& path);

    // --- Writable folder -------------------------------------------------------------
    // Where the game may write: the folder set by setWritablePath, else the environment
    // variable PETCLIENT_WRITABLE_PATH, else $XDG_DATA_HOME/petclient/, else
    // ~/.local/share/petclient/. Always absolute and ending with '/'; created on first use.
    std::string getWritablePath();
    // Overrides the writable folder (tests); an empty text returns to the default.
    void setWritablePath(const std::string& folder);

    // Called between the flushed temporary file and the rename. Returning false stops
    // the write there, as a crash would: the temporary file stays, the target keeps its
    // old content and writeFile reports failure. Tests use it to prove the old file
    // survives; an empty function removes the hook.
    using BeforeRenameHook = std::function<bool(const std::string& tempPath, const std::string& path)>;
    void setBeforeRenameHook(BeforeRenameHook hook) { _beforeRename = std::move(hook); }

    // Text helpers on paths.
    static bool isAbsolutePath(std::string_view path);
    // Writes every byte to an open descriptor, retrying on interruption and short writes.
    static bool writeAll(int fd, std::string_view data);
    static std::string withTrailingSlash(std::string path);

private:
    FileUtils();
    std::string normaliseSearchPath(const std::string& path) const;
    // The first of the places `name` may be at (see fullPathForFilename) that `accept`
    // takes; the search stops at the first one it takes.
    std::optional<std::string> firstPlace(const std::string& name,
                                          const std::function<bool(const std::string&)>& accept) const;

    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    // The full path each looked-up name resolved to, or nothing for a miss.
    mutable std::unordered_map<std::string, std::optional<std::string>> _resolved;
    uint64_t _generation = 0;
    std::map<std::string, std::string> _lookup;
    std::string _writableOverride;
    std::string _writableCreated;  // the folder last made sure of, to create it only once
    BeforeRenameHook _beforeRename;
};

}  // namespace platform
