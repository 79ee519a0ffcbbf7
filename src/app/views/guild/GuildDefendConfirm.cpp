#include "app/views/guild/GuildDefendConfirm.h"

#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
const bool registered = [] {
    TipManager::setOpener(GuildDefendConfirm::NAME,
                          [](const TipManager::TipArgs&) { return std::make_shared<GuildDefendConfirm>(); });
    return true;
}();
}  // namespace

GuildDefendConfirm::GuildDefendConfirm() {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(root->findByName("lblTitle")))
        l->setString(texts::get(kTextTitle));
    auto button = [&](const char* name) {
        return std::dynamic_pointer_cast<platform::ui::Button>(root->findByName(name));
    };
    for (const char* name : {"btnClose", "btnCancel"})
        if (auto b = button(name)) b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto b = button("btnCancel")) b->setTitleText(texts::get(kTextCancel));
    // Confirming sends nothing: the garrison is placed from the arrange panel.
    if (auto b = button("btnConfirm")) b->setTitleText(texts::get(kTextConfirm));
}

GuildDefendConfirm::~GuildDefendConfirm() = default;
