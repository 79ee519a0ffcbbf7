/*
 * Titles the frame from the client database and wires its close button, reading the stored
 * listener at tap time rather than when the button is wired.
 */
#include "app/common/c_HandBookBg.h"

#include "config/ClientDB.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void c_HandBookBg::setTitle() {
    auto title = part<platform::ui::Text>("lblTitle");
    if (!title || !g_clientDB) return;
    title->setString(g_clientDB->getTextByID(kTitleText));
    title->enableOutline({0, 0, 0, 255}, 2);
}

void c_HandBookBg::setBtnListener(std::function<void()> listener) {
    _listener = std::move(listener);
    auto close = part<platform::ui::Widget>("btn_close");
    if (!close) return;
    close->setTouchEnabled(true);
    close->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
        // The local copy keeps the callable alive even if the call replaces `_listener` or closes
        // this view.
        if (auto listener = _listener)
            listener();
        else
            onBtn_CloseClick();
    }));
}

void c_HandBookBg::onBtn_CloseClick() {
    if (c_Base* host = pNode()) host->hide();
}
