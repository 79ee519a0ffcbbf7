/*
 * Shows one guild member as a list row and carries out what its buttons ask. The constructor
 * normalises the row and settles whether it is the player's own; init then fills the labels, wires
 * the buttons and lets buttonsFor decide which are visible. Ranks run from 0 for a member through
 * 1 for a vice to 2 for the leader. Kicking, promoting, transferring and leaving share
 * confirmThen, which sends the request only after a yes, while impeachment asks through the
 * diamond price dialog. Results are reported to the view behind _delegate, which is locked at that
 * moment because it may be gone.
 */
#include "app/views/guild/GuildMemberCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/guild/GuildInfoView.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color4B kOutline(0, 0, 0, 255);
const platform::Color4B kOnline(154, 230, 40, 255), kOffline(160, 160, 160, 255);
constexpr int64_t kListSystem = 2960;
constexpr float kHeadSize = 100;

// Read from the store on each call, so a rank that changed after the row was drawn counts at the
// next press. Without a store the player counts as a plain member.
int64_t ownRank() { return g_guildManager ? JsonField::wholeOr(g_guildManager->getSelfInfo(), "rank", 0) : 0; }

// Every field that reads as a number becomes that number.
Json numbered(const Json& row) {
    // Anything but an object becomes an empty row, and the fields then fall back to their
    // defaults.
    Json out = row.is_object() ? row : Json::object();
    // "lvl": "35" becomes 35, while text that is no number stays as it is. The name is left out so
    // that a player called "123" keeps a text name.
    for (auto& [key, value] : out.items())
        if (value.is_string() && key != "name")
            if (auto number = JsonField::wholeFromText(value.get<std::string>())) value = *number;
    return out;
}

// Only the buttons whose visibility follows buttonsFor. Transfer, promote and demote are not
// listed, as drawButtons does not choose them by this rule.
const char* const kButtons[] = {"btnView", "btnLeave", "btnKick", "btnImpeach", "btnCommand"};

}  // namespace

// The order of the tests matters. The own row comes first, so a leader gets no kick button against
// himself, and the leader's view comes before the checks on the row's rank. For example, a vice
// sees view and kick on a member, view and impeach on the leader, and only view on another vice.
std::vector<std::string> GuildMemberCell::buttonsFor(int64_t own, int64_t rowRank, bool ownRow) {
    if (ownRow) return {"btnLeave"};
    if (own == 2) return {"btnCommand", "btnKick"};
    if (rowRank == 2) return {"btnView", "btnImpeach"};
    if (own == 1 && rowRank == 0) return {"btnView", "btnKick"};
    return {"btnView"};
}

GuildMemberCell::GuildMemberCell(const Json& row) : _row(std::make_unique<Json>(numbered(row))) {
    setName("GuildMemberCell");
    // roleID reads _row, which the initialiser list has already built. Without a self model no row
    // counts as the player's own.
    _own = g_selfModel && roleID() == g_selfModel->getRoleID();
}
GuildMemberCell::~GuildMemberCell() = default;

int64_t GuildMemberCell::roleID() const { return JsonField::wholeOr(*_row, "roleID", 0); }

