#pragma once
// Draws the running scene into a canvas of the design size. It reads the node tree and
// never changes it. Each node that shows something becomes one drawing command, taken
// in tree order (children below local z 0 first, then the node, then the others) and
// then ordered by global z, so that nodes lifted to a high global z (side lines, battle
// numbers, guide layers) come out on top wherever they sit in the tree. A command keeps
// the clipping of the clipping nodes and clipped panels above it: each clipping node's
// mask is kept from frame to frame and stamped again only when what it is stamped from
// (the stencil, where it stands, its texels' image) changed; a clipped panel or a stencil
// that is a plain rectangle on the canvas clips by its box alone.
//
// A frame whose commands all draw as they did in the last one is left as it was; one
// whose first commands do (a screen under a translucent mask, a list over a backdrop)
// starts from a copy of the canvas kept after them and draws only the rest. Each command
// is known by a digest of everything its drawing reads (its node, kind, place, size,
// colours, opacity, program, picture and texels' image, text, shapes, clipping, and
// whether later covers hide it), worked out each frame before anything is drawn. When
// only a run of commands in the middle changed (fighters moving between a field and the
// bars drawn over it), just the boxes they covered last frame and cover now are drawn
// again, every command that reaches into them drawn clipped to them over the background.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/TextLayout.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/Canvas.h"
#include "platform/sdl/ImageCache.h"

namespace platform {
class Node;
class Sprite;
class Label;
class LabelAtlas;
class Scale9Sprite;
class DrawNode;
class ProgressTimer;
class FontMetrics;
class Texture;
}  // namespace platform

namespace platform::sdl {

class FontCache;

class CanvasRenderer : public Renderer {
public:
    static constexpr Color4B kBackground{0, 0, 0, 255};

    CanvasRenderer(Size designSize, std::shared_ptr<FontCache> fonts);
    ~CanvasRenderer() override;

    void render(Scene* scene) override;
    // The last frame drawn.
    const Image& frame() const { return _canvas.image(); }
    int framesDrawn() const { return _framesDrawn; }
    ImageCache& images() { return _images; }

    // How many times a clipping mask was stamped, and the coverage bytes the kept masks
    // hold now: what keeping them saves.
    int masksStamped() const { return _masksStamped; }
    // The shaded copies of pictures the canvas keeps.
    size_t shadedCopies() const { return _canvas.shadedCopies(); }
    // How many commands were left out, drawn over wholly by opaque ones after them.
    int commandsHidden() const { return _commandsHidden; }
    size_t maskBytes() const;
    // How many times a label's passes were composed to be blended whole, and the bytes the
    // kept compositions hold now.
    int textsComposed() const { return _textsComposed; }
    // Frames left as the last one was drawn, and frames drawn from a kept copy of their
    // first commands' pixels: what keeping the frame saves.
    int framesUnchanged() const { return _framesUnchanged; }
    int framesResumed() const { return _framesResumed; }
    // Frames drawn again only in the boxes of the commands that changed.
    int framesRepainted() const { return _framesRepainted; }
    size_t keptTextBytes() const { return _keptTextBytes; }
    // Off, the canvas walks every quad texel by texel and every mask is stamped afresh
    // each frame: the slow forms the fast ones must match pixel for pixel.
    void setFastPaths(bool on) { _canvas.setFastPaths(on); }

private:
    // What a command's node draws as, found once a frame.
    enum class Look : uint8_t { Unknown, Sprite, Scale9, Label, Atlas, Shapes, Progress, Colour, Nothing };
    // A node's displayed opacity and colour (its own under its parents' where they
    // cascade), worked out as the tree is walked rather than by walking up from each node.
    struct Tone {
        uint8_t opacity = 255;
        Color3B colour;
    };
    struct Command {
        float globalZ;
        size_t order;
        const Node* node;
        AffineTransform world;
        const ClipMask* mask;
        Tone tone;
        Look look = Look::Unknown;
        bool hidden = false;  // drawn over wholly by opaque commands after it
        // A picture's or nine-slice's: whether it draws as a placeholder, and else its
        // frame's texels (null: nothing found), looked up once a frame.
        bool placeholder = false;
        const Image* image = nullptr;
    };
    void resolvePicture(Command& c);
    static Look lookOf(const Node& n);
    // What a node's kind draws as and whether it can clip its children, worked out once
    // for each kind (by its exact type) rather than by casts for every node every frame.
    struct KindFacts {
        const std::type_info* type;
        Look look;
        bool clipping;  // a clipping node
        bool widget;    // a widget, which clips when its clipping is on
    };
    KindFacts factsOf(const Node& n);
    std::vector<KindFacts> _kinds;
    size_t _lastKind = 0;
    // One shape a mask is stamped with: a polygon in world coordinates, or a quad whose
    // texels count where their alpha passes the threshold.
    struct Stamp {
        std::vector<Vec2> polygon;
        TexturedQuad quad;
        uint8_t opacity = 255;
        float threshold = 1;
        bool operator==(const Stamp& o) const;
    };
    struct KeptMask {
        std::vector<Stamp> stamps;
        int imagesGeneration = -1;
        int usedInFrame = 0;
        StencilMask mask;
        Canvas::StampRows rows;  // what a lone quad stamp's rows read, when the mask holds one
        uint64_t stamping = 0;   // which stamping of all the masks made its pixels
    };

