/*
 * Asks for a store rating and brings both answers to the same exit. onWait goes straight to
 * execCbk, while onGo first tries to open the store page. execCbk hides the prompt and then runs
 * the continuation or leaves the battle, so setCbkFunc has to be called before the player answers.
 */
#include "app/tips/CommentTip.h"

#include "app/battleflow/BattleManager.h"
#include "app/tips/BaseMessageTip.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/Settings.h"
#include "platform/core/Log.h"
#include "platform/device/Browser.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {
}  // namespace

CommentTip::CommentTip() {
    setBGColor(platform::Color3B(0, 0, 0), 200);
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto banner = part("nodeBg"))
        if (auto frame = BaseMessageTip::create(banner)) frame->setContent(texts::get(200108), false);
    if (auto desc = part<platform::ui::Text>("lblDesc1")) {
        desc->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        desc->setString(texts::get(200103));
    }
    auto wire = [this, &root](const char* name, int64_t title, float pressed, void (CommentTip::*action)()) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        button->setTitleText(texts::get(title));
        lazy::scaleBtn(button, pressed);
        // The listener keeps a copy of the member pointer, since it runs after this lambda's
        // parameters are gone.
        button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { (this->*action)(); }));
    };
    wire("btnWait", 200104, 1.1f, &CommentTip::onWait);
    wire("btnGo", 200105, 0.95f, &CommentTip::onGo);
}

std::string CommentTip::storeReviewUrl() { return Settings::get(kStoreSetting, ""); }

void CommentTip::onWait() { execCbk(); }

void CommentTip::onGo() {
    // Keeps a second press from opening the store page again.
    if (_done) return;
    const std::string url = storeReviewUrl();
    // Either failure is only logged; control still reaches execCbk, so the player is not held up
    // by a bad address.
    if (url.empty() || !platform::Browser::isWebUrl(url))
        platform::Log::warning("comment: no store review page to open");
    else if (!platform::Browser::current().openUrl(url))
        platform::Log::warning("comment: the store review page did not open");
    execCbk();
}

void CommentTip::execCbk() {
    if (_done) return;
    // Set before hiding and continuing, so that a call coming back in from either one returns at
    // once.
    _done = true;
    // Moved to a local first, so nothing after hide() reads a member, even if hiding frees the
    // prompt.
    auto continuation = std::move(_cbkFunc);
    hide();
    if (continuation)
        continuation();
    else if (g_battleManager)
        g_battleManager->exitBattleScene();
}
