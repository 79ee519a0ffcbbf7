#pragma once
// A slider: a bar, the bar's filled part up to the ball, and the ball (normal, pressed
// and disabled pictures). Pressing or dragging along the bar moves the ball under the
// finger and tells the listener each time the percentage changes.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace platform::ui {

class WidgetImage;
class LoadingBar;

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED };
    using Callback = std::function<void(Slider*, EventType)>;

    static std::shared_ptr<Slider> create();
    static std::shared_ptr<Slider> create(const std::string& bar, const std::string& ball);
    Slider();
    const char* kind() const override { return "Slider"; }

    void loadBarTexture(const std::string& image);
    void loadProgressBarTexture(const std::string& image);
    // An empty name leaves that picture as it is.
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");
    void setScale9Enabled(bool enabled);

    // Held between 0 and the maximum (100 by default).
    void setPercent(int percent);
    int getPercent() const { return _percent; }
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return _maxPercent; }
    void addEventListener(Callback callback) { _callback = std::move(callback); }

    // Where the ball stands, in the slider's space.
    Vec2 getBallPosition() const;
    void ignoreContentAdaptWithSize(bool ignore) override;

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onPressStateChangedToNormal() override { refreshBall(); }
    void onPressStateChangedToPressed() override { refreshBall(); }
    void onPressStateChangedToDisabled() override { refreshBall(); }
    void onSizeChanged() override;

private:
    void slideTo(Vec2 worldPoint);
    void layoutParts();
    void refreshBall();

    std::shared_ptr<WidgetImage> _bar;
    std::shared_ptr<LoadingBar> _progress;
    NodePtr _ball;
    std::shared_ptr<WidgetImage> _ballNormal, _ballPressed, _ballDisabled;
    int _percent = 0;
    int _maxPercent = 100;
    Callback _callback;
};

}  // namespace platform::ui
