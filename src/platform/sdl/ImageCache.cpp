/*
 * Looks up a picture by name, reading and decoding it only on a miss.
 */
#include "platform/sdl/ImageCache.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/scene/TextureSource.h"

namespace platform::sdl {

const Image* ImageCache::get(const std::string& name) {
    if (auto kept = _images.find(name)) return *kept;
    std::unique_ptr<Image> image;
    if (auto bytes = TextureSource::readBytes(name)) {
        if (auto decoded = Image::decode(*bytes))
            image = std::make_unique<Image>(std::move(*decoded));
        else
            Log::once("decode:" + name, "images: cannot decode {}", name);
    }
    // Null is stored for missing and undecodable files alike, so neither is read again while its
    // entry stays.
    return _images.put(name, std::move(image));
}

}  // namespace platform::sdl
