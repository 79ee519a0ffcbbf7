#pragma once
// Pixels in memory, straight (not premultiplied) RGBA, rows from the top. What the
// drawing backend decodes images and glyphs into, and what a screenshot is.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

struct SDL_Surface;

namespace platform::sdl {

class Image {
public:
    Image() = default;
    Image(int width, int height, Color4B fill = Color4B(0, 0, 0, 0));

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _width <= 0 || _height <= 0; }
    Color4B at(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    void set(int x, int y, Color4B c) { _pixels[static_cast<size_t>(y) * _width + x] = c; }
    Color4B* row(int y) { return _pixels.data() + static_cast<size_t>(y) * _width; }
    const Color4B* row(int y) const { return _pixels.data() + static_cast<size_t>(y) * _width; }
    const std::vector<Color4B>& pixels() const { return _pixels; }

    // Decodes PNG, JPEG and the other formats SDL2_image reads; nothing for bad data.
    static std::optional<Image> decode(const std::string& bytes);
    // Copies a surface of any format (and frees it); nothing for null.
    static std::optional<Image> fromSurface(SDL_Surface* surface);
    static std::optional<Image> readPng(const std::string& path);
    // False (and a log line) when the file cannot be written.
    bool writePng(const std::string& path) const;

private:
    int _width = 0, _height = 0;
    std::vector<Color4B> _pixels;
};

}  // namespace platform::sdl
