/*
 * Shows what each group's treasure holds, one tab at a time, above a running countdown. The
 * constructor copies the map row, wires the buttons and tabs and opens the first tab; onEnter then
 * starts the one-second timer. selectTab builds a new cell from the stored row at each choice,
 * without asking the server.
 */
#include "app/views/guild/GuildBaoZangOverViewTip.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/guild/GuildBaoZangLayer.h"
#include "app/views/guild/GuildBaoZangOverViewCell.h"
#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {
// Registers the opener when the program's statics are initialised; the tip's argument "a" becomes
// the map row.
const bool registered = [] {
    TipManager::setOpener("GuildBaoZangOverViewTip",
                          [](const TipManager::TipArgs& args) { return std::make_shared<GuildBaoZangOverViewTip>(args.arg("a")); });
    return true;
}();
const platform::Color4B kBlack(0, 0, 0, 255), kWhite(255, 255, 255, 255), kGold(255, 186, 52, 255);}  // namespace

GuildBaoZangOverViewTip::GuildBaoZangOverViewTip(const Json& row)
    : _row(std::make_unique<Json>(row.is_object() ? row : Json::object())) {
    // If the layout fails to load, the rest is skipped and no cell is made, so cell() gives null.
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblCaption1", texts::get(kTextCaption1));
    setText("lblCaption2", texts::get(kTextCaption2));
    for (const char* name : {"btnX", "btnClose"})
        if (auto close = part<platform::ui::Button>(name))
            close->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { hide(); }));
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kTextClose));
        close->getTitleRenderer()->enableOutline(platform::Color4B(94, 0, 2, 255), 2);
    }
    for (int g = 1; g <= 3; ++g) {
        auto tab = part("tab" + std::to_string(g));
        if (!tab) continue;
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(platform::ui::LayoutReader::find(tab, "lblTab"))) {
            label->setString(texts::get(kTextTabs[g - 1]));
            label->enableOutline(kBlack, 2);
        }
        // The tab number is captured by value, as the loop variable is gone by the time of a tap.
        GuildPress::attach(tab, 1.f, whileAliveForLife([this, g] { selectTab(g); }));
    }
    // Uses the treasure screen's own calculation, so both countdowns follow the same rule for
    // 22:00 and midnight.
    _left = GuildBaoZangLayer::secondsLeft();
    showTime();
    selectTab(1);
}


void GuildBaoZangOverViewTip::onEnter() {
    TipBase::onEnter();
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1.0f));
}

// Repaints all three tabs, not just the chosen one, so that the one left behind loses its picture
// and colour. The chosen label also moves from (75, 25) to (73, 23).
void GuildBaoZangOverViewTip::selectTab(int group) {
    _group = group;
    for (int g = 1; g <= 3; ++g) {
        auto tab = part<platform::ui::ImageView>("tab" + std::to_string(g));
        if (!tab) continue;
        tab->loadTexture(g == group ? kTabOn : kTabOff);
        if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(platform::ui::LayoutReader::find(tab, "lblTab"))) {
            label->setTextColor(g == group ? kWhite : kGold);
            label->setPosition(platform::Vec2(g == group ? 73.f : 75.f, g == group ? 23.f : 25.f));
        }
    }
    // The old cell leaves the panel before its pointer is replaced; otherwise its icons would stay
    // under the new ones.
    if (_cell) _cell->removeFromParent();
    _cell = std::make_shared<GuildBaoZangOverViewCell>(*_row, group);
    if (auto panel = part("listPanel")) panel->addChild(_cell);
}

// The parts are not padded with zeros: 3725 seconds read "1:2:5".
void GuildBaoZangOverViewTip::showTime() {
    const int64_t left = std::max<int64_t>(0, _left);
    setText("lblTime", std::to_string(left / 3600) + ":" + std::to_string(left / 60 % 60) + ":" +
                                 std::to_string(left % 60));
}

void GuildBaoZangOverViewTip::tick() {
    // The step after 0 takes a fresh count from the server's clock instead of going below 0.
    _left = _left > 0 ? _left - 1 : GuildBaoZangLayer::secondsLeft();
    showTime();
}
