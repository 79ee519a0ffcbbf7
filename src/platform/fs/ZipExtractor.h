#pragma once
// Unpacks an update archive into a folder, all or nothing.
//
// Every entry name is checked before anything is written: an absolute name, a drive
// letter, a backslash, or a ".." that would climb out of the folder refuses the whole
// archive. The files are first unpacked into a staging folder inside the destination
// and only then moved into place; any failure puts back what was there before, so a
// bad or truncated archive never leaves a half-applied update behind.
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

class ZipExtractor {
public:
    // Unpacks `archivePath` into `destFolder` (made, with its parents, when missing).
    static ZipExtractResult extract(const std::string& archivePath, const std::string& destFolder);

    // The entry name as a path below the destination ("a/./b//c" gives "a/b/c"), or
    // nothing when the name may not be unpacked. A folder entry keeps its trailing '/'.
    static std::optional<std::string> safeEntryPath(std::string_view entryName);
};

}  // namespace platform
