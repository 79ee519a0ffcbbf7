// Well-formed archives whose entry names and contents come from the input ("name\0
// content\0name\0content..."): names that climb out, absolute names, folders and files
// that clash. Nothing lands outside the destination; a refused archive changes nothing.
#include <zip.h>

#include <cstdint>

#include "FuzzSupport.h"
#include "platform/core/Log.h"
#include "platform/fs/ZipExtractor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    fuzz::clearScratch();
    const std::string root = fuzz::scratch();
    const std::string archive = root + "pkg.zip";
    auto parts = fuzz::split({reinterpret_cast<const char*>(data), size}, '\0', 16);
    {
        int err = 0;
        zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        if (!z) return 0;
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            std::string name(parts[i]);
            if (name.empty()) continue;
            if (name.back() == '/') {
                zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
                continue;
            }
            zip_source_t* src = zip_source_buffer(z, parts[i + 1].data(), parts[i + 1].size(), 0);
            if (zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) zip_source_free(src);
        }
        if (zip_close(z) != 0) {
            zip_discard(z);
            return 0;
        }
    }
    fuzz::writeFile(root + "upd/version.json", "old");
    fuzz::writeFile(root + "upd/a/b.txt", "old b");
    const auto before = fuzz::listing(root);

    auto result = platform::ZipExtractor::extract(archive, root + "upd");

    // The staging folder is a sibling of the destination, so this also finds one left
    // behind; a name inside the destination may hold any text, the staging prefix too.
    for (const auto& path : fuzz::listing(root))
        FUZZ_CHECK(path == "pkg.zip" || path == "upd" || path.rfind("upd/", 0) == 0);
    if (!result) {
        FUZZ_CHECK(fuzz::listing(root) == before);
        FUZZ_CHECK(fuzz::readFile(root + "upd/version.json") == "old");
    }
    return 0;
}
