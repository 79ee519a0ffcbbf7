#include "support/ScreenTextCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "support/KnownList.h"

#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TextLayout.h"
#include "platform/scene/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "support/ScreenGeometry.h"
#include "support/SourceTree.h"

namespace platform::test {
namespace {

// How far a text may stray past an edge before it counts: a point of rounding.
constexpr float kEdgeSlack = 1.0f;
// A plate's edge may be touched by the letters' outline.
constexpr float kPlateSlack = 2.0f;
// Two lines meet when they share more than this in both directions.
constexpr float kMeetSlack = 1.0f;
// The letters stand in the middle of a line's height; the rest is the gap to the next line.
constexpr float kGlyphInset = 0.15f;
// A picture or colour at least this opaque hides what lies under it.
constexpr uint8_t kOpaque = 128;
// A cover at least this many times a line's area is a backdrop that hides the line.
constexpr float kBackdrop = 8.0f;
// The same text drawn again this close is a hand-made shadow, one text to the eye.
constexpr float kShadowOffset = 4.0f;

struct Clip {
    Rect box;
    bool scrollsX = false, scrollsY = false;  // a list's clip: cuts along its scrolling are scrolling
};

struct Drawn {
    size_t order = 0;
    float globalZ = 0;
    const Node* node = nullptr;
    std::string path;
    std::vector<Rect> lines;  // glyph boxes in screen points, clipped
    Rect whole;               // their union before clipping
};

struct Cover {
    size_t order = 0;
    float globalZ = 0;
    const Node* node = nullptr;
    Rect box;
};

bool empty(const Rect& r) { return r.size.width <= 0 || r.size.height <= 0; }

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool contains(const Rect& outer, const Rect& inner, float slack = 0.01f) {
    return ScreenGeometry::inside(inner, outer, slack);
}

bool hasText(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c != ' ' && c != '\n' && c != '\t'; });
}

// The picture a text may sit on: what draws an image or a solid colour behind its children.
// A run of underscores or dashes is a drawn line (an underline beneath a number), not words.
bool isRule(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '_' || c == '-' || c == ' '; });
}

bool isPlate(const Node& n) {
    if (dynamic_cast<const ui::Button*>(&n) || dynamic_cast<const ui::ImageView*>(&n) ||
        dynamic_cast<const Sprite*>(&n) || dynamic_cast<const Scale9Sprite*>(&n))
        return true;
    if (auto panel = dynamic_cast<const ui::Layout*>(&n)) {
        if (dynamic_cast<const ui::ScrollView*>(&n)) return false;
        return panel->getBackGroundImage() ||
               (panel->getBackGroundColorType() == ui::Layout::BackGroundColorType::SOLID &&
                panel->getBackGroundColorOpacity() > 0);
    }
    return false;
}

bool isCover(const Node& n) {
    return (dynamic_cast<const Sprite*>(&n) || dynamic_cast<const Scale9Sprite*>(&n) ||
            dynamic_cast<const LayerColor*>(&n)) &&
           n.getDisplayedOpacity() >= kOpaque;
}

// The box a stencil lets through, in screen points.
std::optional<Rect> stencilBox(const ClippingNode& clip, const AffineTransform& world) {
    const auto& stencil = clip.getStencil();
    if (!stencil || clip.isInverted() || !stencil->isVisible()) return std::nullopt;
    const AffineTransform at = world.concat(stencil->getNodeToParentTransform());
    if (auto shapes = dynamic_cast<const DrawNode*>(stencil.get())) {
        bool first = true;
        Rect all;
        for (const auto& p : shapes->getPrimitives())
            for (const Vec2& q : p.points) {
                const float r = p.kind == DrawNode::Primitive::Kind::Polygon ? 0 : p.radius;
                const Rect box = at.applyToRect(Rect(q.x - r, q.y - r, 2 * r, 2 * r));
                all = first ? box : all.unionWithRect(box);
                first = false;
            }
        if (first) return Rect();
        return all;
    }
    const Size s = stencil->getContentSize();
    return at.applyToRect(Rect(0, 0, s.width, s.height));
}

