#pragma once
// Unpacks an update archive into a folder, all or nothing.
//
// Every entry name is checked before anything is written: an absolute name, a drive
// letter, a backslash, or a ".." that would climb out of the folder refuses the whole
// archive. The files are first unpacked into a staging folder inside the destination
// and only then moved into place; any failure puts back what was there before, so a
// bad or truncated archive never leaves a half-applied update behind.
//
// An entry name longer than a file system takes refuses the archive before any folder is
// listed.
//
// An archive is also refused before anything is written when what it declares is more
// than the device should take: too many bytes in all or in one entry, an entry that
// inflates far beyond its packed size, or more than the destination has free. An entry
// that inflates past the size it declares fails while it is unpacked.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ZipExtractResult {
    bool ok = false;
    std::string error;      // why the archive was refused; empty when ok
    int filesWritten = 0;   // files placed in the destination
    explicit operator bool() const { return ok; }
};

// Bounds on what one archive may unpack. The defaults fit the largest update with room.
struct ZipLimits {
    // Sum of the declared sizes of all entries.
    uint64_t maxTotalBytes = uint64_t{512} << 20;
    // Declared size of any one entry.
    uint64_t maxEntryBytes = uint64_t{256} << 20;
    // Declared size over packed size of one entry; only entries above `ratioFloorBytes`
    // are judged, since a small file of one repeated byte is harmless.
    uint64_t maxRatio = 200;
    uint64_t ratioFloorBytes = uint64_t{1} << 20;
    // Space the destination must keep free after the archive's declared bytes.
    uint64_t keepFreeBytes = 0;
    // An entry name longer than this, or with a part between slashes longer than
    // `maxComponentBytes`: no file system here takes such a name, and the folder list
    // would cost the name's length once per folder in it.
    size_t maxNameBytes = 1024;
    size_t maxComponentBytes = 255;
};

class ZipExtractor {
public:
    // Unpacks `archivePath` into `destFolder` (made, with its parents, when missing).
    static ZipExtractResult extract(const std::string& archivePath, const std::string& destFolder);
    static ZipExtractResult extract(const std::string& archivePath, const std::string& destFolder,
                                    const ZipLimits& limits);

    // The entry name as a path below the destination ("a/./b//c" gives "a/b/c"), or
    // nothing when the name may not be unpacked. A folder entry keeps its trailing '/'.
    static std::optional<std::string> safeEntryPath(std::string_view entryName);
};

}  // namespace platform
