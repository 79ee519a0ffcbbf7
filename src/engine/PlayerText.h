#pragma once
// Text a player typed (a name, a chat line) put into rich-label markup so that it shows as
// typed: every "[" and "]" becomes a mark the markup reader never takes for a bracket and
// the label shows as the bracket again. Both are needed: a player's "]" would otherwise
// end the opening tag that stands before it. Nothing else changes. The label and the chat
// share this one rule.
#include <string>
#include <string_view>

class PlayerText {
public:
    // Private-use characters no text of ours holds, standing for the escaped brackets.
    static constexpr std::string_view kEscapedOpen = "\xEE\x81\x9B";   // U+E05B
    static constexpr std::string_view kEscapedClose = "\xEE\x81\x9D";  // U+E05D

    static std::string escape(std::string_view text);
};
