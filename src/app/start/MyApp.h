#pragma once
// The application that the loader starts after its last step. It seeds the random
// generator, starts the SDK bridge manager, loads the shared icon sheets and opens the
// login scene; for the rest of the run it watches the app going to the background and
// coming back, and after a long absence sends the player back to the login scene.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Registration.h"

class MyApp : public std::enable_shared_from_this<MyApp> {
public:
    static constexpr int TEXT_STARTED = 200163;
    static constexpr int TEXT_LOGIN_EXPIRED = 200164;
    static constexpr int TEXT_LOGIN_AGAIN = 200165;

    // Seeds the random generator from the current time.
    MyApp();
    ~MyApp();
    MyApp(const MyApp&) = delete;
    MyApp& operator=(const MyApp&) = delete;

    // The seed for a time in seconds: its decimal text reversed, the first seven
    // characters read as a number (1700000123 gives 3210000).
    static uint64_t seedFor(int64_t seconds);

    void run();
    void onEnterBackground();
    void onEnterForeground();
    void showNetAlert1();

    std::optional<int64_t> timestamp() const { return _timestamp; }

private:
    static int64_t now();

    std::optional<int64_t> _timestamp;  // when the app last went to the background
    platform::Registration _background;
    platform::Registration _foreground;
    uint64_t _alert = 0;  // the pending delayed alert
};
