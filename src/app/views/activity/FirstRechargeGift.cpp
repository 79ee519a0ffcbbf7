/*
 * Keeps one step id, `_firstID`, and draws the control and the rewards for it from the store. Both
 * updateView overloads and the top-up callback go through refresh, and so does a claim's reply
 * unless it was for the last step. The reply is written to the store first, because refresh reads
 * the step's state from there. A plain refresh leaves the step's picture alone: it is loaded in
 * init and again when a claim moves the step on.
 */
#include "app/views/activity/FirstRechargeGift.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/GiftPageParts.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<FirstRechargeGift>(FirstRechargeGift::kType);

}  // namespace

FirstRechargeGift::FirstRechargeGift(Json entry) : ActivityPage(std::move(entry)) {
    setName("FirstRechargeGift");
    setContentSize(pageSize());
    const auto current = g_activityManager ? g_activityManager->getFirstGiftActivity() : std::nullopt;
    // With no current step in the store, or one that is not a whole number, the entry's own
    // activity id is the starting step.
    _firstID = JsonField::whole(current ? *current : Json()).value_or(activityID());
}

FirstRechargeGift::~FirstRechargeGift() = default;

// Icons stand 102 apart, and each one short of four shifts the row right by 60. Four icons start
// at 150; two stand at 150 + 120 = 270 and at 372.
float FirstRechargeGift::iconX(int i, int n) {
    return 150.f + static_cast<float>(i - 1) * 102.f + static_cast<float>(kIcons - n) * 60.f;
}

const char* FirstRechargeGift::stepPicture(int64_t step) {
    // The ids are consecutive, so the distance from the first step is the picture's index: 10208
    // gives 1, the second picture. The range check keeps other ids from reading past the array.
    return step >= kFirstStep && step <= kLastStep ? kStepPictures[step - kFirstStep] : nullptr;
}

void FirstRechargeGift::init() {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    ActivityListPage::addBackground(*this, extra);
    // The layout stands on the page's foot; the tall screen's extra height goes above it.
    if (root()) root()->setPosition({0, extra / 2});
    for (const char* title : {"lblTitle1", "lblTitle2", "lblTitle3", "lblTitle4", "lblTitle5", "lblTitle6", "lblDraw"})
        if (auto label = part<platform::ui::Text>(title)) label->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
    setText("btnDraw", texts::get(kTextDraw));
    setText("btnRecharge", texts::get(kTextRecharge));
    setText("lblDraw", texts::get(kTextTaken));
    for (const char* name : {"btnDraw", "btnRecharge"})
        if (auto button = part<platform::ui::Widget>(name)) lazy::scaleBtn(button, 1.1f);
    onClick("btnDraw", [this] { onDrawClicked(); });
    onClick("btnRecharge", [this] { onRechargeClicked(); });
    GiftPageParts::addEffect(part("Panel_Effect"), kEffect);
    for (int i = 1; i <= kIcons; ++i) GiftPageParts::makeIcon(part(GiftPageParts::iconName(i)));
    showStepPicture();
}

void FirstRechargeGift::onEnter() {
    Screen::onEnter();
    // The step a top-up made claimable is known only once the daily data come again.
    if (g_gameContext)
        keep(g_gameContext->addEvt(TOPUP_MSG::TOPUP, whileAlive([this](Json&) {
            if (g_svrManager)
                g_svrManager->s_httpRequest("queryDailyDB", whileAlive([this](const Json&, const std::string&) {
                                                onBuyCallback();
                                            }));
        })));
}

void FirstRechargeGift::showStepPicture() {
    // An id without a picture leaves the image as it is.
    if (const char* picture = stepPicture(_firstID))
        if (auto image = part<platform::ui::ImageView>("Image_17")) image->loadTexture(picture);
}

void FirstRechargeGift::updateView() { refresh(std::nullopt); }

void FirstRechargeGift::updateView(int64_t claimed) { refresh(claimed); }

void FirstRechargeGift::refresh(std::optional<int64_t> claimed) {
    const Json record = g_activityManager ? g_activityManager->getFirstRechargeDB() : Json::object();
    // Moving on comes before the drawing: a claim of 10207 makes 10208 the step and loads its
    // picture. Without a claimed id the step stays.
    if (claimed) {
        _firstID = *claimed + 1;
        showStepPicture();
    }
    // A missing state reads as 0, which shows the top-up button.
    const int64_t state = g_activityManager ? JsonField::whole(g_activityManager->getFirstGift()).value_or(0) : 0;
    show("btnRecharge", state != 1 && state != 2);
    show("btnDraw", state == 1);
    show("lblDraw", state == 2);

    const Json* rewards = JsonField::find(record, "reward");
    // The row is capped at the four holders of the layout; a `reward` that is missing or not an
    // array gives an empty row.
    const int n = rewards && rewards->is_array() ? static_cast<int>(std::min<size_t>(rewards->size(), kIcons)) : 0;
    for (int i = 1; i <= kIcons; ++i) {
        auto holder = part(GiftPageParts::iconName(i));
        if (!holder) continue;
        // Each holder is hidden first, so those past the row's end do not keep an icon from a
        // longer row: with two rewards, holders 3 and 4 stay hidden.
        holder->setVisible(false);
        if (i > n) continue;
        holder->setPositionX(iconX(i, n));
        const Json& reward = (*rewards)[static_cast<size_t>(i - 1)];
        GiftPageParts::showIcon(holder, JsonField::wholeOr(reward, "id", 0), JsonField::numberOr(reward, "num", 0));
    }
}

void FirstRechargeGift::onDrawClicked() {
    if (!g_svrManager) return;
    // The request names the step, not the page's own activity id, which may differ from it.
    g_svrManager->s_httpRequest(
        "takeTopupAward", whileAlive([this](const Json& reply, const std::string&) { onTakeTopupAward(reply); }),
        Json{{"actID", _firstID}});
}

void FirstRechargeGift::onRechargeClicked() { ActivityPage::openCharge(); }

void FirstRechargeGift::onTakeTopupAward(const Json& reply) {
    const Json* claimedField = JsonField::find(reply, "actID");
    // A reply that does not name the activity is taken to be about the step on show.
    const Json claimed = claimedField ? *claimedField : Json(_firstID);
    const Json* topup = JsonField::find(reply, "topupDB");
    // The store has to take the new state before refresh below reads it; otherwise the next step
    // would be drawn with the old one's state.
    if (g_activityManager) g_activityManager->setFirstGift(topup ? *topup : Json(), claimed);
    const int64_t step = JsonField::whole(claimed).value_or(_firstID);
    // 10207 and 10208 lead to a next step. After 10209 there is none, so the controls are set by
    // hand and `_firstID` stays within the three steps.
    if (step < kLastStep) {
        refresh(step);
    } else {
        show("btnDraw", false);
        show("btnRecharge", false);
        show("lblDraw", true);
    }
    changed(activityID());
}

// The step is unchanged here; what the new data can alter is its state and its rewards.
void FirstRechargeGift::onBuyCallback() { refresh(std::nullopt); }
