/*
 * Lets the player pick one of three camps and passes the choice to the view behind the dialog. A
 * completed tap on a camp image reaches onCamp, which removes the dialog and opens a call tip;
 * confirming through the tip's callback asks the view for a senior call with that camp. The view
 * must implement CallTipDelegate for this to work.
 */
#include "app/layer/l_campCycle.h"

#include <nlohmann/json.hpp>

#include "app/layer/CallTipDelegate.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void l_campCycle::init() {
    const platform::Color4B black(0, 0, 0, 255);
    if (auto title = part<platform::ui::Text>("titleLabel")) {
        title->setString(texts::get(TEXT_TITLE));
        title->enableOutline(black, 1);
    }
    if (auto explain = part<platform::ui::Text>("explainLabel")) {
        explain->setString(texts::get(TEXT_EXPLAIN));
        explain->enableOutline(black, 2);
    }
    if (auto close = part<platform::ui::Widget>("Button_close"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onButtonClose(); }));
    const char* images[] = {"Image_2", "Image_3", "Image_4"};
    for (int camp = 1; camp <= 3; ++camp) {
        auto image = part<platform::ui::Widget>(images[camp - 1]);
        if (!image) continue;
        image->setTouchEnabled(true);
        image->addTouchEventListener(
            whileAlive([this, camp](platform::ui::Widget* widget, platform::ui::Widget::TouchEventType event) {
                // The end position is filled in on release, so earlier phases use the move
                // position.
                const auto point = event == platform::ui::Widget::TouchEventType::ENDED ? widget->getTouchEndPosition()
                                                                                       : widget->getTouchMovePosition();
                // The click test stands first in the condition and so runs for each touch phase,
                // while the camp is acted on at the release alone.
                if (isImgButtonClicked(*widget, event, point) &&
                    event == platform::ui::Widget::TouchEventType::ENDED)
                    onCamp(camp);
            }));
    }
}

void l_campCycle::onNodeEnter(platform::Node&) {
    centreOnScreen();
}

void l_campCycle::onButtonClose() {
    auto node = self();
    // This clears the whole parent, siblings included. The local pointer keeps the dialog's node
    // alive until the method returns.
    if (node && node->getParent()) node->getParent()->removeAllChildren();
}

void l_campCycle::onCamp(int camp) {
    auto view = _delegate.lock();
    auto* tab = view ? dynamic_cast<CallTipDelegate*>(c_Base::of(view.get())) : nullptr;
    // Checked before the dialog is removed: if the view is gone or cannot take a tip, the dialog
    // stays open.
    if (!tab || !g_tipManager) return;
    // Holds the node through the rest of the method, since leaving the parent may drop its last
    // other owner.
    auto keep = self();
    if (keep) keep->removeFromParent();
    std::weak_ptr<platform::Node> weakView = view;
    // The callback can run long after this dialog has gone, so it captures no this. It holds the
    // view weakly and looks it up again, doing nothing if the view has been destroyed meanwhile.
    auto call = [weakView, camp](const platform::Json&) {
        if (auto v = weakView.lock())
            if (auto* t = dynamic_cast<CallTipDelegate*>(c_Base::of(v.get()))) t->requestSenior(camp);
    };
    tab->setCallTip(g_tipManager->showCallTip(call, 3, platform::Json(), view, camp));
}