    // A label's last look and, once it has been drawn twice the same, its passes (shadow,
    // outline, text) composed in canvas place: a text redrawn unchanged frame after frame
    // is blended as a few patches, not glyph by glyph.
    struct KeptText {
        std::vector<TextLine> lines;
        std::string file;
        float size = 0, lineHeight = 0, kerning = 0;
        Program program = Program::Normal;
        Color4B text, shadow, outline;
        int outlineSize = 0;
        bool shadowOn = false, outlined = false;
        Size shadowOffset;
        uint8_t opacity = 255;
        AffineTransform world;
        const FontMetrics* metrics = nullptr;
        bool composed = false, usable = false;
        std::vector<Patch> passes;  // each pass's layers in turn
        int usedInFrame = 0;
        bool shows(const Label& l, const AffineTransform& w) const;
        void take(const Label& l, const AffineTransform& w);
    };
    struct TextPass {
        Color4B color;
        int outline;
        Vec2 shift;
    };

    // `inherited`: what the parent passes down (white and opaque where it does not cascade).
    void visit(const Node& node, const AffineTransform& parentWorld, const ClipMask* mask, Tone inherited);
    // The picture's shade and a colour's under the node's program and the tone drawn now.
    Shade shadeOf(const Node& n) const { return {n.getProgram(), Color4B(255, 255, 255, 255), _tone.colour, _tone.opacity}; }
    Color4B shaded(const Node& n, Color4B color) const;
    const ClipMask* clipFor(const Node& node, const KindFacts& kind, const AffineTransform& world, const ClipMask* mask);
    void collectStamps(std::vector<Stamp>& out, const Node& stencil, const AffineTransform& parentWorld,
                       float alphaThreshold);
    void stampMask(KeptMask& kept);

