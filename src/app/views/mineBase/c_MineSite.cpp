/*
 * Draws one site according to its state and keeps a running dig up to date. updateView is the
 * single entry for a new record: it stores the record, clears what the previous state left behind
 * and sets up the new state. While a dig runs, a timer calls tick once a second. onExit drops that
 * timer and onEnter starts it again by redrawing, while a repair event for the same site redraws
 * it as idle.
 */
#include "app/views/mineBase/c_MineSite.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/MineBaseManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }
int64_t self() { return g_selfModel ? g_selfModel->getRoleID() : 0; }

// A missing node, or one that is not an image, is passed over.
void setImage(const std::shared_ptr<platform::Node>& node, const char* image) {
    if (auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(node)) picture->loadTexture(image);
}

// Negative times are shown as zero, and a time that cannot be formatted as "00:00:00".
std::string clock(double seconds) {
    return lazy::formatclock(seconds < 0 ? 0 : seconds, 3).value_or("00:00:00");
}

}  // namespace

// The record starts as null rather than an empty object, so is_object is false until the first
// updateView; onTap and onEnter rely on that.
c_MineSite::c_MineSite() : _site(std::make_unique<Json>()) { setName("c_MineSite"); }
c_MineSite::~c_MineSite() = default;

void c_MineSite::init() {
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    if (auto picture = part("imgSite")) picture->setScale(kSiteScale);
    // The layout's height of the tip is remembered because the collapsed state moves the tip up
    // and down; updateView puts it back here.
    if (auto tip = part("imgTip")) _tipY = tip->getPosition().y;
    // The site button passes its touches on, so a drag still turns the page.
    if (auto button = part<platform::ui::Widget>("btnSite")) {
        button->setSwallowTouches(false);
        button->addTouchEventListener(whileAliveForLife([this](platform::ui::Widget* sender, TouchEventType type) {
            auto picture = part("imgSite");
            switch (type) {
                case TouchEventType::BEGAN:
                    if (picture) picture->setScale(kPressedScale);
                    break;
                case TouchEventType::MOVED:
                    // The picture stays enlarged only while the button is highlighted.
                    if (picture) picture->setScale(sender->isHighlighted() ? kPressedScale : kSiteScale);
                    break;
                case TouchEventType::ENDED:
                    if (picture) picture->setScale(kSiteScale);
                    // Only ENDED counts as a tap; CANCELED merely restores the picture's size.
                    onTap();
                    break;
                case TouchEventType::CANCELED:
                    if (picture) picture->setScale(kSiteScale);
                    break;
            }
        }));
    }
}

void c_MineSite::onEnter() {
    Widget::onEnter();
    if (!g_gameContext) return;
    keep(g_gameContext->addEvt("MineFixMine", whileAlive([this](Json& event) {
        // The repaired record may come wrapped under "data" or as the event itself.
        const Json& repaired = event.contains("data") ? event["data"] : event;
        if (!repaired.is_object() || !_site->is_object()) return;
        // The defaults differ on purpose: with -1 against -2, two records that both lack an id do
        // not match.
        if (JsonField::wholeOr(repaired, "mine_id", -1) != JsonField::wholeOr(*_site, "mine_id", -2)) return;
        Json idle = repaired;
        // The state is forced to idle whatever the event's record says, on a copy so that the
        // event stays unchanged.
        idle["state"] = MineBaseManager::kIdle;
        updateView(idle, _ownBase);
    })));
    // Brings back the countdown that onExit dropped. Redrawing works the time out again from the
    // server's clock, so the seconds spent off screen are counted.
    if (_site->is_object() && JsonField::wholeOr(*_site, "state", 0) == MineBaseManager::kDigging) updateView(*_site, _ownBase);
}

void c_MineSite::onExit() {
    _timer = platform::Registration();
    Screen::onExit();
}

void c_MineSite::onTap() {
    if (_tap && _site->is_object()) _tap(*_site);
}

std::string c_MineSite::tipShown() const {
    auto tip = part("imgTip");
    // _tip can be set while the picture is hidden, so visibility decides whether a tip is
    // reported.
    return tip && tip->isVisible() ? _tip : std::string();
}

void c_MineSite::fade(const std::shared_ptr<platform::Node>& tip) {
    if (!tip) return;
    // One second out and one second in, a cycle of two seconds that runs until updateView stops
    // the tip's actions.
    auto action = platform::RepeatForever::create(
        platform::Sequence::create({platform::FadeOut::create(1), platform::FadeIn::create(1)}));
    action->setTag(kFadeTag);
    tip->runAction(action);
}

