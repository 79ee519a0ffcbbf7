/*
 * Registers the dialog with TipClass under its name and fills its layout with texts and listeners.
 * If the layout does not load, the constructor stops before any of them is set.
 */
#include "app/views/guild/GuildDefendConfirm.h"

#include "app/views/TipClass.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// The initialiser does the work: the class is added during static initialisation, before any call
// by name.
const bool registered = TipClass::add<GuildDefendConfirm>(GuildDefendConfirm::NAME);
}  // namespace

GuildDefendConfirm::GuildDefendConfirm() {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    setText("lblTitle", texts::get(kTextTitle));
    for (const char* name : {"btnClose", "btnCancel"})
        if (auto b = part<platform::ui::Button>(name)) b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto b = part<platform::ui::Button>("btnCancel")) b->setTitleText(texts::get(kTextCancel));
    // Confirming sends nothing: the garrison is placed from the arrange panel.
    if (auto b = part<platform::ui::Button>("btnConfirm")) b->setTitleText(texts::get(kTextConfirm));
}

GuildDefendConfirm::~GuildDefendConfirm() = default;
