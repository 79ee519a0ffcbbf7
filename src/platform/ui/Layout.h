#pragma once
// A panel: a widget of a given size that holds other widgets, with an optional
// background (a solid colour and/or an image, nine-sliced or not) and optional clipping.
// Its position is its bottom-left corner by default (anchor 0, 0).
//
// Clipping: with clipping on, only the part of a child inside the panel's rectangle can
// be touched. The background parts are children with empty names below every other
// child (z kBackgroundZ).
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace platform {
class LayerColor;
}

namespace platform::ui {

class WidgetImage;

class Layout : public Widget {
public:
    static constexpr int kBackgroundZ = -100000;
    enum class BackGroundColorType { NONE, SOLID };

    static std::shared_ptr<Layout> create();
    Layout();
    const char* kind() const override { return "Layout"; }

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    // Setting a colour also turns the solid background on.
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return _bgColor; }
    void setBackGroundColorOpacity(uint8_t opacity);
    uint8_t getBackGroundColorOpacity() const { return _bgOpacity; }

    // An image stretched over the panel; a missing one shows a placeholder.
    void setBackGroundImage(const std::string& image);
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const Rect& insets);
    void removeBackGroundImage();
    // The background image part, null when none.
    WidgetImage* getBackGroundImage() const { return _bgImage.get(); }
    const std::string& getBackGroundImageFile() const { return _bgImageFile; }

    virtual void setClippingEnabled(bool enabled) { _clipping = enabled; }
    bool isClippingEnabled() const override { return _clipping; }

protected:
    void onSizeChanged() override;

private:
    void updateColorLayer();

    BackGroundColorType _colorType = BackGroundColorType::NONE;
    Color3B _bgColor;
    uint8_t _bgOpacity = 255;
    std::shared_ptr<LayerColor> _colorLayer;
    std::shared_ptr<WidgetImage> _bgImage;
    std::string _bgImageFile;
    bool _bgScale9 = false;
    Rect _bgCapInsets;
    bool _clipping = false;
};

}  // namespace platform::ui
