#pragma once
// The tutorial's dialogue box: a speaker's portrait, name plate and one line of text. A
// plain node holding the layout "ccs/guide/GuideTalk.json"; the line is drawn by a label
// made for each line, so a long line wraps to the box whatever the layout's own label says.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Node.h"

namespace platform {
class Label;
}

class GuideTalk : public platform::Node {
public:
    static constexpr const char* LAYOUT = "ccs/guide/GuideTalk.json";
    // Speakers with a look of their own: the guide figure (no name plate) and the narrator
    // (no portrait, the text from the box's left edge).
    static constexpr int64_t kGuideFigure = 10000;
    static constexpr int64_t kNarrator = 99999;

    static std::shared_ptr<GuideTalk> create();
    const char* kind() const override { return "GuideTalk"; }

    // One line; no speaker shows the default pet. Side 1 is the left, above 1 the right.
    void showDialog(std::optional<int64_t> speaker, const std::string& text, int side);

    platform::NodePtr root() const { return _root; }
    platform::NodePtr portrait() const { return _portrait; }
    platform::NodePtr figure() const { return _figure; }
    std::shared_ptr<platform::Label> textLabel() const { return _text; }
    float textIndent() const { return _indent; }

private:
    void placeSpeaker(std::optional<int64_t> speaker, bool right);

    platform::NodePtr _root;
    platform::NodePtr _panel;
    platform::NodePtr _portrait;
    platform::NodePtr _figure;
    std::shared_ptr<platform::Label> _text;
    float _indent = 260;
};
