/*
 * Keeps the countdown and the map name of the bar up to date and handles its two buttons. init
 * takes the seconds left from the guild manager, and tick then counts them down locally, once a
 * second from onEnter on, redrawing the clock each time. The manager is asked for the count again
 * only when the reply to the request at 0 arrives, and the listener set from outside is told last.
 */
#include "app/views/guild/GuildCopyTop.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "launcher/ServerClock.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {}  // namespace

GuildCopyTop::GuildCopyTop() {
    setName("GuildCopyTop");
}

void GuildCopyTop::init() {
    if (!hasLayout()) return;
    if (auto back = part<platform::ui::Button>("btnReturn"))
        back->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onReturn(); }));
    GuildPress::attach(part("HELP"), kHelpGrow, whileAliveForLife([this] { onHelp(); }));
    // The count has to be there before showCount below draws it.
    if (g_guildManager) _count = g_guildManager->getResetTime();
    setTopInfo();
    showCount();
}

void GuildCopyTop::onEnter() {
    Screen::onEnter();
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1.0f));
}

// Without an id the highest map is used; an id that has no configured row blanks the name.
void GuildCopyTop::setTopInfo(std::optional<int64_t> mapID) {
    if (!g_guildManager) return;
    const auto row = g_guildManager->getConfigMapDataById(mapID.value_or(g_guildManager->getMaxMap()));
    setText("lblName", row ? texts::name(row->value("name", Json())) : "");
}

void GuildCopyTop::showCount() {
    const int64_t now = lazy::nowServerTime();
    if (!lazy::isInTodayTimeSlot(now, 0, 22, ServerClock::utcOffsetSeconds())) {
        const int64_t chapter = g_guildManager ? g_guildManager->getResetChapterMapId() : 0;
        setText("lblTime", texts::get(kTextRestart, chapter));
        return;
    }
    // A count of 3725 reads 01:02:05. Hours aren't wrapped at 24, so 90000 reads 25:00:00, and a
    // negative count is drawn as zero.
    const int64_t left = std::max<int64_t>(0, _count);
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(left / 3600),
                  static_cast<long long>(left / 60 % 60), static_cast<long long>(left % 60));
    setText("lblTime", clock + texts::get(kTextToReset));
}

void GuildCopyTop::tick() {
    const int64_t now = lazy::nowServerTime();
    // Outside the slot the count stands still. A count already at 0 doesn't come in here either,
    // so the request below goes out on the step from 1 to 0 and isn't repeated each second.
    if (lazy::isInTodayTimeSlot(now, 0, 22, ServerClock::utcOffsetSeconds()) && _count > 0) {
        --_count;
        if (_count == 0 && !_asking && g_svrManager) {
            // The reset has come: the server says what the copy is now.
            _asking = true;
            // The reply's body isn't read here; the new count and name come from the manager. The
            // listener runs last, when the bar already holds the new values.
            g_svrManager->s_httpRequest("QureyGuildCopyData", whileAlive([this](const Json&, const std::string&) {
                _asking = false;
                if (g_guildManager) _count = g_guildManager->getResetTime();
                setTopInfo();
                if (_onReset) _onReset();
            }), Json::object());
        }
    }
    showCount();
}

void GuildCopyTop::onReturn() {
    if (!g_sceneManager) return;
    // Off the stage screen the return goes straight to the hall. On it, the copy's data is asked
    // for first and the view changes only when the reply comes.
    if (_flag != 1) return (void)g_sceneManager->changeViewBySysID(kHallSystem);
    if (g_svrManager)
        g_svrManager->s_httpRequest("QureyGuildCopyData", whileAlive([](const Json&, const std::string&) {
            if (g_sceneManager) g_sceneManager->changeViewBySysID(kCopySystem);
        }), Json::object());
}

void GuildCopyTop::onHelp() {
    if (!g_tipManager) return;
    std::string first, second;
    for (int id = kTextHelpFirst; id <= kTextHelpFirstLast; ++id) first += texts::get(id);
    for (int id = kTextHelpSecond; id <= kTextHelpSecondPlain; ++id) second += texts::get(id);
    int64_t level = 0;
    if (g_guildManager) level = JsonField::wholeOr(g_guildManager->getChargeInfo(), "allianceLvl", 0);
    const Json row = g_guildManager ? g_guildManager->getChargeInfoDB(level) : Json::object();
    // The last four texts, 116041 to 116044, each take one number, chargeNeedProgress1 to
    // chargeNeedProgress4, from the row for the alliance's level. A missing number shows as 0.
    for (int k = 1; k <= kTextHelpLast - kTextHelpSecondPlain; ++k)
        second += texts::get(kTextHelpSecondPlain + k, JsonField::wholeOr(row, "chargeNeedProgress" + std::to_string(k), 0));
    g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpAttacks), texts::get(kTextHelpRewards)}),
                              Json::array({first, second}));
}