void GuildMemberCell::init() {
    // The cell keeps the list's row size, not its layout's.
    if (!hasLayout()) return;
    setContentSize(platform::Size(kWidth, kHeight));
    // Exactly one of the two backgrounds is shown, which sets the player's own row apart.
    show("imgBg", !_own);
    show("imgOwnBg", _own);

    if (auto holder = part("headPanel"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setScale(kHeadSize / 152.f);
            icon->setPosition(platform::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(UIHelper::getFacePetID(JsonField::wholeOr(*_row, "face", 1)), c_Icon::ShowNoName);
                // The click is wired on every row's icon, but on the player's own it does nothing.
                view->enableIconClick(whileAlive([this](const std::shared_ptr<BaseData>&) {
                    if (!_own) onHead();
                }));
            }
        }
    if (auto vip = part("imgVip")) vip->setVisible(JsonField::wholeOr(*_row, "vip", 0) > 0);
    // Names are players' words: plain labels.
    setText("lblName", JsonField::textOr(*_row, "name", ""));
    if (auto name = part<platform::ui::Text>("lblName")) name->enableOutline(kOutline, 2);
    setText("lblLevel", texts::caption(kTextLevel) + std::to_string(JsonField::wholeOr(*_row, "lvl", 0)));
    setText("lblPower", texts::get(kTextPower, lazy::intToString(JsonField::numberOr(*_row, "power", 0))));
    setText("lblHonor", texts::get(kTextHonor, JsonField::wholeOr(*_row, "honor", 0)));
    setText("lblCharge", texts::get(kTextCharge, JsonField::wholeOr(*_row, "charge", 0)));
    // A row without a heartbeat counts from 0, which makes the absence enormous and the member
    // offline.
    const int64_t away = lazy::nowServerTime() - JsonField::wholeOr(*_row, "heartbeat", 0);
    if (auto online = part<platform::ui::Text>("lblOnline")) {
        if (away < kOnlineSeconds) {
            online->setString(texts::get(kTextOnline));
            online->setTextColor(kOnline);
            online->enableOutline(kOutline, 2);
        } else {
            // The formatter may return no text, in which case the label is left blank.
            online->setString(lazy::getOfflineFormatString(static_cast<double>(away)).value_or(""));
            online->setTextColor(kOffline);
        }
    }
    // The rank indexes kRankImages, so it is held within 0 to 2: a 5 would use the last picture
    // and a -1 the first.
    const int64_t rank = std::clamp<int64_t>(JsonField::wholeOr(*_row, "rank", 0), 0, 2);
    if (auto title = part<platform::ui::ImageView>("imgRank"))
        title->loadTexture(kRankImages[rank]);

    // Pairs each button with its caption and handler so that one loop can wire them all. The
    // lambdas capture nothing, which is what lets them be stored as plain function pointers.
    const struct {
        const char* name;
        int text;
        void (*action)(GuildMemberCell&);
    } buttons[] = {
        {"btnView", kTextView, [](GuildMemberCell& c) { c.onHead(); }},
        {"btnLeave", kTextLeave, [](GuildMemberCell& c) { c.onLeave(); }},
        {"btnKick", kTextKick, [](GuildMemberCell& c) { c.onKick(); }},
        {"btnImpeach", kTextImpeach, [](GuildMemberCell& c) { c.onImpeach(); }},
        {"btnCommand", kTextCommand, [](GuildMemberCell& c) { c.toggleCommands(); }},
        {"btnTransfer", kTextTransfer, [](GuildMemberCell& c) { c.onTransfer(); }},
        {"btnPromote", kTextPromote, [](GuildMemberCell& c) { c.onPromote(true); }},
        {"btnDemote", kTextDemote, [](GuildMemberCell& c) { c.onPromote(false); }},
    };
    for (const auto& b : buttons)
        if (auto button = part<platform::ui::Button>(b.name)) {
            button->setTitleText(texts::get(b.text));
            // A drag that starts on a button scrolls the list.
            button->setSwallowTouches(false);
            // The pointer is copied out because the table is local to init and no longer exists
            // when a click arrives; capturing `b` would leave a dangling reference.
            auto action = b.action;
            button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
        }
    drawButtons();
}

void GuildMemberCell::drawButtons() {
    const int64_t rank = JsonField::wholeOr(*_row, "rank", 0);
    const auto shown = buttonsFor(ownRank(), rank, _own);
    for (const char* name : kButtons)
        if (auto button = part(name)) button->setVisible(std::find(shown.begin(), shown.end(), name) != shown.end());
    // Each redraw closes the command menu. Rank 0 is offered promotion and rank 1 demotion, so at
    // most one of those two buttons shows, and neither for a leader.
    show("popCommand", false);
    show("btnPromote", rank == 0);
    show("btnDemote", rank == 1);
}

void GuildMemberCell::toggleCommands() {
    if (auto pop = part("popCommand")) pop->setVisible(!pop->isVisible());
}

void GuildMemberCell::onHead() {
    if (!g_tipManager) return;
    // Builds the record the player dialog is given: roleID goes in as "ID", and a field missing
    // from the row is passed as null. The guild name comes from the store because the row itself
    // is not asked for one.
    Json player = {{"ID", _row->value("roleID", Json())},
                   {"face", _row->value("face", Json())},
                   {"name", _row->value("name", Json())},
                   {"lvl", _row->value("lvl", Json())},
                   {"power", _row->value("power", Json())},
                   {"interval", 0},
                   {"alliance_name",
                    g_guildManager ? JsonField::textOr(g_guildManager->getBaseInfo(), "alliance_name", "") : ""}};
    g_tipManager->showPlayerInfo(player);
}

// Asks first, then sends `key` with `params`, and runs `done` only from the reply. Without a tip
// manager nothing is sent, so no action slips through unconfirmed.
void GuildMemberCell::confirmThen(const std::string& message, const char* key, const Json& params,
                                  std::function<void()> done) {
    if (!g_tipManager) return;
    // The key is copied into a string because the dialog answers after this call has returned,
    // when the caller's pointer need not be valid.
    const std::string request = key;
    g_tipManager->showConfirm(
        whileAlive([this, request, params, done](int button) {
            // Only button 2 goes ahead; any other answer drops the request.
            if (button != 2 || !g_svrManager) return;
            g_svrManager->s_httpRequest(request, whileAlive([done](const Json&, const std::string&) {
                                            if (done) done();
                                        }),
                                        params);
        }),
        texts::get(kTextTitle), message, texts::get(kTextKeep), texts::get(kTextSure));
}

void GuildMemberCell::onKick() {
    // The id is fixed before the dialog opens, so the request and the view's onKickRsp name the
    // same member.
    const int64_t id = roleID();
    confirmThen(texts::get(kTextKickAsk, JsonField::textOr(*_row, "name", "")), "AllianceKick", Json{{"kick_id", id}},
                whileAlive([this, id] {
                    if (auto view = _delegate.lock()) view->onKickRsp(id);
                }));
}

void GuildMemberCell::onPromote(bool promote) {
    const std::string name = JsonField::textOr(*_row, "name", "");
    // Both directions use the same request; the rank sent, 1 or 0, tells promotion from demotion.
    confirmThen(texts::get(promote ? kTextPromoteAsk : kTextDemoteAsk, name), "AlliancePromote",
                Json{{"rank", promote ? 1 : 0}, {"target_id", roleID()}}, whileAlive([this] {
                    if (auto view = _delegate.lock()) view->onPromoteRsp();
                }));
}

void GuildMemberCell::onTransfer() {
    confirmThen(texts::get(kTextTransferAsk, JsonField::textOr(*_row, "name", "")), "AllianceTransfer",
                Json{{"target_id", roleID()}}, whileAlive([this] {
                    if (auto view = _delegate.lock()) view->onTransferRsp();
                }));
}

void GuildMemberCell::onLeave() {
    // Captures nothing of the cell, so it needs no whileAlive of its own, unlike the other `done`
    // callbacks.
    auto toList = [] {
        if (g_sceneManager) g_sceneManager->changeViewBySysID(kListSystem);
    };
    if (ownRank() != 2) {
        confirmThen(texts::get(kTextLeaveAsk), "AllianceLeave", Json::object(), toList);
        return;
    }
    // The leader's leave is the guild's end.
    const int64_t members = g_guildManager ? JsonField::wholeOr(g_guildManager->getBaseInfo(), "member_num", 0) : 0;
    // Only a count above kDisbandMost is refused; exactly that many members may still disband. An
    // unknown count reads as 0 and passes on to the question.
    if (members > kDisbandMost) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextTooMany));
        return;
    }
    confirmThen(texts::get(kTextDisbandAsk), "AllianceDisband", Json::object(), toList);
}

