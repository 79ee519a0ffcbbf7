#pragma once
// The sizes the layouts give their pictures, so that a picture that is not there stands
// at the size it is meant to have wherever it is used: a button or a panel that code makes
// from a picture a layout also names gets the layout's box rather than a fixed square.
// The first layout read that gives a picture a size sets it; a nine-sliced use says
// nothing of the picture's own size and is not taken.
#include <map>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"

namespace platform {

class PictureSizes {
public:
    static PictureSizes& getInstance();

    // `name`: a file or "#frame" as the layouts write it.
    void remember(const std::string& name, Size size);
    std::optional<Size> sizeOf(const std::string& name) const;
    // Forgets every size (a restart, a test).
    void reset() { _sizes.clear(); }

private:
    PictureSizes() = default;
    std::map<std::string, Size> _sizes;
};

}  // namespace platform
