#pragma once
// A check box: a box picture (with its pressed and disabled forms) and a cross picture
// shown while it is selected. A tap flips the selection and tells the listener; setting
// the selection in code tells nobody.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace platform::ui {

class WidgetImage;

class CheckBox : public Widget {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using Callback = std::function<void(CheckBox*, EventType)>;

    static std::shared_ptr<CheckBox> create();
    static std::shared_ptr<CheckBox> create(const std::string& backGround, const std::string& cross);
    CheckBox();
    const char* kind() const override { return "CheckBox"; }

    // An empty name leaves that picture as it is.
    void loadTextures(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                      const std::string& backGroundDisabled, const std::string& crossDisabled);
    void loadTextureBackGround(const std::string& image);
    void loadTextureBackGroundSelected(const std::string& image);
    void loadTextureFrontCross(const std::string& image);
    void loadTextureBackGroundDisabled(const std::string& image);
    void loadTextureFrontCrossDisabled(const std::string& image);

    void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    void addEventListener(Callback callback) { _callback = std::move(callback); }

    void ignoreContentAdaptWithSize(bool ignore) override;
    // Whether the cross is drawn now.
    bool isCrossShown() const;

protected:
    void onPressStateChangedToNormal() override { refresh(); }
    void onPressStateChangedToPressed() override { refresh(); }
    void onPressStateChangedToDisabled() override { refresh(); }
    void onSizeChanged() override;
    void releaseUpEvent() override;

private:
    void load(const std::shared_ptr<WidgetImage>& part, const std::string& image);
    void refresh();

    std::shared_ptr<WidgetImage> _bg, _bgSelected, _cross, _bgDisabled, _crossDisabled;
    bool _selected = false;
    Callback _callback;
};

}  // namespace platform::ui
