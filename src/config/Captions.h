#pragma once
// A caption composed in code before its value ("Level: 9"): the caption's words followed by
// the separator the language puts after a caption, from the text tables (": " in English),
// so that no screen writes another language's punctuation of its own.
#include <cstdint>
#include <string>

namespace texts {

// What follows a caption before its value.
inline constexpr int64_t kTextCaptionSeparator = 100041;
// The text `id` as a caption, followed by that separator ("Level: ").
std::string caption(int64_t id);
// Words composed in code as a caption, followed by that separator.
std::string caption(const std::string& words);

}  // namespace texts
