#pragma once
// Where nodes stand on the screen, for tests that guard a layout against overlap and
// clipping: a node's box in screen points, whether two boxes overlap (touching edges do
// not), whether one lies inside another, and a readable form of a box for the failure
// message.
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Label.h"
#include "platform/scene/Node.h"

namespace platform::test {

class ScreenGeometry {
public:
    // The node's content box (0,0 to its content size) in screen points, through every
    // parent's position, anchor and scale.
    static Rect worldRect(const Node& node);
    // Where the label's lines stand in screen points: the union of each laid-out line's
    // box (its width by the line height). Unlike the content box, this is the text itself,
    // also when the label has fixed dimensions that its lines run out of.
    static Rect textRect(const Label& label);
    // True when the two boxes share an area wider and taller than `slack` points.
    static bool overlaps(const Rect& a, const Rect& b, float slack = 0.5f);
    // True when `inner` lies within `outer`, give or take `slack` points.
    static bool inside(const Rect& inner, const Rect& outer, float slack = 0.5f);
    // True when the node and every parent up to the root are visible.
    static bool shown(const Node& node);
    // The 640 by 960 design screen.
    static Rect screen();
    // "[x0, y0 .. x1, y1]".
    static std::string describe(const Rect& box);
};

}  // namespace platform::test
