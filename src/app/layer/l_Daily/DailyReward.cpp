/*
 * Shows the rewards of one numbered box and lets the player claim them, with the contents taken
 * from the guild's charge table. setType must come before setData, because setData fills in
 * rewards only when the guild mode is already set. The stored state drives both the look of the
 * button and the check made on a press. A claim goes to the server, and its reply marks the box
 * opened, hides the dialog and informs the callback.
 */
#include "app/layer/l_Daily/DailyReward.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Border/Small.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

void setText(const c_Base& view, const char* name, const std::string& text) {
    if (auto label = view.part<platform::ui::Text>(name)) label->setString(text);
}

std::vector<int64_t> numbers(const Json& row, const std::string& name) {
    std::vector<int64_t> out;
    const Json* list = JsonField::find(row, name);
    // An entry that is not a whole number becomes 0 instead of being dropped, so ids and counts
    // keep matching by position.
    if (list && list->is_array())
        for (const Json& v : *list) out.push_back(JsonField::whole(v).value_or(0));
    return out;
}

}  // namespace

void DailyReward::init() {
    if (auto* border = getUIAs<c_Border::Small>("smallBorder", "c_Border.Small")) {
        border->runInit();
        border->setCloseListener(whileAlive([this] { hide(); }));
    }
    if (auto button = getButton()) {
        button->setTitleText(texts::get(kTextGet));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onGetBtnClick(); }));
    }
    setText(*this, "lblTaken", texts::get(kTextTaken));
    if (auto note = getUI("lblNote")) note->setVisible(false);
    centreOnScreen();
}

std::shared_ptr<platform::ui::Button> DailyReward::getButton() const {
    return part<platform::ui::Button>("btnGet");
}

void DailyReward::setType(int type) {
    _type = type;
    centreOnScreen();
    // The guild title and the note belong to the guild mode; for another type the note stays
    // hidden as init left it.
    if (type != kGuildMode) return;
    if (auto* border = getUIAs<c_Border::Small>("smallBorder", "c_Border.Small"))
        border->setTitle(texts::get(kTextGuildTitle));
    if (auto note = getUI("lblNote")) note->setVisible(true);
}

void DailyReward::setData(int index, int state) {
    _index = index;
    auto list = getUI("rewardList");
    // Old icons are cleared in any mode, so a call that shows no rewards leaves an empty list and
    // not the previous box's icons.
    if (list) list->removeAllChildren();
    if (_type == kGuildMode && index >= 1 && index <= 4) {
        // Level 1 is used when the guild's data gives no level.
        int64_t level = 1;
        if (g_guildManager)
            if (auto found = JsonField::wholeAt(g_guildManager->getChargeInfo(), "allianceLvl")) level = *found;
        const Json row = g_guildManager ? g_guildManager->getChargeInfoDB(level) : Json::object();
        // The box number is part of the column names: box 2 reads chargeRewardItem2,
        // chargeRewardCount2 and chargeNeedProgress2.
        const std::string n = std::to_string(index);
        const auto ids = numbers(row, "chargeRewardItem" + n), counts = numbers(row, "chargeRewardCount" + n);
        // The two lists may differ in length, so the shorter one sets how many icons are made and
        // neither is read past its end.
        const size_t shown = std::min(ids.size(), counts.size());
        // Centres the row. In a list 400 wide with cells of 80, three rewards take 240, start at
        // 80, and the first icon's middle is at 120. When the cells need more than the list's
        // width, the row starts at 0 and runs on to the right.
        const float width = std::min(static_cast<float>(shown) * kCellWidth, kListWidth);
        const float left = (kListWidth - width) / 2;
        for (size_t i = 0; list && i < shown; ++i) {
            auto icon = c_Base::createNode_ccs("c_Icon");
            if (!icon) continue;
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(ids[i], c_Icon::ShowNoName);
                view->setCount(static_cast<double>(counts[i]));
            }
            icon->setScale(kIconScale);
            icon->setPosition(platform::Vec2(left + (static_cast<float>(i) + 0.5f) * kCellWidth,
                                             list->getContentSize().height / 2));
            icon->setName("reward");
            list->addChild(icon);
        }
        setText(*this, "lblTip", texts::get(kTextNeed, JsonField::wholeOr(row, "chargeNeedProgress" + n, 0)));
        setText(*this, "lblNote", texts::get(kTextNote, index + 1));
    }
    // Applied whatever the mode or index, so the button matches the state even when no rewards
    // were filled in.
    showState(state);
}

size_t DailyReward::rewardCount() const {
    auto list = getUI("rewardList");
    return list ? list->getChildren().size() : 0;
}

// Gives three looks: opened shows the taken label without the button, claimable shows an active
// button, and any other state shows a dimmed one that cannot be pressed.
void DailyReward::showState(int state) {
    _state = state;
    if (auto taken = getUI("lblTaken")) taken->setVisible(state == kOpened);
    if (auto button = getButton()) {
        button->setVisible(state != kOpened);
        button->setEnabled(state == kCanOpen);
        button->setBright(state == kCanOpen);
    }
}

void DailyReward::onGetBtnClick() {
    // The state and the index are checked again here, so the request does not depend on the
    // button's look alone.
    if (_state != kCanOpen || _type != kGuildMode || _index < 1 || _index > 4 || !g_svrManager) return;
    g_svrManager->s_httpRequest("AllianceChargeAward", whileAlive([this](const Json& data, const std::string&) {
        onGetCallback(data);
    }), Json{{"box", _index}});
}

void DailyReward::onGetCallback(const Json& reply) {
    // The state changes before the dialog hides, because hiding may end this object and nothing of
    // it may be touched afterwards.
    showState(kOpened);
    // Kept aside: hiding may take the dialog, and this with it.
    Callback callback = _callback;
    hide();
    if (callback) callback(reply, false);
}
