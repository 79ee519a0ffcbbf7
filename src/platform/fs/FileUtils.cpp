#include "platform/fs/FileUtils.h"
#include "platform/scene/TextureSource.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

std::unique_ptr<FileUtils>& instanceSlot() {
    static std::unique_ptr<FileUtils> instance;
    return instance;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Opens `path` for reading when it is a regular file, giving its length too. Nothing
// there, or not a regular file: -1, and the search goes on. A regular file that cannot
// be opened: -2, and the search stops there, as the existence test would have chosen it.
int openRegularFile(const std::string& path, size_t& length) {
    // Not blocking: a FIFO of that name is refused below instead of waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno != ENOENT && errno != ENOTDIR && isRegularFile(path) ? -2 : -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    length = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    return fd;
}


// A rename is only durable once the folder that holds the name is flushed too.
void syncParentFolder(const std::string& path) {
    std::string parent = fs::path(path).parent_path().string();
    if (parent.empty()) parent = ".";
    int fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Whether the lookup of `name` is remembered. A path that stands as it is (a save file, a
// download) costs one probe and is written by others: only names resolved through the
// search paths are remembered.
bool isRemembered(const std::string& name, const std::map<std::string, std::string>& lookup) {
    if (name.empty() || FileUtils::isAbsolutePath(name)) return false;
    auto it = lookup.find(name);
    return it == lookup.end() || !FileUtils::isAbsolutePath(it->second);
}

// Shared by every instance, so that a new instance never repeats a number an earlier one
// handed out and a cache keyed by it cannot take stale entries for fresh ones.
uint64_t nextGeneration() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

std::string defaultWritableFolder() {
    if (const char* env = std::getenv("PETCLIENT_WRITABLE_PATH"); env && *env) return env;
    // The data-home variable only counts when absolute, as the desktop convention says.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return FileUtils::withTrailingSlash(xdg) + "petclient/";
    std::string home = homeFolder();
    if (!home.empty()) return FileUtils::withTrailingSlash(home) + ".local/share/petclient/";
    return "petclient-data/";
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new FileUtils());
        // Images, sheets and fonts that nodes load are found through these search paths.
        TextureSource::setResolver([](const std::string& name) { return getInstance().fullPathForFilename(name); });
        TextureSource::setReader([](const std::string& name) { return getInstance().readBytes(name); });
    }
    return *slot;
}

void FileUtils::destroyInstance() {
    TextureSource::reset();
    instanceSlot().reset();
}

FileUtils::FileUtils() {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    _resourceRoot = ec ? std::string("./") : withTrailingSlash(cwd.string());
    _searchPaths = {_resourceRoot};
    _generation = nextGeneration();
}

void FileUtils::purgeCachedEntries() {
    _resolved.clear();
    _generation = nextGeneration();
}

bool FileUtils::writeAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

bool FileUtils::isAbsolutePath(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string FileUtils::withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/') path.push_back('/');
    return path;
}

std::string FileUtils::normaliseSearchPath(const std::string& path) const {
    if (isAbsolutePath(path)) return withTrailingSlash(path);
    if (path.empty()) return _resourceRoot;
    return withTrailingSlash(_resourceRoot + path);
}

void FileUtils::setResourceRoot(const std::string& folder) {
    std::string old = _resourceRoot;
    _resourceRoot = withTrailingSlash(folder.empty() ? std::string("./") : folder);
    // The root is searched as a path of its own; keep it in step with the new root.
    std::replace(_searchPaths.begin(), _searchPaths.end(), old, _resourceRoot);
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths.clear();
    for (const auto& p : paths) {
        std::string full = normaliseSearchPath(p);
        if (std::find(_searchPaths.begin(), _searchPaths.end(), full) == _searchPaths.end())
            _searchPaths.push_back(std::move(full));
    }
    if (std::find(_searchPaths.begin(), _searchPaths.end(), _resourceRoot) == _searchPaths.end())
        _searchPaths.push_back(_resourceRoot);
    purgeCachedEntries();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string full = normaliseSearchPath(path);
    auto it = std::find(_searchPaths.begin(), _searchPaths.end(), full);
    if (it != _searchPaths.end()) {
        if (!front || it == _searchPaths.begin()) return;
        _searchPaths.erase(it);
    }
    if (front)
        _searchPaths.insert(_searchPaths.begin(), std::move(full));
    else
        _searchPaths.push_back(std::move(full));
    purgeCachedEntries();
}

void FileUtils::setFilenameLookupDictionary(std::map<std::string, std::string> dictionary) {
    _lookup = std::move(dictionary);
    purgeCachedEntries();
}

std::optional<std::string> FileUtils::firstPlace(const std::string& name,
                                                 const std::function<bool(const std::string&)>& accept) const {
    if (name.empty()) return std::nullopt;
    const std::string* wanted = &name;
    if (auto it = _lookup.find(name); it != _lookup.end() && !it->second.empty()) wanted = &it->second;
    if (isAbsolutePath(*wanted)) {
        if (accept(*wanted)) return *wanted;
        return std::nullopt;
    }
    for (const auto& folder : _searchPaths) {
        std::string candidate = folder + *wanted;
        if (accept(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> FileUtils::fullPathForFilename(const std::string& name) const {
    const bool remembered = isRemembered(name, _lookup);
    if (remembered)
        if (auto it = _resolved.find(name); it != _resolved.end()) return it->second;
    auto found = firstPlace(name, [](const std::string& path) { return isRegularFile(path); });
    if (remembered) _resolved.emplace(name, found);
    return found;
}

bool FileUtils::isFileExist(const std::string& name) const { return fullPathForFilename(name).has_value(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> FileUtils::readBytes(const std::string& name) const {
    // Each place is opened rather than tested first: a configuration load reads a hundred
    // files, and the test would be one more call for each.
    // A remembered place is opened straight away; a remembered miss is still a miss. A
    // remembered file that is gone since is looked for again.
    int fd = -1;
    size_t expected = 0;
    const bool remembered = isRemembered(name, _lookup);
    auto known = remembered ? _resolved.find(name) : _resolved.end();
    if (known != _resolved.end()) {
        if (!known->second) return std::nullopt;
        fd = openRegularFile(*known->second, expected);
        if (fd == -1) {
            _resolved.erase(known);
        }
    }
    if (fd == -1) {
        std::optional<std::string> place =
            firstPlace(name, [&](const std::string& path) { return (fd = openRegularFile(path, expected)) != -1; });
        // A file that is there but cannot be opened is not remembered either way.
        if (remembered && fd != -2) _resolved.emplace(name, fd >= 0 ? place : std::nullopt);
    }
    if (fd < 0) return std::nullopt;
    // Read straight into the text, sized from the file's length and one byte more, so that
    // the read that finds the end needs no growth: a large table is neither copied from a
    // buffer nor moved at each growth. A regular file that gives less than was asked is at
    // its end, so a file of the length it had is one read; a file that grows meanwhile
    // fills the spare byte and is read on to its end.
    std::string data(expected + 1, '\0');
    size_t got = 0;
    for (;;) {
        if (got == data.size()) data.resize(data.size() + 64 * 1024);
        size_t asked = data.size() - got;
        ssize_t n = ::read(fd, data.data() + got, asked);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
        if (static_cast<size_t>(n) < asked && got >= expected) break;
    }
    ::close(fd);
    data.resize(got);
    return data;
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    auto data = readBytes(name);
    if (data && data->compare(0, 3, "\xEF\xBB\xBF") == 0) data->erase(0, 3);
    return data;
}

bool FileUtils::writeFile(const std::string& path, std::string_view data) {
    if (path.empty() || path.back() == '/') return false;
    const std::string temp = path + ".tmp";
    // A temporary left by an earlier crash is simply replaced.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::warning("files: cannot write {}: {}", path, std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        Log::warning("files: writing {} failed: {}", path, std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (_beforeRename && !_beforeRename(temp, path)) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::warning("files: cannot replace {}: {}", path, std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    syncParentFolder(path);
    purgeCachedEntries();
    return true;
}

bool FileUtils::createDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    return isDirectoryExist(path);
}

bool FileUtils::removeDirectory(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return true;
    if (!fs::is_directory(status)) return false;  // a file or a link is not a folder
    fs::remove_all(path, ec);
    purgeCachedEntries();
    return !fs::exists(fs::symlink_status(path, ec));
}

bool FileUtils::removeFile(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return true;
    if (fs::is_directory(status)) return false;
    purgeCachedEntries();
    return ::unlink(path.c_str()) == 0;
}

std::string FileUtils::getWritablePath() {
    std::string folder = _writableOverride.empty() ? defaultWritableFolder() : _writableOverride;
    // Absolute, so that files kept there resolve the same whatever the search paths are.
    std::error_code ec;
    if (auto absolute = fs::absolute(folder, ec); !ec) folder = absolute.lexically_normal().string();
    folder = withTrailingSlash(folder);
    if (folder != _writableCreated) {
        if (createDirectory(folder))
            _writableCreated = folder;
        else
            Log::warning("files: cannot create the writable folder {}", folder);
    }
    return folder;
}

void FileUtils::setWritablePath(const std::string& folder) { _writableOverride = folder; }

}  // namespace platform
