/*
 * Checks that a layout node holds the widgets the guild panel needs, then wraps it so that callers
 * can fill its labels, size the experience bar and hook its two buttons. The setters look their
 * widget up by name at each call instead of caching it, so they may run in any order once create
 * has returned a panel.
 */
#include "app/views/guild/GuildTopPanel.h"

#include <algorithm>

#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

using platform::ui::Text;
using platform::ui::Widget;
using platform::ui::findPart;

namespace {
// The name the finder gives in its log line.
constexpr const char* kOwner = "GuildTopPanel";
constexpr int64_t kTitleText = 116007;
constexpr const char* kParts[] = {"title",    "btnReturn", "HELP",   "lblName", "imgHonor",
                                  "lblHonor", "barExp",    "lblExp", "lblLevel"};
constexpr const char* kLabels[] = {"title", "lblName", "lblHonor", "lblExp", "lblLevel"};

// A node that is absent or is not a Text is passed over without an error.
void write(const platform::NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<Text>(node)) label->setString(text);
}
}  // namespace

std::unique_ptr<GuildTopPanel> GuildTopPanel::create(const platform::NodePtr& node) {
    if (!node) return nullptr;
    // The names are checked before anything is changed, so a refused node keeps its look and gets
    // no listener.
    for (const char* name : kParts)
        if (!platform::ui::LayoutReader::find(node, name)) return nullptr;
    std::unique_ptr<GuildTopPanel> panel(new GuildTopPanel(node));
    for (const char* name : kLabels)
        if (auto label = findPart<Text>(node, name, kOwner))
            label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    write(findPart<platform::Node>(node, "title", kOwner), texts::get(kTitleText));
    if (auto help = findPart<Widget>(node, "HELP", kOwner)) {
        help->setTouchEnabled(true);
        // The callback holds the listener slot weakly, because the node may outlive the panel; a
        // touch after that finds the slot gone and does nothing.
        std::weak_ptr<HelpListener> listener = panel->_help;
        help->addTouchEventListener([listener](Widget* image, Widget::TouchEventType event) {
            auto live = listener.lock();
            if (live && *live && image) (*live)(*image, event);
        });
    }
    return panel;
}


void GuildTopPanel::setGuildName(const std::string& name) {
    write(findPart<platform::Node>(_node, "lblName", kOwner), name);
}
void GuildTopPanel::setMyDonate(int64_t amount) {
    write(findPart<platform::Node>(_node, "lblHonor", kOwner), std::to_string(amount));
}
void GuildTopPanel::setGuildLevel(int64_t level) {
    write(findPart<platform::Node>(_node, "lblLevel", kOwner), std::to_string(level));
}

void GuildTopPanel::setExpProgress(int64_t exp, int64_t need) {
    // A requirement of nothing is met: the bar is full rather than divided by zero.
    const double ratio = need > 0 ? std::clamp(static_cast<double>(exp) / static_cast<double>(need), 0.0, 1.0) : 1.0;
    // With 50 exp of 200 the ratio is 0.25 and the width 66.
    const float width = static_cast<float>(ratio) * kBarWidth;
    if (auto bar = findPart<platform::Node>(_node, "barExp", kOwner)) {
        // A width of 16 is drawn as a bar 32 wide at scale 0.5. The other branch has to put the
        // scale back to 1, or a bar squeezed once would stay squeezed after growing.
        if (width < kBarLeast) {
            bar->setContentSize(platform::Size(kBarLeast, kBarHeight));
            bar->setScaleX(width / kBarLeast);
        } else {
            bar->setContentSize(platform::Size(width, kBarHeight));
            bar->setScaleX(1);
        }
    }
    // The label takes the raw numbers, so it can read 250/200 while the bar stops at full.
    write(findPart<platform::Node>(_node, "lblExp", kOwner), std::to_string(exp) + "/" + std::to_string(need));
}

void GuildTopPanel::setReturnBtnClickListener(std::function<void()> listener) {
    if (auto button = findPart<Widget>(_node, "btnReturn", kOwner))
        button->addClickEventListener([listener = std::move(listener)](Widget*) {
            if (listener) listener();
        });
}

// Fills the shared slot instead of replacing it, so the callback made in create meets the new
// listener at the next touch.
void GuildTopPanel::setHelpBtnTouchEventListener(HelpListener listener) { *_help = std::move(listener); }
