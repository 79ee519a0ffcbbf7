/*
 * Fills a notice from its options and wires its two buttons through one shared helper. The
 * constructor sets the default title and the button labels; callers then replace the title and add
 * the content and tip texts through the setters. Text lookups check for the content root first, so
 * after a refused layout the setters do nothing.
 */
#include "app/tips/SysTip.h"

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kButtonLabel = "btnLabel";
}  // namespace

SysTip::SysTip(const Options& options, std::function<void()> onConfirm, std::function<void()> onCancel) {
    auto root = loadContent(kLayout);
    if (!root) return;
    setContentSize(root->getContentSize());
    if (auto content = text("lb_cn")) {
        // The fixed area of 390 by 70 gives the vertical centring a box to centre in, so a short
        // text sits in its middle.
        content->setTextAreaSize(kContentSize);
        content->setTextVerticalAlignment(platform::TextVAlignment::Center);
    }
    if (auto title = text("lbl_title")) {
        title->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
        title->setString(texts::get(kTitleText));
    }
    wire("btn_confirm", options.txtOK ? *options.txtOK : texts::get(kDefaultOk), std::move(onConfirm));
    wire("btn_cancel", options.txtCancel ? *options.txtCancel : texts::get(kDefaultCancel), std::move(onCancel));
    // The cancel button is wired even when it is hidden here. Confirm then moves to x 0 of its
    // parent and keeps its height.
    if (options.isOneBtn) {
        show("btn_cancel", false);
        if (auto confirm = part("btn_confirm")) confirm->setPositionX(0);
    }
}

std::shared_ptr<platform::ui::Text> SysTip::text(const char* name) const {
    return _node ? part<platform::ui::Text>(name) : nullptr;
}

// Finds the label by the child name that wire gives it; null when the button is missing or was
// never wired.
std::shared_ptr<platform::Label> SysTip::buttonLabel(const std::string& buttonName) const {
    auto button = _node ? part(buttonName) : nullptr;
    return button ? std::dynamic_pointer_cast<platform::Label>(button->getChildByName(kButtonLabel)) : nullptr;
}

// Adds a system-font label as a child of the button, then attaches two listeners: one moves the
// label while the button is held, the other handles the click. A button the layout lacks is
// skipped, and its callback is dropped with it.
void SysTip::wire(const std::string& name, const std::string& label, std::function<void()> callback) {
    auto button = part<platform::ui::Button>(name);
    if (!button) return;
    auto text = platform::Label::createWithSystemFont(label, "Arial", kButtonFontSize);
    text->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const platform::Size size = button->getContentSize();
    // For a button of 200 by 60 the label rests at (100, 30) and drops to (100, 28) while held.
    const platform::Vec2 rest(size.width / 2, size.height / 2);
    text->setPosition(rest);
    button->addChild(text, 2, kButtonLabel);
    platform::Label* held = text.get();  // a child of the button, which lives as long
    button->addTouchEventListener([held, rest](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        if (type == Type::BEGAN)
            held->setPosition(rest.x, rest.y - kHeldDrop);
        else if (type != Type::MOVED)
            held->setPosition(rest);
    });
    button->addClickEventListener([this, callback = std::move(callback)](platform::ui::Widget*) {
        // The callback may drop the last other reference to the notice; this one keeps it alive
        // until hide has run. shared_from_this needs the notice to be owned by a shared pointer by
        // the time of the click.
        auto self = shared_from_this();
        if (callback) callback();
        hide();
    });
}

void SysTip::setTitle(const std::string& value) {
    if (auto t = text("lbl_title")) t->setString(value);
}
void SysTip::setContent(const std::string& value) {
    if (auto t = text("lb_cn")) t->setString(value);
}
void SysTip::setTip(const std::string& value) {
    if (auto t = text("lb_tip")) t->setString(value);
}
void SysTip::setlblCenterAlign() {
    auto content = text("lb_cn");
    auto background = _node ? part("item_bg") : nullptr;
    // A background 200 high puts the content at y 100; x is left alone.
    if (content && background) content->setPositionY(background->getContentSize().height / 2);
}
