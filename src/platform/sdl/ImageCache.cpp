#include "platform/sdl/ImageCache.h"

#include "platform/core/Log.h"
#include "platform/scene/TextureSource.h"

namespace platform::sdl {

const Image* ImageCache::get(const std::string& name) {
    auto it = _images.find(name);
    if (it != _images.end()) return it->second.get();
    std::unique_ptr<Image> image;
    if (auto bytes = TextureSource::readBytes(name)) {
        if (auto decoded = Image::decode(*bytes))
            image = std::make_unique<Image>(std::move(*decoded));
        else
            Log::once("decode:" + name, "images: cannot decode {}", name);
    }
    const Image* out = image.get();
    _images[name] = std::move(image);
    return out;
}

}  // namespace platform::sdl
