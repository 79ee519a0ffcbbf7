#pragma once
// The picture part of a widget (an image view, a button's states, a panel's background):
// an image file or "#frame" stretched to the node's content size, either as a whole
// picture or nine-sliced.
//
// Art that is not there: the first image asked for shows as a placeholder with its name;
// once a real image is shown, asking for a missing one leaves it as it was (false).
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform::ui {

class WidgetImage : public Node {
public:
    static std::shared_ptr<WidgetImage> create();
    WidgetImage();
    const char* kind() const override { return "WidgetImage"; }

    // True when the image was found and is shown.
    bool load(const std::string& name);
    bool hasImage() const { return _renderer != nullptr; }
    bool isPlaceholder() const;
    // The file or "#frame" shown (or shown as a placeholder).
    const std::string& getResourceName() const { return _name; }
    // The image's own size (the placeholder's when it is missing; zero when none).
    Size getImageSize() const { return _imageSize; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return _capInsets; }

    void setContentSize(const Size& size) override;
    // The sprite or nine-slice sprite that draws the image (null before any load).
    const NodePtr& getRenderer() const { return _renderer; }

private:
    NodePtr makeRenderer(const std::string& name, bool& missing, Size& imageSize) const;
    void fit();

    std::string _name;
    NodePtr _renderer;
    Size _imageSize;
    bool _missing = false;
    bool _scale9 = false;
    Rect _capInsets;
};

}  // namespace platform::ui
