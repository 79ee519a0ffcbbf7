// Raw bytes as an update archive: whatever they are, nothing is written outside the
// destination, and a refused archive leaves the destination as it was.
#include <algorithm>
#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/fs/ZipExtractor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    fuzz::clearScratch();
    const std::string root = fuzz::scratch();
    const std::string archive = fuzz::writeFile(root + "pkg.zip", {reinterpret_cast<const char*>(data), size});
    fuzz::writeFile(root + "upd/version.json", "old");
    const auto before = fuzz::listing(root);

    platform::ZipLimits limits;
    limits.maxTotalBytes = 8 << 20;
    limits.maxEntryBytes = 4 << 20;
    auto result = platform::ZipExtractor::extract(archive, root + "upd", limits);

    for (const auto& path : fuzz::listing(root))
        FUZZ_CHECK(path == "pkg.zip" || path == "upd" || path.rfind("upd/", 0) == 0);
    if (!result) {
        FUZZ_CHECK(fuzz::listing(root) == before);
        FUZZ_CHECK(fuzz::readFile(root + "upd/version.json") == "old");
    }
    return 0;
}
