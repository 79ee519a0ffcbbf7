#include "platform/fs/ZipExtractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

struct Entry {
    zip_uint64_t index = 0;
    std::string path;       // below the destination, without a trailing '/'
    bool folder = false;
    zip_uint64_t size = 0;
    zip_uint64_t packed = 0;
};

struct Placed {
    std::string target;
    std::string saved;      // where the file that was there before waits, or empty
};

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

// Everything below the destination this extraction made or moved, so that a failure
// can put the folder back as it was.
struct Transaction {
    std::string dest;
    std::string staging;
    bool destCreated = false;
    std::vector<std::string> createdFolders;
    std::vector<Placed> placed;

    void rollback() {
        for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
            if (!it->saved.empty())
                ::rename(it->saved.c_str(), it->target.c_str());
            else
                ::unlink(it->target.c_str());
        }
        placed.clear();
        for (auto it = createdFolders.rbegin(); it != createdFolders.rend(); ++it) ::rmdir(it->c_str());
        createdFolders.clear();
        dropStaging();
        if (destCreated) ::rmdir(dest.c_str());
    }

    void dropStaging() {
        if (staging.empty()) return;
        std::error_code ec;
        fs::remove_all(staging, ec);
        staging.clear();
    }
};

// What a log line shows of an entry name: a refused name may be any length.
std::string shownName(std::string_view name) {
    constexpr size_t kShown = 120;
    if (name.size() <= kShown) return std::string(name);
    return std::string(name.substr(0, kShown)) + "... (" + std::to_string(name.size()) + " bytes)";
}

// Why a name is longer than any file system takes, or nothing. Checked before the name is
// split or copied, so that a huge name costs no more than reading it.
std::optional<std::string> nameTooLong(std::string_view name, const ZipLimits& limits) {
    if (name.size() > limits.maxNameBytes)
        return "refused entry \"" + shownName(name) + "\": its name is longer than " +
               std::to_string(limits.maxNameBytes) + " bytes";
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        size_t end = slash == std::string_view::npos ? name.size() : slash;
        if (end - start > limits.maxComponentBytes)
            return "refused entry \"" + shownName(name) + "\": a part of its name is longer than " +
                   std::to_string(limits.maxComponentBytes) + " bytes";
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return std::nullopt;
}

ZipExtractResult failure(std::string error) {
    Log::warning("ZipExtractor: " + error);
    ZipExtractResult r;
    r.error = std::move(error);
    return r;
}

// Unpacks one entry into `file`; false on a read error, a CRC mismatch or a size
// that differs from the one the archive declares.
bool unpackEntry(zip_t* archive, const Entry& entry, const std::string& file, std::string& error) {
    zip_file_t* zf = zip_fopen_index(archive, entry.index, 0);
    if (!zf) {
        error = "cannot read entry \"" + entry.path + "\": " + zip_strerror(archive);
        return false;
    }
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        zip_fclose(zf);
        error = "cannot write \"" + entry.path + "\": " + std::strerror(errno);
        return false;
    }
    char buffer[64 * 1024];
    zip_uint64_t total = 0;
    bool ok = true;
    for (;;) {
        zip_int64_t n = zip_fread(zf, buffer, sizeof buffer);
        if (n < 0) {
            error = "entry \"" + entry.path + "\" is damaged: " + zip_file_strerror(zf);
            ok = false;
            break;
        }
        if (n == 0) break;
        total += static_cast<zip_uint64_t>(n);
        if (total > entry.size) {  // the declared size is the bound the archive was checked against
            error = "entry \"" + entry.path + "\" inflates beyond the size the archive declares";
            ok = false;
            break;
        }
        if (!FileUtils::writeAll(fd, std::string_view(buffer, static_cast<size_t>(n)))) {
            error = "cannot write \"" + entry.path + "\": " + std::strerror(errno);
            ok = false;
            break;
        }
    }
    if (ok && total != entry.size) {
        error = "entry \"" + entry.path + "\" is shorter than the archive says";
        ok = false;
    }
    if (ok && ::fsync(fd) != 0) {
        error = "cannot write \"" + entry.path + "\": " + std::strerror(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = "cannot write \"" + entry.path + "\": " + std::strerror(errno);
        ok = false;
    }
    zip_fclose(zf);
    return ok;
}

// The kind of what lies at `path` without following a final link: 0 nothing,
// 'd' folder, 'f' anything else that is not a link, 'l' a link.
char kindAt(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return 0;
    if (S_ISLNK(st.st_mode)) return 'l';
    if (S_ISDIR(st.st_mode)) return 'd';
    return 'f';
}

