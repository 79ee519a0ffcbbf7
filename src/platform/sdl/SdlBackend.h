#pragma once
// The desktop backend as a whole: SDL's video, a window of the design size (or a hidden
// one on SDL's offscreen driver, which needs no display), the TTF fonts and their
// metrics, the drawing of every frame, input and, when a device opens, sound. Opening it
// installs each into the director and the platform services; closing it puts the
// headless ones back (null renderer, headless metrics, null audio).
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/Image.h"
#include "platform/sdl/ImageCache.h"

namespace platform::sdl {

class CanvasRenderer;
class SdlInput;
class SdlWindow;

class SdlBackend {
public:
    enum class Mode { Window, Offscreen };
    struct Options {
        Mode mode = Mode::Window;
        std::string title = "Pet";
        bool audio = true;
        // What the decoded pictures and the glyphs may keep (see ImageCache, FontCache).
        size_t imageBudgetBytes = ImageCache::kDefaultBudgetBytes;
        size_t glyphBudgetBytes = FontCache::kDefaultGlyphBudgetBytes;
    };

    // Whether the environment names a display a window could open on.
    static bool displayAvailable();
    // Nothing (logged) when SDL's video or the window cannot start.
    static std::unique_ptr<SdlBackend> open(const Options& options);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    Mode mode() const { return _mode; }
    // The last frame drawn, at the design size.
    const Image& frame() const;
    bool writeScreenshot(const std::string& path) const;
    // What the drawing keeps of the pictures and the fonts.
    const ImageCache& images() const;
    void setImageBudgetBytes(size_t budgetBytes);
    const FontCache& fonts() const { return *_fonts; }
    SdlWindow& window() { return *_window; }
    SdlInput& input() { return *_input; }
    bool quitRequested() const;
    bool hasAudio() const { return _audio; }
    // Every frame is drawn and shown unless told otherwise. Tests that look only at the
    // frames they take draw just those: after drawOnlyWhenAsked(true) a frame is drawn
    // when drawNextFrame() asked for it.
    void drawOnlyWhenAsked(bool onlyWhenAsked);
    void drawNextFrame();
    struct DrawGate;  // shared with the renderer the backend installs

private:
    SdlBackend() = default;
    struct Installed;

    Mode _mode = Mode::Window;
    std::shared_ptr<FontCache> _fonts;
    std::shared_ptr<CanvasRenderer> _canvas;
    std::shared_ptr<SdlWindow> _window;
    std::shared_ptr<SdlInput> _input;
    std::unique_ptr<Installed> _installed;
    std::shared_ptr<DrawGate> _gate;
    bool _audio = false;
};

}  // namespace platform::sdl
