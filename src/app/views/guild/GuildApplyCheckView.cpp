/*
 * Runs the review of players who have applied to the guild. The constructor dresses the frame and
 * asks the server for the applicants, and onList turns the reply into one cell for each row. A
 * cell reports the outcome of its accept or refuse through the delegate it was given, and
 * removeRow then takes the applicant out and lowers the guild's waiting count. _rows and _cells
 * run in parallel: the same index must mean the same applicant in both.
 */
#include "app/views/guild/GuildApplyCheckView.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/views/TipClass.h"
#include "app/views/guild/GuildApplyCheckCell.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// The constant exists for its initialiser, which registers the dialog under NAME while the
// program's statics are set up.
const bool registered = TipClass::add<GuildApplyCheckView>(GuildApplyCheckView::NAME);

}  // namespace

GuildApplyCheckView::GuildApplyCheckView() {
    auto root = loadContent(kLayout);
    if (!root) return;
    c_Border::Big::dress(part("frame"), texts::get(kTextTitle), whileAlive([this] { hide(); }));
    if (auto close = part<platform::ui::Button>("btnClose2")) {
        close->setTitleText(texts::get(kTextClose));
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    }
    if (auto empty = part<platform::ui::Text>("lblEmpty")) {
        empty->setString(texts::get(kTextEmpty));
        // Hidden until the reply has come, so the dialog does not claim that nobody waits while
        // the answer is still on its way.
        empty->setVisible(false);
    }
    if (auto holder = part("list")) {
        _list = platform::ui::ListView::create();
        _list->setName("listView");
        _list->setContentSize(platform::Size(kListWidth, kListHeight));
        holder->addChild(_list);
    }
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceApplyList",
                                    whileAlive([this](const Json& reply, const std::string&) { onList(reply); }),
                                    Json::object());
}

GuildApplyCheckView::~GuildApplyCheckView() = default;

void GuildApplyCheckView::onList(const Json& reply) {
    _rows.clear();
    _cells.clear();
    if (_list) _list->removeAllItems();
    // A reply that is not an array counts as no applicants. Entries that are not objects are
    // dropped here, before the cells are made, which keeps _rows and _cells the same length.
    if (reply.is_array())
        for (const Json& row : reply)
            if (row.is_object()) _rows.push_back(row);
    for (const Json& row : _rows) {
        auto cell = platform::ui::create<GuildApplyCheckCell>(row);
        GuildApplyCheckCell::Delegate delegate;
        delegate.onJoinRsp = whileAlive([this](const Json& applicant) { onJoinRsp(applicant); });
        delegate.onJoinError = whileAlive([this](const Json& applicant) { onJoinError(applicant); });
        delegate.onRejectRsp = whileAlive([this](const Json& applicant) { onRejectRsp(applicant); });
        cell->setDelegate(std::move(delegate));
        // The list holds widgets: each cell stands in a panel of the row's size.
        auto item = platform::ui::Layout::create();
        item->setContentSize(platform::Size(kCellWidth, kCellHeight));
        item->addChild(cell);
        if (_list) _list->pushBackCustomItem(item);
        _cells.push_back(cell);
    }
    if (_list) _list->doLayout();
    drawEmpty();
    drawCount();
}

void GuildApplyCheckView::onJoinRsp(const Json& applicant) {
    removeRow(applicant.value("apply_id", Json(0)));
    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextJoined, JsonField::textOr(applicant, "name", "")));
    // The count is read again from the guild store; nothing here adds the new member to it.
    drawCount();
    drawEmpty();
}

void GuildApplyCheckView::onJoinError(const Json& applicant) {
    const std::string code = JsonField::textOr(applicant, "code", "");
    // Only an application that can no longer be accepted leaves the list; the server link
    // shows the code's text either way.
    if (code == "alliance_joined_alliance" || code == "alliance_apply_not_exists") {
        removeRow(applicant.value("apply_id", Json(0)));
        drawEmpty();
    }
}

void GuildApplyCheckView::onRejectRsp(const Json& applicant) {
    // A refusal leaves the membership as it was, so the count is not redrawn.
    removeRow(applicant.value("apply_id", Json(0)));
    drawEmpty();
}

void GuildApplyCheckView::removeRow(const Json& applyID) {
    const auto wanted = JsonField::whole(applyID);
    // An id that is not a number must stop here: two empty optionals compare equal, so it would
    // otherwise match a row that has no usable id.
    if (!wanted) return;
    const auto found = std::find_if(_rows.begin(), _rows.end(), [&](const Json& row) {
        return JsonField::wholeAt(row, "apply_id") == wanted;
    });
    if (found == _rows.end()) return;
    const size_t index = static_cast<size_t>(found - _rows.begin());
    _rows.erase(found);
    if (index < _cells.size()) {
        if (_list) {
            // The list knows the panel around the cell, not the cell itself, so the index is
            // looked up by the cell's parent.
            auto item = _cells[index]->getParent();
            const int at = item ? _list->getIndex(dynamic_cast<const platform::ui::Widget*>(item)) : -1;
            if (at >= 0) _list->removeItem(at);
        }
        _cells.erase(_cells.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (_list) _list->doLayout();
    // Reached only when a row was really taken out, so a second report for the same application
    // does not lower the count twice. A count of 1 becomes 0, and a count already at 0 stays
    // there.
    if (g_guildManager)
        g_guildManager->setAllianceApplyNum(std::max<int64_t>(0, g_guildManager->getAllianceApplyNum() - 1));
    if (_rows.empty() && g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", AWARD_CENTER::GET_DATA}, {"data", Json::object()}});
}

void GuildApplyCheckView::drawCount() {
    if (!g_guildManager) return;
    const int64_t members = JsonField::wholeOr(g_guildManager->getBaseInfo(), "member_num", 0);
    if (auto count = part<platform::ui::Text>("lblCount"))
        count->setString(texts::get(kTextCount, members, g_guildManager->getMaxMemberNum()));
}

void GuildApplyCheckView::drawEmpty() {
    if (auto empty = part("lblEmpty")) empty->setVisible(_rows.empty());
}
