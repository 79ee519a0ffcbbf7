#pragma once
// The guild's top panel, shared by the hall and the donation screen, made on a layout node
// that already holds its widgets: the title "title" (text 116007), the return button
// "btnReturn", the help image "HELP", the guild name "lblName", the honour icon "imgHonor"
// with its count "lblHonor", the experience bar "barExp" (264 by 31 when full) with its
// label "lblExp", and the level "lblLevel". Every label has a black outline 2 wide. The
// panel keeps no state beyond its widgets and listeners, which go with the node.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/ui/Widget.h"

class GuildTopPanel {
public:
    static constexpr float kBarWidth = 264, kBarHeight = 31, kBarLeast = 32;
    using HelpListener = std::function<void(platform::ui::Widget&, platform::ui::Widget::TouchEventType)>;

    // Nothing when the node lacks one of the widgets above.
    static std::unique_ptr<GuildTopPanel> create(const platform::NodePtr& node);

    void setGuildName(const std::string& name);
    void setMyDonate(int64_t amount);
    void setGuildLevel(int64_t level);
    // The bar at exp / need of its width (at most full; full when nothing is needed),
    // drawn at least 32 wide and squeezed below that; the label "exp/need".
    void setExpProgress(int64_t exp, int64_t need);
    void setReturnBtnClickListener(std::function<void()> listener);
    // Every touch of the help image goes to `listener`; without one a touch is taken and
    // does nothing.
    void setHelpBtnTouchEventListener(HelpListener listener);

private:
    explicit GuildTopPanel(platform::NodePtr node) : _node(std::move(node)) {}

    platform::NodePtr _node;
    std::shared_ptr<HelpListener> _help = std::make_shared<HelpListener>();
};
