#pragma once
// The game's label for mixed text. One string carries coloured runs, size changes, inline
// images and animated emoji in a small bracket markup:
//   "abc[fontColor=00ff00]def[/fontColor]" shows "def" in green;
//   "[fontColor=ff9600 fontSize=18]name[/fontColor]": several keys in one tag, the closing
//   tag names the first key;
//   "[image=ui/battle/battle_025.png][/image]", "[emoji=3 frames=4][/emoji]".
// Tags do not nest: the text of a run is taken as it stands up to the first closing tag of
// the same name. A tag without its closing tag, and any other bracket text, is shown as it
// stands.
//
// Every character becomes its own text label and every picture its own sprite, inside a
// holding layer; the label lays them out from its origin, the top-left corner of the text,
// to the right and downward, on one line or wrapped at the width of its dimensions. The
// per-character nodes make the fade-in possible; the label is not meant for long texts.
//
// Text that players wrote (chat, names, notices) must never be read as markup: pass it
// through escapePlayerText before it goes into a label's text, on its own or formatted
// into a run of a markup string (as shown text, never as a tag's value).
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Node.h"

namespace platform {
class Layer;
}

class RichLabel : public platform::Node {
public:
    struct Params {
        std::optional<std::string> text;
        std::string fontName = "Arial";
        float fontSize = 30;
        platform::Color3B fontColor = platform::Color3B::white();
        platform::Size dimensions;
        // On: every character gets an opaque black outline of width 1.
        bool outline = true;
    };

    // One run of the markup in text order: its text, the keys of its opening tag that had
    // a value (raw markup strings), and the text split into characters as they are shown.
    struct Segment {
        std::string text;
        std::map<std::string, std::string> keys;
        std::vector<std::string> textArray;
    };

    enum LabelStatus { Idle = 1, FadingIn = 2, FadeFinished = 3 };

    static constexpr int kFadeActionTag = 99;
    static constexpr float kFadeDuration = 0.2f;
    static constexpr float kDefaultFadeSpeed = 15;
    // Bounds on what markup may ask for: text from tables and updates must not make a
    // label allocate huge glyphs, flip or vanish its pictures, or build endless flip-books.
    static constexpr float kMinFontSize = 1, kMaxFontSize = 120;
    static constexpr float kMinScale = 0.1f, kMaxScale = 4;
    static constexpr int kMinEmojiFrames = 1, kMaxEmojiFrames = 30;
    static constexpr int kMaxEmojiNumber = 999;
    static constexpr int kMaxOutlineWidth = 4;

    static std::shared_ptr<RichLabel> create();
    static std::shared_ptr<RichLabel> create(const Params& params);
    RichLabel();
    const char* kind() const override { return "RichLabel"; }

    // Shows a new markup text; the same text as the current one changes nothing (no
    // rebuild, no layout, a running fade-in goes on).
    void setLabelString(const std::string& text);
    // A number is shown as its text (whole numbers without a fraction).
    void setLabelString(double number);
    // For characters built from now on; those on screen keep their look.
    void enableLabelOutline(const platform::Color4B& color, int size);
    // Stores the wrap box (only its width wraps) and lays the current nodes out again.
    void setDimensions(const platform::Size& size);
    const platform::Size& getDimensions() const { return _dimensions; }
    // The laid-out size; (0, 0) before any layout and for an empty text.
    platform::Size getLabelSize() const { return {_maxWidth, _maxHeight}; }

    // Fades the characters in one after another at `speed` characters per second (a speed
    // that is not above 0 takes the default). Nothing before the first text.
    void playFadeInAnim(float speed = kDefaultFadeSpeed);
    // Ends a fade-in at once: every node fully opaque.
    void playEnded();
    bool isRunningAmim() const { return _labelStatus == FadingIn; }
    LabelStatus getLabelStatus() const { return _labelStatus; }

    // The nodes of the current text in text order (character labels, image and emoji sprites).
    const std::vector<platform::NodePtr>& getSpriteArray() const { return _spriteArray; }
    const std::optional<std::string>& getTextStr() const { return _textStr; }
    const std::shared_ptr<platform::Layer>& getContainLayer() const { return _containLayer; }

    // ---- the markup reader, also for code that only needs its rules ----
    // The runs of a markup text (without textArray).
    static std::vector<Segment> parseString_(std::string_view text);
    // A colour from the last six characters of a value ("#ff9600" or "ff9600"); a pair that
    // is not hexadecimal takes that component of `fallback`.
    static platform::Color3B convertColor_(std::string_view value, const platform::Color3B& fallback);
    // The text's UTF-8 characters and its length in bytes (a stray byte is a character).
    static std::pair<std::vector<std::string>, size_t> stringToChar_(std::string_view text);

    // Player text made safe for the markup, by the one rule of PlayerText::escape.
    static std::string escapePlayerText(std::string_view text);

private:
    void formatString_(std::vector<Segment>& segments) const;
    void createSprite_(const std::vector<Segment>& segments);
    void createTextRun(const Segment& segment);
    platform::NodePtr createImage(const Segment& segment) const;
    platform::NodePtr createEmoji(const Segment& segment) const;
    void adjustPosition_();
    void fadeStep(float dt);
    void stopFadeUpdate();

    std::string _fontName = "Arial";
    float _fontSize = 30;
    platform::Color3B _fontColor = platform::Color3B::white();
    platform::Size _dimensions;
    std::shared_ptr<platform::Layer> _containLayer;
    std::vector<platform::NodePtr> _spriteArray;
    std::optional<std::string> _textStr;
    float _maxWidth = 0, _maxHeight = 0;
    LabelStatus _labelStatus = Idle;
    bool isEnableOutline = false;
    platform::Color4B labOutlineColor{0, 0, 0, 255};
    int labOutlineSize = 0;

    // The running fade-in: total time, elapsed time, next node (from 0).
    double _fadeTotal = 0, _fadeElapsed = 0;
    size_t _fadeNext = 0;
    bool _fadeScheduled = false;
};
