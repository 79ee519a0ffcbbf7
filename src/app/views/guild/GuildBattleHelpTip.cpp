/*
 * Fills the help's fixed lines once and switches between its four stages on touch. All texts come
 * from consecutive numbers, so a line or stage is found by adding its index to the first.
 */
#include "app/views/guild/GuildBattleHelpTip.h"

#include <string>

#include "app/views/TipClass.h"
#include "app/views/guild/GuildBuild.h"
#include "config/Texts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace {
const bool registered = TipClass::add<GuildBattleHelpTip>(GuildBattleHelpTip::NAME);
}  // namespace

GuildBattleHelpTip::GuildBattleHelpTip() {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    setText("lblTitle", texts::get(kTextTitle));
    for (int i = 1; i <= kLines; ++i)
        setText("lblLine" + std::to_string(i), texts::get(kFirstLine + i - 1));
    // Each handler keeps its own copy of s.
    for (int s = 1; s <= kStages; ++s)
        GuildBuild::makePressable(part<platform::ui::Widget>("imgStage" + std::to_string(s)),
                                  whileAlive([this, s] { showStage(s); }), true);
    if (auto b = part<platform::ui::Button>("btnClose"))
        b->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    showStage(1);
}

GuildBattleHelpTip::~GuildBattleHelpTip() = default;

void GuildBattleHelpTip::showStage(int stage) {
    // Out-of-range stages are ignored and leave the current one showing; a tip without its content
    // does nothing.
    if (!_node || stage < 1 || stage > kStages) return;
    _stage = stage;
    for (int s = 1; s <= kStages; ++s)
        if (auto arrow = part("imgArrow" + std::to_string(s))) arrow->setVisible(s == stage);
    // Stage 3 shows text 203611 + 2 = 203613.
    setText("lblContent", texts::get(kFirstStage + stage - 1));
}
