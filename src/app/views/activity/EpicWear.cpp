/*
 * Works out from the activity's stored progress which gift is due and draws it. init builds the
 * parts once; updateView then derives the claim day, the all-taken flag and the reward set, which
 * the click handler and the countdown read later. A claim sends that day to the server, and its
 * reply leads back into updateView, so the page follows the store and not the reply. setDes takes
 * its wording from the claim button's visibility, so it has to run after the buttons are set.
 */
#include "app/views/activity/EpicWear.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "app/views/activity/GiftPageParts.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/LocalTime.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// The initializer enters the class in the page table under its type; the constant itself is not
// read.
const bool registered = ActivityPageTable::add<EpicWear>(EpicWear::kType);

constexpr float kCountdownTop = 40, kTakenY = 24;

// A mark other than 2, or progress without `take`, counts as not taken.
bool takenOn(const Json& progress, const char* day) {
    const Json* take = JsonField::find(progress, "take");
    return take && JsonField::wholeOr(JsonField::find(*take, day), "s", 0) == 2;
}

}  // namespace

EpicWear::EpicWear(Json entry) : ActivityPage(std::move(entry)) {
    setName("EpicWear");
    setContentSize(pageSize());
}

EpicWear::~EpicWear() = default;

// Subtracts the time of day from a full day: 13:30:00 is 48600 s, which leaves 37800. The result
// runs from 86400 at midnight down to 1 at 23:59:59, so it does not reach 0.
int64_t EpicWear::secondsToMidnight(int64_t now) {
    const platform::LocalDate at = platform::LocalTime::fromEpoch(now);
    return 86400 - (at.hour * 3600 + at.minute * 60 + at.second);
}

void EpicWear::init() {
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    ActivityListPage::addBackground(*this, extra);
    // Half of the extra height lifts the layout; with 100 extra it stands 50 higher.
    if (root()) root()->setPosition({0, extra / 2});
    setText("btnDraw", texts::get(kTextDraw));
    setText("Button_1", texts::get(kTextDraw));
    for (const char* name : {"btnDraw", "Button_1"})
        if (auto button = part<platform::ui::Widget>(name)) lazy::scaleBtn(button, 1.1f);
    onClick("btnDraw", [this] { onDrawClicked(); });
    onClick("Button_1", [this] { onNotDrawClicked(); });
    // The effect glows behind the gift's picture.
    if (auto picture = part("Image_17_18"))
        if (auto effect = getAnim("scene", kEffect); effect && picture->getParent()) {
            effect->setName("effect");
            effect->setPosition(picture->getPosition());
            picture->getParent()->addChild(effect, picture->getLocalZOrder() - 1);
        }
    for (int i = 1; i <= kIcons; ++i) GiftPageParts::makeIcon(part(GiftPageParts::iconName(i)));
    if (auto top = part("panelTop")) {
        RichLabel::Params params;
        params.fontSize = 22;
        params.outline = true;
        _countdown = RichLabel::create(params);
        _countdown->setName("lblCountdown");
        top->addChild(_countdown);
        _takenLabel = platform::ui::Text::create(texts::get(kTextTaken), "", 26);
        _takenLabel->setName("lblTaken");
        _takenLabel->setTextColor(platform::Color4B(120, 230, 120, 255));
        _takenLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        _takenLabel->setPosition({kCountdownX, kTakenY});
        _takenLabel->setVisible(false);
        top->addChild(_takenLabel);
    }
}

void EpicWear::onEnter() {
    Screen::onEnter();
    // The registration is kept in a member because the timer's life hangs on it; the callback
    // comes once a second.
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { onTimer(); }), 1);
}

void EpicWear::onExit() {
    // Overwriting the registration with an empty one ends the timer before the base class leaves
    // the stage.
    _timer = platform::Registration();
    Screen::onExit();
}

