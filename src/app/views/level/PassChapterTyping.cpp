/*
 * Works out the growing texts and the timing from the same character split, so both agree on the
 * count.
 */
#include "app/views/level/PassChapterTyping.h"

#include "engine/Utf8Text.h"

std::vector<std::string> PassChapterTyping::steps(std::string_view dialogue) {
    const auto characters = Utf8Text::fixStrLen(dialogue).first;
    std::vector<std::string> shown;
    shown.reserve(characters.size());
    std::string text;
    for (const std::string& c : characters) {
        text += c;
        shown.push_back(text);
    }
    return shown;
}

double PassChapterTyping::stampTime(std::string_view dialogue) {
    // Ten characters give 0.2 + 10 * 0.05 = 0.7 seconds; empty text gives 0.2.
    return START_DELAY + static_cast<double>(Utf8Text::fixStrLen(dialogue).first.size()) * CHAR_DELAY;
}
