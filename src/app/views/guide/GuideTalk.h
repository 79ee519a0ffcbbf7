#pragma once
// The tutorial's dialogue box: a speaker's portrait, name plate and one line of text. A
// plain node holding the layout "ccs/guide/GuideTalk.json"; the line is drawn by a label
// made for each line, so a long line wraps to the box whatever the layout's own label says.
//
// A line may bring a reward: a list of rewards (each `objectID`, `objectCount`) popping
// in rows of four in the reward holder above the box, or one reward (`id`, `title`,
// `desc`) growing in the middle of the screen. hideReward sends it away again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform {
class ClippingNode;
class Label;
}

class GuideTalk : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/guide/GuideTalk.json";
    // Speakers with a look of their own: the guide figure (no name plate) and the narrator
    // (no portrait, the text from the box's left edge).
    static constexpr int64_t kGuideFigure = 10000;
    static constexpr int64_t kNarrator = 99999;
    // The labels under a reward list, by tag in the reward holder.
    static constexpr int kListTitleTag = 888;
    static constexpr int kListDescTag = 999;
    static constexpr int kListTitleText = 200052;
    static constexpr int kListDescText = 200053;

    const char* kind() const override { return "GuideTalk"; }

    // One line; no speaker shows the default pet. Side 1 is the left, above 1 the right.
    void showDialog(std::optional<int64_t> speaker, const std::string& text, int side);
    // The same line with a reward: an array is a reward list, an object with `id` one
    // reward; anything else shows none. A new reward takes the place of one shown.
    void showDialog(std::optional<int64_t> speaker, const std::string& text, int side, const platform::Json& reward);
    // Sends the shown reward away and then calls `callback`; with no reward shown nothing
    // happens and false comes back (the callback will not be called).
    bool hideReward(std::function<void()> callback);

    // A pet's card cut out to the box's portrait window, placed by the pet's row of the
    // avatar coordinates (`x`, `y`, `scale`; none: centred at scale 1).
    static std::shared_ptr<platform::ClippingNode> createClippingPet(int64_t petID);

    platform::NodePtr portrait() const { return _portrait; }
    platform::NodePtr figure() const { return _figure; }
    std::shared_ptr<platform::Label> textLabel() const { return _text; }
    float textIndent() const { return _indent; }
    // Where a reward list is laid out.
    platform::NodePtr rewardHolder() const { return _rewardHolder; }
    // The icons of the reward list still there, in order; the single reward's icon.
    std::vector<platform::NodePtr> rewardItems() const;
    platform::NodePtr rewardIcon() const { return _rewardIcon.lock(); }

private:
    enum class Reward { None, List, Single };

    void init() override;
    void placeSpeaker(std::optional<int64_t> speaker, bool right);
    void clearReward();
    void showRewardList(const platform::Json& rewards);
    void showSingleReward(const platform::Json& reward);

    platform::NodePtr _panel;
    platform::NodePtr _portrait;
    platform::NodePtr _figure;
    std::shared_ptr<platform::Label> _text;
    float _indent = 260;

    Reward _reward = Reward::None;
    platform::NodePtr _rewardHolder;
    std::vector<std::weak_ptr<platform::Node>> _items;
    std::weak_ptr<platform::Node> _rewardIcon;
    std::vector<std::weak_ptr<platform::Node>> _singleLabels;
};
