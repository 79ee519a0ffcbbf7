#pragma once
// The desktop window: the design picture scaled to fit the window with its shape kept
// and centred (bars at the sides or above and below), as the SHOW_ALL policy shows it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/sdl/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class SdlWindow {
public:
    // Needs SDL's video started; nothing (logged) when no window can be made.
    static std::unique_ptr<SdlWindow> open(const std::string& title, Size size, bool hidden);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Shows a frame of the design size.
    void present(const Image& frame);
    // The window's size in its own coordinates (those of mouse events).
    Size getSize() const;
    uint32_t getId() const;
    // What the window shows now, at its own size; nothing when it cannot be read back.
    std::optional<Image> readBack() const;
    SDL_Window* handle() const { return _window; }

private:
    SdlWindow() = default;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureW = 0, _textureH = 0;
    // The texture holds the window's own pixel order (red and blue swapped from the
    // frame's), copied in here, so that showing it needs no conversion by SDL.
    bool _swapRedBlue = false;
};

}  // namespace platform::sdl
