/*
 * Moves pictures between files, SDL surfaces and a packed pixel array. Reading runs from readPng()
 * through decode() to fromSurface(), each step passing failure on as an empty optional; writing
 * lends the array to a temporary surface.
 */
#include "platform/sdl/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"

namespace platform::sdl {
static_assert(sizeof(Color4B) == 4, "pixels are copied as RGBA32 bytes");

std::optional<Image> Image::fromSurface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The caller's surface is freed before the conversion is checked, so it is gone on failure as
    // well.
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Goes row by row because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.row(y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

Image::Image(int width, int height, Color4B fill)
    : _width(std::max(0, width)), _height(std::max(0, height)),
      _pixels(static_cast<size_t>(_width) * _height, fill) {}

std::optional<Image> Image::decode(const std::string& bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The 1 has SDL_image close the stream, on failure too; the stream only borrows the bytes.
    return fromSurface(IMG_Load_RW(rw, 1));
}

std::optional<Image> Image::readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return decode(text.str());
}

bool Image::writePng(const std::string& path) const {
    if (empty()) {
        Log::warning("screenshot: nothing to write to {}", path);
        return false;
    }
    // The surface borrows the pixels without copying, so freeing it leaves them in place.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(_pixels.data()), _width, _height,
                                                              32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Log::warning("screenshot: cannot write {}: {}", path, IMG_GetError());
    return ok;
}

}  // namespace platform::sdl
