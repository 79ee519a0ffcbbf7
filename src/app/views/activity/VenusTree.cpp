/*
 * Shows which daily energy take is open and sends it. init reads the control value once into
 * _slots; updateView reads the time of the last take and starts the tick, and onTimer picks the
 * button or the label from those two. onDrawClicked sends the request and onDrawRsp ends the tick.
 * Since updateView starts the tick, a page that is built but not refreshed offers nothing.
 */
#include "app/views/activity/VenusTree.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/activity/ActivityPageTable.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = ActivityPageTable::add<VenusTree>(VenusTree::kType);

// Keeps empty fields: "12;;18" gives "12", "" and "18", and an empty value gives one empty field.
// The loop runs while from <= size so that a trailing ';' still yields its last, empty field.
std::vector<std::string> fieldsOf(const std::string& value) {
    std::vector<std::string> fields;
    size_t from = 0;
    while (from <= value.size()) {
        const size_t end = std::min(value.find(';', from), value.size());
        fields.push_back(value.substr(from, end - from));
        from = end + 1;
    }
    return fields;
}

}  // namespace

std::optional<VenusTree::Slots> VenusTree::slotsOf(const std::string& value) {
    const std::vector<std::string> fields = fieldsOf(value);
    Slots slots;
    // Field i belongs to slot i / 2 and is its start when i is even: "12;14;18;20.5" gives 12 to
    // 14 and 18 to 20.5. One bad or absent field drops both slots, and a fifth field is ignored.
    for (size_t i = 0; i < 4; ++i) {
        const auto hour = i < fields.size() ? JsonField::numberFromText(fields[i]) : std::nullopt;
        if (!hour) {
            platform::Log::warning("activity: {} \"{}\" is not four hours; the energy tree has no slot", kControl,
                                   value);
            return std::nullopt;
        }
        Slot& slot = slots[i / 2];
        (i % 2 == 0 ? slot.fromText : slot.toText) = fields[i];
        (i % 2 == 0 ? slot.from : slot.to) = *hour;
    }
    return slots;
}

VenusTree::VenusTree(Json entry) : ActivityPage(std::move(entry)) {
    setName("VenusTree");
    setContentSize(pageSize());
}

VenusTree::~VenusTree() = default;

void VenusTree::init() {
    // The extra height is split evenly, so the crop grows around the same centre: with 100 extra
    // it starts at 183 - 50 = 133 and is 100 taller.
    const float extra = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    auto background = platform::Sprite::create(
        kBackground, platform::Rect(0, kBackgroundTop - extra / 2, kPageWidth, kPageHeight + extra));
    background->setName("imgBackground");
    background->setAnchorPoint({0, 0});
    background->setLocalZOrder(-2);
    addChild(background);

    const std::string value = g_clientDB ? g_clientDB->getCtrlText(kControl).value_or("") : "";
    _slots = slotsOf(value);
    // Split again from the raw value, because the captions show the text as written even when
    // slotsOf rejected it; written() gives an empty string for an absent field.
    const std::vector<std::string> fields = fieldsOf(value);
    auto written = [&](size_t i) { return i < fields.size() ? fields[i] : std::string(); };
    setText("lblDesc", texts::get(kTextDesc));
    setText("lblTime1", texts::get(kTextTime1, written(0), written(1)));
    setText("lblTime2", texts::get(kTextTime2, written(2), written(3)));
    setText("lblDraw", texts::get(kTextTaken));
    setText("btnDraw", texts::get(kTextTake));
    show("lblDraw", false);
    show("btnDraw", false);
    if (auto draw = part<platform::ui::Widget>("btnDraw")) {
        lazy::scaleBtn(draw, 1.1f);
        if (auto place = part("Panel_Effect"))
            if (auto effect = getAnim("scene", kTreeEffect)) {
                effect->setName(kTreeEffect);
                const platform::Size size = place->getContentSize();
                effect->setPosition({size.width / 2, size.height / 2});
                place->addChild(effect);
            }
    }
    onClick("btnDraw", [this] { onDrawClicked(); });
}

void VenusTree::updateView() {
    static const Json none = Json::object();
    const Json& daily = g_activityManager ? g_activityManager->getDailyDB() : none;
    _hpTime = JsonField::wholeOr(daily, "hpTime", 0);
    // Called directly so the page is right at once and not a second later; _hpTime has to be read
    // before it.
    onTimer();
    stopTimer();
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { onTimer(); }), 1);
}

void VenusTree::onTimer() {
    // Both start hidden, so outside the slots neither shows. For a 12 to 14 slot at 13:00, a last
    // take at 12:30 today shows the label and one from yesterday shows the button.
    show("btnDraw", false);
    show("lblDraw", false);
    if (_slots) {
        const int64_t now = lazy::nowServerTime();
        for (const Slot& slot : *_slots) {
            if (!lazy::isInTodayTimeSlot(now, slot.from, slot.to)) continue;
            const bool taken = lazy::isInTodayTimeSlot(_hpTime, slot.from, slot.to);
            show(taken ? "lblDraw" : "btnDraw");
        }
    }
    changed(activityID());
}

void VenusTree::onDisappear() { stopTimer(); }

void VenusTree::onExit() {
    stopTimer();
    Screen::onExit();
}

void VenusTree::onDrawClicked() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("takeHP", whileAlive([this](const Json& reply, const std::string&) { onDrawRsp(reply); }));
}

void VenusTree::onDrawRsp(const Json& reply) {
    // _hpTime still holds the time read at the last refresh, so another tick would bring the take
    // button back in place of the label.
    stopTimer();
    show("lblDraw");
    show("btnDraw", false);
    const int64_t diamonds = JsonField::wholeOr(reply, "diamond", 0);
    if (g_tipManager) {
        if (diamonds > 0)
            g_tipManager->showGetReward(Json::array({{{"id", ITEM_DIAMOND}, {"count", diamonds}}}));
        else
            g_tipManager->flyMsg(texts::get(kTextEnergy, JsonField::wholeOr(reply, "hp", 0)));
    }
    if (auto place = part("Panel_Effect_Eat"))
        if (auto effect = getAnim("scene", kTreeEffect, kTakeMovement, true)) {
            effect->setName(kTakeMovement);
            const platform::Size size = place->getContentSize();
            effect->setPosition({size.width / 2, size.height / 2});
            place->addChild(effect);
        }
    changed(activityID());
}
