#pragma once
// A text widget over a label. Its size is the text's own until an area is set (a set
// size is the area): then the text wraps at the area's width and is placed in it by the
// alignments. Every property is readable, so a caller can put an outlined label of the
// same properties in its place.
#include <memory>
#include <string>

#include "platform/scene/Label.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Text : public Widget {
public:
    static std::shared_ptr<Text> create();
    static std::shared_ptr<Text> create(const std::string& text, const std::string& fontName, float fontSize);
    Text();
    const char* kind() const override { return "Text"; }

    void setString(const std::string& text);
    const std::string& getString() const { return _label->getString(); }
    // In characters, not bytes.
    size_t getStringLength() const { return _label->getStringLength(); }

    void setFontSize(float size);
    float getFontSize() const { return _label->getFontSize(); }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _label->getFontName(); }
    void setTextColor(const Color4B& color) { _label->setTextColor(color); }
    const Color4B& getTextColor() const { return _label->getTextColor(); }

    void enableOutline(const Color4B& color, int width = 1) { _label->enableOutline(color, width); }
    bool isOutlined() const { return _label->isOutlined(); }
    const Color4B& getOutlineColor() const { return _label->getOutlineColor(); }
    int getOutlineSize() const { return _label->getOutlineSize(); }
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 255), Size offset = Size(2, -2), int blur = 0) {
        _label->enableShadow(color, offset, blur);
    }
    void disableEffect() { _label->disableEffect(); }

    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const { return _label->getDimensions(); }
    void setTextHorizontalAlignment(TextHAlignment alignment) { _label->setHorizontalAlignment(alignment); }
    TextHAlignment getTextHorizontalAlignment() const { return _label->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment alignment) { _label->setVerticalAlignment(alignment); }
    TextVAlignment getTextVerticalAlignment() const { return _label->getVerticalAlignment(); }

    void ignoreContentAdaptWithSize(bool ignore) override;
    Label* getVirtualRenderer() const { return _label.get(); }
    // The size the text takes by itself.
    Size getAutoRenderSize() const;

protected:
    void onSizeChanged() override;

private:
    void relayout();

    std::shared_ptr<Label> _label;
};

}  // namespace platform::ui
