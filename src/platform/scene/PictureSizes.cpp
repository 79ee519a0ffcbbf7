/*
 * Keeps one process-wide map from picture name to size, where the first valid size stored for a
 * name stays until reset.
 */
#include "platform/scene/PictureSizes.h"

namespace platform {

PictureSizes& PictureSizes::getInstance() {
    static PictureSizes sizes;
    return sizes;
}

void PictureSizes::remember(const std::string& name, Size size) {
    // Written as !(x > 0) so that a NaN side is refused too.
    if (name.empty() || !(size.width > 0) || !(size.height > 0)) return;
    _sizes.emplace(name, size);
}

std::optional<Size> PictureSizes::sizeOf(const std::string& name) const {
    auto it = _sizes.find(name);
    if (it == _sizes.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
