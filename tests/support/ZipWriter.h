#pragma once
// Writes a real zip archive with libzip, for tests that unpack one (the extractor's own
// and the launcher's patches). A name ending in '/' is a folder entry. Entries are stored
// uncompressed by default so that a test can damage their bytes in place.
#include <string>
#include <utility>
#include <vector>

namespace platform::test {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

enum class ZipMethod { Store, Deflate };

// False when the archive cannot be written.
bool writeZip(const std::string& path, const ZipEntries& entries, ZipMethod method = ZipMethod::Store);

// The archive's bytes, written through a temporary file; empty when it cannot be made.
std::string zipBytes(const ZipEntries& entries, ZipMethod method = ZipMethod::Store);

}  // namespace platform::test
