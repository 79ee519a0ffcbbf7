#pragma once
// The base of the full-screen pickers and sell screens: a framed panel with a title and
// a return button, which keeps touches from reaching the view beneath it.
//
// A subclass constructs the base, sets its title and builds its list. onEnter and onExit
// are the node's own (a subclass calls the base first); the return button calls
// closeBtnClick, which in the base takes the panel away.
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform {
class EventListenerTouch;
class Label;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
}
}  // namespace platform

class PanelBaseView : public platform::Node {
public:
    static constexpr const char* kFrameImage = "ui/public/public_033.png";
    static constexpr const char* kTitleBarImage = "ui/public/public_021.png";
    static constexpr const char* kReturnPlateImage = "ui/public/public_029.png";
    static constexpr const char* kReturnImage = "ui/public/public_010_up.png";
    static constexpr const char* kReturnPressedImage = "ui/public/public_011_over.png";
    static constexpr float kTopMargin = 100;
    static constexpr float kFrameHeight = 860;
    static constexpr int kFrameZ = 9;

    // `keepToTop`: the panel stays at the top of a taller screen instead of coming down
    // by its extra height.
    explicit PanelBaseView(bool keepToTop = false);
    ~PanelBaseView() override;
    const char* kind() const override { return "PanelBaseView"; }

    void setTitle(const std::string& text);
    // Replaces the frame by a nine-slice image of that size, its top centre at (x, y).
    void setS9BG(const std::string& image, float x, float y, platform::Size size);
    // The return button's action: the base removes the panel.
    virtual void closeBtnClick();

    void onEnter() override;
    void onExit() override;

    // Where the panel's top lies.
    float getTop() const { return _top; }
    const std::shared_ptr<platform::Label>& getTitleLabel() const { return _titleLabel; }
    const std::shared_ptr<platform::Scale9Sprite>& getFrame() const { return _s9bg; }
    const std::shared_ptr<platform::ui::Button>& getReturnButton() const { return _returnButton; }

private:
    void registerTouch();

    float _top = 0;
    std::shared_ptr<platform::Label> _titleLabel;
    std::shared_ptr<platform::Scale9Sprite> _s9bg;
    std::shared_ptr<platform::Sprite> _titleBar;
    std::shared_ptr<platform::Sprite> _returnPlate;
    std::shared_ptr<platform::ui::Button> _returnButton;
    std::shared_ptr<platform::EventListenerTouch> _listener;
};
