#pragma once
// A picture widget: an image file or "#frame". Its size follows the image until a size is
// set; a set size stretches the picture (nine-sliced when scale9 is on). Loading a missing
// image leaves the picture as it was (the first one shows as a placeholder).
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace platform::ui {

class WidgetImage;

class ImageView : public Widget {
public:
    static std::shared_ptr<ImageView> create();
    static std::shared_ptr<ImageView> create(const std::string& image);
    ImageView();
    const char* kind() const override { return "ImageView"; }

    // False when the image is not there.
    bool loadTexture(const std::string& image);
    // The file or "#frame" shown.
    const std::string& getRenderFile() const;
    bool isPlaceholder() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const;
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const;

    void ignoreContentAdaptWithSize(bool ignore) override;
    WidgetImage* getVirtualRenderer() const { return _image.get(); }
    // The image's own size.
    Size getVirtualRendererSize() const;

protected:
    void onSizeChanged() override;

private:
    std::shared_ptr<WidgetImage> _image;
};

}  // namespace platform::ui
