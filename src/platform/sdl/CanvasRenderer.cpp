#include "platform/sdl/CanvasRenderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>
#include <typeinfo>

#include "platform/scene/ClippingNode.h"
#include "platform/scene/Director.h"
#include "platform/scene/DrawNode.h"
#include "platform/scene/FontMap.h"
#include "platform/scene/FontMetrics.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/ProgramMath.h"
#include "platform/scene/ProgressTimer.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrame.h"
#include "platform/scene/Texture.h"
#include "platform/scene/Utf8.h"
#include "platform/sdl/FontCache.h"
#include "platform/ui/Widget.h"

namespace platform::sdl {
namespace {

// The size placeholder names are written at on screen, whatever the box's scale.
constexpr float kPlaceholderFontSize = 12;

std::array<Vec2, 4> worldCorners(const Rect& r, const AffineTransform& t) {
    return {t.apply({r.getMinX(), r.getMinY()}), t.apply({r.getMaxX(), r.getMinY()}),
            t.apply({r.getMaxX(), r.getMaxY()}), t.apply({r.getMinX(), r.getMaxY()})};
}

std::vector<Vec2> worldRect(const Rect& r, const AffineTransform& t) {
    const auto c = worldCorners(r, t);
    return {c.begin(), c.end()};
}


// What a placeholder is called on screen: the file's base name or the frame's name.
std::string baseName(const std::string& name) {
    std::string s = !name.empty() && name[0] == '#' ? name.substr(1) : name;
    auto slash = s.find_last_of('/');
    return slash == std::string::npos ? s : s.substr(slash + 1);
}

// A tint that stays the same for a name from run to run, so a screen reads the same.
Color3B tintFor(const std::string& name) {
    static constexpr Color3B kTints[] = {{220, 90, 90}, {90, 170, 220}, {110, 200, 110}, {220, 180, 70},
                                         {170, 110, 220}, {70, 200, 190}, {230, 130, 60}, {200, 100, 170}};
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return kTints[h % std::size(kTints)];
}

Rect frameDestination(const SpriteFrame& f, Size base) {
    Size r = f.getRect().size;
    Vec2 off = f.getOffset();
    return Rect((base.width - r.width) / 2 + off.x, (base.height - r.height) / 2 + off.y, r.width, r.height);
}

// A running digest of the values a drawing reads: the same values in the same order give
// the same digest, and any other values another one but by a chance of one in 2^64.
class Digest {
public:
    void word(uint64_t v) { _h = (std::rotl(_h, 27) ^ v) * 0x9fb21c651e98df25ull; }
    void number(float f) { word(std::bit_cast<uint32_t>(f)); }
    void pointer(const void* p) { word(reinterpret_cast<uintptr_t>(p)); }
    void text(std::string_view t) { word(std::hash<std::string_view>{}(t) ^ (uint64_t{t.size()} << 48)); }
    void colour(Color4B c) { word(std::bit_cast<uint32_t>(c)); }
    void colour(Color3B c) { word(uint64_t{c.r} | uint64_t{c.g} << 8 | uint64_t{c.b} << 16 | uint64_t{1} << 24); }
    void colour(const Color4F& c) {
        number(c.r);
        number(c.g);
        number(c.b);
        number(c.a);
    }
    void point(Vec2 p) {
        number(p.x);
        number(p.y);
    }
    void size(Size s) {
        number(s.width);
        number(s.height);
    }
    void rect(const Rect& r) {
        point(r.origin);
        size(r.size);
    }
    void transform(const AffineTransform& t) {
        for (float f : {t.a, t.b, t.c, t.d, t.tx, t.ty}) number(f);
    }
    uint64_t value() const { return _h ^ (_h >> 31); }

private:
    uint64_t _h = 0x243f6a8885a308d3ull;
};

// Whether two screen boxes share any area.
bool overlaps(const Rect& a, const Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

const ui::Widget* clippingWidget(const Node& n) {
    auto w = dynamic_cast<const ui::Widget*>(&n);
    return w && w->isClippingEnabled() ? w : nullptr;
}

}  // namespace

// A shape or layer colour under the node's program and opacity.
Color4B CanvasRenderer::shaded(const Node& n, Color4B color) const {
    return ProgramMath::shade(n.getProgram(), color, Color3B::white(), _tone.opacity);
}

CanvasRenderer::CanvasRenderer(Size designSize, std::shared_ptr<FontCache> fonts)
    : _canvas(static_cast<int>(std::lround(designSize.width)), static_cast<int>(std::lround(designSize.height))),
      _fonts(std::move(fonts)) {}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::render(Scene* scene) {
    // The picture follows the design size, which the game may set after the window opened.
    if (Director* d = Director::current()) {
        Size design = d->getDesignResolutionSize();
        int w = static_cast<int>(std::lround(design.width)), h = static_cast<int>(std::lround(design.height));
        if (w > 0 && h > 0 && (w != _canvas.width() || h != _canvas.height())) {
            const bool fast = _canvas.fastPaths();
            _canvas = Canvas(w, h);
            _canvas.setFastPaths(fast);
            _kept.clear();  // stamped for the other size
            _keptTexts.clear();
            _keptTextBytes = 0;
            _lastDigests.clear();
            _keptFrame = {};
            _canvasHoldsLast = false;
        }
    }
    _canvas.nextFrame();
    _commands.clear();
    _masks.clear();
    ++_framesDrawn;
    if (scene) {
        // The scene's own parents, if any, are not walked: its tone comes from them whole.
        const Node* parent = scene->getParent();
        Tone inherited;
        if (parent && parent->isCascadeOpacityEnabled()) inherited.opacity = parent->getDisplayedOpacity();
        if (parent && parent->isCascadeColorEnabled()) inherited.colour = parent->getDisplayedColor();
        visit(*scene, AffineTransform::identity(), nullptr, inherited);
    }
    // Most frames lift nothing: the commands are in order already, and sorting them would
    // only cost the merge.
    auto byGlobalZ = [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; };
    if (!std::is_sorted(_commands.begin(), _commands.end(), byGlobalZ))
        std::stable_sort(_commands.begin(), _commands.end(), byGlobalZ);
    // Where texts and placeholders will stand, so that a placeholder's name keeps out of
    // their way rather than be crossed by them.
    _texts.clear();
    _placeholderNamesShown.clear();
    for (size_t k = 0; k < _commands.size(); ++k) {
        Command& c = _commands[k];
        const Node& n = *c.node;
        if (c.look == Look::Sprite || c.look == Look::Scale9) resolvePicture(c);
        if (c.look == Look::Nothing || c.tone.opacity == 0) continue;
        const bool shows = (c.look == Look::Label && !static_cast<const Label&>(n).getLines().empty()) ||
                           (c.look == Look::Atlas && !static_cast<const LabelAtlas&>(n).getGlyphs().empty()) ||
                           ((c.look == Look::Sprite || c.look == Look::Scale9) && c.placeholder);
        if (shows) {
            Size cs = n.getContentSize();
            _texts.emplace_back(k, _commands[k].world.applyToRect(Rect(0, 0, cs.width, cs.height)));
        }
    }
    if (_canvas.fastPaths()) hideCovered();
    _nameBoxes.clear();
    size_t start = 0, keepAt = 0;
    const size_t n = _commands.size();
    const Plan plan = planFrame(start, keepAt);
    keepShadedCopies(plan == Plan::Draw ? start : n);
    if (plan == Plan::Repaint) {
        repaint();
        start = n;
    } else if (plan == Plan::Draw) {
        if (start > 0) {
            _canvas.restorePicture(_keptFrame.pixels);
            _placeholderNamesShown = _keptFrame.namesShown;
            _nameBoxes = _keptFrame.nameBoxes;
            ++_framesResumed;
        } else {
            _canvas.clear(kBackground);
        }
        for (_drawing = start; _drawing < n; ++_drawing) {
            if (_drawing == keepAt) keepFrame(keepAt);
            if (!_commands[_drawing].hidden) draw(_commands[_drawing]);
        }
        if (keepAt == n) keepFrame(n);
    } else {
        start = n;
    }
    // The texts not drawn this frame stand as they were: their compositions stay.
    for (size_t k = 0; k < start; ++k)
        if (_commands[k].look == Look::Label)
            if (auto it = _keptTexts.find(_commands[k].node); it != _keptTexts.end()) it->second.usedInFrame = _framesDrawn;
    _commands.clear();
    _masks.clear();
    // The masks of clipping nodes not drawn this frame go (their nodes may be gone).
    std::erase_if(_kept, [&](const auto& entry) { return entry.second.usedInFrame != _framesDrawn; });
    std::erase_if(_keptTexts, [&](const auto& entry) {
        if (entry.second.usedInFrame == _framesDrawn) return false;
        for (const auto& p : entry.second.passes) _keptTextBytes -= p.bytes();
        return true;
    });
}

void CanvasRenderer::visit(const Node& node, const AffineTransform& parentWorld, const ClipMask* mask, Tone inherited) {
    if (!node.isVisible()) return;
    AffineTransform world = parentWorld.concat(node.getNodeToParentTransform());
    // The same products as the node's own displayed opacity and colour.
    auto mul = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(static_cast<unsigned>(a) * b / 255u); };
    const Color3B own = node.getColor();
    const Tone tone{mul(node.getOpacity(), inherited.opacity),
                    {mul(own.r, inherited.colour.r), mul(own.g, inherited.colour.g), mul(own.b, inherited.colour.b)}};
    const Tone passed{node.isCascadeOpacityEnabled() ? tone.opacity : uint8_t{255},
                      node.isCascadeColorEnabled() ? tone.colour : Color3B::white()};
    const KindFacts kind = factsOf(node);
    const ClipMask* inner = clipFor(node, kind, world, mask);
    if (inner && inner->bounds().empty()) {
        // Everything below is clipped away; the node itself may still draw (a panel's own look).
        _commands.push_back({node.getGlobalZOrder(), _commands.size(), &node, world, mask, tone, kind.look});
        return;
    }
    const auto& children = node.getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visit(*children[i], world, inner, passed);
    _commands.push_back({node.getGlobalZOrder(), _commands.size(), &node, world, mask, tone, kind.look});
    for (; i < children.size(); ++i) visit(*children[i], world, inner, passed);
}

bool CanvasRenderer::Stamp::operator==(const Stamp& o) const {
    auto sameTransform = [](const AffineTransform& x, const AffineTransform& y) {
        return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
    };
    auto sameRect = [](const Rect& x, const Rect& y) {
        return x.origin.x == y.origin.x && x.origin.y == y.origin.y && x.size.width == y.size.width &&
               x.size.height == y.size.height;
    };
    if (polygon.size() != o.polygon.size()) return false;
    for (size_t i = 0; i < polygon.size(); ++i)
        if (!(polygon[i].x == o.polygon[i].x && polygon[i].y == o.polygon[i].y)) return false;
    const TexturedQuad &p = quad, &q = o.quad;
    return p.image == q.image && (!p.image || (sameRect(p.source, q.source) && p.rotated == q.rotated &&
                                               sameRect(p.destination, q.destination) && p.flipX == q.flipX &&
                                               p.flipY == q.flipY && sameTransform(p.toWorld, q.toWorld) &&
                                               opacity == o.opacity && threshold == o.threshold));
}

size_t CanvasRenderer::maskBytes() const {
    size_t bytes = 0;
    for (const auto& [node, kept] : _kept) bytes += kept.mask.bytes();
    return bytes;
}

// The mask the node's children draw under: its own clipping (a clipping node's stencil,
// or a clipped panel's rectangle) within the one it is under. What the stencil stamps is
// gathered every frame (a few corners), the pixels only when that changed.
const ClipMask* CanvasRenderer::clipFor(const Node& node, const KindFacts& kind, const AffineTransform& world,
                                        const ClipMask* mask) {
    if (!kind.clipping && !kind.widget) return mask;
    auto clip = kind.clipping ? static_cast<const ClippingNode*>(&node) : nullptr;
    const ui::Widget* panel = kind.widget ? clippingWidget(node) : nullptr;
    if (!clip && !panel) return mask;
    _stamps.clear();
    if (clip) {
        if (clip->getStencil()) collectStamps(_stamps, *clip->getStencil(), world, clip->getAlphaThreshold());
    } else {
        Size s = node.getContentSize();
        _stamps.push_back({worldRect(Rect(0, 0, s.width, s.height), world), {}, 255, 1});
    }
    KeptMask& kept = _kept[&node];
    kept.usedInFrame = _framesDrawn;
    if (!_canvas.fastPaths() || kept.imagesGeneration != _images.generation() || !(kept.stamps == _stamps)) {
        kept.stamps.swap(_stamps);
        // Pictures let go may come back at the same addresses: nothing stamped from them holds.
        if (kept.imagesGeneration != _images.generation()) kept.rows = {};
        kept.imagesGeneration = _images.generation();
        stampMask(kept);
    }
    ClipMask& region = _masks.emplace_back(kept.mask, clip && clip->isInverted(), mask, _canvas.area());
    Digest key;
    key.word(mask ? mask->key() : 0);
    key.word(kept.stamping);
    key.word(clip && clip->isInverted());
    region.setKey(key.value());
    return &region;
}

void CanvasRenderer::stampMask(KeptMask& kept) {
    ++_masksStamped;
    kept.stamping = ++_stampings;
    StencilMask& m = kept.mask;
    const auto& stamps = kept.stamps;
    if (_canvas.fastPaths() && stamps.size() == 1 && stamps[0].quad.image &&
        _canvas.restampQuad(m, stamps[0].quad, stamps[0].opacity, stamps[0].threshold, kept.rows)) {
        m.finish();
        return;
    }
    kept.rows = {};
    if (_canvas.fastPaths() && stamps.size() == 1 && !stamps[0].quad.image)
        if (auto rect = _canvas.rectangleOf(stamps[0].polygon)) {
            m.resetRect(*rect);
            return;
        }
    PixelBox box;
    for (const auto& s : stamps) box = box.unite(s.quad.image ? _canvas.boxOf(s.quad) : _canvas.boxOf(s.polygon));
    m.reset(box);
    for (const auto& s : stamps) {
        if (s.quad.image)
            _canvas.stampQuad(m, s.quad, s.opacity, s.threshold);
        else
            _canvas.stampPolygon(m, s.polygon);
    }
    m.finish();
}

void CanvasRenderer::collectStamps(std::vector<Stamp>& out, const Node& stencil, const AffineTransform& parentWorld,
                                   float threshold) {
    if (!stencil.isVisible()) return;
    AffineTransform world = parentWorld.concat(stencil.getNodeToParentTransform());
    const uint8_t opacity = stencil.getDisplayedOpacity();
    auto polygon = [&](std::vector<Vec2> pts) {
        if (pts.size() >= 3) out.push_back({std::move(pts), {}, 255, 1});
    };
    if (auto d = dynamic_cast<const DrawNode*>(&stencil)) {
        for (auto& p : d->getPrimitives()) {
            float alpha = p.fill.a * static_cast<float>(opacity) / 255.0f;
            if (threshold < 1 && !(alpha > threshold)) continue;
            std::vector<Vec2> pts;
            if (p.kind == DrawNode::Primitive::Kind::Polygon) {
                for (auto& q : p.points) pts.push_back(world.apply(q));
            } else if (p.kind == DrawNode::Primitive::Kind::Dot && !p.points.empty()) {
                for (int k = 0; k < 48; ++k) {
                    float a = static_cast<float>(k) * 2 * std::numbers::pi_v<float> / 48;
                    pts.push_back(world.apply(p.points[0] + Vec2(std::cos(a), std::sin(a)) * p.radius));
                }
            }
            polygon(std::move(pts));
        }
    } else if (auto s = dynamic_cast<const Sprite*>(&stencil); s && !s->isPlaceholder() && s->getSpriteFrame()) {
        const auto& f = *s->getSpriteFrame();
        if (const Image* image = f.getTexture() ? imageOf(*f.getTexture()) : nullptr) {
            TexturedQuad q{image, f.getRect(), f.isRotated(),
                           frameDestination(f, f.getOriginalSize()), s->isFlippedX(), s->isFlippedY(), world, {}};
            out.push_back({{}, q, opacity, threshold});
        } else {
            Size cs = stencil.getContentSize();
            polygon(worldRect(Rect(0, 0, cs.width, cs.height), world));
        }
    } else {
        Size cs = stencil.getContentSize();
        if (cs.width > 0 && cs.height > 0) polygon(worldRect(Rect(0, 0, cs.width, cs.height), world));
    }
    for (auto& child : stencil.getChildren()) collectStamps(out, *child, world, threshold);
}

// The kinds that draw are unrelated to one another; the plain sprite, the most common,
// is known by its exact type before the casts are tried.
CanvasRenderer::KindFacts CanvasRenderer::factsOf(const Node& n) {
    // The same kind has the same type record: comparing the records' addresses spares
    // comparing their names.
    const std::type_info& type = typeid(n);
    // Nodes of a kind tend to come together (a list's cells, a sheet's sprites).
    if (_lastKind < _kinds.size() && _kinds[_lastKind].type == &type) return _kinds[_lastKind];
    for (size_t k = 0; k < _kinds.size(); ++k)
        if (_kinds[k].type == &type) {
            _lastKind = k;
            return _kinds[k];
        }
    return _kinds.emplace_back(KindFacts{&type, lookOf(n), dynamic_cast<const ClippingNode*>(&n) != nullptr,
                                         dynamic_cast<const ui::Widget*>(&n) != nullptr});
}

CanvasRenderer::Look CanvasRenderer::lookOf(const Node& n) {
    if (typeid(n) == typeid(Sprite)) return Look::Sprite;
    if (dynamic_cast<const Sprite*>(&n)) return Look::Sprite;
    if (dynamic_cast<const Scale9Sprite*>(&n)) return Look::Scale9;
    if (dynamic_cast<const Label*>(&n)) return Look::Label;
    if (dynamic_cast<const LabelAtlas*>(&n)) return Look::Atlas;
    if (dynamic_cast<const DrawNode*>(&n)) return Look::Shapes;
    if (dynamic_cast<const ProgressTimer*>(&n)) return Look::Progress;
    if (dynamic_cast<const LayerColor*>(&n)) return Look::Colour;
    return Look::Nothing;
}

// The picture cache is looked up by name; a texture asked for again, as every drawn one
// is each frame, is answered from what it was last time while the cache kept its pictures
// and the record at that address still names the same file.
const Image* CanvasRenderer::imageOf(const Texture& texture) {
    if (_imagesOfTextures.size() > 4096 || _imagesOfTexturesGeneration != _images.generation()) {
        _imagesOfTextures.clear();
        _canvas.forgetImages();
        _imagesOfTexturesGeneration = _images.generation();
    }
    auto [it, added] = _imagesOfTextures.try_emplace(&texture);
    if (added || it->second.name != texture.getName()) {
        it->second.name = texture.getName();
        it->second.image = _images.get(texture.getName());
    }
    return it->second.image;
}

void CanvasRenderer::draw(const Command& c) {
    const Node& n = *c.node;
    _tone = c.tone;
    switch (c.look == Look::Unknown ? lookOf(n) : c.look) {
        case Look::Sprite: return drawSprite(static_cast<const Sprite&>(n), c);
        case Look::Scale9: return drawScale9(static_cast<const Scale9Sprite&>(n), c);
        case Look::Label: return drawLabel(static_cast<const Label&>(n), c.world, c.mask);
        case Look::Atlas: return drawAtlas(static_cast<const LabelAtlas&>(n), c.world, c.mask);
        case Look::Shapes: return drawShapes(static_cast<const DrawNode&>(n), c.world, c.mask);
        case Look::Progress: return drawProgress(static_cast<const ProgressTimer&>(n), c.world, c.mask);
        case Look::Colour: {
            Size s = n.getContentSize();
            return fillRect(Rect(0, 0, s.width, s.height), c.world, shaded(n, Color4B(c.tone.colour, 255)),
                            c.mask);
        }
        case Look::Nothing:
        case Look::Unknown: return;
    }
}

void CanvasRenderer::fillRect(const Rect& r, const AffineTransform& world, Color4B color, const ClipMask* mask) {
    const auto corners = worldCorners(r, world);
    _canvas.fillPolygon(corners, color, mask);
}

void CanvasRenderer::resolvePicture(Command& c) {
    const SpriteFrame* frame = nullptr;
    if (c.look == Look::Sprite) {
        const auto& s = static_cast<const Sprite&>(*c.node);
        c.placeholder = s.isPlaceholder();
        frame = s.getSpriteFrame().get();
    } else {
        const auto& s = static_cast<const Scale9Sprite&>(*c.node);
        c.placeholder = s.isPlaceholder();
        frame = s.getSpriteFrame().get();
    }
    if (frame && !c.placeholder)
        if (auto texture = frame->getTexture()) c.image = imageOf(*texture);
}

std::optional<TexturedQuad> CanvasRenderer::quadOf(const Sprite& s, const Command& c) const {
    const auto& frame = s.getSpriteFrame();
    if (!frame || c.placeholder || !c.image) return std::nullopt;
    return TexturedQuad{c.image,        frame->getRect(), frame->isRotated(), frameDestination(*frame, frame->getOriginalSize()),
                        s.isFlippedX(), s.isFlippedY(),  c.world,            std::nullopt};
}

void CanvasRenderer::drawSprite(const Sprite& s, const Command& c) {
    if (!s.getSpriteFrame() && !c.placeholder) return;
    if (auto q = quadOf(s, c)) return _canvas.drawPicture(*q, shadeOf(s), c.mask);
    Size cs = s.getContentSize();
    drawPlaceholder(s, s.getResourceName(), Rect(0, 0, cs.width, cs.height), c.world, c.mask);
}

// A command that later opaque pictures and fills draw over wholly shows nothing of itself:
// each pixel it could touch is replaced, whatever it held. Walked from the top down, a
// command either lies inside a cover found so far and is left out, or may add its own
// opaque box to the covers. Only pictures, nine-slices and colour layers are left out;
// texts, placeholders and shapes are always drawn (a placeholder's name is placed by
// those drawn before it).
void CanvasRenderer::hideCovered() {
    constexpr size_t kCovers = 4;
    // A cover smaller than this hides too little to pay for finding out that it is one.
    constexpr float kCoverArea = 96 * 96;
    _covers.clear();
    const PixelBox canvas = _canvas.area();
    auto inside = [](const PixelBox& in, const PixelBox& out) {
        return in.x0 >= out.x0 && in.x1 <= out.x1 && in.y0 >= out.y0 && in.y1 <= out.y1;
    };
    auto area = [](const PixelBox& b) { return int64_t{b.x1 - b.x0} * (b.y1 - b.y0); };
    for (size_t k = _commands.size(); k-- > 0;) {
        Command& c = _commands[k];
        if (c.look != Look::Sprite && c.look != Look::Scale9 && c.look != Look::Colour) continue;
        _tone = c.tone;
        const Node& n = *c.node;
        const Size cs = n.getContentSize();
        const bool large = std::abs(c.world.a * c.world.d - c.world.b * c.world.c) * cs.width * cs.height >= kCoverArea;
        if (_covers.empty() && !large) continue;
        const PixelBox within = c.mask ? c.mask->bounds() : canvas;
        const bool boxClip = !c.mask || c.mask->isBox();
        // What the command may touch, and what it sets opaque whatever lay beneath.
        std::optional<PixelBox> touched, opaque;
        if (c.look == Look::Sprite) {
            const auto q = quadOf(static_cast<const Sprite&>(n), c);
            if (!q) continue;
            touched = _canvas.boxOf(*q).intersect(within);
            // Every program keeps a texel's alpha at full opacity.
            if (large && boxClip && c.tone.opacity == 255)
                if (auto box = _canvas.opaqueBoxOf(*q)) opaque = box->intersect(within);
        } else if (c.look == Look::Scale9) {
            if (!c.image) continue;
            // Its slices lie within the node's rectangle.
            touched = _canvas.boxOf(worldCorners(Rect(0, 0, cs.width, cs.height), c.world)).intersect(within);
        } else {
            const auto corners = worldCorners(Rect(0, 0, cs.width, cs.height), c.world);
            touched = _canvas.boxOf(corners).intersect(within);
            if (large && boxClip && shaded(n, Color4B(c.tone.colour, 255)).a == 255)
                if (auto box = _canvas.rectangleOf(corners)) opaque = box->intersect(within);
        }
        if (touched->empty() ||
            std::any_of(_covers.begin(), _covers.end(), [&](const PixelBox& b) { return inside(*touched, b); })) {
            c.hidden = true;
            ++_commandsHidden;
            continue;
        }
        if (!opaque || opaque->empty()) continue;
        if (_covers.size() < kCovers) {
            _covers.push_back(*opaque);
            continue;
        }
        auto smallest = std::min_element(_covers.begin(), _covers.end(),
                                         [&](const PixelBox& x, const PixelBox& y) { return area(x) < area(y); });
        if (area(*smallest) < area(*opaque)) *smallest = *opaque;
    }
}

uint64_t CanvasRenderer::digestOf(const Command& c) {
    const Node& n = *c.node;
    Digest d;
    d.pointer(&n);
    d.word(static_cast<uint64_t>(c.look) | uint64_t{c.hidden} << 8);
    if (c.hidden || c.look == Look::Nothing) return d.value();
    d.transform(c.world);
    d.size(n.getContentSize());
    d.word(c.mask ? c.mask->key() : 0);
    d.word(uint64_t{c.tone.opacity} | static_cast<uint64_t>(n.getProgram()) << 8);
    d.colour(c.tone.colour);
    auto frame = [&](const SpriteFrame* f) {
        d.pointer(f);
        if (!f) return;
        d.rect(f->getRect());
        d.word(f->isRotated());
        d.point(f->getOffset());
        d.size(f->getOriginalSize());
    };
    auto flips = [&](const Sprite& s) { d.word(uint64_t{s.isFlippedX()} | uint64_t{s.isFlippedY()} << 1); };
    switch (c.look) {
        case Look::Sprite: {
            const auto& s = static_cast<const Sprite&>(n);
            flips(s);
            frame(s.getSpriteFrame().get());
            d.word(c.placeholder);
            d.pointer(c.image);
            if (c.placeholder) d.text(s.getResourceName());
            break;
        }
        case Look::Scale9: {
            const auto& s = static_cast<const Scale9Sprite&>(n);
            frame(s.getSpriteFrame().get());
            d.word(c.placeholder);
            d.pointer(c.image);
            if (c.placeholder) d.text(s.getResourceName());
            for (const auto& slice : s.getSlices()) {
                d.rect(slice.source);
                d.rect(slice.destination);
            }
            break;
        }
        case Look::Label: {
            const auto& l = static_cast<const Label&>(n);
            for (const auto& line : l.getLines()) {
                d.text(line.text);
                d.number(line.x);
                d.number(line.y);
            }
            d.text(l.getFontFile());
            d.pointer(&FontMetrics::current());
            for (float f : {l.getFontSize(), l.getLineHeight(), l.getAdditionalKerning()}) d.number(f);
            d.colour(l.getDisplayedTextColor());
            d.word(uint64_t{l.isShadowEnabled()} | uint64_t{l.isOutlined()} << 1 |
                   static_cast<uint64_t>(static_cast<uint32_t>(l.getOutlineSize())) << 8);
            d.colour(l.getShadowColor());
            d.size(l.getShadowOffset());
            d.colour(l.getOutlineColor());
            break;
        }
        case Look::Atlas: {
            const auto& l = static_cast<const LabelAtlas&>(n);
            d.pointer(l.getTexture() ? imageOf(*l.getTexture()) : nullptr);
            d.text(l.getCharMapFile());
            for (const auto& g : l.getGlyphs()) {
                d.rect(g.textureRect);
                d.point(g.position);
            }
            break;
        }
        case Look::Shapes:
            for (const auto& p : static_cast<const DrawNode&>(n).getPrimitives()) {
                d.word(static_cast<uint64_t>(p.kind) | uint64_t{p.points.size()} << 8);
                for (Vec2 q : p.points) d.point(q);
                d.colour(p.fill);
                d.colour(p.border);
                d.number(p.borderWidth);
                d.number(p.radius);
            }
            break;
        case Look::Progress: {
            const auto& p = static_cast<const ProgressTimer&>(n);
            const auto& s = p.getSprite();
            d.pointer(s.get());
            if (s) {
                flips(*s);
                const SpriteFrame* f = s->getSpriteFrame().get();
                frame(f);
                d.word(s->isPlaceholder());
                const auto texture = f ? f->getTexture() : nullptr;
                d.pointer(texture ? imageOf(*texture) : nullptr);
                if (s->isPlaceholder()) d.text(s->getResourceName());
            }
            d.rect(p.getVisibleRect());
            break;
        }
        case Look::Colour:
        case Look::Nothing:
        case Look::Unknown: break;
    }
    return d.value();
}

uint64_t CanvasRenderer::textsCrossing(size_t from, const std::vector<Rect>& boxes) const {
    if (boxes.empty()) return 0;
    Digest d;
    for (const auto& [order, box] : _texts)
        if (order >= from && std::any_of(boxes.begin(), boxes.end(), [&](const Rect& b) { return overlaps(b, box); }))
            d.rect(box);
    return d.value();
}

CanvasRenderer::Plan CanvasRenderer::planFrame(size_t& start, size_t& keepAt) {
    const size_t n = _commands.size();
    start = 0;
    keepAt = n + 1;  // none
    KeptFrame& kept = _keptFrame;
    if (!_canvas.fastPaths() || _restLeft > 0) {
        if (_restLeft > 0) --_restLeft;
        _lastDigests.clear();
        _lastReaches.clear();
        kept.valid = false;
        _canvasHoldsLast = false;
        return Plan::Draw;
    }
    Digest key;
    key.word(static_cast<uint64_t>(_images.generation()));
    key.word(static_cast<uint64_t>(_canvas.width()) << 32 | static_cast<uint64_t>(_canvas.height()));
    key.pointer(&FontMetrics::current());
    const uint64_t frameKey = key.value();
    _digests.resize(n);
    for (size_t k = 0; k < n; ++k) _digests[k] = digestOf(_commands[k]);
    // The first command that draws otherwise than last time, and the run of commands at
    // the end that draw as the last ones did.
    const bool follows = frameKey == _lastFrameKey && _canvasHoldsLast;
    const size_t lastN = follows ? _lastDigests.size() : 0;
    size_t first = 0, same = 0;
    while (first < n && first < lastN && _digests[first] == _lastDigests[first]) ++first;
    while (same < n - first && same < lastN - first && _digests[n - 1 - same] == _lastDigests[lastN - 1 - same]) ++same;
    const bool unchanged = follows && first == n && n == lastN;
    _lastFrameKey = frameKey;
    reachesOf(follows, first, n - same);
    const bool repaints = !unchanged && follows && findRepaint(first, lastN - same);
    _lastDigests.swap(_digests);
    _lastReaches.swap(_reaches);
    _canvasHoldsLast = true;
    if (kept.valid && kept.at > first) kept.valid = false;
    // The boxes drawn again start from the kept copy where it holds the commands before them.
    _repaintFrom = repaints && kept.valid && kept.key == frameKey &&
                           textsCrossing(kept.at, kept.nameBoxes) == kept.textsCrossing
                       ? kept.at
                       : 0;
    if (unchanged || repaints) {
        ++(unchanged ? _framesUnchanged : _framesRepainted);
        _fruitlessFrames = 0;
        _restLength = 4;
        return unchanged ? Plan::Unchanged : Plan::Repaint;
    }
    const bool resumes = kept.valid && kept.key == frameKey && textsCrossing(kept.at, kept.nameBoxes) == kept.textsCrossing;
    if (resumes) {
        start = kept.at;
        _fruitlessFrames = 0;
        _restLength = 4;
    } else {
        kept.valid = false;
        if (++_fruitlessFrames >= 4) {
            _fruitlessFrames = 0;
            _restLeft = _restLength;
            _restLength = std::min(_restLength * 2, 64);
        }
    }
    // A copy is taken where the commands that stay the same end, when drawing those not yet
    // kept costs more than copying the canvas: their areas on it, summed, pass its own.
    const float canvasArea = static_cast<float>(_canvas.width()) * static_cast<float>(_canvas.height());
    float area = 0;
    for (size_t k = start; k < first && area < canvasArea; ++k) {
        const Command& c = _commands[k];
        if (c.hidden || c.look == Look::Nothing) continue;
        const Size cs = c.node->getContentSize();
        area += std::min(canvasArea, std::abs(c.world.a * c.world.d - c.world.b * c.world.c) * cs.width * cs.height);
    }
    if (area >= canvasArea) keepAt = first;
    return Plan::Draw;
}

CanvasRenderer::Reach CanvasRenderer::reachOf(const Command& c) {
    Reach r;
    if (c.hidden || c.look == Look::Nothing) return r;
    const Node& n = *c.node;
    const Size cs = n.getContentSize();
    auto own = [&] { return _canvas.boxOf(worldCorners(Rect(0, 0, cs.width, cs.height), c.world)); };
    auto placeholder = [&](PixelBox box) {
        r.box = box;
        r.placeholder = true;
    };
    switch (c.look) {
        case Look::Sprite: {
            const auto& s = static_cast<const Sprite&>(n);
            if (auto q = quadOf(s, c)) r.box = _canvas.boxOf(*q);
            else if (s.getSpriteFrame() || c.placeholder) placeholder(own());
            break;
        }
        case Look::Scale9:
            if (c.image) r.box = own();
            else placeholder(own());
            break;
        case Look::Label: {
            const auto& l = static_cast<const Label&>(n);
            if (l.getLines().empty()) break;
            for (const TextPass& pass : textPasses(l))
                forEachGlyph(l, c.world, pass, [&](const TexturedQuad& q) { r.box = r.box.unite(_canvas.boxOf(q)); });
            break;
        }
        case Look::Atlas: {
            const auto& l = static_cast<const LabelAtlas&>(n);
            const Image* image = l.getTexture() ? imageOf(*l.getTexture()) : nullptr;
            if (!image) {
                if (!l.getGlyphs().empty()) placeholder(own());
                break;
            }
            for (const auto& g : l.getGlyphs())
                r.box = r.box.unite(_canvas.boxOf(
                    TexturedQuad{image, g.textureRect, false, Rect(g.position, g.textureRect.size), false, false, c.world, {}}));
            break;
        }
        case Look::Shapes: {
            // Every corner, border band and circle lies within its points' box grown by
            // the widest half-thickness or radius (a band's capped corner by 1.42 of it),
            // at the most the transform stretches it (no more than the root of the sum of
            // its squares).
            const AffineTransform& t = c.world;
            const float stretch = std::sqrt(t.a * t.a + t.b * t.b + t.c * t.c + t.d * t.d);
            for (const auto& p : static_cast<const DrawNode&>(n).getPrimitives()) {
                if (p.points.empty()) continue;
                const float grow = (std::max({p.borderWidth, p.radius, 0.5f}) * 1.5f + 1) * stretch + 1;
                Vec2 lo = c.world.apply(p.points[0]), hi = lo;
                for (Vec2 q : p.points) {
                    const Vec2 w = c.world.apply(q);
                    lo = Vec2(std::min(lo.x, w.x), std::min(lo.y, w.y));
                    hi = Vec2(std::max(hi.x, w.x), std::max(hi.y, w.y));
                }
                const Vec2 corners[2] = {Vec2(lo.x - grow, lo.y - grow), Vec2(hi.x + grow, hi.y + grow)};
                r.box = r.box.unite(_canvas.boxOf(corners));
            }
            break;
        }
        case Look::Progress: {
            const auto& p = static_cast<const ProgressTimer&>(n);
            const auto& sprite = p.getSprite();
            const Rect shown = p.getVisibleRect();
            if (!sprite || shown.size.width <= 0 || shown.size.height <= 0) break;
            if (sprite->isPlaceholder()) {
                placeholder(_canvas.boxOf(worldCorners(shown, c.world)));
                break;
            }
            const auto& frame = sprite->getSpriteFrame();
            const Image* image = frame && frame->getTexture() ? imageOf(*frame->getTexture()) : nullptr;
            if (image)
                r.box = _canvas.boxOf(TexturedQuad{image, frame->getRect(), frame->isRotated(),
                                                   frameDestination(*frame, frame->getOriginalSize()),
                                                   sprite->isFlippedX(), sprite->isFlippedY(), c.world, shown});
            break;
        }
        case Look::Colour: r.box = own(); break;
        case Look::Nothing:
        case Look::Unknown: break;
    }
    return r;
}

void CanvasRenderer::reachesOf(bool follows, size_t first, size_t last) {
    const size_t n = _commands.size(), lastN = follows ? _lastReaches.size() : 0;
    _reaches.resize(n);
    // [0, first) and [last, n) draw as the last frame's first and last commands did; with
    // as many commands as last time, so does each whose digest is the same.
    const bool aligned = follows && lastN == n && _lastDigests.size() == n;
    for (size_t k = 0; k < n; ++k) {
        if ((k < first && k < lastN) || (aligned && _digests[k] == _lastDigests[k]))
            _reaches[k] = _lastReaches[k];
        else if (k >= last && k + lastN >= n)
            _reaches[k] = _lastReaches[k + lastN - n];
        else
            _reaches[k] = reachOf(_commands[k]);
    }
}

// The boxes the commands that changed covered last frame (from `first` to `lastEnd` of
// the last frame's) and cover now, a few at most; false when there is a placeholder in
// either frame, or when they cover too much of the canvas to be worth it.
bool CanvasRenderer::findRepaint(size_t first, size_t lastEnd) {
    _repaint.clear();
    const size_t n = _commands.size();
    const size_t end = n - (_lastDigests.size() - lastEnd);  // where the commands that stay the same begin now
    for (const auto* reaches : {&_reaches, &_lastReaches})
        for (const Reach& r : *reaches)
            if (r.placeholder) return false;
    constexpr size_t kBoxes = 8;
    auto area = [](const PixelBox& b) { return b.empty() ? int64_t{0} : int64_t{b.x1 - b.x0} * (b.y1 - b.y0); };
    auto add = [&](PixelBox b) {
        b = b.intersect(_canvas.area());
        if (b.empty()) return;
        // Into the box it grows least, when that adds no more than it holds; else on its own.
        size_t best = _repaint.size();
        int64_t growth = 0;
        for (size_t i = 0; i < _repaint.size(); ++i) {
            const int64_t g = area(_repaint[i].unite(b)) - area(_repaint[i]);
            if (best == _repaint.size() || g < growth) {
                best = i;
                growth = g;
            }
        }
        if (best < _repaint.size() && (growth <= area(b) || _repaint.size() >= kBoxes))
            _repaint[best] = _repaint[best].unite(b);
        else
            _repaint.push_back(b);
    };
    if (n == _lastDigests.size()) {
        // As many commands as last time: only those that changed draw otherwise.
        for (size_t k = first; k < end; ++k)
            if (_digests[k] != _lastDigests[k]) {
                add(_lastReaches[k].box);
                add(_reaches[k].box);
            }
    } else {
        for (size_t k = first; k < lastEnd; ++k) add(_lastReaches[k].box);
        for (size_t k = first; k < end; ++k) add(_reaches[k].box);
    }
    int64_t total = 0;
    for (const PixelBox& b : _repaint) total += area(b);
    return total * 2 <= area(_canvas.area());
}

void CanvasRenderer::keepShadedCopies(size_t end) {
    for (size_t k = 0; k < end; ++k) {
        const Command& c = _commands[k];
        const Node& n = *c.node;
        if (c.hidden || (n.getProgram() == Program::Normal && c.tone.opacity == 255 && c.tone.colour == Color3B::white()))
            continue;
        const SpriteFrame* frame = nullptr;
        const Texture* texture = nullptr;
        std::shared_ptr<Texture> held;
        _tone = c.tone;
        switch (c.look) {
            case Look::Sprite:
            case Look::Scale9:
                if (c.image) _canvas.stillShown(c.image, shadeOf(n));
                continue;
            case Look::Progress:
                if (const auto& s = static_cast<const ProgressTimer&>(n).getSprite()) frame = s->getSpriteFrame().get();
                break;
            case Look::Atlas: texture = static_cast<const LabelAtlas&>(n).getTexture().get(); break;
            default: continue;
        }
        if (frame && (held = frame->getTexture())) texture = held.get();
        if (const Image* image = texture ? imageOf(*texture) : nullptr) _canvas.stillShown(image, shadeOf(n));
    }
}

void CanvasRenderer::repaint() {
    const PixelBox canvas = _canvas.area();
    for (const PixelBox& box : _repaint) {
        if (_repaintFrom > 0)
            _canvas.restorePicture(_keptFrame.pixels, box);
        else
            _canvas.fill(box, kBackground);
        _repaintBox.resetRect(box);
        for (_drawing = _repaintFrom; _drawing < _commands.size(); ++_drawing) {
            const Command& c = _commands[_drawing];
            if (c.hidden || _lastReaches[_drawing].box.intersect(box).empty()) continue;
            const ClipMask clip(_repaintBox, false, c.mask, canvas);
            if (clip.bounds().empty()) continue;
            Command within = c;
            within.mask = &clip;
            draw(within);
        }
    }
}

void CanvasRenderer::keepFrame(size_t at) {
    KeptFrame& kept = _keptFrame;
    _canvas.keepPicture(kept.pixels);
    kept.valid = true;
    kept.at = at;
    kept.key = _lastFrameKey;
    kept.namesShown = _placeholderNamesShown;
    kept.nameBoxes = _nameBoxes;
    kept.textsCrossing = textsCrossing(at, _nameBoxes);
}

void CanvasRenderer::drawScale9(const Scale9Sprite& s, const Command& c) {
    const auto& frame = s.getSpriteFrame();
    const Image* image = c.image;
    const AffineTransform& world = c.world;
    const ClipMask* mask = c.mask;
    if (!image) {
        Size cs = s.getContentSize();
        return drawPlaceholder(s, s.getResourceName(), Rect(0, 0, cs.width, cs.height), world, mask);
    }
    const Rect fr = frame->getRect();
    for (const auto& slice : s.getSlices()) {
        if (slice.destination.size.width <= 0 || slice.destination.size.height <= 0) continue;
        TexturedQuad q{image, {}, frame->isRotated(), slice.destination, false, false, world, {}};
        const Rect& src = slice.source;
        if (frame->isRotated())
            // The frame lies turned in its sheet: its top edge runs down the sheet's right side.
            q.source = Rect(fr.origin.x + fr.size.height - src.origin.y - src.size.height, fr.origin.y + src.origin.x,
                            src.size.width, src.size.height);
        else
            q.source = Rect(fr.origin.x + src.origin.x, fr.origin.y + src.origin.y, src.size.width, src.size.height);
        _canvas.drawPicture(q, shadeOf(s), mask);
    }
}

std::vector<CanvasRenderer::TextPass> CanvasRenderer::textPasses(const Label& l) const {
    const uint8_t opacity = l.getDisplayedOpacity();
    auto faded = [&](Color4B c) { return Color4B(c.r, c.g, c.b, static_cast<uint8_t>((c.a * opacity + 127) / 255)); };
    std::vector<TextPass> passes;
    if (l.isShadowEnabled())
        passes.push_back({faded(l.getShadowColor()), l.getOutlineSize(),
                          Vec2(l.getShadowOffset().width, l.getShadowOffset().height)});
    if (l.isOutlined()) passes.push_back({faded(l.getOutlineColor()), l.getOutlineSize(), {}});
    passes.push_back({l.getDisplayedTextColor(), 0, {}});
    std::erase_if(passes, [](const TextPass& p) { return p.color.a == 0; });
    return passes;
}

template <class Fn>
void CanvasRenderer::forEachGlyph(const Label& l, const AffineTransform& world, const TextPass& pass, Fn&& fn) {
    const std::string& file = l.getFontFile();
    const float size = l.getFontSize();
    const float lineHeight = l.getLineHeight();
    for (const auto& line : l.getLines()) {
        std::u32string text = Utf8::decode(line.text);
        float pen = line.x + pass.shift.x;
        const float top = line.y + lineHeight + pass.shift.y;
        for (size_t k = 0; k < text.size(); ++k) {
            if (k > 0) pen += l.getAdditionalKerning() + FontMetrics::current().kerning(file, text[k - 1], text[k], size);
            if (const Image* g = _fonts->glyph(file, size, pass.outline, text[k])) {
                const float gw = static_cast<float>(g->width()), gh = static_cast<float>(g->height());
                Rect dest(pen - static_cast<float>(pass.outline), top + static_cast<float>(pass.outline) - gh, gw, gh);
                fn(TexturedQuad{g, Rect(0, 0, gw, gh), false, dest, false, false, world, {}});
            }
            pen += FontMetrics::current().advance(file, text[k], size);
        }
    }
}

bool CanvasRenderer::KeptText::shows(const Label& l, const AffineTransform& w) const {
    const auto& ls = l.getLines();
    if (ls.size() != lines.size()) return false;
    for (size_t i = 0; i < ls.size(); ++i)
        if (!(ls[i].x == lines[i].x && ls[i].y == lines[i].y && ls[i].text == lines[i].text)) return false;
    return world.a == w.a && world.b == w.b && world.c == w.c && world.d == w.d && world.tx == w.tx &&
           world.ty == w.ty && metrics == &FontMetrics::current() && size == l.getFontSize() &&
           lineHeight == l.getLineHeight() && kerning == l.getAdditionalKerning() && program == l.getProgram() &&
           text == l.getDisplayedTextColor() && opacity == l.getDisplayedOpacity() &&
           shadowOn == l.isShadowEnabled() && outlined == l.isOutlined() && outlineSize == l.getOutlineSize() &&
           (!shadowOn || (shadow == l.getShadowColor() && shadowOffset.width == l.getShadowOffset().width &&
                          shadowOffset.height == l.getShadowOffset().height)) &&
           (!outlined || outline == l.getOutlineColor()) && file == l.getFontFile();
}

void CanvasRenderer::KeptText::take(const Label& l, const AffineTransform& w) {
    lines = l.getLines();
    file = l.getFontFile();
    size = l.getFontSize();
    lineHeight = l.getLineHeight();
    kerning = l.getAdditionalKerning();
    program = l.getProgram();
    text = l.getDisplayedTextColor();
    shadow = l.getShadowColor();
    outline = l.getOutlineColor();
    outlineSize = l.getOutlineSize();
    shadowOn = l.isShadowEnabled();
    outlined = l.isOutlined();
    shadowOffset = l.getShadowOffset();
    opacity = l.getDisplayedOpacity();
    world = w;
    metrics = &FontMetrics::current();
}

// The kept patches of all labels together stay under this; a label past it is drawn glyph
// by glyph.
constexpr size_t kKeptTextBytesCap = 32u << 20;

bool CanvasRenderer::composeText(KeptText& kept, const Label& l, const AffineTransform& world) {
    kept.composed = true;
    kept.usable = false;
    for (const auto& p : kept.passes) _keptTextBytes -= p.bytes();
    kept.passes.clear();
    for (const TextPass& pass : textPasses(l)) {
        _glyphQuads.clear();
        PixelBox box;
        forEachGlyph(l, world, pass, [&](const TexturedQuad& q) {
            _glyphQuads.push_back(q);
            box = box.unite(_canvas.boxOf(q));
        });
        if (box.empty()) continue;
        const size_t bytes = static_cast<size_t>(box.x1 - box.x0) * static_cast<size_t>(box.y1 - box.y0) * sizeof(Color4B);
        if (_keptTextBytes + bytes > kKeptTextBytesCap) return false;
        Patch& patch = kept.passes.emplace_back();
        patch.reset(box);
        const Shade shade{l.getProgram(), pass.color, Color3B::white(), 255};
        bool ok = true;
        for (const TexturedQuad& q : _glyphQuads) ok = ok && _canvas.composeQuad(patch, q, shade);
        patch.finish();
        _keptTextBytes += patch.bytes();
        if (!ok) return false;
    }
    kept.usable = true;
    ++_textsComposed;
    return true;
}

void CanvasRenderer::drawLabel(const Label& l, const AffineTransform& world, const ClipMask* mask) {
    if (l.getLines().empty()) return;
    if (_canvas.fastPaths()) {
        KeptText& kept = _keptTexts[&l];
        kept.usedInFrame = _framesDrawn;
        if (!kept.shows(l, world)) {
            // Changed or new: drawn as it is this time, composed if it shows the same next time.
            kept.take(l, world);
            kept.composed = false;
            for (const auto& p : kept.passes) _keptTextBytes -= p.bytes();
            kept.passes.clear();
        } else if (kept.composed || composeText(kept, l, world)) {
            if (kept.usable) {
                for (const Patch& p : kept.passes) _canvas.drawPatch(p, mask);
                return;
            }
        }
    }
    // The glyph pictures are white: the colour goes on their texels before the program.
    for (const TextPass& pass : textPasses(l)) {
        const Shade shade{l.getProgram(), pass.color, Color3B::white(), 255};
        forEachGlyph(l, world, pass, [&](const TexturedQuad& q) { _canvas.drawQuad(q, shade, mask); });
    }
}

void CanvasRenderer::drawAtlas(const LabelAtlas& l, const AffineTransform& world, const ClipMask* mask) {
    const Image* image = l.getTexture() ? imageOf(*l.getTexture()) : nullptr;
    if (!image) {
        Size cs = l.getContentSize();
        if (!l.getGlyphs().empty()) drawPlaceholder(l, l.getCharMapFile(), Rect(0, 0, cs.width, cs.height), world, mask);
        return;
    }
    for (const auto& g : l.getGlyphs()) {
        TexturedQuad q{image, g.textureRect, false, Rect(g.position, g.textureRect.size), false, false, world, {}};
        _canvas.drawPicture(q, shadeOf(l), mask);
    }
}

void CanvasRenderer::drawShapes(const DrawNode& d, const AffineTransform& world, const ClipMask* mask) {
    auto colorOf = [&](const Color4F& c) { return shaded(d, c.toColor4B()); };
    auto circle = [&](Vec2 centre, float radius) {
        std::vector<Vec2> pts;
        int n = std::clamp(static_cast<int>(radius * 2), 12, 64);
        for (int k = 0; k < n; ++k) {
            float a = static_cast<float>(k) * 2 * std::numbers::pi_v<float> / static_cast<float>(n);
            pts.push_back(world.apply(centre + Vec2(std::cos(a), std::sin(a)) * radius));
        }
        return pts;
    };
    // A straight band of the given half-thickness between two points; `cap` lengthens it
    // by the half-thickness at both ends, so that a polygon's border edges meet at corners.
    auto band = [&](Vec2 a, Vec2 b, float half, bool cap = false) {
        Vec2 dir = b - a;
        float len = dir.length();
        if (len <= 0) return std::vector<Vec2>{};
        if (cap) {
            a -= dir / len * half;
            b += dir / len * half;
        }
        Vec2 n = Vec2(-dir.y, dir.x) / len * half;
        return std::vector<Vec2>{world.apply(a + n), world.apply(b + n), world.apply(b - n), world.apply(a - n)};
    };
    for (const auto& p : d.getPrimitives()) {
        using Kind = DrawNode::Primitive::Kind;
        switch (p.kind) {
            case Kind::Polygon: {
                std::vector<Vec2> pts;
                for (auto& q : p.points) pts.push_back(world.apply(q));
                _canvas.fillPolygon(pts, colorOf(p.fill), mask);
                if (p.borderWidth > 0)
                    for (size_t k = 0; k < p.points.size(); ++k)
                        _canvas.fillPolygon(band(p.points[k], p.points[(k + 1) % p.points.size()], p.borderWidth / 2, true),
                                            colorOf(p.border), mask);
                break;
            }
            case Kind::Dot:
                if (!p.points.empty()) _canvas.fillPolygon(circle(p.points[0], p.radius), colorOf(p.fill), mask);
                break;
            case Kind::Line:
                if (p.points.size() >= 2) _canvas.fillPolygon(band(p.points[0], p.points[1], 0.5f), colorOf(p.fill), mask);
                break;
            case Kind::Segment:
                if (p.points.size() >= 2) {
                    _canvas.fillPolygon(band(p.points[0], p.points[1], p.radius), colorOf(p.fill), mask);
                    _canvas.fillPolygon(circle(p.points[0], p.radius), colorOf(p.fill), mask);
                    _canvas.fillPolygon(circle(p.points[1], p.radius), colorOf(p.fill), mask);
                }
                break;
        }
    }
}

void CanvasRenderer::drawProgress(const ProgressTimer& p, const AffineTransform& world, const ClipMask* mask) {
    const auto& sprite = p.getSprite();
    if (!sprite) return;
    Rect shown = p.getVisibleRect();
    if (shown.size.width <= 0 || shown.size.height <= 0) return;
    // The part shown of a missing bar image, as any placeholder.
    if (sprite->isPlaceholder()) return drawPlaceholder(p, sprite->getResourceName(), shown, world, mask);
    // The bar's own colour and opacity come from the timer, which stands in for its sprite.
    const auto& frame = sprite->getSpriteFrame();
    const Image* image = frame && frame->getTexture() ? imageOf(*frame->getTexture()) : nullptr;
    if (!image) return;
    TexturedQuad q{image, frame->getRect(), frame->isRotated(), frameDestination(*frame, frame->getOriginalSize()),
                   sprite->isFlippedX(), sprite->isFlippedY(), world, shown};
    _canvas.drawPicture(q, shadeOf(p), mask);
}

// The name a placeholder shows, drawn once per name: white text at the fixed size on
// a clear picture, as wide as the name and as tall as the font's line.
const Image* CanvasRenderer::placeholderName(const std::string& name) {
    if (auto it = _placeholderNames.find(name); it != _placeholderNames.end()) return it->second.get();
    if (_placeholderNames.size() > 1024) _placeholderNames.clear();
    std::u32string text = Utf8::decode(baseName(name));
    const std::string font = FontMap::kDefaultRegular;
    const FontMetrics& metrics = FontMetrics::current();
    float width = 0;
    int h = static_cast<int>(std::ceil(metrics.lineHeight(font, kPlaceholderFontSize)));
    for (char32_t c : text) {
        width += metrics.advance(font, c, kPlaceholderFontSize);
        if (const Image* g = _fonts->glyph(font, kPlaceholderFontSize, 0, c)) h = std::max(h, g->height());
    }
    const int w = static_cast<int>(std::ceil(width));
    std::unique_ptr<Image> img;
    if (w > 0 && h > 0) {
        img = std::make_unique<Image>(w, h);
        float pen = 0;
        for (char32_t c : text) {
            if (const Image* g = _fonts->glyph(font, kPlaceholderFontSize, 0, c)) {
                const int gx = static_cast<int>(std::lround(pen));
                for (int y = 0; y < std::min(g->height(), h); ++y)
                    for (int x = 0; x < g->width(); ++x) {
                        const int px = gx + x;
                        if (px < 0 || px >= w) continue;
                        Color4B& d = img->row(y)[px];
                        d = Color4B(255, 255, 255, std::max(d.a, g->at(x, y).a));
                    }
            }
            pen += metrics.advance(font, c, kPlaceholderFontSize);
        }
    }
    const Image* out = img.get();
    _placeholderNames[name] = std::move(img);
    return out;
}

// A missing picture stands as art would: an opaque field in a thin frame of its own tint
// (so what lies beneath is hidden), over `rect` of the node. Its name is written small in
// the top-left corner in screen pixels, whatever the node's scale or nine-slice size, so
// that a stretched background never shows giant letters. The name is left out where the
// box cannot hold it, where a text or another placeholder drawn later would cross it (a
// button's caption, an edit box's typed text, the picture inside a frame), and where the
// name of another placeholder still shows in its place.
void CanvasRenderer::drawPlaceholder(const Node& n, const std::string& name, const Rect& rect,
                                     const AffineTransform& world, const ClipMask* mask) {
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    const Color3B tint = tintFor(name);
    const Color3B field(static_cast<uint8_t>(tint.r * 2 / 5), static_cast<uint8_t>(tint.g * 2 / 5),
                        static_cast<uint8_t>(tint.b * 2 / 5));
    auto colour = [&](Color3B c) {
        return ProgramMath::shade(n.getProgram(), Color4B(c, 255), _tone.colour, _tone.opacity);
    };
    // One screen pixel of frame on each side, in node units along each axis.
    const float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
    if (sx <= 0 || sy <= 0) return;
    const float bx = std::min(1 / sx, rect.size.width / 2), by = std::min(1 / sy, rect.size.height / 2);
    const float x0 = rect.getMinX(), x1 = rect.getMaxX(), y0 = rect.getMinY(), y1 = rect.getMaxY();
    // Five pieces that do not overlap, so that a fading placeholder fades evenly.
    fillRect(Rect(x0 + bx, y0 + by, x1 - x0 - 2 * bx, y1 - y0 - 2 * by), world, colour(field), mask);
    const Color4B frame = colour(tint);
    fillRect(Rect(x0, y0, x1 - x0, by), world, frame, mask);
    fillRect(Rect(x0, y1 - by, x1 - x0, by), world, frame, mask);
    fillRect(Rect(x0, y0 + by, bx, y1 - y0 - 2 * by), world, frame, mask);
    fillRect(Rect(x1 - bx, y0 + by, bx, y1 - y0 - 2 * by), world, frame, mask);

    // Names are placed on screens that stand upright; a turned box keeps only its field.
    const bool upright = std::abs(world.b) < 1e-4f && std::abs(world.c) < 1e-4f;
    if (!upright) return;
    const Rect box = world.applyToRect(rect);
    if (_tone.opacity == 255)
        std::erase_if(_placeholderNamesShown, [&](const Rect& r) {
            return r.getMinX() >= box.getMinX() && r.getMaxX() <= box.getMaxX() && r.getMinY() >= box.getMinY() &&
                   r.getMaxY() <= box.getMaxY();
        });
    const Image* label = placeholderName(name);
    if (!label) return;
    constexpr float kInset = 3;
    const float lw = static_cast<float>(label->width()), lh = static_cast<float>(label->height());
    // The box must hold the name's height and its first few letters; the rest is cut at the frame.
    if (box.size.height < lh + 2 * kInset || box.size.width < std::min(lw, 4 * kPlaceholderFontSize) + 2 * kInset)
        return;
    const Rect at(box.getMinX() + kInset, box.getMaxY() - kInset - lh, lw, lh);
    const Rect inside(box.getMinX() + 1, box.getMinY() + 1, box.size.width - 2, box.size.height - 2);
    const Rect shown(at.origin, Size(std::min(lw, inside.getMaxX() - at.getMinX()), lh));
    auto crosses = [&](const Rect& r) { return overlaps(r, shown); };
    _nameBoxes.push_back(shown);
    for (const auto& [order, rectOfText] : _texts)
        if (order > _drawing && crosses(rectOfText)) return;
    for (const Rect& r : _placeholderNamesShown)
        if (crosses(r)) return;
    _placeholderNamesShown.push_back(shown);
    TexturedQuad q{label, Rect(0, 0, lw, lh), false, at, false, false, AffineTransform::identity(), inside};
    Shade shade{n.getProgram(), Color4B(235, 235, 225, 255), Color3B::white(), _tone.opacity};
    _canvas.drawQuad(q, shade, mask);
}

}  // namespace platform::sdl
