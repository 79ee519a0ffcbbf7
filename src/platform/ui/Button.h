#pragma once
// A push button: a normal, a pressed and a disabled picture (each optional, nine-sliced
// when scale9 is on), a title label in its centre, and the click. It takes touches from
// the start.
//
// Every click raises the custom event kClickSoundEvent (user data: the button as Node*)
// before the button's own listeners run, so the game plays its click sound in one place.
// Without a pressed picture the normal one stays while pressed; without a disabled one
// the normal picture is drawn grey.
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace platform {
class Label;
}

namespace platform::ui {

class WidgetImage;

class Button : public Widget {
public:
    static constexpr const char* kClickSoundEvent = "SOUND.CLICKED_EVENT";
    static constexpr float kDefaultTitleFontSize = 20;

    static std::shared_ptr<Button> create();
    static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = "",
                                          const std::string& disabled = "");
    Button();
    const char* kind() const override { return "Button"; }

    // An empty name leaves that picture as it is.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    bool loadTextureNormal(const std::string& image);
    bool loadTexturePressed(const std::string& image);
    bool loadTextureDisabled(const std::string& image);
    const std::string& getNormalFile() const;
    const std::string& getPressedFile() const;
    const std::string& getDisabledFile() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9; }
    void setCapInsets(const Rect& insets);

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const;
    void setTitleColor(const Color3B& color);
    Color3B getTitleColor() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const;
    void setTitleFontName(const std::string& name);
    const std::string& getTitleFontName() const;
    Label* getTitleRenderer() const { return _title.get(); }

    void ignoreContentAdaptWithSize(bool ignore) override;

    // The picture drawn now (normal, pressed or disabled), for tests and tools.
    WidgetImage* getShownRenderer() const;
    bool isDrawnGrey() const;

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;
    void releaseUpEvent() override;

private:
    enum class Look { Normal, Pressed, Disabled };
    void show(Look look);
    void fitRenderers();
    void adoptNormalSize();

    std::shared_ptr<WidgetImage> _normal, _pressed, _disabled;
    std::shared_ptr<Label> _title;
    bool _scale9 = false;
    Look _look = Look::Normal;
};

}  // namespace platform::ui
