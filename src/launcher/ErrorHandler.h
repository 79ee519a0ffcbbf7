#pragma once
// The client's handler of errors that nothing caught. The main loop runs each frame
// through runFrameGuarded: an exception thrown inside a frame is reported between two
// lines of 40 dashes (the message behind "ERROR: ", then the stack as the handler sees
// it) and the game goes on with the next frame.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ErrorHandler {
public:
    static constexpr std::string_view DASHES = "----------------------------------------";

    // Reports `message`; it only prints, it never stops the client.
    static void trackback(std::string_view message);
    // Runs `frame`; false when it threw (the error has then been reported).
    static bool runFrameGuarded(const std::function<void()>& frame);
    // The stack of the calling thread, innermost first, without this function.
    static std::vector<std::string> stackTrace();
};
