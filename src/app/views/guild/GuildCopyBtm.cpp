/*
 * Drives the bottom bar from the guild manager's numbers and a countdown of its own. `init` wires
 * the buttons and takes the starting count; `onEnter` then starts a one-second `tick` and listens
 * for changes in the challenges left. `tick` lowers `_count`, adds to the manager's total when it
 * runs out, and redraws through `refreshChallenges` and `showLine`. The award and ranking buttons
 * open their dialogs only on the server's reply, the reset button at once.
 */
#include "app/views/guild/GuildCopyBtm.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "app/views/guild/GuildChallengeBuy.h"
#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/ServerClock.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {
// A label's text; nothing for any other node.
void setLabel(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}
// The width as drawn, with the node's scale; a missing node takes no room.
float widthOf(const std::shared_ptr<platform::Node>& node) {
    return node ? node->getContentSize().width * node->getScaleX() : 0;
}
// Uses the server's time and offset, so the device's own clock setting and time zone do not decide
// the hours.
bool inGrantHours() { return lazy::isInTodayTimeSlot(lazy::nowServerTime(), 10, 22, ServerClock::utcOffsetSeconds()); }
void flyMsg(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}
}  // namespace

GuildCopyBtm::GuildCopyBtm() {
    setName("GuildCopyBtm");
}

void GuildCopyBtm::init() {
    if (!hasLayout()) return;
    GuildPress::attach(part("btnAward"), kGrow, whileAliveForLife([this] { onAward(); }));
    GuildPress::attach(part("btnReset"), kGrow, whileAliveForLife([this] { onReset(); }));
    GuildPress::attach(part("btnScore"), kGrow, whileAliveForLife([this] { onScore(); }));
    if (auto line = part<platform::ui::Widget>("recoverPanel")) {
        // Touch is turned on by hand because the line is a panel with its own listener, not one of
        // the buttons attached above.
        line->setTouchEnabled(true);
        line->addTouchEventListener(
            whileAliveForLife([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
                auto add = part("imgAdd");
                using Type = platform::ui::Widget::TouchEventType;
                // The mark grows from 0.35 to 0.385 on the first touch, and any later event puts
                // it back, a cancelled touch included.
                if (add) add->setScale(type == Type::BEGAN ? kAddPressed : kAddScale);
                if (type == Type::MOVED && add && sender && !sender->isTouchInside(sender->getTouchMovePosition()))
                    add->setScale(kAddScale);
                // Only a release inside the panel buys; sliding off before letting go calls the
                // purchase off.
                if (type == Type::ENDED && sender && sender->isTouchInside(sender->getTouchEndPosition())) onBuy();
            }));
    }
    setText("lblRecover1", texts::get(kTextNext));
    setText("lblRecover2", texts::get(kTextNextAfter));
    setText("lblClosed", texts::get(kTextClosed));
    // Read before `showLine` below, which prints it. From here on `tick` counts it down locally.
    if (g_guildManager) _count = g_guildManager->getFightLeftTime();
    refreshChallenges();
    refreshRedPoint();
    showLine(inGrantHours());
}

void GuildCopyBtm::onEnter() {
    Screen::onEnter();
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1.0f));
    if (g_gameContext)
        keep(g_gameContext->addEvt(GUILD_MSG::ALLIANCEDB_LEFTNUM, whileAlive([this](Json&) { refreshChallenges(); })));
}

void GuildCopyBtm::refreshChallenges() {
    const int64_t left = g_guildManager ? g_guildManager->getTotalChallegeNum() : 0;
    auto label = part("lblChallenge");
    auto add = part("imgAdd");
    // The text is set before the widths are taken, because the number of digits moves both pieces.
    setLabel(label, texts::get(kTextChallenges) + std::to_string(left));
    if (!label || !add) return;
    const float labelWidth = widthOf(label);
    // The mark is measured at its resting scale, not its present one, so a press in progress does
    // not shift the pair. A label 200 wide and a mark 60 wide make 200 + 21 + 10 = 231, which puts
    // the label at 204.5 and the mark at 414.5.
    const float width = labelWidth + add->getContentSize().width * kAddScale + 10;
    const float left0 = (kWidth - width) / 2;
    label->setPosition(platform::Vec2(left0, label->getPosition().y));
    add->setPosition(platform::Vec2(left0 + labelWidth + 10, add->getPosition().y));
}

void GuildCopyBtm::refreshRedPoint() {
    // Only a signal of exactly 1 shows the mark; a missing manager or field hides it.
    if (auto red = part("imgRed"))
        red->setVisible(g_guildManager && JsonField::wholeOr(g_guildManager->getAllianceSignal(), "chapter_award", 0) == 1);
}

void GuildCopyBtm::showLine(bool open) {
    for (const char* name : {"recoverPanel", "lblChallenge", "imgAdd"})
        if (auto node = part(name)) node->setVisible(open);
    show("lblClosed", !open);
    if (!open) return;
    // A count below 0 is shown as 0. For 3725 seconds the three numbers are 1, 2 and 5.
    const int64_t left = std::max<int64_t>(0, _count);
    setText("lblRecoverTime", texts::get(kTextClock, left / 3600, left / 60 % 60, left % 60));
    // The three pieces side by side, centred together.
    auto a = part("lblRecover1"), b = part("lblRecoverTime"), c = part("lblRecover2");
    if (!a || !b || !c) return;
    // Worked out again at each call, as the clock's width can change with its digits.
    float x = (kWidth - widthOf(a) - widthOf(b) - widthOf(c)) / 2;
    for (const auto& piece : {a, b, c}) {
        piece->setPosition(platform::Vec2(x, piece->getPosition().y));
        x += widthOf(piece);
    }
}

void GuildCopyBtm::tick() {
    // Ahead of the hours check, so the award mark is kept up to date while the challenges are
    // closed too.
    refreshRedPoint();
    // Returns without touching `_count`, so the countdown stands still outside the hours and goes
    // on from the same second.
    if (!inGrantHours()) return showLine(false);
    // The total is raised in the manager first, as `refreshChallenges` reads it from there. The
    // new count is lowered in the same tick, so the line shows 7199 seconds right after a grant.
    if (_count <= 0) {
        if (g_guildManager) g_guildManager->setTotalChallegeNum(g_guildManager->getTotalChallegeNum() + 1);
        _count = kGrantSeconds;
        refreshChallenges();
    }
    --_count;
    showLine(true);
}

void GuildCopyBtm::onAward() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("GuildCopyGetAwardListing", whileAlive([](const Json&, const std::string&) {
            if (g_tipManager) g_tipManager->showTipLayer("GuildAward");
        }), Json::object());
}

void GuildCopyBtm::onReset() {
    if (g_tipManager) g_tipManager->showTipLayer("GuildChapterChoose");
}

void GuildCopyBtm::onScore() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("GuildCopyScore", whileAlive([](const Json&, const std::string&) {
            const Json* list = g_guildManager ? JsonField::find(g_guildManager->getGuildScore(), "list") : nullptr;
            // A missing, malformed or empty ranking gives a message in place of an empty dialog.
            if (!list || !list->is_array() || list->empty()) return flyMsg(texts::get(kTextEmptyRanking));
            if (g_tipManager) g_tipManager->showTipLayer("GuildScore");
        }), Json::object());
}

void GuildCopyBtm::onBuy() {
    // The bare `this` relies on `offer` running `bought` only inside a callback wrapped by this
    // screen's scope. Nothing more is to be done when diamonds are short, hence the empty first
    // callback.
    GuildChallengeBuy::offer(scope(), kTextLimit, kTextAsk, [] {}, [this] { refreshChallenges(); });
}
