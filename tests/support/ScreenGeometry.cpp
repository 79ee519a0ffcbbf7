/*
 * Reduces nodes and labels to upright boxes in world coordinates and compares such boxes by their
 * edges. worldRect and textRect produce the boxes, screen gives the one to hold them against, and
 * overlaps and inside judge a pair. No state is kept, so the calls need no order.
 */
#include "support/ScreenGeometry.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/scene/Director.h"

namespace platform::test {

Rect ScreenGeometry::worldRect(const Node& node) {
    const Size size = node.getContentSize();
    // All four corners are needed once a node is turned: a 10 by 10 square at 45 degrees spans
    // about 14 each way, yet two of its opposite corners share one x.
    Vec2 corners[4] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
                       node.convertToWorldSpace({0, size.height}),
                       node.convertToWorldSpace({size.width, size.height})};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect ScreenGeometry::textRect(const Label& label) {
    const float height = label.getLineHeight();
    bool first = true;
    Rect all;
    for (const TextLine& line : label.getLines()) {
        const Vec2 a = label.convertToWorldSpace({line.x, line.y});
        const Vec2 b = label.convertToWorldSpace({line.x + line.width, line.y + height});
        // min and abs keep the size from going negative when a mirrored label swaps the corners.
        const Rect box(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
        all = first ? box : all.unionWithRect(box);
        first = false;
    }
    // Without lines the result is an empty box at the label's own origin, not at the screen's.
    if (first) {
        const Vec2 at = label.convertToWorldSpace({0, 0});
        return {at.x, at.y, 0, 0};
    }
    return all;
}

bool ScreenGeometry::overlaps(const Rect& a, const Rect& b, float slack) {
    // Negative when the boxes stand apart, 0 when they touch. Spans 0..10 and 8..20 share 2, which
    // exceeds a slack of 0.5.
    const float width = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float height = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return width > slack && height > slack;
}

bool ScreenGeometry::inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

bool ScreenGeometry::shown(const Node& node) {
    for (const Node* at = &node; at; at = at->getParent())
        if (!at->isVisible()) return false;
    return true;
}

Rect ScreenGeometry::screen() {
    const Size size = Director::getInstance().getVisibleSize();
    return {0, 0, size.width, size.height};
}

std::string ScreenGeometry::describe(const Rect& box) {
    // Edges are rounded to whole points, so 640.4 prints as 640 and a small overrun may not show
    // in the text.
    return fmt::format("[{:.0f}, {:.0f} .. {:.0f}, {:.0f}]", box.getMinX(), box.getMinY(), box.getMaxX(),
                       box.getMaxY());
}

}  // namespace platform::test
