#pragma once
// A line of mixed pieces: texts (each with its own colour, opacity, font and size) and
// pictures, laid left to right and wrapped at the widget's width once a size is set
// (without one the pieces stay on one line and the size follows them). A line feed in a
// text starts a new line. Texts are shown as they stand: nothing in them is read as
// markup, so player text is safe here.
//
// Lines stack from the top; the pieces of a line stand on its bottom edge.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace platform::ui {

struct RichElement {
    enum class Type { TEXT, IMAGE };
    Type type = Type::TEXT;
    int tag = 0;
    Color3B color;
    uint8_t opacity = 255;
    std::string text;  // the text, or the picture's file or "#frame"
    std::string fontName;
    float fontSize = 0;

    static RichElement makeText(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                const std::string& fontName, float fontSize) {
        return {Type::TEXT, tag, color, opacity, text, fontName, fontSize};
    }
    static RichElement makeImage(int tag, const Color3B& color, uint8_t opacity, const std::string& image) {
        return {Type::IMAGE, tag, color, opacity, image, "", 0};
    }
};

class RichText : public Widget {
public:
    static std::shared_ptr<RichText> create();
    RichText();
    const char* kind() const override { return "RichText"; }

    void pushBackElement(const RichElement& element);
    // An index past the end appends.
    void insertElement(const RichElement& element, int index);
    void removeElement(int index);
    void removeAllElements();
    const std::vector<RichElement>& getElements() const { return _elements; }

    // Extra space between lines.
    void setVerticalSpace(float space);
    // Lays the pieces out now (every change above does it too).
    void formatText();

    // The nodes showing the pieces, in reading order, and how many lines they took.
    const std::vector<NodePtr>& getRenderers() const { return _renderers; }
    size_t getLineCount() const { return _lineCount; }
    void ignoreContentAdaptWithSize(bool ignore) override;

protected:
    void onSizeChanged() override;

private:
    std::vector<RichElement> _elements;
    std::vector<NodePtr> _renderers;
    size_t _lineCount = 0;
    float _verticalSpace = 0;
    bool _formatting = false;
};

}  // namespace platform::ui