class Walk {
public:
    std::vector<Drawn> texts;
    std::vector<Cover> covers;
    std::vector<ScreenTextCheck::Fault> faults;

    void visit(const Node& node, const AffineTransform& parentWorld, std::vector<Clip> clips, const std::string& path) {
        if (!node.isVisible()) return;
        const AffineTransform world = parentWorld.concat(node.getNodeToParentTransform());
        const std::string here = path + "/" + (node.getName().empty() ? std::string(node.kind()) : node.getName());
        auto self = [&] {
            const size_t order = _order++;
            if (auto label = dynamic_cast<const Label*>(&node)) addText(*label, world, clips, here, order);
            else if (isCover(node)) addCover(node, world, clips, order);
        };
        std::vector<Clip> inner = clips;
        if (auto clip = addedClip(node, world)) inner.push_back(*clip);
        _plates.push_back({&node, world.applyToRect(Rect(0, 0, node.getContentSize().width,
                                                         node.getContentSize().height)),
                           isPlate(node)});
        const auto& children = node.getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(*children[i], world, inner, here);
        self();
        for (; i < children.size(); ++i) visit(*children[i], world, inner, here);
        _plates.pop_back();
    }

    // The renderer draws by global z first, then in the order it visited.
    void sortByDrawing() {
        auto byDrawing = [](const auto& a, const auto& b) {
            return a.globalZ != b.globalZ ? a.globalZ < b.globalZ : a.order < b.order;
        };
        std::stable_sort(texts.begin(), texts.end(), byDrawing);
        std::stable_sort(covers.begin(), covers.end(), byDrawing);
        // Draw positions comparable between the two lists.
        size_t t = 0, c = 0, n = 0;
        while (t < texts.size() || c < covers.size()) {
            if (c == covers.size() || (t < texts.size() && byDrawing(texts[t], covers[c]))) texts[t++].order = n++;
            else covers[c++].order = n++;
        }
    }

    void findOverprints() {
        for (size_t b = 0; b < texts.size(); ++b)
            for (size_t a = 0; a < b; ++a) overprint(texts[a], texts[b]);
    }

private:
    struct Plate {
        const Node* node;
        Rect box;
        bool plate;
    };
    size_t _order = 0;
    std::vector<Plate> _plates;  // the ancestors of the node being visited, itself last

    static std::optional<Clip> addedClip(const Node& node, const AffineTransform& world) {
        std::optional<Rect> box;
        if (auto clip = dynamic_cast<const ClippingNode*>(&node)) box = stencilBox(*clip, world);
        else if (auto widget = dynamic_cast<const ui::Widget*>(&node); widget && widget->isClippingEnabled())
            box = world.applyToRect(Rect(0, 0, node.getContentSize().width, node.getContentSize().height));
        if (!box) return std::nullopt;
        Clip clip{*box};
        const ui::ScrollView* list = dynamic_cast<const ui::ScrollView*>(&node);
        if (!list && node.getParent()) list = dynamic_cast<const ui::ScrollView*>(node.getParent());
        if (list) {
            const auto d = list->getDirection();
            clip.scrollsX = d == ui::ScrollView::Direction::HORIZONTAL || d == ui::ScrollView::Direction::BOTH;
            clip.scrollsY = d == ui::ScrollView::Direction::VERTICAL || d == ui::ScrollView::Direction::BOTH;
        }
        return clip;
    }

    void addCover(const Node& node, const AffineTransform& world, const std::vector<Clip>& clips, size_t order) {
        Rect box = world.applyToRect(Rect(0, 0, node.getContentSize().width, node.getContentSize().height));
        for (const Clip& c : clips) box = intersection(box, c.box);
        if (!empty(box)) covers.push_back({order, node.getGlobalZOrder(), &node, box});
    }

