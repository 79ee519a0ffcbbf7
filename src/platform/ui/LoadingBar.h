#pragma once
// A bar filled to a percentage: the picture is cut to the filled part, from the left
// (Direction::LEFT, the default) or from the right. Nine-sliced bars stretch to the
// filled width instead of being cut. The percentage is held between 0 and 100; anything
// else (negative, above 100, not a number) is brought into that range.
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace platform {
class Sprite;
class Scale9Sprite;
}  // namespace platform

namespace platform::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    static std::shared_ptr<LoadingBar> create();
    static std::shared_ptr<LoadingBar> create(const std::string& image, float percent = 0);
    LoadingBar();
    const char* kind() const override { return "LoadingBar"; }

    // False when the image is not there (the first one shows as a placeholder).
    bool loadTexture(const std::string& image);
    const std::string& getRenderFile() const { return _file; }

    void setDirection(Direction direction);
    Direction getDirection() const { return _direction; }
    void setPercent(float percent);
    float getPercent() const { return _percent; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets);

    void ignoreContentAdaptWithSize(bool ignore) override;
    // The part drawn now (a sprite, or a nine-slice sprite), null before any image.
    Node* getBarRenderer() const { return _renderer.get(); }
    // The drawn part's width in the widget's space.
    float getFilledWidth() const;

protected:
    void onSizeChanged() override;

private:
    void rebuild();
    void updateBar();

    std::string _file;
    NodePtr _renderer;
    bool _missing = false;
    Rect _imageRect;  // the whole picture's rectangle in its texture
    Size _imageSize;
    Direction _direction = Direction::LEFT;
    float _percent = 100;
    bool _scale9 = false;
    Rect _capInsets;
};

}  // namespace platform::ui
