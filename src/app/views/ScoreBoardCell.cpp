/*
 * Keeps its own copy of the row's JSON, so the caller's may go away before showEntry draws from
 * it.
 */
#include "app/views/ScoreBoardCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/views/PlaceMedal.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

ScoreBoardCell::ScoreBoardCell(const Json& entry) : _entry(std::make_unique<Json>(entry)) {}

// Defined here because destroying the held Json needs its full type.
ScoreBoardCell::~ScoreBoardCell() = default;

void ScoreBoardCell::showEntry(int64_t rank) {
    const Json& entry = *_entry;
    const auto id = JsonField::whole(entry.value("ID", Json()));
    // Without a readable id or the player's own model, the row counts as someone else's.
    _own = id && g_selfModel && *id == g_selfModel->getRoleID();
    setText("lblName", JsonField::textOr(entry, "name", ""));
    show("imgVip", JsonField::wholeOr(entry, "vip", 0) != 0);
    // The number shows exactly when the place has no medal: hidden for 3, shown for 4.
    show("lblRank", !PlaceMedal::show(part<platform::ui::ImageView>("imgMedal"), rank));
    setText("lblRank", std::to_string(rank));
}
