#pragma once
// Turns the window's events into the game's input, once per frame at the start of the
// main loop: the left mouse button as the one touch (in design coordinates, the
// letterbox undone), Escape as the back key, typed text and Backspace as the text events
// of the attached text field, focus changes as the app leaving for the background and
// coming back, and the window's close button as a request to quit.
#include <cstdint>

#include "platform/core/Geometry.h"

union SDL_Event;

namespace platform::sdl {

class SdlWindow;

class SdlInput {
public:
    explicit SdlInput(const SdlWindow* window) : _window(window) {}

    // Reads every waiting event.
    void poll();
    void handle(const SDL_Event& event);
    bool quitRequested() const { return _quit; }

    // A point of the window (pixels from its top-left) in design coordinates.
    static Vec2 toDesign(Vec2 windowPoint);

private:
    void syncTextInput();

    const SdlWindow* _window;
    bool _touching = false;
    bool _textInput = false;
    bool _quit = false;
    bool _background = false;  // a focus gained without a loss before it is no return
};

}  // namespace platform::sdl
