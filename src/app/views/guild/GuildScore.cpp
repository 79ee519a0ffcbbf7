/*
 * Builds the player's score dialog from the figures GuildManager holds, without a request of its
 * own. The constructor hands the captions and figures to showFigures, then lets showList make one
 * GuildScoreCell for each entry.
 */
#include "app/views/guild/GuildScore.h"

#include <nlohmann/json.hpp>

#include "app/views/TipClass.h"
#include "app/views/guild/GuildScoreCell.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = TipClass::add<GuildScore>("GuildScore");
}  // namespace

GuildScore::GuildScore() {
    if (!loadContent(kLayout)) return;
    // Without a manager an empty object stands in, so the dialog still opens with its captions and
    // no entries.
    const Json reply = g_guildManager ? g_guildManager->getGuildScore() : Json::object();
    showFigures({.title = texts::get(kTextTitle),
                 .rankHead = texts::get(kTextRank),
                 .rank = JsonField::shownTextAt(reply, "myrank"),
                 .scoreHead = texts::get(kTextAttacks),
                 .score = JsonField::shownTextAt(reply, "myhitNum"),
                 .thisHead = texts::get(kTextDamage),
                 .thisValue = JsonField::shownTextAt(reply, "myhitDamage"),
                 .note = ""});
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { hide(); }));
    }
    const Json* entries = JsonField::find(reply, "list");
    // A missing `list`, or one that is no array, counts as 0 entries, so `entries` is not read
    // through in that case.
    const size_t n = entries && entries->is_array() ? entries->size() : 0;
    // `entries` points into the local `reply`, so this function may be called only while the
    // constructor runs. Places count from 1: entry 0 gets place 1. The cells are also kept in
    // _cells.
    showList(n, [this, entries](size_t i) {
        auto cell = platform::ui::create<GuildScoreCell>(static_cast<int64_t>(i + 1), (*entries)[i]);
        _cells.push_back(cell);
        return cell;
    });
}
