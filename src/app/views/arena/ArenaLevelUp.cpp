/*
 * Registers the dialog under its name, so that it can be opened by that name, and fills it once in
 * the constructor from the arena manager. The figures do not follow later changes; after that the
 * dialog blinks its continue mark and waits for a touch to end.
 */
#include "app/views/arena/ArenaLevelUp.h"

#include <nlohmann/json.hpp>

#include "app/views/TipClass.h"
#include "config/Texts.h"
#include "managers/ArenaManager.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

namespace {

const bool registered = TipClass::add<ArenaLevelUp>("ArenaLevelUp");

}  // namespace

ArenaLevelUp::ArenaLevelUp() {
    auto root = loadContent(kLayout);
    if (!root) return;
    const int64_t best = g_arenaManager ? g_arenaManager->getTopRank() : 0;
    const int64_t saved = g_arenaManager ? g_arenaManager->getOldTopRank() : 0;
    setText("lblBanner", texts::get(kTextBanner));
    setText("lblBest", texts::get(kTextBest, best));
    setText("lblGainCap", texts::get(kTextGain));
    // A smaller rank is better, so the gain is old minus new: from 120 to 95 gives 25. An equal or
    // worse rank, or an old rank of 0, shows 0 rather than a negative number.
    setText("lblGain", std::to_string(saved > best ? saved - best : 0));
    setText("lblDiamondCap", texts::get(kTextDiamonds));
    setText("lblDiamond", std::to_string(g_arenaManager ? g_arenaManager->getWinDiamond() : 0));
    setText("lblContinue", texts::get(kTextContinue));
    if (auto mark = part("imgContinue"))
        mark->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::FadeOut::create(kBlinkSeconds), platform::FadeIn::create(kBlinkSeconds)})));
}


// Closes when the touch ends, not when it begins; _closing keeps a second touch from calling
// hide() again.
bool ArenaLevelUp::onTouch_(TouchType type) {
    if (type == TouchType::ENDED && !_closing) {
        _closing = true;
        hide();
    }
    return type == TouchType::BEGAN || type == TouchType::MOVED || type == TouchType::ENDED;
}
