/*
 * Fills the help dialog's labels once, in the constructor, and closes the dialog at the end of a
 * touch. The heading is a fixed text, while title and content are shown as the caller passed them.
 */
#include "app/tips/HelpTips.h"

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

HelpTips::HelpTips(const std::string& title, const std::string& content) {
    auto root = loadContent(kLayout);
    if (!root) return;
    auto text = [&](const char* name) { return part<platform::ui::Text>(name); };
    if (auto l = text("lblHelpTitle")) {
        l->setString(texts::get(200109));
        l->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto l = text("lblTitle")) {
        l->setString(title);
        l->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto l = text("lblContent")) {
        l->getVirtualRenderer()->setMaxLineWidth(kContentWidth);
        l->setString(content);
        l->ignoreContentAdaptWithSize(true);
    }
    if (auto mark = part("continue"))
        if (auto bg = mark->findByName("bg")) lazy::fadeEver(bg);
}

bool HelpTips::onTouch_(TouchType type) {
    // Only the end of a touch closes. The return below reads nothing but the argument, so it does
    // not depend on what hide() did to the tip.
    if (type == TouchType::ENDED) hide();
    return type == TouchType::BEGAN;
}