    void addText(const Label& label, const AffineTransform& world, const std::vector<Clip>& clips,
                 const std::string& path, size_t order) {
        if (!hasText(label.getString()) || label.getLines().empty() || isRule(label.getString())) return;
        if (label.getDisplayedTextColor().a == 0 && !label.isOutlined()) return;
        const float height = label.getLineHeight();
        Drawn text{order, label.getGlobalZOrder(), &label, path, {}, {}};
        bool first = true;
        const TextStyle style{label.getFontFile(), label.getFontSize(), label.getAdditionalKerning(), height};
        for (const TextLine& line : label.getLines()) {
            // Spaces at either end of a line take room but draw nothing.
            const std::u32string chars = Utf8::decode(line.text);
            const size_t lead = chars.find_first_not_of(U" \t\u3000");
            if (lead == std::u32string::npos) continue;
            const size_t end = chars.find_last_not_of(U" \t\u3000") + 1;
            const float x = line.x + (lead > 0 ? TextLayout::measure(chars.substr(0, lead), style) : 0);
            const float width = end < chars.size() || lead > 0
                                    ? TextLayout::measure(chars.substr(lead, end - lead), style)
                                    : line.width;
            if (width <= 0) continue;
            const Rect glyphs = world.applyToRect(
                Rect(x, line.y + kGlyphInset * height, width, (1 - 2 * kGlyphInset) * height));
            if (empty(glyphs)) continue;
            text.whole = first ? glyphs : text.whole.unionWithRect(glyphs);
            first = false;
            Rect shown = glyphs;
            for (const Clip& c : clips) shown = intersection(shown, c.box);
            if (!empty(shown)) text.lines.push_back(shown);
        }
        if (text.lines.empty()) return;  // clipped away, or nothing drawn
        Rect visible = text.lines.front();
        for (const Rect& r : text.lines) visible = visible.unionWithRect(r);
        const Rect screen = ScreenGeometry::screen();
        if (empty(intersection(visible, screen))) return;  // wholly off the screen: not drawn
        texts.push_back(text);

        auto fault = [&](const char* what, const std::string& detail) {
            faults.push_back({what, path, label.getString(), detail});
        };
        if (!contains(screen, visible, kEdgeSlack))
            fault("off the screen", "drawn at " + ScreenGeometry::describe(visible));
        // A line on its way (a running line crossing its strip, a gain flying off) is cut by
        // its strip and leaves its plate by design; only the screen's edges hold it.
        const bool moving = label.getNumberOfRunningActions() > 0 ||
                            (label.getParent() && label.getParent()->getNumberOfRunningActions() > 0);
        for (size_t k = 0; k < clips.size() && !moving; ++k) {
            const Clip& c = clips[k];
            // An outer clip cuts what a list inside it scrolls away just as the list does.
            bool scrollsX = c.scrollsX, scrollsY = c.scrollsY;
            for (size_t in = k + 1; in < clips.size(); ++in) {
                scrollsX = scrollsX || clips[in].scrollsX;
                scrollsY = scrollsY || clips[in].scrollsY;
            }
            const bool outX = text.whole.getMinX() < c.box.getMinX() - kEdgeSlack ||
                              text.whole.getMaxX() > c.box.getMaxX() + kEdgeSlack;
            const bool outY = text.whole.getMinY() < c.box.getMinY() - kEdgeSlack ||
                              text.whole.getMaxY() > c.box.getMaxY() + kEdgeSlack;
            if ((outX && !scrollsX) || (outY && !scrollsY)) {
                fault("cut by its panel", ScreenGeometry::describe(text.whole) + " cut by the clip " +
                                              ScreenGeometry::describe(c.box));
                break;
            }
        }
        // The plate: the nearest picture above the text in the tree that its middle lies on.
        const Vec2 middle(text.whole.getMidX(), text.whole.getMidY());
        for (size_t k = _plates.size(); k-- > 0 && !moving;) {
            const Plate& p = _plates[k];
            if (p.node == &label || !p.plate || empty(p.box) || !p.box.containsPoint(middle)) continue;
            if (!contains(p.box, text.whole, kPlateSlack))
                fault("out of its plate", ScreenGeometry::describe(text.whole) + " on " +
                                              std::string(p.node->kind()) + " '" + p.node->getName() + "' " +
                                              ScreenGeometry::describe(p.box));
            break;
        }
    }

