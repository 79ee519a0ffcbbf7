#pragma once
// The game's tab button: a nine-slice image with a caption on it, in a normal, a pressed,
// a selected and a disabled look, that reports a click once. A group (UIGroup) makes a
// row of them exclusive.
//
// Every change of look throws the image and its caption away and builds them anew from
// the stored settings, so nothing may be attached to them: extras (a red point, a
// tutorial target) go on the button node itself, which stays.
//
// Looks, by the operation that last changed them:
//   construction                     normal image, normal caption
//   touch began or moved             pressed image (when one is given), select caption
//   touch ended outside              normal image, normal caption
//   touch ended inside               unchanged: the owner's callback, then the group's
//   selectBtn (enabled)              selected image, select caption; selected
//   selectBtn (disabled)             nothing
//   unselectBtn                      disabled image when disabled, else normal; normal caption
//   setDisable(true) / (false)       disabled / normal image; select caption while selected
// A selected or disabled button takes no touches.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/components/SelfTouchNode.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {
class EventListenerTouch;
class Label;
class Scale9Sprite;
class Touch;
}  // namespace platform

class UISelectButton : public SelfTouchNode {
public:
    using Callback = std::function<void(UISelectButton& button)>;

    struct Params {
        std::string normalImg;
        std::string moveImg;  // the pressed look; none: the image stays while pressed
        std::string downImg;
        std::string disableImg;
        std::optional<std::string> label;  // none: no caption
        platform::Color3B labelColorNormal{136, 234, 255};
        platform::Color3B labelColorSelect{0, 78, 174};
        float labelSizeNormal = 20;
        float labelSizeSelect = 24;
        std::string labelFontFamily = "Arial-BoldMT";
        float labelAddX = 0;
        float labelAddY = 0;
        platform::Vec2 labelAnchorPoint{0.5f, 0.5f};
        platform::Size addSize{0, 0};
        // Kept and never used: the image is always its natural size plus addSize.
        std::optional<platform::Size> size;
    };

    static std::shared_ptr<UISelectButton> create(Params params, Callback clickedCallback = {});
    UISelectButton(Params params, Callback clickedCallback);
    ~UISelectButton() override;
    const char* kind() const override { return "UISelectButton"; }

    void setClickedCallback(Callback fn) { _clickedCallback = std::move(fn); }
    // Called with the button after the owner's callback; the group puts its own here.
    void setTouchEndEvent(Callback fn) { _handler = std::move(fn); }

    void selectBtn();
    void unselectBtn();
    void setDisable(bool disable = false);
    bool isSelect() const { return _isSelect; }
    bool isDisable() const { return _isDisable; }

    void setIndex(int index) { _index = index; }
    int getIndex() const { return _index; }

    // The image's anchor (not the node's), kept for every later look.
    void setAnchorPoint(platform::Vec2 anchor);
    platform::Vec2 getImageAnchorPoint() const { return _anchorpoint; }

    // Store the colour and recolour the present caption at once, whatever its look.
    void setLabelColorNormal(platform::Color3B color);
    void setLabelColorSelect(platform::Color3B color);
    platform::Color3B getLabelColorNormal() const { return _labelColorNormal; }
    platform::Color3B getLabelColorSelect() const { return _labelColorSelect; }
    // The caption outline, for the present caption and every later one.
    void enableOutline(platform::Color4B color, int size);
    template <class... A>
    void enableShadow(A&&...) {}
    // A button built without a caption shows the text from its next look on.
    void setBtnLabelString(const std::string& text);

    // The drawn image's size plus addSize once more: addSize counts twice. Owners place
    // red points and the tutorial its finger by it.
    platform::Size getButtonSize() const;
    // The present image and caption (the caption null without a text).
    const std::shared_ptr<platform::Scale9Sprite>& getBtnSprite() const { return _btnSprite; }
    const std::shared_ptr<platform::Label>& getLabel() const { return _labelTTF; }

private:
    void rebuild(const std::string& image, bool selectCaption);
    bool containsWorldPoint(platform::Vec2 point) const;
    bool onTouchBegan(const platform::Touch& touch) override;
    void onTouchMoved(const platform::Touch& touch);
    void onTouchEnded(const platform::Touch& touch) override;
    void extendListener(platform::EventListenerTouch& listener) override;

    int _index = -1;
    std::string _normalImg, _moveImg, _downImg, _disableImg;
    bool _isSelect = false;
    bool _isDisable = false;
    std::optional<std::string> _label;
    platform::Color3B _labelColorNormal, _labelColorSelect;
    std::string _labelFontFamily;
    float _labelSizeNormal, _labelSizeSelect;
    float _labelAddX, _labelAddY;
    platform::Vec2 _labelAnchorPoint;
    platform::Color4B _outlineColor{0, 0, 0, 255};
    int _outlineSize = 0;
    platform::Size _addSize;
    std::optional<platform::Size> _sizeParam;
    platform::Size _size;
    platform::Vec2 _anchorpoint{0.5f, 0.5f};
    bool _captionSelected = false;  // the present caption has the select size and colour
    std::shared_ptr<platform::Scale9Sprite> _btnSprite;
    std::shared_ptr<platform::Label> _labelTTF;
    Callback _clickedCallback;
    Callback _handler;
};
