/*
 * Shows one player's application to the guild and lets it be accepted or refused. The row is
 * copied in the constructor, before init fills the layout from it, and is not changed afterwards.
 * The cell does not update itself on a reply: it passes the outcome to its delegate, whose
 * callbacks may each be left unset. A tap on the head opens the player's information.
 */
#include "app/views/guild/GuildApplyCheckCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color4B kOutline(0, 0, 0, 255);

}  // namespace

// The row is forced to be an object because the later calls to value() throw on any other Json
// type.
GuildApplyCheckCell::GuildApplyCheckCell(const Json& row)
    : _row(std::make_unique<Json>(row.is_object() ? row : Json::object())) {
    setName("GuildApplyCheckCell");
}
GuildApplyCheckCell::~GuildApplyCheckCell() = default;

void GuildApplyCheckCell::init() {
    if (!hasLayout()) return;

    if (auto holder = part("headHolder"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setName("head");
            icon->setScale(kHeadSize / 152.f);
            icon->setPosition(platform::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                // The row holds a face, not an item, so it is turned into a pet id first; a
                // missing face counts as 1.
                view->setItemId(UIHelper::getFacePetID(JsonField::wholeOr(*_row, "face", 1)), c_Icon::ShowNoName);
                view->enableIconClick(whileAlive([this](const std::shared_ptr<BaseData>&) { onHead(); }));
            }
        }
    // A name is the player's own words: a plain label.
    setText("lblName", JsonField::textOr(*_row, "name", ""));
    if (auto name = part<platform::ui::Text>("lblName")) name->enableOutline(kOutline, 2);
    if (auto vip = part("imgVip")) vip->setVisible(JsonField::wholeOr(*_row, "vip", 0) > 0);
    // The level's caption and a full-width colon.
    setText("lblLevel", texts::caption(kTextLevel) + std::to_string(JsonField::wholeOr(*_row, "lvl", 0)));
    setText("lblPower", texts::get(kTextPower, lazy::intToString(JsonField::numberOr(*_row, "power", 0))));

    bindRowButton(part<platform::ui::Button>("btnAccept"), kTextAccept, [this] { onAccept(); });
    bindRowButton(part<platform::ui::Button>("btnRefuse"), kTextRefuse, [this] { onRefuse(); });
}

Json GuildApplyCheckCell::summary() const {
    // `apply_id` is passed on as raw Json, keeping the type it came with; a missing one becomes 0.
    return {{"apply_id", _row->value("apply_id", Json(0))}, {"name", JsonField::textOr(*_row, "name", "")}};
}

void GuildApplyCheckCell::onAccept() {
    if (!g_svrManager) return;
    // The server link calls back with the code of a refusal too (before it shows the code's text).
    g_svrManager->s_httpRequest("AllianceJoin",
                                whileAlive([this](const Json&, const std::string& code) {
                                    Json told = summary();
                                    // Exactly one of the two callbacks is told. Any code but
                                    // "success" goes to onJoinError, with the code added to the
                                    // summary so the delegate can tell the reasons apart.
                                    if (code == "success") {
                                        if (_delegate.onJoinRsp) _delegate.onJoinRsp(told);
                                        return;
                                    }
                                    told["code"] = code;
                                    if (_delegate.onJoinError) _delegate.onJoinError(told);
                                }),
                                Json{{"applyID", _row->value("apply_id", Json(0))}});
}

void GuildApplyCheckCell::onRefuse() {
    if (!g_svrManager) return;
    // The delegate gets `apply_id` alone here, without the name that an accepted application
    // brings.
    g_svrManager->s_httpRequest("AllianceReject", whileAlive([this](const Json&, const std::string&) {
                                    if (_delegate.onRejectRsp)
                                        _delegate.onRejectRsp(Json{{"apply_id", _row->value("apply_id", Json(0))}});
                                }),
                                Json{{"applyID", _row->value("apply_id", Json(0))}});
}

void GuildApplyCheckCell::onHead() {
    if (!g_tipManager) return;
    // A tap on the player's own head does nothing. Without g_selfModel this test is skipped and
    // the information opens.
    if (g_selfModel && JsonField::wholeAt(*_row, "roleID") == g_selfModel->getRoleID()) return;
    // Fields the row lacks are still sent, with face 1 and zeros for the id, level and power, so
    // the call gets the same set of keys each time.
    g_tipManager->showPlayerInfo(Json{{"ID", _row->value("roleID", Json(0))},
                                      {"face", _row->value("face", Json(1))},
                                      {"name", JsonField::textOr(*_row, "name", "")},
                                      {"lvl", _row->value("lvl", Json(0))},
                                      {"power", _row->value("power", Json(0))},
                                      {"interval", 0}});
}
