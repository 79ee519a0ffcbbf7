/*
 * Gives a row's button its title and its action, leaving touches unswallowed so that the list
 * beneath can scroll.
 */
#include "app/views/guild/GuildRowCell.h"

#include <utility>

#include "config/Texts.h"
#include "platform/ui/Button.h"

void GuildRowCell::bindRowButton(const std::shared_ptr<platform::ui::Button>& button, int text,
                                 std::function<void()> action) {
    if (!button) return;
    button->setTitleText(texts::get(text));
    button->setSwallowTouches(false);
    // The action is called unchecked, so callers must not pass an empty function.
    button->addClickEventListener(whileAlive([action = std::move(action)](platform::ui::Widget*) { action(); }));
}
