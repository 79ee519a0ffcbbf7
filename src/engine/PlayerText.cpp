/*
 * Swaps brackets byte by byte, which suits UTF-8: its multi-byte characters never contain a
 * bracket's byte.
 */
#include "engine/PlayerText.h"

std::string PlayerText::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[')
            out += kEscapedOpen;
        else if (c == ']')
            out += kEscapedClose;
        else
            out += c;
    }
    return out;
}