    void hideCovered();
    // What a command's drawing reads, digested; the same digest draws the same pixels.
    uint64_t digestOf(const Command& c);
    // The canvas after the first `at` commands of a frame, kept to start the next frame
    // from when those commands draw the same. A placeholder among them writes its name
    // only where no later text crosses it: the boxes it asked for (`nameBoxes`) and the
    // later texts crossing them (`textsCrossing`) must be the same too.
    struct KeptFrame {
        bool valid = false;
        size_t at = 0;
        uint64_t key = 0;
        Image pixels;
        std::vector<Rect> namesShown, nameBoxes;
        uint64_t textsCrossing = 0;
    };
    // The canvas pixels a command may touch, and whether it is a placeholder, whose name
    // is placed by the texts and names of the whole frame.
    struct Reach {
        PixelBox box;
        bool placeholder = false;
    };
    Reach reachOf(const Command& c);
    enum class Plan { Unchanged, Draw, Repaint };
    // Works out this frame's digests and where to start drawing (0 or a kept copy's
    // `at`), and where to keep a copy; or the boxes to draw again (_repaint); or that the
    // canvas is to stay as it is.
    Plan planFrame(size_t& start, size_t& keepAt);
    // The commands' reaches this frame: those that draw as last time (`follows`: the
    // canvas holds the last frame) keep theirs.
    void reachesOf(bool follows, size_t first, size_t last);
    bool findRepaint(size_t first, size_t last);
    void repaint();
    // The pictures of commands [0, end) stay on the canvas undrawn: their shaded copies stay.
    void keepShadedCopies(size_t end);
    uint64_t textsCrossing(size_t from, const std::vector<Rect>& boxes) const;
    void keepFrame(size_t at);
    void draw(const Command& c);
    // The quad of a sprite command (its picture resolved).
    std::optional<TexturedQuad> quadOf(const Sprite& s, const Command& c) const;
    void drawSprite(const Sprite& s, const Command& c);
    void drawScale9(const Scale9Sprite& s, const Command& c);
    void drawLabel(const Label& l, const AffineTransform& world, const ClipMask* mask);
    // The label's passes, in drawing order, and the glyph quads of one of them.
    std::vector<TextPass> textPasses(const Label& l) const;
    template <class Fn>
    void forEachGlyph(const Label& l, const AffineTransform& world, const TextPass& pass, Fn&& fn);
    bool composeText(KeptText& kept, const Label& l, const AffineTransform& world);
    void drawAtlas(const LabelAtlas& l, const AffineTransform& world, const ClipMask* mask);
    void drawShapes(const DrawNode& d, const AffineTransform& world, const ClipMask* mask);
    void drawProgress(const ProgressTimer& p, const AffineTransform& world, const ClipMask* mask);
    const Image* imageOf(const Texture& texture);
    const Image* placeholderName(const std::string& name);
    void drawPlaceholder(const Node& n, const std::string& name, const Rect& rect, const AffineTransform& world,
                         const ClipMask* mask);
    void fillRect(const Rect& r, const AffineTransform& world, Color4B color, const ClipMask* mask);

    Canvas _canvas;
    std::shared_ptr<FontCache> _fonts;
    ImageCache _images;
    std::vector<Command> _commands;
    std::deque<ClipMask> _masks;
    std::unordered_map<std::string, std::unique_ptr<Image>> _placeholderNames;
    struct TextureImage {
        std::string name;
        const Image* image = nullptr;
    };
    std::unordered_map<const Texture*, TextureImage> _imagesOfTextures;
    int _imagesOfTexturesGeneration = -1;
    // This frame: the command being drawn, the texts and placeholders (command, screen box)
    // and the placeholder names shown so far.
    size_t _drawing = 0;
    Tone _tone;  // of the command being drawn
    std::vector<std::pair<size_t, Rect>> _texts;
    std::vector<Rect> _placeholderNamesShown;
    std::vector<Rect> _nameBoxes;  // where this frame's placeholders wanted their names
    // The frame kept: the digests of the last frame's commands and what they were drawn under.
    std::vector<uint64_t> _digests, _lastDigests;
    std::vector<Reach> _reaches, _lastReaches;
    std::vector<PixelBox> _repaint;
    size_t _repaintFrom = 0;  // the first command drawn in them (after a kept copy's)
    StencilMask _repaintBox;
    uint64_t _lastFrameKey = 0;
    bool _canvasHoldsLast = false;
    KeptFrame _keptFrame;
    // Digests cost little but not nothing: after frames in a row that gained nothing (the
    // bottom of the scene changing each time), they rest a while, longer each time.
    int _fruitlessFrames = 0, _restLeft = 0, _restLength = 4;
    int _framesUnchanged = 0, _framesResumed = 0, _framesRepainted = 0;
    std::unordered_map<const Node*, KeptMask> _kept;
    std::vector<Stamp> _stamps;
    std::unordered_map<const Node*, KeptText> _keptTexts;
    size_t _keptTextBytes = 0;
    int _textsComposed = 0;
    std::vector<TexturedQuad> _glyphQuads;
    int _masksStamped = 0;
    uint64_t _stampings = 0;
    int _commandsHidden = 0;
    std::vector<PixelBox> _covers;
    int _framesDrawn = 0;
};

}  // namespace platform::sdl
