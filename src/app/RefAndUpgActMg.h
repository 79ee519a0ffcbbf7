#pragma once
// How the growth screens show an upgrade's result: labels that pop up over the object
// and fly into the number they change, the number rolling from its old to its new value
// with a sound, a stack of such labels, and the bonus lines of a master level just
// reached. Operations only, called on the class; the nodes they animate belong to the
// caller and remove themselves at the end, and a node that leaves the stage early ends
// its animation without calling back.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

class Pet;

namespace platform {
class Label;
class Node;
}  // namespace platform

class RefAndUpgActMg {
public:
    using Done = std::function<void()>;
    static constexpr const char* kScrollKey = "RefAndUpgActMg.scrollTxt";

    RefAndUpgActMg() = delete;

    // Pops the node in, holds it 2 s, fades it out and removes it.
    static void showAndRemove(const std::shared_ptr<platform::Node>& node, Done onDone = {});
    // Pops the label in and flies it, shrinking, to the centre of `target`; the label is
    // a child of `container`.
    static void flyTxt(const std::shared_ptr<platform::Node>& container, const std::shared_ptr<platform::Node>& label,
                       const std::shared_ptr<platform::Node>& target, Done onDone = {});
    static void flyTxtByHeight(const std::shared_ptr<platform::Node>& container,
                               const std::shared_ptr<platform::Node>& label, float dy, Done onDone = {});
    // A percentage in hundredths of a per cent with one decimal ("12.3%"), else the whole
    // number; the fraction is dropped either way.
    static std::string numToString(bool isPercent, double value);
    // Rolls the label's number from `from` to `to` in ten frames, `format` showing it in
    // place of its "%s". The label is a text label or a widget text.
    static void scrollTxt(const std::shared_ptr<platform::Node>& label, double from, double to, bool isPercent,
                          const std::string& format, Done onDone = {});
    static std::shared_ptr<platform::Label> createLabel(const std::string& text, platform::Color3B colour, float size);
    static std::shared_ptr<platform::Label> createLabel(const std::string& text, platform::Color3B colour, float size,
                                                        platform::Color4B outline, int outlineWidth = 0);
    // Stacks the nodes upward from `position` (which ends above the last) onto the
    // parent, the first lowest, and empties the list.
    static void addNodeList(const std::shared_ptr<platform::Node>& parent, platform::Vec2& position,
                            std::vector<std::shared_ptr<platform::Node>>* nodes);
    // The bonus lines and the title of a master level (kind 1 to 4) that rose above
    // `oldLevel`, appended to the list; the current level of that kind, or nothing
    // without a pet, an old level or a list.
    static std::optional<int64_t> createMasterLabels(const std::shared_ptr<Pet>& pet, std::optional<int64_t> oldLevel,
                                                     std::vector<std::shared_ptr<platform::Node>>* nodes, int kind);
};
