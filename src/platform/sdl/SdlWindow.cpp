#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace platform::sdl {

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, Size size, bool hidden) {
    // The picture is drawn on the CPU: the window's surface needs no GL behind it (and
    // loading the system's GL only to drop it again costs time and leaks).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // A screen smaller than the design gets the largest window of the design's shape it holds.
    SDL_Rect usable;
    if (!hidden && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        float fit = std::min({1.0f, static_cast<float>(usable.w) / size.width, static_cast<float>(usable.h) / size.height});
        size = Size(std::floor(size.width * fit), std::floor(size.height * fit));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    w->_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!w->_window) {
        Log::warning("window: cannot open: {}", SDL_GetError());
        return nullptr;
    }
    // The software renderer: the picture is drawn on the CPU anyway, and it works on any
    // display, virtual ones included.
    w->_renderer = SDL_CreateRenderer(w->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!w->_renderer) {
        Log::warning("window: no renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return w;
}

SdlWindow::~SdlWindow() {
    if (_texture) SDL_DestroyTexture(_texture);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
}

Size SdlWindow::getSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

uint32_t SdlWindow::getId() const { return SDL_GetWindowID(_window); }

void SdlWindow::present(const Image& frame) {
    if (frame.empty()) return;
    if (!_texture || _textureW != frame.width() || _textureH != frame.height()) {
        if (_texture) SDL_DestroyTexture(_texture);
        // A window whose pixels are 32-bit words with blue in the low byte gets them in its
        // own order; any other takes the frame's and SDL converts.
        const Uint32 native = SDL_GetWindowPixelFormat(_window);
        _swapRedBlue = SDL_BYTEORDER == SDL_LIL_ENDIAN &&
                       (native == SDL_PIXELFORMAT_RGB888 || native == SDL_PIXELFORMAT_ARGB8888);
        _texture = SDL_CreateTexture(_renderer, _swapRedBlue ? native : static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32),
                                     SDL_TEXTUREACCESS_STREAMING, frame.width(), frame.height());
        _textureW = frame.width();
        _textureH = frame.height();
        if (!_texture) return;
        // The canvas is opaque everywhere (an opaque background, and source-over keeps it
        // so): the frame is copied, not blended over the cleared window pixel by pixel.
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_NONE);
    }
    if (_swapRedBlue) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(_texture, nullptr, &pixels, &pitch) != 0) return;
        const size_t n = static_cast<size_t>(frame.width());
        for (int y = 0; y < frame.height(); ++y) {
            const auto* from = reinterpret_cast<const uint32_t*>(frame.row(y));
            auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch);
            for (size_t x = 0; x < n; ++x) {
                const uint32_t p = from[x];
                to[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
            }
        }
        SDL_UnlockTexture(_texture);
    } else {
        SDL_UpdateTexture(_texture, nullptr, frame.pixels().data(), frame.width() * 4);
    }
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(_renderer, &ow, &oh);
    float scale = std::min(static_cast<float>(ow) / static_cast<float>(frame.width()),
                           static_cast<float>(oh) / static_cast<float>(frame.height()));
    SDL_Rect dst;
    dst.w = static_cast<int>(std::lround(static_cast<float>(frame.width()) * scale));
    dst.h = static_cast<int>(std::lround(static_cast<float>(frame.height()) * scale));
    dst.x = (ow - dst.w) / 2;
    dst.y = (oh - dst.h) / 2;
    // Black bars where the window's shape differs from the design's; none to clear otherwise.
    if (dst.x != 0 || dst.y != 0 || dst.w != ow || dst.h != oh) {
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }
    SDL_RenderCopy(_renderer, _texture, nullptr, &dst);
    SDL_RenderPresent(_renderer);
}

std::optional<Image> SdlWindow::readBack() const {
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(_renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return std::nullopt;
    Image image(ow, oh);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.row(0), ow * 4) != 0)
        return std::nullopt;
    return image;
}

}  // namespace platform::sdl
