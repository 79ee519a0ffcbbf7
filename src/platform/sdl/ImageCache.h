#pragma once
// The decoded pixels of the images the scene shows, by the texture's resource name,
// decoded through SDL2_image on first use. An image that is there by name but does not
// decode is remembered as missing (logged once), and draws as a placeholder.
#include <map>
#include <memory>
#include <string>

#include "platform/sdl/Image.h"

namespace platform::sdl {

class ImageCache {
public:
    // Null when the file is missing or cannot be decoded.
    const Image* get(const std::string& name);
    void clear() {
        _images.clear();
        ++_generation;
    }
    // Changes whenever clear() lets images go, so that what was made from them is redone.
    int generation() const { return _generation; }

private:
    int _generation = 0;
    std::map<std::string, std::unique_ptr<Image>> _images;
};

}  // namespace platform::sdl
