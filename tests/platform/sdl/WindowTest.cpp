// The desktop window on a real display (ctest runs this group under a virtual X
// server): it opens at the design size, shows the running scene, and mouse, keys and
// typed text reach the game as they would from a player. Without a display the tests
// are skipped; the drawing itself is covered offscreen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerKeyboard.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditBox.h"
#include "support/Harness.h"

using namespace platform;

namespace {

// Members are destroyed in reverse order, but TearDown drops the backend earlier still, while the
// harness and scene stand. A test skipped for want of a display leaves backend null, and resetting
// a null pointer does nothing.
class Window : public ::testing::Test {
protected:
    void SetUp() override {
        if (!sdl::SdlBackend::displayAvailable()) GTEST_SKIP() << "no display";
        scene = h.runScene();
        backend = sdl::SdlBackend::open({sdl::SdlBackend::Mode::Window, "window test", false});
        ASSERT_TRUE(backend);
        // One step with the backend already open, so a test body starts from a window that has
        // been through a frame.
        h.step();
    }
    void TearDown() override { backend.reset(); }

    // Where a design point lies in the window (pixels from its top-left corner).
    static SDL_Point windowPoint(Vec2 design) {
        // Design y grows upwards and window y downwards, so y is measured from the bottom edge.
        // One scale serves both axes, and what the scaled design leaves over is split evenly into
        // margins. In a 640x960 frame at scale 1 both margins are 0 and (320, 300) becomes (320,
        // 660); in an 800x960 frame at that scale offX would be 80 and x 400.
        Director& d = Director::getInstance();
        Size frame = d.getFrameSize(), size = d.getDesignResolutionSize();
        float s = d.getScaleX();
        float offX = (frame.width - size.width * s) / 2, offY = (frame.height - size.height * s) / 2;
        return {static_cast<int>(offX + design.x * s), static_cast<int>(frame.height - offY - design.y * s)};
    }

    // Queues the event and no more; a test sees its effect after the next h.step(). SDL_PushEvent
    // returns 1 when the event was added, 0 when a filter dropped it and a negative number on
    // error. The event is taken by value, so the timestamp goes into a copy. A failed ASSERT
    // leaves this helper, not the test that called it.
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void mouse(Uint32 type, Vec2 design) {
        SDL_Event e{};
        SDL_Point p = windowPoint(design);
        // Motion and button events are different members of the SDL_Event union with x and y at
        // different offsets, so each type has to fill its own member.
        if (type == SDL_MOUSEMOTION) {
            e.type = type;
            e.motion.windowID = backend->window().getId();
            e.motion.x = p.x;
            e.motion.y = p.y;
        } else {
            e.type = type;
            e.button.windowID = backend->window().getId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        push(e);
    }
    // A key pressed in the window, as the keyboard sends it.
    void keyDown(SDL_Keycode sym, SDL_Scancode scancode) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = backend->window().getId();
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scancode;
        push(e);
    }
    // Press and release are handled in separate steps, and the second step comes before the
    // return, so a caller can check the outcome at once.
    void click(Vec2 design) {
        mouse(SDL_MOUSEBUTTONDOWN, design);
        h.step();
        mouse(SDL_MOUSEBUTTONUP, design);
        h.step();
    }

    test::Harness h;
    std::shared_ptr<Scene> scene;
    std::unique_ptr<sdl::SdlBackend> backend;
};

TEST_F(Window, OpensAtTheDesignSizeAndShowsTheScene) {
    scene->addChild(LayerColor::create(Color4B(20, 120, 200, 255)));
    h.step();
    Size size = backend->window().getSize();
    EXPECT_EQ(size, Size(640, 960));
    EXPECT_FLOAT_EQ(Director::getInstance().getScaleX(), 1.0f);
    auto shown = backend->window().readBack();
    ASSERT_TRUE(shown);
    // The layer is opaque, so the pixel read back must be its exact colour with nothing blended
    // in.
    Color4B centre = shown->at(shown->width() / 2, shown->height() / 2);
    EXPECT_EQ(centre, Color4B(20, 120, 200, 255));
}

TEST_F(Window, AClickRunsTheButtonsHandler) {
    auto button = ui::Button::create("ui/btn.png");
    button->setContentSize(Size(200, 80));
    button->setPosition(Vec2(320, 300));
    int clicks = 0;
    button->addClickEventListener([&](ui::Widget*) { ++clicks; });
    scene->addChild(button);
    h.step();
    click(Vec2(320, 300));
    EXPECT_EQ(clicks, 1);
    // This point lies 300 units above the button's position, far beyond its height of 80, so the
    // count must stay at 1.
    click(Vec2(320, 600));  // beside the button
    EXPECT_EQ(clicks, 1);
}

TEST_F(Window, TypedTextReachesTheFocusedEditBox) {
    auto box = ui::EditBox::create(Size(300, 50));
    box->setPosition(Vec2(320, 500));
    scene->addChild(box);
    h.step();
    click(Vec2(320, 500));
    // The text below is addressed to the window, not to the box, so the box must hold the focus
    // before the event is pushed.
    ASSERT_TRUE(box->getAttachWithIME()) << "a click focuses the box";
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = backend->window().getId();
    std::strcpy(e.text.text, "h\xC3\xA9");  // "hé"
    push(e);
    h.step();
    EXPECT_EQ(box->getString(), "h\xC3\xA9");

    // The string is three bytes, 68 C3 A9. One backspace must take both bytes of the last
    // character; removing a single byte would leave broken UTF-8 instead of "h".
    keyDown(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    h.step();
    EXPECT_EQ(box->getString(), "h");
}

TEST_F(Window, EscapeReachesTheBackKeyListeners) {
    int backs = 0;
    auto listener = EventListenerKeyboard::create();
    // The test pushes a key-down alone and no key-up, yet expects the release handler to run: one
    // press of Escape has to arrive as exactly one KEY_BACK release.
    listener->onKeyReleased = [&](KeyCode code, Event&) {
        if (code == KeyCode::KEY_BACK) ++backs;
    };
    auto handle = Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(listener, 1);
    keyDown(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    h.step();
    EXPECT_EQ(backs, 1);
}

}  // namespace
