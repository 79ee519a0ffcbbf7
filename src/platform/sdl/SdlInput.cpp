/*
 * Drains SDL's event queue once per poll() and passes each event on as a touch, key, text or
 * application event. The flags kept between events pair every touch begin with one end and every
 * background report with one return. Mouse positions go through toDesign(), which reads the
 * director's current frame size and scale.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <string>

#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/TextField.h"

namespace platform::sdl {

// Window y runs down and design y runs up, hence the flip. With a 1000x600 frame, a 400x300
// design, scale 2 and origin 0, the side bars are 100 wide, and window point (300, 100) becomes
// (100, 250).
Vec2 SdlInput::toDesign(Vec2 p) {
    Director& d = Director::getInstance();
    Size frame = d.getFrameSize();
    Size design = d.getDesignResolutionSize();
    Vec2 origin = d.getVisibleOrigin();
    // A scale that is not positive is replaced by 1, which keeps the divisions below defined.
    float sx = d.getScaleX() > 0 ? d.getScaleX() : 1, sy = d.getScaleY() > 0 ? d.getScaleY() : 1;
    // The design picture is centred in the window; what lies beside it is the letterbox.
    float offX = (frame.width - design.width * sx) / 2, offY = (frame.height - design.height * sy) / 2;
    return Vec2((p.x - offX) / sx + origin.x, (frame.height - p.y - offY) / sy + origin.y);
}

void SdlInput::poll() {
    // Runs before the events are read, so a field attached while handling them turns text input on
    // at the next poll.
    syncTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

// Text input is on while a field is attached, so the desktop's input method follows.
void SdlInput::syncTextInput() {
    bool want = ui::TextField::getAttached() != nullptr;
    if (want == _textInput) return;
    _textInput = want;
    if (want) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void SdlInput::handle(const SDL_Event& e) {
    Director& director = Director::getInstance();
    EventDispatcher& events = director.getEventDispatcher();
    auto point = [](int x, int y) { return toDesign(Vec2(static_cast<float>(x), static_cast<float>(y))); };
    switch (e.type) {
        case SDL_QUIT: _quit = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && !_touching) {
                _touching = true;
                events.touchBegan(point(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion without a held button is plain hovering and is dropped.
            if (_touching) events.touchMoved(point(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press seen here, so touchEnded never comes without a
            // touchBegan.
            if (e.button.button == SDL_BUTTON_LEFT && _touching) {
                _touching = false;
                events.touchEnded(point(e.button.x, e.button.y));
            }
            break;
        case SDL_KEYDOWN:
            // Holding Escape goes back once, while Backspace accepts key repeats and so keeps
            // deleting.
            if (e.key.keysym.sym == SDLK_ESCAPE && !e.key.repeat) events.keyBack();
            else if (e.key.keysym.sym == SDLK_BACKSPACE && ui::TextField::getAttached())
                events.dispatchCustomEvent(ui::TextField::kTextDeleteEvent);
            break;
        case SDL_TEXTINPUT:
            if (ui::TextField::getAttached())
                events.dispatchCustomEvent(ui::TextField::kTextInputEvent, std::string(e.text.text));
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A second loss in a row is not reported again.
                    if (!_background) director.applicationDidEnterBackground();
                    _background = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (_background) director.applicationWillEnterForeground();
                    _background = false;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // Later events in the same poll are already converted with the new size.
                    director.setFrameSize(Size(static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)));
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace platform::sdl
