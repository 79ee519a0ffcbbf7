/*
 * Presents a fund on sale and leads the player to the top-up or to a preview of the rewards. init
 * sets the fixed texts, the pictures and the touch handlers; setData then keeps the fund's record,
 * writes its own texts over some of the fixed ones and starts the clock. Whether the sale still
 * runs is decided in tick alone, which both the minute clock and a touch on the go image call. The
 * preview takes its rows from the record that setData kept.
 */
#include "app/views/activity/MFundNode1.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/activity/MFundPreTips.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ImageView.h"

using platform::Json;
using platform::JsonField;

MFundNode1::MFundNode1() { setName("MFundNode1"); }
MFundNode1::~MFundNode1() = default;

void MFundNode1::init() {
    setText("Text_3", texts::get(kTextPreview));
    setText("Text_1", texts::get(kTextTitle));
    setText("Text_2", texts::get(kTextTip));
    if (auto title = part<platform::ui::ImageView>("Image_3")) title->loadTexture(kTitlePicture);
    for (const auto& [name, image] : {std::pair{"GOTO", "Image_5"}, std::pair{"PREVIEW", "Image_4"}})
        if (auto widget = part<platform::ui::Widget>(image)) {
            lazy::scaleBtn(widget, 1.1f);
            widget->setTouchEnabled(true);
            // The handler holds its own string copy of the name, so it does not depend on the
            // loop's temporary list.
            widget->addClickEventListener(whileAlive([this, name = std::string(name)](platform::ui::Widget*) {
                onGotoBtnTouched(name);
            }));
        }
    if (auto holder = part("Panel_Effect"))
        if (auto effect = getAnim("scene", kEffect)) {
            effect->setName("effect");
            effect->setPosition({holder->getContentSize().width / 2, holder->getContentSize().height / 2});
            holder->addChild(effect);
        }
}

// Rounds up before splitting, so a started minute counts as a whole one: 90061 s become 1502
// minutes, that is 1 day, 1 hour and 2 minutes. 1 s gives {0, 0, 1}; zero or less gives three
// zeros.
std::array<int64_t, 3> MFundNode1::clockOf(int64_t seconds) {
    const int64_t minutes = seconds > 0 ? (seconds + 59) / 60 : 0;
    return {minutes / 1440, minutes % 1440 / 60, minutes % 60};
}

// A card counts as held when the records have an entry under its offer's id; the days left in it
// are not looked at. The answer starts as true and one absent entry turns it false, so it stays
// true when no offer matches.
bool MFundNode1::holdsEveryMonthCard() {
    if (!g_clientDB) return false;
    const int os = g_sdkManager ? g_sdkManager->getTopupOs() : SdkManager::kOsDefault;
    const Json cards = g_activityManager ? g_activityManager->getMcardDB() : Json();
    bool all = true;
    g_clientDB->getTopup().forEachRow([&](const Json& offer) {
        if (JsonField::wholeOr(offer, "os", 0) != os || JsonField::wholeOr(offer, "type", 0) != 1) return;
        const Json* held = cards.is_object() ? JsonField::find(cards, JsonField::shownTextAt(offer, "id")) : nullptr;
        all = all && held;
    });
    return all;
}

void MFundNode1::setData(const Json& record) {
    _record = record;
    const Json none = Json::object();
    const Json* found = JsonField::find(_record, "info");
    const Json& info = found ? *found : none;
    // The description: before the first full-width parenthesis the title, from it the tip.
    const std::string prompt = JsonField::textOr(info, "prompt", "");
    // Without the parenthesis substr(0, npos) keeps the whole prompt as the title, and the tip is
    // emptied.
    const size_t cut = prompt.find("（");
    setText("Text_1", prompt.substr(0, cut));
    setText("Text_2", cut == std::string::npos ? std::string() : prompt.substr(cut));
    setText("Text_4", lazy::getActivityFormatTime(JsonField::textOr(info, "to_end_time", "")) + texts::get(kTextEnd));
    // Has to be set before startEndClock, whose first tick already reads it.
    _end = ActivityManager::activityTime(info.contains("to_end_time") ? info["to_end_time"] : Json());
    const bool hasBuy = info.value("hasBuy", false);
    if (auto go = part<platform::ui::ImageView>("Image_5")) {
        go->setTouchEnabled(!hasBuy);
        // The bought picture goes before the other two, so the month cards are looked up only for
        // a fund not yet bought.
        go->loadTexture(hasBuy ? kBoughtPicture : holdsEveryMonthCard() ? kAllCardsPicture : kBuyPicture);
    }
    startEndClock();
}

// Drops the earlier clock, so repeated calls leave one running, and ticks at once so that the text
// does not wait a minute. The clock is scheduled only if that tick found the sale open.
void MFundNode1::startEndClock() {
    _clock = platform::Registration();
    tick();
    if (_open)
        _clock = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }),
                                                                            kClockSeconds);
}

void MFundNode1::tick() {
    const int64_t left = _end - (g_svrManager ? g_svrManager->getNowServerTime() : 0);
    _open = left > 0;
    show("Text_5", _open);
    if (!_open) {
        // A later setData with a new end can start the clock again.
        _clock = platform::Registration();
        return;
    }
    const auto [days, hours, minutes] = clockOf(left);
    setText("Text_5", texts::get(kTextEndsIn, days, hours, minutes));
}

void MFundNode1::onGotoBtnTouched(const std::string& name) {
    if (!g_tipManager) return;
    if (name == "GOTO") {
        // The last clock tick may be almost a minute old, so _open is worked out anew before it
        // decides the answer.
        tick();
        if (_open) g_tipManager->showVipTips(Json(2));
        else g_tipManager->flyMsg(texts::get(kTextOver));
        return;
    }
    const Json* rows = JsonField::find(_record, "cfg");
    if (!rows || !rows->is_array() || rows->empty()) return;
    auto tip = std::make_shared<MFundPreTips>();
    tip->setData(*rows);
    g_tipManager->addChild(tip);
}

void MFundNode1::onExit() {
    _clock = platform::Registration();
    Screen::onExit();
}
