/*
 * Shows the praise rewards and swaps the claim button for a taken label. init prepares the icon
 * holders and hides them, and updateView fills them from the reward row. isTaken joins two
 * sources, the page's own `_claimed` flag and the stored record, so a claim granted here counts
 * before the store knows of it. The flag is not cleared again while the page lives.
 */
#include "app/views/activity/FiveStarPraise.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<FiveStarPraise>(FiveStarPraise::kType);

// Above the neighbouring icons, so a name under one is not covered by the next.
constexpr int kIconZ = 2;

}  // namespace

FiveStarPraise::FiveStarPraise(Json entry) : ActivityPage(std::move(entry)) {
    setName("FiveStarPraise");
    setContentSize(pageSize());
}

void FiveStarPraise::init() {
    ActivityListPage::standOnBackground(*this, part("Panel"));
    setText("lblDraw", texts::get(kTextTaken));
    if (auto praise = part<platform::ui::Widget>("btnPraise")) lazy::scaleBtn(praise, 1.1f);
    onClick("btnPraise", [this] { onPraiseClicked(); });
    for (int slot = 0; slot < kSlots; ++slot) {
        auto holder = part(kSlotNames[slot]);
        // A holder the layout lacks leaves its entry in `_icons` null, and updateView skips that
        // slot.
        if (!holder) continue;
        c_Base::createNodeFromNode_ccs(holder, "c_Icon");
        if (auto* icon = c_Base::viewOf<c_Icon>(holder.get())) icon->enableIconClick();
        holder->setLocalZOrder(kIconZ);
        holder->setVisible(false);
        _icons[slot] = holder;
    }
}

bool FiveStarPraise::isTaken() const {
    // Either source is enough; a stored record other than the whole number 1 counts as not taken.
    return _claimed || JsonField::whole(ActivityListPage::record(activityID())) == 1;
}

void FiveStarPraise::showTaken(bool taken) {
    show("btnPraise", !taken);
    show("lblDraw", taken);
}

void FiveStarPraise::updateView() {
    showTaken(isTaken());
    const Json cases = g_activityManager ? g_activityManager->getActivityCaseConfig(activityID()) : Json();
    // Without a row "1" there are no ids, so the loop hides every holder.
    const Json* row = JsonField::find(cases, "1");
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!_icons[slot]) continue;
        const std::string n = std::to_string(slot + 1);
        // Slots count from 0 and the row's fields from 1: slot 0 reads `rewardid1` and
        // `reward_number1`. A missing id hides the slot, while a missing number shows as 0.
        const auto id = row ? JsonField::wholeAt(*row, "rewardid" + n) : std::nullopt;
        _icons[slot]->setVisible(id.has_value());
        if (!id) continue;
        if (auto* icon = c_Base::viewOf<c_Icon>(_icons[slot].get())) {
            icon->setItemId(*id, c_Icon::ShowOnlyNameBottom);
            icon->setCount(JsonField::numberOr(*row, "reward_number" + n, 0));
        }
    }
}

void FiveStarPraise::onPraiseClicked() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        kRequest, whileAlive([this](const Json& reply, const std::string&) { onTakeTopupAward(reply); }),
        Json{{"actID", activityID()}});
}

void FiveStarPraise::onTakeTopupAward(const Json&) {
    // The flag is set before the change is announced, so a redraw that follows from it still finds
    // the gift taken.
    _claimed = true;
    showTaken(true);
    changed(activityID());
}
