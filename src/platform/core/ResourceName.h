#pragma once
// The rule for names that one file gives for another: a layout's pictures, fonts and
// referenced layouts, a sprite sheet's image and frame names, an armature's sheet. Such a
// file may come with an update, so the name it gives is looked up only below the resource
// folders and never makes the game open a file elsewhere on the device.
#include <string_view>

namespace platform {

class ResourceName {
public:
    // Whether `name` is a relative name that stays below the folder it is looked up in:
    // not empty, no leading '/', no backslash, no drive or scheme (':'), and every segment
    // between slashes a plain name (no "..", "." or empty segment).
    static bool isConfined(std::string_view name);
};

}  // namespace platform
