/*
 * Builds the short action sequences that show an upgrade, and the labels they run on. The fly and
 * show methods pop a node in, hold it, move or fade it, and end in removeThen, which takes the
 * node away before calling back. scrollTxt works differently: it ticks once a frame under its own
 * key and leaves its label in place. createMasterLabels makes its lines with the other methods and
 * appends them to a list in the order addNodeList stacks them.
 */
#include "app/RefAndUpgActMg.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/PetCalculateManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {

using ActionList = std::vector<platform::FiniteTimeActionPtr>;

// Removes the node and then calls onDone; the node lives through its own action.
platform::FiniteTimeActionPtr removeThen(const std::shared_ptr<platform::Node>& node, RefAndUpgActMg::Done onDone) {
    // Weak, because the node holds its running action and the action holds this function: a shared
    // pointer here would close a circle and keep the node alive. The callback comes after the
    // removal, so it finds the node already off its parent.
    std::weak_ptr<platform::Node> weak = node;
    return platform::CallFunc::create([weak, onDone = std::move(onDone)] {
        if (auto hold = weak.lock()) hold->removeFromParent();
        if (onDone) onDone();
    });
}

// Label and ui::Text are unrelated here, so both are tried; a node of another type keeps its look
// and nothing is reported.
void setText(platform::Node& label, const std::string& value) {
    if (auto* text = dynamic_cast<platform::Label*>(&label))
        text->setString(value);
    else if (auto* widget = dynamic_cast<platform::ui::Text*>(&label))
        widget->setString(value);
}

// Only the first "%s" is replaced, and by plain text, so other percent signs in the format stay as
// they are. "Lv %s" with "12" gives "Lv 12"; a format without the mark comes back unchanged.
std::string formatted(const std::string& format, const std::string& number) {
    std::string out = format;
    if (const size_t at = out.find("%s"); at != std::string::npos) out.replace(at, 2, number);
    return out;
}


struct MasterKind {
    int name;
};
// The text id of each title, indexed by kind - 1, so kind 1 reads the first entry.
// createMasterLabels checks the range before it indexes.
constexpr MasterKind kMasterKinds[] = {{102107}, {102108}, {103007}, {103008}};

}  // namespace

// Takes 0.1 + 2 + 0.1 = 2.2 s in all. Without a node it returns at once and onDone is not called,
// so a caller must not rely on the callback in that case.
void RefAndUpgActMg::showAndRemove(const std::shared_ptr<platform::Node>& node, Done onDone) {
    if (!node) return;
    node->setScale(0.1f);
    node->runAction(platform::Sequence::create(ActionList{
        platform::ScaleTo::create(0.1f, 1), platform::DelayTime::create(2), platform::FadeOut::create(0.1f),
        removeThen(node, std::move(onDone))}));
}

void RefAndUpgActMg::flyTxt(const std::shared_ptr<platform::Node>& container, const std::shared_ptr<platform::Node>& label,
                            const std::shared_ptr<platform::Node>& target, Done onDone) {
    if (!container || !label || !target) return;
    const platform::Size size = target->getContentSize();
    const platform::Vec2 anchor = target->getAnchorPoint();
    // The anchor decides which point of the target its position names, so the offset leads from
    // there to the centre. With anchor (0, 0) and size 100 by 40 it is (50, 20); with a centred
    // anchor it is zero.
    platform::Vec2 goal = target->getPosition() +
                          platform::Vec2((0.5f - anchor.x) * size.width, (0.5f - anchor.y) * size.height);
    // MoveTo works in the coordinates of the label's parent, so the centre goes through world
    // space into the container's space. A target without a parent has its position taken as a
    // world point.
    if (auto* parent = target->getParent()) goal = parent->convertToWorldSpace(goal);
    goal = container->convertToNodeSpace(goal);
    label->setScale(0.1f);
    label->runAction(platform::Sequence::create(ActionList{
        platform::ScaleTo::create(0.1f, 1), platform::DelayTime::create(0.5f),
        platform::Spawn::create(ActionList{platform::ScaleTo::create(0.5f, 0.5f), platform::MoveTo::create(0.5f, goal)}),
        removeThen(label, std::move(onDone))}));
}

// The move is relative to where the label stands, so no target has to be converted; a negative dy
// sends it down. It is removed after 0.1 + 2 + 0.5 = 2.6 s without fading.
void RefAndUpgActMg::flyTxtByHeight(const std::shared_ptr<platform::Node>&, const std::shared_ptr<platform::Node>& label,
                                    float dy, Done onDone) {
    if (!label) return;
    label->setScale(0.1f);
    label->runAction(platform::Sequence::create(ActionList{
        platform::ScaleTo::create(0.1f, 1), platform::DelayTime::create(2),
        platform::MoveBy::create(0.5f, platform::Vec2(0, dy)), removeThen(label, std::move(onDone))}));
}

// The fraction is cut toward zero before the division: 1234.9 as a percentage becomes 1234, then
// 12.34 and "12.3%". As a plain number -3.7 gives "-3".
std::string RefAndUpgActMg::numToString(bool isPercent, double value) {
    const double whole = std::trunc(value);
    if (isPercent) return fmt::format("{:.1f}%", whole / 100);
    return fmt::format("{}", static_cast<int64_t>(whole));
}

