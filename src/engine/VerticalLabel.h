#pragma once
// Writes a text top to bottom, one label per character, as the pet cards show names.
#include <memory>
#include <string_view>

#include "platform/core/Geometry.h"

namespace platform {
class Node;
}

class VerticalLabel {
public:
    // Adds one label per character of `text` to `parent` (beside what it holds): font
    // size `size`, colour `colour`, an outline of `outlineWidth` in `outlineColour` (none
    // at 0), anchored at the middle of its bottom edge, at x = half the parent's width and
    // y = size × (characters − i) for the i-th character (from 1), so the first character
    // stands highest. A null parent or an empty text adds nothing.
    static void CreateVerticalLabel(const std::shared_ptr<platform::Node>& parent, std::string_view text, float size,
                                    platform::Color3B colour, platform::Color4B outlineColour, int outlineWidth);

    // The font the labels use.
    static constexpr const char* kFontName = "Arial";
};
