/*
 * Works out texel colours in 8-bit channels. shade picks a texel function by program; the grey and
 * white results are then faded by the opacity, while tintTexel fades alpha itself.
 */
#include "platform/scene/ProgramMath.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Adding 127 rounds to nearest: 3 by 128 gives (384 + 127) / 255 = 2, where plain division gives
// 1.
uint8_t scale(uint8_t value, uint8_t by) { return static_cast<uint8_t>((static_cast<unsigned>(value) * by + 127u) / 255u); }

uint8_t clampChannel(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Color4B ProgramMath::greyTexel(Color4B t) {
    // The weights add up to 1.2, so greys brighten: 100 in each channel gives 120, and white's 306
    // is clamped to 255.
    uint8_t g = clampChannel(0.4f * (static_cast<float>(t.r) + t.g + t.b));
    return {g, g, g, t.a};
}

Color4B ProgramMath::whiteTexel(Color4B t, bool full) {
    // Alpha 25 (0.098) passes unchanged; 26 (0.102) is scaled.
    if (static_cast<float>(t.a) / 255.0f < 0.1f) return t;
    float f = full ? 1.0f : 0.3f;
    return {clampChannel(t.r * f), clampChannel(t.g * f), clampChannel(t.b * f), t.a};
}

Color4B ProgramMath::tintTexel(Color4B t, Color3B c, uint8_t opacity) {
    return {scale(t.r, c.r), scale(t.g, c.g), scale(t.b, c.b), scale(t.a, opacity)};
}

Color4B ProgramMath::shade(Program program, Color4B texel, Color3B displayedColor, uint8_t displayedOpacity) {
    switch (program) {
        case Program::Grey: {
            Color4B g = greyTexel(texel);
            g.a = scale(g.a, displayedOpacity);
            return g;
        }
        case Program::White:
        case Program::WhiteDimmed: {
            Color4B w = whiteTexel(texel, program == Program::White);
            w.a = scale(w.a, displayedOpacity);
            return w;
        }
        case Program::Normal: break;
    }
    return tintTexel(texel, displayedColor, displayedOpacity);
}

Color4B ProgramMath::vertexColor(const Node& node) { return Color4B(node.getDisplayedColor(), node.getDisplayedOpacity()); }

}  // namespace platform
