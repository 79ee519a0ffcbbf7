#pragma once
// The system notice: a title, a content text, a small tip line, and a confirm button with
// an optional cancel button. Each button's label sinks by 2 while the button is held. A
// click calls its callback (when one was given) and closes the notice.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/tips/TipBase.h"

namespace platform {
class Label;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace platform

class SysTip : public TipBase {
public:
    static constexpr const char* kLayout = "ccs/tip_sys.json";
    static constexpr platform::Size kContentSize{390, 70};
    static constexpr float kButtonFontSize = 24;
    static constexpr float kHeldDrop = 2;
    static constexpr int kTitleText = 200057, kDefaultOk = 200058, kDefaultCancel = 200059;

    struct Options {
        std::optional<std::string> txtOK;
        std::optional<std::string> txtCancel;
        bool isOneBtn = false;
    };
    SysTip(const Options& options, std::function<void()> onConfirm = {}, std::function<void()> onCancel = {});
    const char* kind() const override { return "SysTip"; }

    void setTitle(const std::string& text);
    void setContent(const std::string& text);
    void setTip(const std::string& text);
    // Puts the content at half the height of the item background.
    void setlblCenterAlign();

    std::shared_ptr<platform::Label> buttonLabel(const std::string& buttonName) const;

private:
    void wire(const std::string& name, const std::string& text, std::function<void()> callback);
    std::shared_ptr<platform::ui::Text> text(const char* name) const;
};
