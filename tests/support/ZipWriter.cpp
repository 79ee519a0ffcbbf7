/*
 * Builds an archive entry by entry through libzip, which writes the file when the archive is
 * closed. zipBytes() goes the same way through a temporary folder and reads the result back.
 */
#include "support/ZipWriter.h"

#include <zip.h>

#include <fstream>
#include <iterator>

#include "support/TempDir.h"

namespace platform::test {

bool writeZip(const std::string& path, const ZipEntries& entries, ZipMethod method) {
    const zip_int32_t compression = method == ZipMethod::Store ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) return false;
    for (const auto& [name, content] : entries) {
        zip_int64_t index;
        if (!name.empty() && name.back() == '/') {
            index = zip_dir_add(z, name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The final 0 leaves the buffer ours: libzip reads it at zip_close(), so `entries`
            // must stay unchanged until then.
            zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
            index = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
            // A successful add hands the source to the archive; only after a failed one is it ours
            // to free.
            if (index < 0) zip_source_free(src);
            else zip_set_file_compression(z, static_cast<zip_uint64_t>(index), compression, 0);
        }
        if (index < 0) {
            // Drops the archive without writing it.
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

std::string zipBytes(const ZipEntries& entries, ZipMethod method) {
    TempDir tmp;
    const std::string path = tmp / "archive.zip";
    if (!writeZip(path, entries, method)) return "";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace platform::test
