/*
 * Shows a player's web gift code, or the button that requests one, along with the activity's texts
 * and period. updateView first runs initDataSource, which copies the held flag, the code and the
 * level limit out of the activity manager's data, then draws from those members. A tap on the
 * button checks the limit last read, sends the request, and the reply leads back to updateView.
 */
#include "app/views/activity/Activity10.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/activity/ActivityListPage.h"
#include "app/views/activity/ActivityPageTable.h"
#include "config/Texts.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Widget.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<Activity10>(Activity10::kType);

constexpr size_t kTimeDigits = 14;

}  // namespace

Activity10::Activity10(Json entry) : ActivityPage(std::move(entry)) {
    setName("Activity10");
    setContentSize(pageSize());
}

void Activity10::init() {
    ActivityListPage::standOnBackground(*this, part("Panel"));
    setText("lblTimeTitle", texts::get(kTextTimeTitle));
    setText("lblDesc2", texts::get(kTextDesc2));
    setText("lblCodeTitle", texts::get(kTextCodeTitle));
    setText("btnDraw", texts::get(kTextDraw));
    if (auto draw = part<platform::ui::Widget>("btnDraw")) lazy::scaleBtn(draw, 1.1f);
    onClick("btnDraw", [this] { onDrawClicked(); });
    ActivityListPage::playEffect(part("Panel_Effect"), kEffect);
}

// stoi drops the leading zeros: 20240305 followed by six time digits gives 2024, 3 and 5. The
// digit check before it also means stoi cannot throw here.
std::string Activity10::getFormatTime(const std::string& time) {
    // A shorter or longer text, or one with other characters, is no time of the tables:
    // its pieces would be read from the wrong places.
    if (time.size() != kTimeDigits ||
        !std::all_of(time.begin(), time.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return "";
    const int year = std::stoi(time.substr(0, 4)), month = std::stoi(time.substr(4, 2)),
              day = std::stoi(time.substr(6, 2));
    return texts::get(kTextDate, year, month, day);
}

void Activity10::initDataSource() {
    const Json& progress = ActivityListPage::record(activityID());
    const Json* code = progress.is_object() ? JsonField::find(progress, "webGiftCode") : nullptr;
    // A null counts as no code, while an empty text still counts as held and hides the button.
    _held = code && !code->is_null();
    _code = _held ? JsonField::shownText(*code) : std::string();
    const Json cases = g_activityManager ? g_activityManager->getActivityCaseConfig(activityID()) : Json();
    const Json* row = JsonField::find(cases, "1");
    // Without row "1" the limit is 0, so a player at level 0 or above passes the check in
    // onDrawClicked.
    _needLevel = row ? JsonField::wholeOr(*row, "needLevel", 0) : 0;
}

void Activity10::updateView() {
    initDataSource();
    setText("lblTitle", JsonField::textOr(viewInfo(), "name", ""));
    setText("lblDesc", JsonField::textOr(viewInfo(), "prompt", ""));
    setText("lblTime", getFormatTime(JsonField::shownTextAt(viewInfo(), "start_time")) + "-" +
                           getFormatTime(JsonField::shownTextAt(viewInfo(), "to_end_time")));
    show("imgCodeBg", _held);
    show("lblCodeTitle", _held);
    show("lblCode", _held);
    setText("lblCode", _code);
    show("btnDraw", !_held);
}

void Activity10::onDrawClicked() {
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    // The limit itself is enough: with 10 needed, level 9 gets the message and level 10 sends the
    // request.
    if (level < _needLevel) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLevelLow, _needLevel));
        return;
    }
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        kRequest, whileAlive([this](const Json& reply, const std::string&) { onTakeWebGiftCodeRsp(reply); }),
        Json{{"actID", activityID()}});
}

// The reply's content is ignored because the redraw reads the store again, so the store must
// already hold the code when this runs.
void Activity10::onTakeWebGiftCodeRsp(const Json&) { updateView(); }
