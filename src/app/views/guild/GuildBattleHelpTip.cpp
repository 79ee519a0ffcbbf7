#include "app/views/guild/GuildBattleHelpTip.h"

#include <string>

#include "app/views/guild/GuildBuild.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace {
const bool registered = [] {
    TipManager::setOpener(GuildBattleHelpTip::NAME,
                          [](const TipManager::TipArgs&) { return std::make_shared<GuildBattleHelpTip>(); });
    return true;
}();
}  // namespace

GuildBattleHelpTip::GuildBattleHelpTip() {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(root->findByName("lblTitle")))
        l->setString(texts::get(kTextTitle));
    for (int i = 1; i <= kLines; ++i)
        if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(root->findByName("lblLine" + std::to_string(i))))
            l->setString(texts::get(kFirstLine + i - 1));
    for (int s = 1; s <= kStages; ++s)
        GuildBuild::makePressable(std::dynamic_pointer_cast<platform::ui::Widget>(root->findByName("imgStage" + std::to_string(s))),
                                  whileAlive([this, s] { showStage(s); }), true);
    if (auto b = std::dynamic_pointer_cast<platform::ui::Button>(root->findByName("btnClose")))
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    showStage(1);
}

GuildBattleHelpTip::~GuildBattleHelpTip() = default;

void GuildBattleHelpTip::showStage(int stage) {
    if (!_node || stage < 1 || stage > kStages) return;
    _stage = stage;
    for (int s = 1; s <= kStages; ++s)
        if (auto arrow = _node->findByName("imgArrow" + std::to_string(s))) arrow->setVisible(s == stage);
    if (auto l = std::dynamic_pointer_cast<platform::ui::Text>(_node->findByName("lblContent")))
        l->setString(texts::get(kFirstStage + stage - 1));
}
