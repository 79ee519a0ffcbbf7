/*
 * Puts a help text into a framed dialog: the frame carries a fixed caption, and the caller's title
 * has a label of its own inside. The frame gets the callback that hides the tip.
 */
#include "app/tips/HelpTipsNew.h"

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/ui/Text.h"

HelpTipsNew::HelpTipsNew(const std::string& title, const std::string& content) {
    auto root = loadContent(kLayout);
    if (!root) return;
    c_Border::Big::dress(part("ProjectNode_1"), texts::get(200003), [this] { hide(); });
    auto text = [&](const char* name) { return part<platform::ui::Text>(name); };
    if (auto l = text("lblTitle")) {
        l->setString(title);
        l->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto l = text("lblContent")) l->setString(content);
}