void c_MineSite::updateView(const Json& site, bool ownBase) {
    if (!site.is_object()) return;
    *_site = site;
    _ownBase = ownBase;
    // Ends the earlier countdown before the new state is set up, so at most one timer runs and no
    // other state inherits it.
    _timer = platform::Registration();
    const bool isPrivate = JsonField::wholeOr(site, "isself", 0) == 1;
    const int64_t state = JsonField::wholeOr(site, "state", 0);
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(texts::get(isPrivate ? kTextPrivate : kTextPublic));
        name->setTextColor(isPrivate ? platform::Color4B(255, 72, 0, 255) : platform::Color4B(0, 228, 255, 255));
    }
    setImage(part("imgBadge"), isPrivate ? kBadgePrivate : kBadgePublic);
    setText("lblLevel", "Lv." + std::to_string(JsonField::wholeOr(site, "level", 0)));

    auto tip = part("imgTip");
    if (tip) {
        // A fade or a bob may have been stopped halfway, so the opacity and the height are
        // restored as well; otherwise the next tip could stay faint or out of place.
        tip->stopAllActions();
        tip->setOpacity(255);
        tip->setPosition(platform::Vec2(tip->getPosition().x, _tipY));
    }
    // A null image leaves the picture's texture as it is and clears _tip.
    auto showTip = [&](const char* image, bool shown) {
        _tip = image ? image : "";
        if (image) setImage(tip, image);
        if (tip) tip->setVisible(shown);
    };
    std::string stateText;
    switch (state) {
        case MineBaseManager::kLocked:
            setImage(part("imgSite"), kSiteClosed);
            showTip(kTipLocked, true);
            break;
        case MineBaseManager::kDigging:
            setImage(part("imgSite"), kSiteOpen);
            _remaining = MineBaseManager::remainingSeconds(site, now());
            stateText = clock(_remaining);
            showReadyTip();
            // A dig that has already run out gets no timer; the clock then stands at zero.
            if (_remaining > 0)
                _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
            break;
        case MineBaseManager::kCollapsed:
            setImage(part("imgSite"), kSiteClosed);
            showTip(kTipCollapsed, true);
            stateText = texts::get(kTextCollapsed);
            // Down 5 points and up 5 again, 0.8 seconds each, so every cycle ends where it began.
            if (tip)
                tip->runAction(platform::RepeatForever::create(platform::Sequence::create(
                    {platform::MoveBy::create(0.8f, platform::Vec2(0, -5)), platform::MoveBy::create(0.8f, platform::Vec2(0, 5))})));
            break;
        // States without a case of their own are drawn as idle too.
        default:  // idle
            setImage(part("imgSite"), kSiteOpen);
            if (isPrivate) {
                // Only the owner of a private site gets a tip on it. It keeps the picture already
                // in place, which _tip reports as "layout".
                const bool mine = JsonField::wholeOr(site, "role_id", 0) == self();
                showTip(nullptr, mine);
                _tip = mine ? "layout" : "";
                if (mine) fade(tip);
            } else {
                stateText = texts::get(kTextOpenToFriends);
                // An idle public site invites visitors, so its tip shows on a friend's base and is
                // hidden on the player's own.
                if (ownBase) {
                    showTip(nullptr, false);
                    _tip.clear();
                } else {
                    showTip(kTipFriendIdle, true);
                    fade(tip);
                }
            }
            break;
    }
    setText("lblState", stateText);
}

void c_MineSite::showReadyTip() {
    const bool ready = g_mineBaseManager && g_mineBaseManager->isRewardReady(*_site, now());
    const int64_t me = self();
    // Both the digger and the site's owner may see the ready tip; other players never do.
    const bool player = JsonField::wholeOr(*_site, "dig_roleId", 0) == me || JsonField::wholeOr(*_site, "role_id", 0) == me;
    auto tip = part("imgTip");
    setImage(tip, kTipReady);
    _tip = kTipReady;
    if (tip) tip->setVisible(ready && player);
}

void c_MineSite::tick() {
    // Counts down locally, without asking the server's time on each tick. From 2 it goes to 1 and
    // then to 0, where the timer is dropped.
    _remaining -= 1;
    if (_remaining <= 0) {
        _remaining = 0;
        _timer = platform::Registration();
    }
    setText("lblState", clock(_remaining));
    // Asked again on every tick, the last one included, so the tip appears during the countdown as
    // soon as the manager reports the reward ready.
    showReadyTip();
}
