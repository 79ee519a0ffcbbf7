/*
 * Shows one guild with its apply or withdraw button and carries out both requests. The cell's own
 * copy of the row is the single state: updateView replaces it, the replies change its `apply_id`,
 * and drawButtons derives the buttons from it. On a reply the row is changed first, then the
 * buttons are redrawn, then the listener is called, so the listener sees a finished cell.
 */
#include "app/views/guild/GuildApplyCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_GuildIcon.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color4B kOutline(0, 0, 0, 255);

}  // namespace

std::shared_ptr<GuildApplyCell> GuildApplyCell::create(const Json& row) {
    auto cell = platform::ui::create<GuildApplyCell>();
    // Comes after creation because init makes the emblem that updateView fills.
    cell->updateView(row);
    return cell;
}

GuildApplyCell::GuildApplyCell() : _row(std::make_unique<Json>(Json::object())) { setName("GuildApplyCell"); }
// Defined here, where the full Json type is included, as the row's unique_ptr needs it for
// deletion.
GuildApplyCell::~GuildApplyCell() = default;

void GuildApplyCell::init() {
    if (!hasLayout()) return;
    if (auto holder = part("guildIcon"))
        if (auto emblem = c_Base::createNode_ccs("c_GuildIcon")) {
            emblem->setName("emblem");
            holder->addChild(emblem);
            _emblem = c_Base::viewOf<c_GuildIcon>(emblem.get());
        }
    for (const char* name : {"lblName", "lblLevel"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline(kOutline, 2);
    bindRowButton(part<platform::ui::Button>("btnApply"), kTextApply, [this] { onApply(); });
    bindRowButton(part<platform::ui::Button>("btnCancel"), kTextCancel, [this] { onCancel(); });
}

// A row that is not an object becomes an empty one, so the fields fall back to blank names, "Lv.0"
// and no members.
void GuildApplyCell::updateView(const Json& row) {
    *_row = row.is_object() ? row : Json::object();
    if (_emblem) _emblem->setData(*_row);
    // Names and notices are players' words: plain labels.
    setText("lblName", JsonField::textOr(*_row, "alliance_name", ""));
    setText("lblLevel", "Lv." + std::to_string(JsonField::wholeOr(*_row, "level", 0)));
    setText("lblLeader", texts::get(kTextLeader, JsonField::textOr(*_row, "leader_name", "")));
    setText("lblMember", texts::get(kTextMembers, JsonField::wholeOr(*_row, "member_num", 0)));
    setText("lblNotice", JsonField::textOr(*_row, "external_notice", ""));
    drawButtons();
}

void GuildApplyCell::drawButtons() {
    // Reaching the cap already counts as full: 30 members under a cap of 30 hide both buttons,
    // even with an application pending.
    const bool full = JsonField::wholeOr(*_row, "member_num", 0) >= GuildManager::memberCapOf(*_row);
    const int64_t applyID = JsonField::wholeOr(*_row, "apply_id", 0);
    show("imgFull", full);
    show("btnApply", !full && applyID == 0);
    show("btnCancel", !full && applyID > 0);
}

void GuildApplyCell::onApply() {
    if (!g_svrManager) return;
    // whileAlive drops a reply that arrives after the cell is gone. A reply without `apply_id`
    // stores 0, which brings the apply button back.
    g_svrManager->s_httpRequest(
        "AllianceApply",
        whileAlive([this](const Json& reply, const std::string&) {
            (*_row)["apply_id"] = JsonField::wholeOr(reply, "apply_id", 0);
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextApplied));
            drawButtons();
            if (_changed) _changed(*_row);
        }),
        Json{{"alliance_id", JsonField::wholeOr(*_row, "alliance_id", 0)}});
}

void GuildApplyCell::onCancel() {
    if (!g_tipManager) return;
    // Taken when the question opens, so the request names the application the player was asked
    // about even if updateView changes the row meanwhile.
    const Json applyID = JsonField::wholeOr(*_row, "apply_id", 0);
    g_tipManager->showConfirm(
        whileAlive([this, applyID](int button) {
            // Only button 2 withdraws. The server link is checked here, at the moment of the
            // answer, not when the question opens.
            if (button != 2 || !g_svrManager) return;
            g_svrManager->s_httpRequest("AllianceCancel", whileAlive([this](const Json&, const std::string&) {
                                            (*_row)["apply_id"] = 0;
                                            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextCancelled));
                                            drawButtons();
                                            if (_changed) _changed(*_row);
                                        }),
                                        Json{{"applyID", applyID}});
        }),
        texts::get(kTextCancelTitle), texts::get(kTextCancelAsk, JsonField::textOr(*_row, "alliance_name", "")),
        texts::get(kTextCancelKeep), texts::get(kTextCancelSure));
}
