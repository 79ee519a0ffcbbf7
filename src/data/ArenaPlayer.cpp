/*
 * Holds one row of an arena list: the constructor sets id, rank and challenge type, and setData()
 * fills in the rest from a server summary.
 */
#include "data/ArenaPlayer.h"

#include <nlohmann/json.hpp>

#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"

using platform::JsonField;

ArenaPlayer::ArenaPlayer(int64_t userid, int64_t rank, int type) : userid(userid), rank(rank), type(type) {}

void ArenaPlayer::setData(const platform::Json& summary) {
    if (!summary.is_object()) return;
    if (auto text = JsonField::textAt(summary, "name")) name = *text;
    if (auto lvl = JsonField::wholeAt(summary, "lvl")) level = *lvl;
    // Without the UI helper the old picture stays, even when the summary brings a face.
    if (const auto* id = JsonField::find(summary, "face"); id && g_uiHelper) face = g_uiHelper->getFaceResByID(*id);
    if (auto p = JsonField::wholeAt(summary, "power")) power = *p;
    if (auto r = JsonField::wholeAt(summary, "ytdRank")) ytdRank = *r;
}
