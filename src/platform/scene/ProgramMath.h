#pragma once
// The colour of a drawn texel under each program, for the renderer (and the headless
// screenshot) to share one definition:
// - normal: the texel tinted by the node's displayed colour and faded by its displayed
//   opacity (both cascade from the parents);
// - grey: every channel becomes 0.4 x (r + g + b), at most 255, alpha kept (the look of
//   locked or unavailable things); the tint is not applied;
// - white: texels with alpha of at least 0.1 have their colour channels multiplied by
//   1.0 ("full", what Program::White means: the untinted look, used to undo grey) or by
//   0.3 (dimmed, Program::WhiteDimmed); fainter texels pass unchanged; the tint is not
//   applied.
// Grey and white still fade with the displayed opacity, so fading a greyed view works.
#include <cstdint>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {

class ProgramMath {
public:
    static Color4B greyTexel(Color4B texel);
    static Color4B whiteTexel(Color4B texel, bool full);
    static Color4B tintTexel(Color4B texel, Color3B color, uint8_t opacity);
    // The texel as the program draws it for a node of this displayed colour and opacity.
    static Color4B shade(Program program, Color4B texel, Color3B displayedColor, uint8_t displayedOpacity);
    // A node's displayed colour and opacity together, as vertex colour.
    static Color4B vertexColor(const Node& node);
};

}  // namespace platform