void RefAndUpgActMg::scrollTxt(const std::shared_ptr<platform::Node>& label, double from, double to, bool isPercent,
                               const std::string& format, Done onDone) {
    if (!label) return;
    setText(*label, formatted(format, numToString(isPercent, from)));
    // From 100 to 150 the step is 5, reached on the tenth tick. With equal ends the step is 0 and
    // countingUp is false, so the first tick already finds the end reached.
    const double step = (to - from) / 10;
    label->runAction(platform::ScaleTo::create(0.3f, 1.2f));
    struct Roll {
        double value;
        int steps = 0;
    };
    // The scheduled function cannot change its own captures, so the running value and the tick
    // count live behind a shared pointer.
    auto roll = std::make_shared<Roll>(Roll{from});
    std::weak_ptr<platform::Node> weak = label;
    const bool countingUp = to > from;
    label->schedule(
        [weak, roll, step, to, countingUp, isPercent, format, onDone = std::move(onDone)](float) {
            auto node = weak.lock();
            if (!node) return;
            roll->value += step;
            // The count is tested before it is raised, so the sound plays on the first tick and
            // again on the eleventh if rounding makes the roll last that long.
            if (roll->steps++ % 10 == 0 && g_audioManager) g_audioManager->playRollNumSound();
            const bool reached = countingUp ? roll->value >= to : roll->value <= to;
            if (reached) {
                roll->value = to;
                // The growth to 1.2 takes 0.3 s and may still be running when ten frames have
                // passed; it would work against the shrink started next. onDone follows when that
                // shrink is over.
                node->stopAllActions();
                node->runAction(platform::Sequence::create(
                    ActionList{platform::ScaleTo::create(0.3f, 1), platform::CallFunc::create([onDone] {
                                   if (onDone) onDone();
                               })}));
            }
            // Written after the value was set to the end, so the last text shows the exact target
            // even when the steps overshot it.
            setText(*node, formatted(format, numToString(isPercent, roll->value)));
            if (reached) node->unschedule(kScrollKey);
        },
        0, -1, 0, kScrollKey);
}

std::shared_ptr<platform::Label> RefAndUpgActMg::createLabel(const std::string& value, platform::Color3B colour,
                                                             float size) {
    auto label = platform::Label::createWithSystemFont(value, "Arial", size, platform::Size(),
                                                       platform::TextHAlignment::Center);
    label->setTextColor(platform::Color4B(colour, 255));
    return label;
}

std::shared_ptr<platform::Label> RefAndUpgActMg::createLabel(const std::string& value, platform::Color3B colour,
                                                             float size, platform::Color4B outline, int outlineWidth) {
    auto label = createLabel(value, colour, size);
    label->enableOutline(outline, outlineWidth);
    return label;
}

// Position is the running top of the stack and is handed back to the caller. From y 100, a plain
// node 30 high stands at 100 and moves it to 130; a rich label 20 high then moves it to 150 and is
// placed there, hanging down to 130.
void RefAndUpgActMg::addNodeList(const std::shared_ptr<platform::Node>& parent, platform::Vec2& position,
                                 std::vector<std::shared_ptr<platform::Node>>* nodes) {
    if (!nodes) return;
    for (const auto& node : *nodes) {
        if (!node) continue;
        node->setAnchorPoint(platform::Vec2(0.5f, 0));
        // A rich label's text hangs below its origin: it stands on the line above.
        if (auto* rich = dynamic_cast<RichLabel*>(node.get())) {
            position.y += rich->getLabelSize().height;
            node->setPosition(position);
        } else {
            node->setPosition(position);
            position.y += node->getContentSize().height;
        }
        if (parent) parent->addChild(node);
    }
    nodes->clear();
}

std::optional<int64_t> RefAndUpgActMg::createMasterLabels(const std::shared_ptr<Pet>& pet, std::optional<int64_t> oldLevel,
                                                          std::vector<std::shared_ptr<platform::Node>>* nodes, int kind) {
    if (!pet || !oldLevel || !nodes || kind < 1 || kind > 4 || !g_petCalculateManager) return std::nullopt;
    const int64_t level = g_petCalculateManager->getMasterLevels(*pet)[static_cast<size_t>(kind - 1)];
    // No rise means no labels, but the current level is still returned so the caller can remember
    // it.
    if (*oldLevel >= level) return level;
    const Json* row = g_petCalculateManager->getMasterConfigDataByType(kind, level);
    int line = 0;
    // Without a row the loop is skipped and the title alone is made. An effect slot counts only
    // with both a type and a value.
    for (int i = 1; row && i <= 4; ++i) {
        const int64_t type = platform::JsonField::wholeOr(*row, "effectType" + std::to_string(i), 0);
        const double value = platform::JsonField::numberOr(*row, "effectValue" + std::to_string(i), 0);
        if (type == 0 || value == 0) continue;
        std::optional<Json> effect = g_clientDB ? g_clientDB->getBaseVoById("effecttype", type) : std::nullopt;
        const bool percent = effect && platform::JsonField::wholeOr(*effect, "descPercent", 0) == 1;
        const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string();
        auto label = createLabel(name + "+" + numToString(percent, value), {0, 255, 0}, 26);
        // Numbered by the lines made, not by the slot: when slots 1 and 3 are filled, the names
        // end in 1 and 2.
        label->setName("flyMasterLab" + std::to_string(++line));
        nodes->push_back(label);
        showAndRemove(label);
    }
    RichLabel::Params params;
    params.fontSize = 26;
    auto title = RichLabel::create(params);
    title->setLabelString("[fontColor=ffff00]" + texts::get(kMasterKinds[kind - 1].name) + "[/fontColor][fontColor=00ff00]" +
                          (texts::get(102043, level)) +
                          "[/fontColor][fontColor=ffffff]" + texts::get(102109) + "[/fontColor]");
    title->setName("flyMasterTitle");
    title->setContentSize(title->getLabelSize());
    // Appended last, so addNodeList, which puts the first node lowest, sets the title above its
    // bonus lines.
    nodes->push_back(title);
    showAndRemove(title);
    return level;
}
