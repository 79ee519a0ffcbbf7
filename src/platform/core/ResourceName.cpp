/*
 * Judges a name by its text alone, without touching the file system.
 */
#include "platform/core/ResourceName.h"

namespace platform {

bool ResourceName::isConfined(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos) return false;
    size_t start = 0;
    while (true) {
        size_t slash = name.find('/', start);
        size_t length = slash == std::string_view::npos ? std::string_view::npos : slash - start;
        std::string_view segment = name.substr(start, length);
        // The empty case covers "a//b" and also "a/", whose last segment is empty. "a/../b" fails
        // at its second segment, while "..a" passes.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

}  // namespace platform
