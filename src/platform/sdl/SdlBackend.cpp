/*
 * Builds the desktop platform in open() and hooks it into the director, the font metrics and the
 * audio service; the destructor unhooks it again. Each frame the director calls
 * PresentingRenderer, which asks the shared gate whether to draw, renders the scene to the canvas,
 * trims the caches and hands the picture to the window. Input arrives through a poller registered
 * with the director.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/audio/AudioEngine.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/FontMetrics.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/CanvasRenderer.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/SdlAudioEngine.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TtfFontMetrics.h"

namespace platform::sdl {
namespace {

// Labels measured with other metrics measure again, so that what is laid out matches
// what is drawn.
void remeasure(Node& node) {
    if (auto label = dynamic_cast<Label*>(&node)) label->updateContent();
    for (auto& child : node.getChildren()) remeasure(*child);
}

// Does nothing when there is no director or no running scene, which lets both open() and the
// destructor call it.
void remeasureRunningScene() {
    if (Director* d = Director::current())
        if (auto scene = d->getRunningScene()) remeasure(*scene);
}

// What the director draws with: the canvas, then the window shows it.
}  // namespace

struct SdlBackend::DrawGate {
    bool onlyWhenAsked = false;
    bool asked = false;
    // Reading the gate uses up the request. With onlyWhenAsked set, two drawNextFrame() calls
    // before a frame still give one drawn frame, and the frame after it is skipped.
    bool pass() {
        const bool draw = !onlyWhenAsked || asked;
        asked = false;
        return draw;
    }
};

namespace {

// Holds shared ownership of all it draws with, so these objects live as long as the director keeps
// the renderer, even if the backend lets go of its own pointers.
class PresentingRenderer : public Renderer {
public:
    PresentingRenderer(std::shared_ptr<CanvasRenderer> canvas, std::shared_ptr<FontCache> fonts,
                       std::shared_ptr<SdlWindow> window, std::shared_ptr<SdlBackend::DrawGate> gate)
        : _canvas(std::move(canvas)), _fonts(std::move(fonts)), _window(std::move(window)), _gate(std::move(gate)) {}
    void render(Scene* scene) override {
        // A skipped frame leaves the canvas untouched, so SdlBackend::frame() still returns the
        // last picture drawn.
        if (!_gate->pass()) return;
        _canvas->render(scene);
        // The frame is done with the pictures it drew from: the caches may now let the
        // least recently shown go, if they are over their budgets.
        _canvas->images().trim();
        _fonts->trimGlyphs();
        _window->present(_canvas->frame());
    }

private:
    std::shared_ptr<CanvasRenderer> _canvas;
    std::shared_ptr<FontCache> _fonts;
    std::shared_ptr<SdlWindow> _window;
    std::shared_ptr<SdlBackend::DrawGate> _gate;
};

}  // namespace

void SdlBackend::drawOnlyWhenAsked(bool onlyWhenAsked) { _gate->onlyWhenAsked = onlyWhenAsked; }
void SdlBackend::drawNextFrame() { _gate->asked = true; }

// The registrations undone when the backend closes.
struct SdlBackend::Installed {
    // Takes whatever type addInputPoller returns, without naming it; resetting it in the
    // destructor ends the registration.
    decltype(std::declval<Director&>().addInputPoller(nullptr)) poller;
};

bool SdlBackend::displayAvailable() {
    // A variable that is set but empty counts as no display.
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// Any early return destroys the half-built backend, so the destructor tests each member before
// undoing what depends on it.
std::unique_ptr<SdlBackend> SdlBackend::open(const Options& options) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->_mode = options.mode;
    // SDL chooses its video driver when video starts, so the hint has to come first. The override
    // priority lets it win over an environment variable, and the other branch clears a hint left
    // by an earlier offscreen backend.
    if (options.mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::warning("window: cannot start video: {}", SDL_GetError());
        return nullptr;
    }

    Director& director = Director::getInstance();
    Size design = director.getDesignResolutionSize();
    b->_window = SdlWindow::open(options.title, design, options.mode == Mode::Offscreen);
    if (!b->_window) return nullptr;
    // The window may have opened smaller than the design, so the director gets the real size;
    // SdlInput::toDesign relies on it.
    director.setFrameSize(b->_window->getSize());

    b->_fonts = std::make_shared<FontCache>();
    FontMetrics::setCurrent(std::make_shared<TtfFontMetrics>(b->_fonts));
    // Labels already in a running scene were measured before the TTF metrics were installed.
    remeasureRunningScene();
    b->_fonts->setGlyphBudgetBytes(options.glyphBudgetBytes);
    b->_canvas = std::make_shared<CanvasRenderer>(design, b->_fonts);
    b->_canvas->images().setBudgetBytes(options.imageBudgetBytes);
    b->_gate = std::make_shared<DrawGate>();
    director.setRenderer(std::make_unique<PresentingRenderer>(b->_canvas, b->_fonts, b->_window, b->_gate));

    b->_input = std::make_shared<SdlInput>(b->_window.get());
    b->_installed = std::make_unique<Installed>();
    // The poller holds only a weak pointer, so it does not keep the input alive and does nothing
    // once the input is gone.
    std::weak_ptr<SdlInput> input = b->_input;
    b->_installed->poller = director.addInputPoller([input] {
        if (auto i = input.lock()) i->poll();
    });

    if (options.audio) {
        // Without a device the backend still opens; _audio stays false and the destructor then
        // leaves the audio service alone.
        if (auto audio = SdlAudioEngine::open()) {
            AudioEngine::setCurrent(audio);
            b->_audio = true;
        }
    }
    Log::info("window: {} {}x{}", options.mode == Mode::Offscreen ? "offscreen" : "open",
              static_cast<int>(design.width), static_cast<int>(design.height));
    return b;
}

SdlBackend::~SdlBackend() {
    // The poller and renderer are taken out of the director before the objects they use are
    // released.
    if (Director* d = Director::current()) {
        if (_installed) _installed->poller.reset();
        if (_canvas) d->setRenderer(nullptr);
    }
    _installed.reset();
    if (_audio) AudioEngine::setCurrent(nullptr);
    if (_fonts) {
        FontMetrics::setCurrent(nullptr);
        // Runs after the metrics are put back, so labels in a scene that outlives the backend stop
        // depending on its fonts.
        remeasureRunningScene();
    }
    // The input goes before the window because it holds a plain pointer to it.
    _input.reset();
    _canvas.reset();
    _window.reset();
    _fonts.reset();
    // SDL's video stays up for the rest of the process once started: shutting it down
    // unloads the system's GL libraries, which leak on unload, and a backend opened again
    // (a restart, the next test) reuses it.
}

const Image& SdlBackend::frame() const { return _canvas->frame(); }

const ImageCache& SdlBackend::images() const { return _canvas->images(); }

void SdlBackend::setImageBudgetBytes(size_t budgetBytes) { _canvas->images().setBudgetBytes(budgetBytes); }

bool SdlBackend::writeScreenshot(const std::string& path) const { return frame().writePng(path); }

bool SdlBackend::quitRequested() const { return _input && _input->quitRequested(); }

}  // namespace platform::sdl
