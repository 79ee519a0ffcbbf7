/*
 * Builds the title and bar, then keeps the bar's labels and button for the accessors. The list is
 * not made here, so listView is null until the derived chooser sets it.
 */
#include "app/views/SlotChooser.h"

#include "app/components/SourceListView.h"
#include "app/views/ChooserBar.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void SlotChooser::init() {
    setTitle(texts::get(_titleText));
    ChooserBar bar = ChooserBar::build(*this, kFrameZ, _confirmText,
                                       whileAliveForLife([this](platform::ui::Widget*) { confirm(); }));
    _chosen = bar.chosen;
    _needed = bar.needed;
    _confirm = bar.confirm;
}
