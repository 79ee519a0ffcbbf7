/*
 * Draws one referral tier and handles its claim. The row brings the state and the progress the
 * page worked out; they are copied into `_state` and `_progress`, and showState draws from these
 * two members. After a claim the cell reads its tier again from the store, updates the members and
 * redraws itself before it raises its event. The condition text does not depend on the state and
 * is built once, in init.
 */
#include "app/views/activity/FriendRecommandCell.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "app/utility/ArmatureHelpers.h"
#include "app/views/activity/FriendRecommand.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color3B kHighlight(255, 210, 0);

}  // namespace

FriendRecommandCell::FriendRecommandCell(Json row) : ActivityListCell(std::move(row)) {
    setName("FriendRecommandCell");
    // A row without a state counts as not reached, which keeps the claim button disabled.
    _state = JsonField::wholeOr(_row, "isDraw", FriendRecommand::kNotReached);
    _progress = JsonField::wholeOr(_row, "progress", 0);
}

// Can be called repeatedly with the same value: the effect is found by its name, so a second one
// is not added, and switching off without one does nothing.
void FriendRecommandCell::glow(const std::shared_ptr<platform::Node>& button, bool on) {
    if (!button) return;
    auto shown = button->getChildByName(kGlowName);
    if (!on) {
        if (shown) shown->removeFromParent();
        return;
    }
    if (shown) return;
    if (auto effect = getAnim("scene", kGlow)) {
        effect->setName(kGlowName);
        const platform::Size size = button->getContentSize();
        effect->setPosition({size.width / 2, size.height / 2});
        button->addChild(effect);
    }
}

void FriendRecommandCell::init() {
    // Clears the layout's title, since a tier is described by its condition line.
    setText("lblTitle", "");
    tierButtons(kTextTaken, kTextClaim, [this] { onDraw(); });
    show("btnRecharge", false);
    fillStrip();
    showCondition();
    showState();
}

// Adds new labels on each call, so a second call would lay another pair over the first.
void FriendRecommandCell::showCondition() {
    auto desc = part<platform::ui::Text>("lblDesc");
    if (!desc) return;
    const int64_t top = JsonField::wholeOr(_row, "top", 0);
    const std::string count = JsonField::shownTextAt(_row, "count");
    const std::string level = JsonField::shownTextAt(_row, "level");
    // A kind of condition the tier does not name has no texts: its numbers alone.
    std::string first = count, second = level, closing;
    if (top == 1 || top == 2) {
        // Kind 1 builds on both numbers: count 3 and level 20 give "3" plus the recruits text,
        // then "20" plus the level text. Kind 2 opens with a fixed text and uses only the level.
        first = top == 1 ? count + texts::get(kTextRecruits) : texts::get(kTextLevelsOf);
        second = level + texts::get(top == 1 ? kTextLevel : kTextLevels);
        closing = texts::get(kTextClosing);
    }
    desc->setString(first);
    // The pieces stand one after another on the description's line, in its font.
    platform::Vec2 at(desc->getPositionX() + desc->getAutoRenderSize().width, desc->getPositionY());
    for (const auto& [name, text, highlighted] :
         {std::tuple{"lblLevel", second, true}, std::tuple{"lblClosing", closing, false}}) {
        auto label = platform::Label::createWithSystemFont(text, desc->getFontName(), kConditionFontSize);
        label->setName(name);
        // Anchored at the left edge, so that `at.x` is where each piece begins.
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(at);
        label->setColor(highlighted ? kHighlight : platform::Color3B(255, 234, 202));
        desc->getParent()->addChild(label);
        at.x += label->getContentSize().width;
    }
}

void FriendRecommandCell::showState() {
    setText("lblProgress", fmt::format("{}/{}", _progress, JsonField::shownTextAt(_row, "number_of_times")));
    show("lblDraw", _state == FriendRecommand::kTaken);
    show("btnDraw", _state != FriendRecommand::kTaken);
    // A tier not yet reached keeps its button in view but disabled; the glow below follows the
    // same test, so it marks just the tiers that can be claimed.
    setEnabled("btnDraw", _state == FriendRecommand::kClaimable);
    glow(part("btnDraw"), _state == FriendRecommand::kClaimable);
}

void FriendRecommandCell::onDraw() {
    // Two ids travel with the claim: the activity's and, as `promotionID`, the tier's own within
    // it.
    send(kClaim, Json{{"actID", actID()}, {"promotionID", JsonField::wholeOr(_row, "ID", 0)}},
         [this](const Json&) { onDrawRsp(); });
}

void FriendRecommandCell::onDrawRsp() {
    static const Json none;
    const Json& block = g_activityManager ? g_activityManager->getRecommandActivityDB() : none;
    // Without a record of the tier in the new block it keeps what it shows.
    if (const Json* record = FriendRecommand::recordOf(block, JsonField::wholeOr(_row, "ID", 0))) {
        _state = FriendRecommand::stateOf(*record);
        _progress = JsonField::wholeOr(*record, "v", 0);
    }
    showState();
    // Comes last because a listener may rebuild the page, and updateView there drops its cells,
    // this one included.
    dispatchEvent();
}