// Checks the folders of `relative` below `dest`: a link on the way could carry the
// write outside the destination, and a file where a folder must be cannot be fixed.
bool checkPathOnDisk(const std::string& dest, const std::string& relative, bool folder, std::string& error) {
    std::string current = dest;
    size_t start = 0;
    while (start <= relative.size()) {
        size_t slash = relative.find('/', start);
        bool last = slash == std::string::npos;
        current += relative.substr(start, last ? std::string::npos : slash - start);
        char kind = kindAt(current);
        if (kind == 'l') {
            error = "\"" + relative + "\" would be written through a link";
            return false;
        }
        if (!last || folder) {
            if (kind == 'f') {
                error = "\"" + relative + "\" needs a folder where a file is";
                return false;
            }
        } else if (kind == 'd') {
            error = "\"" + relative + "\" would replace a folder";
            return false;
        }
        if (last) break;
        current += '/';
        start = slash + 1;
    }
    return true;
}

// Bytes free for us at `folder`, or at its nearest existing parent when it is missing.
std::optional<uint64_t> freeSpaceAt(std::string folder) {
    for (;;) {
        struct statvfs st {};
        if (::statvfs(folder.c_str(), &st) == 0) return static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
        if (errno != ENOENT && errno != ENOTDIR) return std::nullopt;
        auto parent = fs::path(folder).parent_path();
        if (parent.empty() || parent == fs::path(folder)) return std::nullopt;
        folder = parent.string();
    }
}

