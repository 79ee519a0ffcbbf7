/*
 * Fills the strip's value slots from the player's role data and animates their changes. `init`
 * builds the slots, reveals them and writes the first values without animation; each later
 * `updateUI` compares the role data with the value kept in the slot and, when asked to animate,
 * hands the difference to `changeHeadAttrLable`. That starts scheduled counts, whose ids are
 * collected in `_counts` so that `onExit` can stop them all.
 */
#include "app/views/HeaderNode.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// The lambda runs for its side effect while globals are initialised: it registers the factory that
// makes this header under "header1". The constant only gives the call a place to run.
const bool registered = [] {
    CityScene::registerFrame("header1", [](const std::string& name) { return platform::ui::create<HeaderNode>(name); });
    return true;
}();

// The values that each of "header1" to "header6" lists; the strip has no slot for "Hp".
const std::vector<std::string> kHeaderValues{"Hp", "Mp", "Gold", "Diamond"};

}  // namespace

void HeaderNode::init() {
    // Without a layout no slots are made, and the later calls then loop over nothing.
    if (!hasLayout()) return;
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const platform::Size size = root()->getContentSize();
    root()->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // With the anchor in the middle, half the strip's height below the top puts its upper edge on
    // the screen's edge: a strip 60 high on a screen of 640 is centred at 610.
    root()->setPosition(platform::Vec2(screen.width / 2, screen.height - size.height / 2));
    for (const char* name : {"Gold", "Diamond", "Mp"}) {
        Slot slot;
        slot.name = name;
        slot.frame = part("img" + slot.name + "Frm");
        // Frames start hidden; `setTopHeader` reveals the ones that are listed.
        if (slot.frame) slot.frame->setVisible(false);
        auto label = part("lbl" + slot.name);
        slot.lblValue = label && g_uiHelper
                            ? g_uiHelper->setTTFLableSizeAndOutline(label, 20, platform::Color4B(0, 0, 0, 255), 1)
                            : nullptr;
        _slots.push_back(std::move(slot));
    }
    setTopHeader(_headerName);
    // Writes the values directly, so the strip does not open by rolling up from 0.
    updateUI(false);
}

void HeaderNode::setTopHeader(const std::string&) {
    // Every header of the table lists the same values, and a name outside it counts as
    // "header1", so every name shows the same slots.
    for (const std::string& value : kHeaderValues) {
        for (Slot& slot : _slots) {
            if (slot.name != value) continue;
            slot.show = true;
            if (slot.frame) slot.frame->setVisible(true);
        }
    }
}

void HeaderNode::updateUI(bool animate) {
    const Json empty = Json::object();
    // Without a player model the empty object stands in, and every value reads as 0.
    const Json& role = g_selfModel ? g_selfModel->getRoleVo() : empty;
    const std::string mpMax = "/" + std::to_string(g_clientDB ? g_clientDB->getMaxMp().value_or(0) : 0);
    const std::vector<std::tuple<const char*, const char*, std::string>> order{
        {"Diamond", "diamond", ""}, {"Gold", "gold", ""}, {"Mp", "mp", mpMax}};
    for (const auto& [name, field, suffix] : order) {
        for (Slot& slot : _slots) {
            if (slot.name != name) continue;
            const int64_t now = JsonField::wholeOr(role, field, 0);
            if (slot.show) {
                if (animate) {
                    // `slot.value` still holds the last known amount here, so it must be
                    // overwritten only after this call. Going from 1000 to 850 passes 1000 and
                    // -150.
                    changeHeadAttrLable(slot, slot.value, now - slot.value, "", suffix);
                } else if (auto label = std::dynamic_pointer_cast<platform::Label>(slot.lblValue)) {
                    label->setString(lazy::intToString(static_cast<double>(now)) + suffix);
                }
            }
            // Kept for a hidden slot too, so its first roll after showing starts right.
            slot.value = now;
        }
    }
}

void HeaderNode::changeHeadAttrLable(Slot& slot, int64_t old, int64_t difference, const std::string& prefix,
                                     const std::string& suffix) {
    // An unchanged value starts no roll, no floating difference and no pulse.
    if (difference == 0 || !slot.lblValue) return;
    // `to_string` brings its own minus sign, so only a gain needs a sign added: "+150" in green,
    // "-150" in red.
    auto diff = lazy::lineq(lazy::newLabel(
        difference > 0 ? "+" + std::to_string(difference) : std::to_string(difference), 18));
    diff->setTextColor(difference > 0 ? platform::Color4B(0, 255, 0, 255) : platform::Color4B(255, 0, 0, 255));
    // The difference floats at the middle of the frame's top edge and removes itself after two
    // seconds; without a frame it is never attached and simply goes away with `diff`.
    if (slot.frame) {
        const platform::Size frame = slot.frame->getContentSize();
        diff->setPosition(platform::Vec2(frame.width / 2, frame.height));
        diff->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kDiffSeconds), platform::RemoveSelf::create()}));
        slot.frame->addChild(diff);
    }
    // An earlier count of the slot runs on to its own end; each holds its label weakly.
    lazy::RollOptions options;
    options.prefix = prefix;
    options.suffix = suffix;
    // Several counts may run for one slot, hence a multimap. Finished ids stay in it until
    // `onExit`, which is why `runningCounts` asks the scheduler instead of taking its size.
    if (auto id = lazy::schLabel(slot.lblValue, static_cast<double>(old), static_cast<double>(old + difference),
                                 options))
        _counts.emplace(slot.name, id);
    // The label swells to one and a half times its size and returns to normal, one second in all.
    slot.lblValue->runAction(platform::Sequence::create(
        {platform::ScaleTo::create(0.5f, 1.5f), platform::ScaleTo::create(0.5f, 1.0f)}));
}

HeaderNode& HeaderNode::moveType(const std::string& style) {
    if (style == "in") {
        stopAllActions();
        // The current position is taken as the resting place; the strip jumps 225 above it and
        // slides back down, overshooting slightly through the ease. Styles other than "in" do
        // nothing.
        const platform::Vec2 rest = getPosition();
        setPosition(platform::Vec2(rest.x, rest.y + kHeaderSlide));
        runAction(platform::EaseBackOut::create(platform::MoveTo::create(kSlideSeconds, rest)));
    }
    return *this;
}

const HeaderNode::Slot* HeaderNode::slot(const std::string& name) const {
    // The pointer leads into `_slots`, so it must not be kept across a change of that vector; an
    // unknown name gives null.
    for (const Slot& s : _slots)
        if (s.name == name) return &s;
    return nullptr;
}

size_t HeaderNode::runningCounts() const {
    size_t n = 0;
    for (const auto& [name, id] : _counts)
        if (platform::Director::getInstance().getScheduler().isScheduled(id)) ++n;
    return n;
}

void HeaderNode::onExit() {
    // Every count started, also the ones a later change let run on beside it.
    for (const auto& [name, id] : _counts) platform::Director::getInstance().getScheduler().unschedule(id);
    _counts.clear();
    Screen::onExit();
}
