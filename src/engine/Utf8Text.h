#pragma once
// Counting and cutting UTF-8 text the way the game's views do it: names, chat lines and
// texts from data are byte strings, and these helpers step through them by the length
// that a character's first byte announces. They never read past the text: a first byte
// that announces more bytes than are left ends the character at the end of the text.
//
// Positions count characters where a name says so (from 1) and bytes elsewhere (also
// from 1, as the game's text functions count them).
//
// Unless a helper says otherwise, the length a first byte announces is 1 for bytes 0 to
// 127, 2 for 192 to 223, 3 for 224 to 239, 4 for 240 to 247 and 1 for any other byte
// (a stray continuation byte counts as a character of its own).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Utf8Text {
public:
    // The number of characters: the bytes that are not continuation bytes (128 to 191).
    static size_t utfstrlen(std::string_view text);

    // Characters `first` to `last` (from 1, both included). Here first bytes 248 to 251
    // announce five bytes and 252 to 255 six. `first` after `last` gives the empty text;
    // otherwise, when `first` or `last` lies beyond the text, the whole text.
    static std::string utf8sub(std::string_view text, int64_t first, int64_t last);

    // The byte length of the character at byte `position`, checked strictly: the bytes
    // after the first must be continuation bytes in the ranges well-formed UTF-8 allows
    // (no overlong forms, no surrogates, nothing past U+10FFFF). A failure names itself
    // in `error`: "UTF-8 string terminated early" when the text ends inside the character
    // (or `position` is past its end), "Invalid UTF-8 character" otherwise.
    struct CharBytes {
        size_t bytes = 0;
        std::string error;
        bool ok() const { return error.empty(); }
    };
    static CharBytes utf8charbytes(std::string_view text, int64_t position);

    // The text's characters and its length in bytes.
    static std::pair<std::vector<std::string>, size_t> fixStrLen(std::string_view text);

    // The announced length of the character at byte `position`; 0 outside the text.
    static size_t SubStringGetByteCount(std::string_view text, int64_t position);
    // The number of characters, stepping by announced lengths.
    static size_t SubStringGetTotalIndex(std::string_view text);
    // The byte position where character `n` starts; one past the end for n beyond the
    // text, 1 for n below 1.
    static size_t SubStringGetTrueIndex(std::string_view text, int64_t n);
    // Characters `first` to `last` (to the end when `last` is not given); a negative index
    // counts from the end (-1 is the last character). Empty when nothing lies between.
    static std::string SubStringUTF8(std::string_view text, int64_t first, std::optional<int64_t> last = std::nullopt);
};