// Refuses what the archive declares when it is more than the limits allow.
bool checkDeclaredSizes(const std::vector<Entry>& entries, const ZipLimits& limits, const std::string& destFolder,
                        std::string& error) {
    uint64_t total = 0;
    for (const auto& e : entries) {
        if (e.folder) continue;
        if (e.size > limits.maxEntryBytes) {
            error = "entry \"" + e.path + "\" declares " + std::to_string(e.size) + " bytes, above the limit of " +
                    std::to_string(limits.maxEntryBytes);
            return false;
        }
        if (e.size > limits.ratioFloorBytes && e.size / std::max<zip_uint64_t>(e.packed, 1) >= limits.maxRatio) {
            error = "entry \"" + e.path + "\" inflates " + std::to_string(e.size / std::max<zip_uint64_t>(e.packed, 1)) +
                    " times its packed size";
            return false;
        }
        total += e.size;  // each term is bounded above, so the sum cannot wrap
        if (total > limits.maxTotalBytes) {
            error = "the archive declares more than " + std::to_string(limits.maxTotalBytes) + " bytes";
            return false;
        }
    }
    auto free = freeSpaceAt(destFolder);
    if (!free) {
        error = "cannot tell the free space at " + destFolder;
        return false;
    }
    if (*free < limits.keepFreeBytes || *free - limits.keepFreeBytes < total) {
        error = "the archive declares " + std::to_string(total) + " bytes, more than " + destFolder + " has free";
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ZipExtractor::safeEntryPath(std::string_view name) {
    if (name.empty() || name.front() == '/') return std::nullopt;
    if (name.find('\\') != std::string_view::npos) return std::nullopt;
    if (name.find('\0') != std::string_view::npos) return std::nullopt;
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
        return std::nullopt;
    bool folder = name.back() == '/';
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        std::string_view part = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") {
            if (parts.empty()) return std::nullopt;  // would climb out of the destination
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::string path;
    for (auto part : parts) {
        if (!path.empty()) path += '/';
        path += part;
    }
    if (path.empty()) {
        if (folder) return std::string();  // the destination itself
        return std::nullopt;
    }
    if (folder) path += '/';
    return path;
}

ZipExtractResult ZipExtractor::extract(const std::string& archivePath, const std::string& destFolder) {
    return extract(archivePath, destFolder, ZipLimits{});
}

ZipExtractResult ZipExtractor::extract(const std::string& archivePath, const std::string& destFolder,
                                       const ZipLimits& limits) {
    if (destFolder.empty()) return failure("no destination folder given");
    int zerr = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!archive) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, zerr);
        std::string text = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return failure("cannot open " + archivePath + ": " + text);
    }

    // 1. Check every name before anything touches the disk.
    zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::vector<Entry> entries;
    std::set<std::string> files, folders;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return failure("cannot read the entry list of " + archivePath);
        if (auto tooLong = nameTooLong(st.name, limits)) return failure(*tooLong);
        auto safe = safeEntryPath(st.name);
        if (!safe) return failure("refused entry \"" + shownName(st.name) + "\": not a plain path inside the destination");
        if (safe->empty()) continue;
        Entry e;
        e.index = static_cast<zip_uint64_t>(i);
        e.folder = safe->back() == '/';
        e.path = e.folder ? safe->substr(0, safe->size() - 1) : *safe;
        if (!e.folder && !((st.valid & ZIP_STAT_SIZE) && (st.valid & ZIP_STAT_COMP_SIZE)))
            return failure("entry \"" + e.path + "\" does not declare its size");
        e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        e.packed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        if (e.folder) {
            folders.insert(e.path);
        } else if (!files.insert(e.path).second) {
            return failure("entry \"" + e.path + "\" appears twice");
        }
        // Only the entry's own folder is listed, not each folder above it: the list costs
        // the names' length once, however many folders a name has.
        if (size_t slash = e.path.rfind('/'); slash != std::string::npos) folders.insert(e.path.substr(0, slash));
        entries.push_back(std::move(e));
    }
    // A file is also a folder when a listed folder is the file or lies below it.
    for (const auto& f : files) {
        auto below = folders.lower_bound(f + "/");
        if (folders.count(f) || (below != folders.end() && below->compare(0, f.size() + 1, f + "/") == 0))
            return failure("entry \"" + f + "\" is both a file and a folder");
    }

    std::string error;
    if (!checkDeclaredSizes(entries, limits, destFolder, error)) return failure(error);

    std::string dest = FileUtils::withTrailingSlash(destFolder);
    Transaction tx;
    tx.dest = dest;
    char destKind = kindAt(destFolder);
    if (destKind == 'f') return failure("the destination " + destFolder + " is not a folder");
    if (destKind) {
        for (const auto& e : entries)
            if (!checkPathOnDisk(dest, e.path, e.folder, error)) return failure(error);
    }

    // 2. Unpack every file into a staging folder inside the destination.
    if (!destKind) {
        std::error_code ec;
        fs::create_directories(destFolder, ec);
        if (ec) return failure("cannot create " + destFolder + ": " + ec.message());
        tx.destCreated = true;
    }
    std::string pattern = dest + ".unzip-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        tx.rollback();
        return failure("cannot create a staging folder in " + destFolder + ": " + std::strerror(errno));
    }
    tx.staging = pattern;
    std::string stagingName = pattern.substr(dest.size());
    for (const auto& e : entries) {
        if (e.path == stagingName || e.path.rfind(stagingName + "/", 0) == 0) {
            tx.rollback();
            return failure("entry \"" + e.path + "\" collides with the staging folder");
        }
    }
    std::vector<std::string> staged(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].folder) continue;
        staged[i] = tx.staging + "/new-" + std::to_string(i);
        if (!unpackEntry(archive.get(), entries[i], staged[i], error)) {
            tx.rollback();
            return failure(error);
        }
    }

    // 3. Move everything into place, keeping what it replaces until the end.
    for (const auto& folder : folders) {
        // Each folder on the way down, made when missing, parents first.
        for (size_t end = folder.find('/');; end = folder.find('/', end + 1)) {
            std::string part = folder.substr(0, end);
            std::string full = dest + part;
            if (kindAt(full) != 'd') {
                if (::mkdir(full.c_str(), 0755) != 0) {
                    error = "cannot create folder \"" + part + "\": " + std::strerror(errno);
                    tx.rollback();
                    return failure(error);
                }
                tx.createdFolders.push_back(full);
            }
            if (end == std::string::npos) break;
        }
    }
    int written = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].folder) continue;
        Placed p{dest + entries[i].path, {}};
        if (kindAt(p.target) == 'f') {
            p.saved = tx.staging + "/old-" + std::to_string(i);
            if (::rename(p.target.c_str(), p.saved.c_str()) != 0) {
                error = "cannot replace \"" + entries[i].path + "\": " + std::strerror(errno);
                tx.rollback();
                return failure(error);
            }
        }
        if (::rename(staged[i].c_str(), p.target.c_str()) != 0) {
            error = "cannot place \"" + entries[i].path + "\": " + std::strerror(errno);
            if (!p.saved.empty()) ::rename(p.saved.c_str(), p.target.c_str());
            tx.rollback();
            return failure(error);
        }
        tx.placed.push_back(std::move(p));
        ++written;
    }
    tx.dropStaging();

    ZipExtractResult ok;
    ok.ok = true;
    ok.filesWritten = written;
    return ok;
}

}  // namespace platform
