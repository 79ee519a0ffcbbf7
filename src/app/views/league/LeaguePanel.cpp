/*
 * Gives panels a common frame: the big border and the foot button are dressed with texts and wired
 * to the same hide(), and the helpers change a label or a node's visibility by name, passing over
 * names the layout lacks.
 */
#include "app/views/league/LeaguePanel.h"

#include "app/common/c_Border/Big.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

std::shared_ptr<platform::ui::ListView> LeaguePanel::list() const { return part<platform::ui::ListView>("ListView"); }

// Both arguments are text ids. The two parts are independent, so a layout without one still gets
// the other.
void LeaguePanel::dressWindow(int title, int close) {
    if (auto* border = getUIAs<c_Border::Big>("bigBorder", "c_Border.Big")) {
        border->runInit();
        border->setTitle(texts::get(title));
        border->setCloseListener(whileAlive([this] { hide(); }));
    }
    if (auto button = part<platform::ui::Button>("btClose")) {
        button->setTitleText(texts::get(close));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
}

void LeaguePanel::setLabel(const std::string& name, const std::string& text) const {
    if (auto label = part<platform::ui::Text>(name)) label->setString(text);
}

void LeaguePanel::showPart(const std::string& name, bool shown) const {
    if (auto node = getUI(name)) node->setVisible(shown);
}
