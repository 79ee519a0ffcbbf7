#pragma once
// The decoded pixels of the images the scene shows, by the texture's resource name,
// decoded through SDL2_image on first use. An image that is there by name but does not
// decode is remembered as missing (logged once), and draws as a placeholder.
//
// The pictures are a cache: a screen shown again draws from them without decoding its
// files again. It is held to a budget of bytes (kDefaultBudgetBytes unless told
// otherwise), the least recently shown going first once the rest are over it; see
// ImageLru for when they may go.
#include <cstddef>
#include <string>

#include "platform/sdl/Image.h"
#include "platform/sdl/ImageLru.h"

namespace platform::sdl {

class ImageCache {
public:
    // The pictures of a few screens: a screen's backdrops are 640x960 (2.4 MB each decoded).
    static constexpr size_t kDefaultBudgetBytes = size_t{64} << 20;

    explicit ImageCache(size_t budgetBytes = kDefaultBudgetBytes) : _images(budgetBytes) {}

    // Null when the file is missing or cannot be decoded. The picture stays until the
    // next trim() or clear().
    const Image* get(const std::string& name);
    // Between frames: lets the least recently shown pictures go while the cache is over
    // its budget (never one asked for since the generation last changed), and changes the
    // generation when the drawing is to ask again for what it shows.
    void trim() {
        if (_images.trim()) ++_generation;
    }
    void clear() {
        _images.clear();
        ++_generation;
    }
    // Changes whenever pictures go or are about to, so that what was made from them (a
    // picture found for a texture, a mask stamped from it) is redone.
    int generation() const { return _generation; }

    void setBudgetBytes(size_t budgetBytes) { _images.setBudgetBytes(budgetBytes); }
    size_t budgetBytes() const { return _images.budgetBytes(); }
    // The decoded bytes kept, and how many names are kept (missing pictures included).
    size_t bytes() const { return _images.bytes(); }
    size_t size() const { return _images.size(); }

private:
    int _generation = 0;
    ImageLru<std::string> _images;
};

}  // namespace platform::sdl
