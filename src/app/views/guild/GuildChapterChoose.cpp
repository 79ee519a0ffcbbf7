/*
 * Fills two option panels from the guild's map progress and keeps the chosen one in `_marked`
 * until the dialog is closed. The constructor fixes whether falling back is possible, then writes
 * the texts and wires the presses. A press goes through `choose`, which checks rank and
 * availability before moving the mark; `onClose` alone talks to the server.
 */
#include "app/views/guild/GuildChapterChoose.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/TipClass.h"
#include "app/views/guild/GuildPress.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
// Held only for its initialiser, which registers the dialog under the name that
// `GuildCopyBtm::onReset` passes to `showTipLayer`.
const bool registered = TipClass::add<GuildChapterChoose>("GuildChapterChoose");
// A missing manager or a missing rank counts as not being the leader.
bool isLeader() { return g_guildManager && JsonField::wholeOr(g_guildManager->getSelfInfo(), "rank", 0) == 2; }
}  // namespace

GuildChapterChoose::GuildChapterChoose() {
    if (!loadContent(kLayout)) return;
    const int64_t furthest = g_guildManager ? g_guildManager->getHistoryMaxMap() : 0;
    const int64_t current = g_guildManager ? g_guildManager->getMaxMap() : 1;
    // Decided by the current map, not the furthest one shown in the texts. Without a manager the
    // current map is taken as 1, so falling back is off.
    _canFallBack = current > 1;
    setText("lblTitle", texts::get(kTextTitle));
    setText("lblIntro1", texts::get(kTextIntro1));
    setText("lblIntro2", texts::get(kTextIntro2));
    setText("lblHeader", texts::get(kTextHeader, furthest));
    const struct {
        const char* panel;
        int name, desc;
    } options[] = {{"NORMAL", kTextNormal, kTextNormalDesc}, {"HUITUI", kTextFallBack, kTextFallBackDesc}};
    for (int i = 0; i < 2; ++i) {
        auto panel = part(options[i].panel);
        if (!panel) continue;
        setText(platform::ui::LayoutReader::find(panel, "lblName"), texts::get(options[i].name));
        setText(platform::ui::LayoutReader::find(panel, "lblDesc"), texts::get(options[i].desc));
        std::string line;
        // With falling back possible and a furthest map of 8, the panels name 8 and 7. Otherwise
        // neither panel names a map, and each gets its own fixed line.
        if (!_canFallBack)
            line = texts::get(i == 0 ? kTextFirstOnly : kTextNoFallBack);
        else
            line = texts::get(kTextRestartAt, i == 0 ? furthest : furthest - 1);
        setText(platform::ui::LayoutReader::find(panel, "lblOption"), line);
        GuildPress::attach(panel, kPressScale, whileAliveForLife([this, i] { choose(i + 1); }));
    }
    if (auto close = part<platform::ui::Button>("btnClose")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onClose(); }));
    }
    // Any stored mode other than 2 marks option 1, so `_marked` is 1 or 2 from here on.
    _marked = g_guildManager && g_guildManager->getResetType() == 2 ? 2 : 1;
    drawMark();
}


void GuildChapterChoose::drawMark() {
    for (int i = 0; i < 2; ++i)
        if (auto panel = part(i == 0 ? "NORMAL" : "HUITUI"))
            if (auto mark = platform::ui::LayoutReader::find(panel, "imgMark")) mark->setVisible(_marked == i + 1);
}

// Options count from 1, as in the request's `type`. Both refusals return before `_marked` changes,
// so the mark on screen and the value sent stay the same.
void GuildChapterChoose::choose(int option) {
    if (!isLeader()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLeaderOnly));
        return;
    }
    if (option == 2 && !_canFallBack) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextCannotFallBack));
        return;
    }
    _marked = option;
    drawMark();
}

void GuildChapterChoose::onClose() {
    if (!isLeader() || !g_svrManager) return hide();
    // A refusal ends in the request path: the dialog stays.
    g_svrManager->s_httpRequest("GuildCopyResetMap", whileAlive([this](const Json&, const std::string&) { hide(); }),
                                Json{{"type", _marked}});
}