void GuildMemberCell::onImpeach() {
    // The rank is tested again here, so a call on any row but the leader's ends without a message.
    if (JsonField::wholeOr(*_row, "rank", 0) != 2 || !g_tipManager) return;
    const int64_t own = ownRank();
    const int64_t idle = lazy::nowServerTime() - JsonField::wholeOr(*_row, "heartbeat", 0);
    // A vice waits kViceIdle and everyone else kMemberIdle, measured from the leader's last
    // heartbeat. An absence equal to the limit is enough; a shorter one gets the message for that
    // rank and no price dialog.
    if (idle < (own == 1 ? kViceIdle : kMemberIdle)) {
        g_tipManager->flyMsg(texts::get(own == 1 ? kTextViceEarly : kTextMemberEarly));
        return;
    }
    // The price goes in twice, once for the question's wording and once for the dialog itself, so
    // both must use the same constant. The request that follows carries no target.
    g_tipManager->showDiamondCostConfirmTips(
        whileAlive([this] {
            if (!g_svrManager) return;
            g_svrManager->s_httpRequest("AllianceImpeachment", whileAlive([this](const Json&, const std::string&) {
                                            if (auto view = _delegate.lock()) view->onImpeachmentRsp();
                                        }),
                                        Json::object());
        }),
        texts::get(kTextImpeachAsk, JsonField::textOr(*_row, "name", ""), kImpeachPrice), kImpeachPrice);
}
