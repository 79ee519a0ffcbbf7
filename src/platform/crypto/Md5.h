#pragma once
// MD5 digests as hexadecimal text: file checks of updates and configuration tables
// use lower case; request signatures pick their case.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Md5 {
public:
    // The digest of `bytes` as 32 hexadecimal digits.
    static std::string hex(std::string_view bytes, bool upper = false);
    // The digest of the file's bytes (the path as it stands), read piece by piece;
    // nothing when the file cannot be read.
    static std::optional<std::string> fileHex(const std::string& path, bool upper = false);
};

}  // namespace platform
