/*
 * Shows one donation row on a layout cell it is given, keeping its own copy of the row. `updateUI`
 * writes the reward lines first, then compares the needed VIP with the player's to show either the
 * cost or the VIP line. `setState` draws the selection marks alone, so `updateUI` is what tells a
 * locked level from a normal one on screen.
 */
#include "app/views/guild/GuildCheckBox.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::findPart;

namespace {
// The name the finder gives in its log line.
constexpr const char* kOwner = "GuildCheckBox";

// Does nothing when the node is null or not a text, so the callers can pass a failed search
// straight in.
void setText(const platform::NodePtr& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}
}  // namespace

GuildCheckBox::GuildCheckBox(platform::NodePtr node, std::unique_ptr<Json> row)
    : _node(std::move(node)), _row(std::move(row)) {}
GuildCheckBox::~GuildCheckBox() = default;

std::unique_ptr<GuildCheckBox> GuildCheckBox::create(const platform::NodePtr& node, const Json& row) {
    if (!node) return nullptr;
    // The constructor is private, which rules out `make_unique` for the box itself. A row that is
    // not an object becomes an empty one, so `_row` is never null and the field reads in
    // `updateUI` fall back to their defaults.
    return std::unique_ptr<GuildCheckBox>(
        new GuildCheckBox(node, std::make_unique<Json>(row.is_object() ? row : Json::object())));
}


void GuildCheckBox::updateUI() {
    setText(findPart<platform::Node>(_node, "lblProgress", kOwner),
            texts::get(kTextProgress, JsonField::wholeOr(*_row, "progress", 0)));
    setText(findPart<platform::Node>(_node, "lblExp", kOwner),
            texts::get(kTextExp, JsonField::wholeOr(*_row, "rewardExp", 0)));
    setText(findPart<platform::Node>(_node, "lblHonor", kOwner),
            texts::get(kTextHonor) + "+" + std::to_string(JsonField::wholeOr(*_row, "rewardContri", 0)));
    // Set before the VIP check so that both ways out below leave a defined state. A repeated
    // `updateUI` therefore also drops a selected or donated state.
    setState(kNormal);

    const int64_t needVip = JsonField::wholeOr(*_row, "needVip", 0);
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    auto line = findPart<platform::Node>(_node, "costLine", kOwner);
    auto vipLine = findPart<platform::Node>(_node, "lblVip", kOwner);
    // Needing exactly the player's level is enough: at VIP 3 a level that needs 3 shows its cost,
    // one that needs 4 is locked. The return skips the cost, whose line is hidden.
    if (needVip > vip) {
        if (line) line->setVisible(false);
        setText(vipLine, texts::get(kTextNeedVip, needVip));
        if (vipLine) vipLine->setVisible(true);
        setState(kLocked);
        return;
    }
    if (vipLine) vipLine->setVisible(false);
    if (!line) return;
    line->setVisible(true);
    auto icon = std::dynamic_pointer_cast<platform::ui::ImageView>(platform::ui::LayoutReader::find(line, "imgCost"));
    auto count = std::dynamic_pointer_cast<platform::ui::Text>(platform::ui::LayoutReader::find(line, "lblCost"));
    const auto item =
        g_clientDB ? g_clientDB->getBaseVoById("item", JsonField::wholeOr(*_row, "needId", 0)) : std::nullopt;
    // With no item or no picture for its code, the icon keeps the texture it already has.
    if (icon && item)
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(*item, "code", ""), 2)) icon->loadTexture(*res);
    if (count) count->setString(std::to_string(JsonField::wholeOr(*_row, "needCount", 0)));
    // The icon and the amount centred together in the cell's width.
    const float iconWidth = icon ? icon->getContentSize().width * icon->getScaleX() : 0;
    // Measured after the amount is set, since the width depends on the text. An icon 40 wide and
    // an amount 36 wide leave (182 - 40 - 3 - 36) / 2 = 51.5, so the icon goes to 51.5 and the
    // amount to 94.5.
    const float countWidth = count ? count->getContentSize().width : 0;
    const float left = (kWidth - iconWidth - kIconGap - countWidth) / 2;
    if (icon) icon->setPositionX(left);
    if (count) count->setPositionX(left + iconWidth + kIconGap);
}

void GuildCheckBox::setState(int state) {
    _state = state;
    // Normal and locked give the same picture here: frame on, tick and donated mark off.
    if (auto frame = findPart<platform::Node>(_node, "imgFrame", kOwner)) frame->setVisible(state != kDonated);
    if (auto tick = findPart<platform::Node>(_node, "imgTick", kOwner)) tick->setVisible(state == kSelected);
    if (auto done = findPart<platform::Node>(_node, "imgDone", kOwner)) done->setVisible(state == kDonated);
}
