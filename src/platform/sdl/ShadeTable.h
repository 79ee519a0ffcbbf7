#pragma once
// A shade worked out once for every byte value, so that a tinted, faded, grey or white
// texel is a few lookups rather than the program's arithmetic: the tables hold what
// ProgramMath gives (and the content colour's product before it), value for value, so a
// texel shaded through them comes out the same.
#include <array>
#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform::sdl {

// How a texel is coloured: first multiplied by the content colour (a text's or a shape's
// own colour; white for pictures), then drawn by the program with the node's displayed
// colour and opacity.
struct Shade {
    Program program = Program::Normal;
    Color4B content{255, 255, 255, 255};
    Color3B color;
    uint8_t opacity = 255;

    bool operator==(const Shade& o) const {
        return program == o.program && content == o.content && color == o.color && opacity == o.opacity;
    }
};

class ShadeTable {
public:
    explicit ShadeTable(const Shade& shade);

    const Shade& shade() const { return _shade; }

    Color4B apply(Color4B t) const {
        const uint8_t a = _alpha[t.a];
        switch (_shade.program) {
            case Program::Normal: break;
            case Program::Grey: {
                const uint8_t g = greys()[_red[t.r] + _green[t.g] + _blue[t.b]];
                return {g, g, g, a};
            }
            case Program::White:
            case Program::WhiteDimmed:
                if (!_whitened[t.a]) return {_red[t.r], _green[t.g], _blue[t.b], a};
                return {_white[_red[t.r]], _white[_green[t.g]], _white[_blue[t.b]], a};
        }
        return {_red[t.r], _green[t.g], _blue[t.b], a};
    }

    // out[i] = the shaded texels[columns[i]] for i in [0, n); a clear texel stays clear.
    void shadeColumns(Color4B* out, const Color4B* texels, const int* columns, int n) const;

private:
    using Bytes = std::array<uint8_t, 256>;
    // The grey of a channel sum (0 to 765), the same for every shade.
    static const std::array<uint8_t, 766>& greys();

    Shade _shade;
    Bytes _red{}, _green{}, _blue{}, _alpha{};
    // The white programs: whether a texel of this alpha is whitened, and a channel's value then.
    std::array<bool, 256> _whitened{};
    Bytes _white{};
};

}  // namespace platform::sdl