    // A backdrop (a dialog's, a panel's) is much larger than the line it hides; a stamp or
    // an icon of about the line's size laid over it is an overprint itself.
    bool hidden(const Drawn& earlier, const Rect& line, const Drawn& later, const Rect& meet) const {
        const float area = line.size.width * line.size.height;
        for (const Cover& c : covers)
            if (c.order > earlier.order && c.order < later.order && contains(c.box, meet) &&
                c.box.size.width * c.box.size.height >= kBackdrop * area)
                return true;
        return false;
    }

    void overprint(const Drawn& a, const Drawn& b) {
        const auto& la = static_cast<const Label&>(*a.node);
        const auto& lb = static_cast<const Label&>(*b.node);
        if (la.getString() == lb.getString() && std::abs(a.whole.getMinX() - b.whole.getMinX()) <= kShadowOffset &&
            std::abs(a.whole.getMinY() - b.whole.getMinY()) <= kShadowOffset)
            return;
        for (const Rect& ra : a.lines)
            for (const Rect& rb : b.lines) {
                if (!ScreenGeometry::overlaps(ra, rb, kMeetSlack)) continue;
                const Rect meet = intersection(ra, rb);
                if (hidden(a, ra, b, meet)) continue;
                faults.push_back({"over another text", b.path, lb.getString(),
                                  fmt::format("{} over '{}' ({}) at {}", ScreenGeometry::describe(rb), la.getString(),
                                              a.path, ScreenGeometry::describe(meet))});
                return;
            }
    }
};

}  // namespace

std::vector<std::string> ScreenTextCheck::shownTexts(const Node& root) {
    Walk walk;
    walk.visit(root, AffineTransform::identity(), {}, "");
    walk.sortByDrawing();
    std::vector<std::string> shown;
    for (const Drawn& t : walk.texts)
        shown.push_back(t.path + " \"" + static_cast<const Label&>(*t.node).getString() + "\" " +
                        ScreenGeometry::describe(t.whole));
    return shown;
}

std::vector<ScreenTextCheck::Fault> ScreenTextCheck::faultsOf(const Node& root) {
    Walk walk;
    walk.visit(root, AffineTransform::identity(), {}, "");
    walk.sortByDrawing();
    walk.findOverprints();
    return walk.faults;
}

ScreenTextCheck::ScreenTextCheck(const std::string& knownFile) {
    if (knownFile.empty()) return;
    for (const auto& [line, parts] : readKnownList(knownFile)) {
        if (parts.size() < 4 || parts[3].empty()) {
            ADD_FAILURE() << knownFile << ": a known fault needs a picture, a path, a fault and a reason: " << line;
            continue;
        }
        _known.push_back({parts[0], parts[1], parts[2], parts[3]});
    }
}

bool ScreenTextCheck::isKnown(const std::string& picture, const Fault& fault) const {
    for (const Known& k : _known) {
        if (k.picture != "*" && k.picture != picture) continue;
        if (k.fault != fault.fault) continue;
        if (fault.path.size() >= k.pathEnd.size() &&
            fault.path.compare(fault.path.size() - k.pathEnd.size(), k.pathEnd.size(), k.pathEnd) == 0)
            return true;
    }
    return false;
}

::testing::AssertionResult ScreenTextCheck::check(const std::string& picture) const {
    auto scene = Director::getInstance().getRunningScene();
    if (!scene) return ::testing::AssertionSuccess();
    if (const char* dump = std::getenv("PETCLIENT_TEXT_DUMP"); dump && *dump) {
        // Every text the screen draws, for a person reading what the screens say.
        std::ofstream out(dump, std::ios::app);
        out << "== " << picture << "\n";
        for (const std::string& t : shownTexts(*scene)) out << t << "\n";
    }
    std::vector<std::string> found;
    for (const Fault& f : faultsOf(*scene))
        if (!isKnown(picture, f)) found.push_back(describe(f));
    if (found.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << "screen " << picture << ": " << found.size() << " text(s) cannot be read:";
    for (const auto& f : found) failure << "\n  " << f;
    return failure;
}

std::string ScreenTextCheck::describe(const Fault& f) {
    return fmt::format("{}: {} \"{}\" {}", f.fault, f.path, f.text, f.detail);
}

}  // namespace platform::test
