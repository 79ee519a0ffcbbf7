#pragma once
// The chapter-passed page's typing of its closing dialogue: the texts shown step by step
// (one more whole character each step, split by the engine's UTF-8 helpers, so a lead
// byte near the end of a truncated text takes only the bytes left) and the times of the
// stamp and of the first touch the page answers.
#include <string>
#include <string_view>
#include <vector>

class PassChapterTyping {
public:
    static constexpr double START_DELAY = 0.2;   // before the first character
    static constexpr double CHAR_DELAY = 0.05;   // after each character
    static constexpr double TOUCH_DELAY = 0.5;   // from the stamp to the first touch taken

    // The label's text after each step: the first 1, 2, ... characters.
    static std::vector<std::string> steps(std::string_view dialogue);
    // Seconds from the start of the sequence to the stamp, and to the touches.
    static double stampTime(std::string_view dialogue);
    static double touchTime(std::string_view dialogue) { return stampTime(dialogue) + TOUCH_DELAY; }
};
