#include "platform/sdl/ShadeTable.h"

#include "platform/scene/ProgramMath.h"

namespace platform::sdl {
namespace {

inline uint8_t mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127u) / 255u); }

}  // namespace

const std::array<uint8_t, 766>& ShadeTable::greys() {
    static const std::array<uint8_t, 766> table = [] {
        std::array<uint8_t, 766> t{};
        // The program's grey of a texel is a function of its channels' sum alone.
        for (int sum = 0; sum < 766; ++sum) {
            const int r = sum < 255 ? sum : 255, g = sum - r < 255 ? sum - r : 255, b = sum - r - g;
            t[static_cast<size_t>(sum)] =
                ProgramMath::greyTexel(Color4B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255)).r;
        }
        return t;
    }();
    return table;
}

ShadeTable::ShadeTable(const Shade& shade) : _shade(shade) {
    const bool normal = shade.program == Program::Normal;
    const bool white = shade.program == Program::White || shade.program == Program::WhiteDimmed;
    for (unsigned v = 0; v < 256; ++v) {
        const auto byte = static_cast<uint8_t>(v);
        // The content colour first; the normal program's tint after it, channel by channel.
        const Color4B content(mul255(v, shade.content.r), mul255(v, shade.content.g), mul255(v, shade.content.b),
                              mul255(v, shade.content.a));
        if (normal) {
            const Color4B tinted = ProgramMath::tintTexel(content, shade.color, 255);
            _red[v] = tinted.r;
            _green[v] = tinted.g;
            _blue[v] = tinted.b;
        } else {
            _red[v] = content.r;
            _green[v] = content.g;
            _blue[v] = content.b;
        }
        // Every program fades the alpha it leaves by the opacity.
        _alpha[v] = ProgramMath::tintTexel(Color4B(0, 0, 0, content.a), Color3B::white(), shade.opacity).a;
        if (white) {
            // Whitened or not by the alpha after the content colour (a dimmed white texel
            // shows it); a channel by its own value.
            _whitened[v] = ProgramMath::whiteTexel(Color4B(255, 255, 255, content.a), false).r != 255;
            _white[v] = ProgramMath::whiteTexel(Color4B(byte, byte, byte, 255), shade.program == Program::White).r;
        }
    }
}

void ShadeTable::shadeColumns(Color4B* out, const Color4B* texels, const int* columns, int n) const {
    for (int i = 0; i < n; ++i) {
        const Color4B t = texels[columns[i]];
        out[i] = t.a ? apply(t) : Color4B(0, 0, 0, 0);
    }
}

}  // namespace platform::sdl
