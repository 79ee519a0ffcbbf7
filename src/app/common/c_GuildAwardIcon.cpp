/*
 * Builds a prize widget from an item, its amount and its number of boxes. make creates the widget
 * by name and passes the values to setData, which adds the icon, writes the labels and may start
 * the effect. The count of opened boxes comes from the guild manager, which looks it up by group
 * and amount. item later finds the icon again through its holder.
 */
#include "app/common/c_GuildAwardIcon.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "platform/anim/Armature.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {
const platform::Color4B kBlack(0, 0, 0, 255);
void setText(const std::shared_ptr<platform::ui::Text>& label, const std::string& text) {
    if (!label) return;
    label->setString(text);
    label->enableOutline(kBlack, 2);
}
}  // namespace

platform::ui::WidgetPtr c_GuildAwardIcon::make(int64_t item, int64_t amount, int64_t boxes, int64_t group) {
    auto widget = c_Base::createNode_ccs(NAME);
    if (auto* icon = c_Base::viewOf<c_GuildAwardIcon>(widget.get())) icon->setData(item, amount, boxes, group);
    return widget;
}

void c_GuildAwardIcon::setData(int64_t item, int64_t amount, int64_t boxes, int64_t group) {
    if (auto holder = part("iconHolder"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(item, c_Icon::ShowNoName);
                view->enableIconClick();  // the item's information
            }
            // The factor is about 0.66, so a length of 152 is drawn as 100.
            icon->setScale(100.f / 152.f);
            icon->setPosition(platform::Vec2(51.5f, 50));
            holder->addChild(icon);
        }
    // Whole division drops the rest: 1259999 passes 125 to the text, while 999999 is still written
    // as "x999999".
    setText(c_Base::part<platform::ui::Text>("lblAmount"), amount >= kMillion ? texts::get(kTextTenThousands, amount / kTenThousand)
                                                  : "x" + std::to_string(amount));
    const int64_t opened = g_guildManager ? g_guildManager->getBaoZangHasGetAwardNum(group, amount) : 0;
    // With 5 boxes and 2 opened the label ends in "3/5"; more opened than boxes shows 0, not a
    // negative number.
    setText(c_Base::part<platform::ui::Text>("lblLeft"), texts::get(kTextBoxes) + ":" + std::to_string(std::max<int64_t>(0, boxes - opened)) + "/" +
                                 std::to_string(boxes));
    if (boxes == 1 || boxes == 2) {
        _effect = getAnim("scene", kRareEffect);
        if (_effect)
            if (auto holder = part("effectHolder")) holder->addChild(_effect);
    }
}

c_Icon* c_GuildAwardIcon::item() const {
    auto holder = part("iconHolder");
    // The icon is taken to be the holder's first child.
    if (!holder || holder->getChildren().empty()) return nullptr;
    return c_Base::viewOf<c_Icon>(holder->getChildren().front().get());
}