void EpicWear::updateView() {
    const Json* found = g_activityManager ? JsonField::find(g_activityManager->getActivityDB(), std::to_string(activityID()))
                                          : nullptr;
    // A missing or malformed record becomes a null value, which the next line reads as day 1: set
    // "1" on show and nothing to claim.
    const Json progress = found && found->is_object() ? *found : Json();
    const int64_t day = progress.is_object() ? JsonField::wholeOr(progress, "day", 1) : 1;
    bool claim = false;
    _claimDay = 0;
    _allTaken = false;
    std::string set = "1";
    // Day 2 offers set "1" until it is taken. After that the page already previews set "2" with
    // the later picture, while `claim` stays false and the not-yet button shows.
    if (day == 2) {
        _claimDay = 2;
        if (takenOn(progress, "2")) {
            if (auto picture = part<platform::ui::ImageView>("Image_35")) picture->loadTexture(kLaterPicture);
            set = "2";
        } else {
            claim = true;
        }
    } else if (day == 3) {
        _claimDay = 3;
        if (auto picture = part<platform::ui::ImageView>("Image_35")) picture->loadTexture(kLaterPicture);
        set = "2";
        _allTaken = takenOn(progress, "3");
        claim = !_allTaken;
    }
    show("btnDraw", claim);
    // The not-yet button fills in when there is nothing to claim now but a gift is still to come,
    // so at most one of the two buttons is visible.
    show("Button_1", !claim && !_allTaken);
    if (_takenLabel) _takenLabel->setVisible(_allTaken);
    showIcon(set);
    setDes();
}

// Reward rows are keyed by the set's name. Without a matching row the icons are given id 0 and
// count 0, so nothing of the set shown before is passed on.
void EpicWear::showIcon(const std::string& set) {
    _set = set;
    const Json rows = g_activityManager ? g_activityManager->getActivityCaseConfig(activityID()) : Json();
    const Json* row = rows.is_object() ? JsonField::find(rows, set) : nullptr;
    for (int i = 1; i <= kIcons; ++i)
        GiftPageParts::showIcon(part(GiftPageParts::iconName(i)),
                                row ? JsonField::wholeOr(*row, "rewardid" + std::to_string(i), 0) : 0,
                                row ? JsonField::numberOr(*row, "reward_number" + std::to_string(i), 0) : 0);
}

void EpicWear::onTimer() { setDes(); }

void EpicWear::setDes() {
    if (!_countdown) return;
    _countdown->setVisible(!_allTaken);
    if (_allTaken) return;
    const int64_t left = secondsToMidnight(g_svrManager ? g_svrManager->getNowServerTime() : 0);
    const auto drawShown = part("btnDraw");
    // The button's visibility decides between the "claim before" and "wait until" wording, which
    // keeps the line in step with the control on show.
    const int text = drawShown && drawShown->isVisible() ? kTextDrawCountdown : kTextWaitCountdown;
    // Splits the seconds into hours, minutes and seconds: 37800 gives 10, 30 and 0.
    _countdown->setLabelString(texts::get(text, left / 3600, left % 3600 / 60, left % 60));
    // The width changes with the text, so the label is centred on kCountdownX again after each new
    // string.
    _countdown->setPosition({kCountdownX - _countdown->getLabelSize().width / 2, kCountdownTop});
}

void EpicWear::onNotDrawClicked() {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNotYet));
}

void EpicWear::onDrawClicked() {
    if (_allTaken) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextAllTaken));
        return;
    }
    if (!g_svrManager) return;
    // `_claimDay` is read when the button is clicked, so the request names the day the last
    // updateView worked out. whileAlive covers a reply that comes after the page is gone.
    g_svrManager->s_httpRequest(
        "takeRoleLevelLoginGift",
        whileAlive([this](const Json& reply, const std::string&) { onTakeTopupAward(reply); }),
        Json{{"actID", activityID()}, {"day", _claimDay}});
}

// The reply is not read: the view is drawn again from the activity store, and the change is
// announced once the page's own state is up to date.
void EpicWear::onTakeTopupAward(const Json&) {
    updateView();
    changed(activityID());
}
