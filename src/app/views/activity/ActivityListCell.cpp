/*
 * Gives the activity rows their common parts: the reward strip, claiming, sending and the success
 * event. A derived cell fills its widgets in `init` and passes `claim` a key, parameters and a
 * callback. `claim` goes straight to `send` for a fixed row, or through the choice dialog first,
 * and the callback runs when the answer arrives. The strip and the dialog both take their rewards
 * from `rewardList`, so an index chosen there matches what the strip shows.
 */
#include "app/views/activity/ActivityListCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityPage.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

using platform::Json;
using platform::JsonField;

ActivityListCell::ActivityListCell(Json row) : _row(std::move(row)) {}
ActivityListCell::~ActivityListCell() = default;

int64_t ActivityListCell::actID() const { return JsonField::wholeOr(_row, "actID", 0); }

Json ActivityListCell::rewardList(const Json& row) {
    Json list = Json::array();
    for (int n = 1; n <= kSlots; ++n) {
        const int64_t id = JsonField::wholeOr(row, "rewardid" + std::to_string(n), 0);
        const int64_t count = JsonField::wholeOr(row, "reward_number" + std::to_string(n), 0);
        // Slots without an id or a count are left out and the rest close up: with slots 1 and 3
        // filled, slot 3 is the second entry.
        if (id > 0 && count > 0) list.push_back({{"objID", id}, {"objCount", count}});
    }
    return list;
}

void ActivityListCell::fillStrip(const std::vector<Lead>& lead, bool arrow) {
    auto list = part<platform::ui::ListView>("lv");
    if (!list) return;
    list->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    list->setBounceEnabled(true);
    // Clearing first lets the strip be filled again without doubling its icons.
    list->removeAllItems();
    const auto add = [&](int64_t id, int64_t count, bool dark) {
        auto item = platform::ui::Layout::create();
        item->setContentSize({kItemWidth, kItemHeight});
        item->setTag(static_cast<int>(id));
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            // The scale takes a width of 152 to `kIconSize`: 90 / 152 is about 0.59.
            icon->setScale(kIconSize / 152.f);
            // The icon sits in the middle of a fixed-size item, so the list spaces items evenly.
            // An icon that cannot be created still leaves its empty item.
            icon->setPosition({kItemWidth / 2, kItemHeight / 2});
            item->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(id, c_Icon::ShowNoName);
                view->setCount(static_cast<double>(count));
                view->enableIconClick();
                if (dark) view->gray();
            }
        }
        list->pushBackCustomItem(item);
        return item;
    };
    for (const Lead& cost : lead) add(cost.id, cost.count, cost.dark);
    bool first = true;
    for (const Json& reward : rewardList(_row)) {
        auto item = add(JsonField::wholeOr(reward, "objID", 0), JsonField::wholeOr(reward, "objCount", 0), false);
        // The arrow between an exchange's costs and what it gives, on the first reward.
        if (first && arrow && !lead.empty() && JsonField::wholeOr(_row, "reward_number1", 0) > 0 &&
            JsonField::wholeOr(_row, "rewardid1", 0) > 0) {
            auto arrow = platform::Sprite::create("ui/activity/activity_021.png");
            arrow->setName("imgArrow");
            // x 0 is the left edge of the first reward's item, which is the border with the last
            // cost.
            arrow->setPosition({0, kItemHeight / 2});
            item->addChild(arrow);
        }
        first = false;
    }
    list->doLayout();
}

void ActivityListCell::claim(const std::string& key, Json params, std::function<void(const Json&)> done,
                             int64_t fixedChoose) {
    // A row without `optional` counts as fixed.
    const int64_t optional = JsonField::wholeOr(_row, "optional", 0);
    if (optional == 0) {
        if (fixedChoose > 0) params["choose"] = fixedChoose;
        send(key, params, std::move(done));
        return;
    }
    // A row that is neither fixed nor a choice offers nothing to take.
    if (optional != 1 || !g_tipManager) return;
    // The dialog opened twice in a moment (a double tap) stands once.
    const double now = platform::SystemClock::current().now();
    // A clock that went back blocks nothing.
    if (_choiceOpenedAt && now >= *_choiceOpenedAt && now - *_choiceOpenedAt < kChoiceGuardSeconds) return;
    _choiceOpenedAt = now;
    const Json list = rewardList(_row);
    TipManager::TipArgs args;
    args.data = std::make_shared<const Json>(Json{{"list", list}});
    // The list is captured by value, so the index is read against the rewards the dialog was
    // given. The lambda is mutable because it adds `choose` to its own copy of the parameters and
    // moves `done` on.
    args.reply = whileAlive([this, key, params, list, done = std::move(done)](const Json& index) mutable {
        const int64_t at = JsonField::whole(index).value_or(0);
        // The answer counts from 1, so 2 means `list[1]`. An unreadable answer becomes 0 and ends
        // here, with nothing sent.
        if (at < 1 || at > static_cast<int64_t>(list.size())) return;
        params["choose"] = JsonField::wholeOr(list[static_cast<size_t>(at - 1)], "objID", 0);
        send(key, params, std::move(done));
    });
    g_tipManager->showTipLayer(kChoiceTip, std::move(args));
}

void ActivityListCell::send(const std::string& key, const Json& params, std::function<void(const Json&)> done) {
    if (!g_svrManager) return;
    // The answer comes after this method has returned, so the callback owns `done` and is wrapped
    // in `whileAlive` because it uses the cell.
    g_svrManager->s_httpRequest(key, whileAlive([this, done = std::move(done)](const Json& data, const std::string&) {
                                    if (done) done(data);
                                }),
                                params);
}

void ActivityListCell::dispatchEvent(const Json& extra) const {
    if (!g_gameContext) return;
    Json param = {{"activity", actID()}};
    // Extra values are written last, so one named `activity` would replace the id set above.
    for (const auto& [name, value] : extra.items()) param[name] = value;
    g_gameContext->dispatchEvt(Json{{"name", ActivityPage::eventName(actID())}, {"param", std::move(param)}});
}

void ActivityListCell::pressGrows(std::string_view name) const {
    if (auto widget = part<platform::ui::Widget>(name)) lazy::scaleBtn(widget, kPressedScale);
}

void ActivityListCell::tierButtons(int takenText, int claimText, std::function<void()> claim) {
    setText("lblDraw", texts::get(takenText));
    setText("btnDraw", texts::get(claimText));
    setText("btnRecharge", texts::get(kTextTopUp));
    // Captions and taps are set for both buttons whatever the tier's state; the derived cell
    // decides afterwards which of them is visible.
    button("btnDraw", std::move(claim));
    button("btnRecharge", [] { ActivityPage::openCharge(); });
}

void ActivityListCell::setEnabled(std::string_view name, bool enabled) const {
    if (auto button = part<platform::ui::Button>(name)) {
        // Both are set together, so that the button's look follows whether it takes taps.
        button->setEnabled(enabled);
        button->setBright(enabled);
    }
}
