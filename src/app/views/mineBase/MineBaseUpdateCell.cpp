/*
 * Draws one site's upgrade row and carries an upgrade from the tap to the server's reply.
 * updateView keeps a copy of the record in _site, and the button handlers read that copy later.
 * onUpgrade asks for the confirmation, upgrade sends the request, and the reply's record goes
 * through updateView again, so the first drawing and the redraw share one path.
 */
#include "app/views/mineBase/MineBaseUpdateCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "managers/MineBaseManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// A record without "isself" reads as 0 and so counts as public.
bool isPrivate(const Json& site) { return JsonField::wholeOr(site, "isself", 0) == 1; }

// The next level's row cost; 0 without a row.
int64_t nextCost(const Json& site) {
    if (!g_mineBaseManager) return 0;
    // A site at level 4 asks for the row of level 5; a record without a level asks for level 1.
    const auto next = g_mineBaseManager->getMineBaseTechVo(JsonField::wholeOr(site, "mine_id", 0),
                                                           JsonField::wholeOr(site, "level", 0) + 1);
    return next ? JsonField::wholeOr(*next, "costDiamond", 0) : 0;
}

}  // namespace

std::shared_ptr<MineBaseUpdateCell> MineBaseUpdateCell::create(const Json& site) {
    auto cell = platform::ui::create<MineBaseUpdateCell>();
    cell->updateView(site);
    return cell;
}

MineBaseUpdateCell::MineBaseUpdateCell() : _site(std::make_unique<Json>(Json::object())) { setName("MineBaseUpdateCell"); }
MineBaseUpdateCell::~MineBaseUpdateCell() = default;

void MineBaseUpdateCell::init() {
    if (!hasLayout()) return;
    // The list leaves 10 points between rows.
    const platform::Size size = root()->getContentSize();
    setContentSize(platform::Size(size.width, size.height + 10));
    setAnchorPoint(platform::Vec2(0, 0));
    // Half of the 10 added points, so the layout sits in the middle of the taller row.
    root()->setPosition(platform::Vec2(0, 5));
    if (auto button = part<platform::ui::Button>("btnNotOpen")) {
        button->setTitleText(texts::get(kTextNotOpen));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onNotOpen(); }));
    }
    if (auto button = part<platform::ui::Button>("btnUpgrade")) {
        button->setTitleText(texts::get(kTextUpgrade));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onUpgrade(); }));
    }
}

void MineBaseUpdateCell::updateView(const Json& site) {
    // Anything but an object is ignored and the earlier record stays, so _site is an object at all
    // times.
    if (!site.is_object()) return;
    *_site = site;
    const bool own = isPrivate(site);
    const int64_t mineID = JsonField::wholeOr(site, "mine_id", 0);
    const int64_t level = JsonField::wholeOr(site, "level", 0);
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(texts::get(own ? kTextPrivate : kTextPublic));
        name->setTextColor(own ? platform::Color4B(255, 42, 0, 255) : platform::Color4B(255, 204, 0, 255));
    }
    setText("lblLevel", "Lv." + std::to_string(level));
    std::string description;
    if (const auto row = g_mineBaseManager ? g_mineBaseManager->getMineBaseTechVo(mineID, level) : std::nullopt) {
        // The instruction may be a whole number, taken as a text id, or a plain string, shown as
        // it is. Any other value, or no row for this level, leaves the description empty.
        const Json instruction = row->value("instruction", Json());
        if (auto id = JsonField::whole(instruction)) description = texts::get(*id);
        else if (instruction.is_string()) description = instruction.get<std::string>();
    }
    setText("lblDesc", description);

    const bool locked = JsonField::wholeOr(site, "state", 0) == MineBaseManager::kLocked;
    // Locked is tested first, so a locked site never gets the max mark. With a limit of 10, level
    // 9 is offered the cost of level 10, while level 10 or more shows the mark.
    const bool atTop = !locked && g_mineBaseManager && level >= g_mineBaseManager->getMineBaseMaxLevel();
    show("btnNotOpen", locked);
    show("imgMax", atTop);
    const bool offer = !locked && !atTop;
    for (const char* name : {"btnUpgrade", "imgDiamond", "lblCost"}) show(name, offer);
    if (offer)
        if (auto cost = part<platform::ui::Text>("lblCost"))
            cost->setString(texts::get(kTextCost, nextCost(site)));
}

void MineBaseUpdateCell::onNotOpen() {
    // Without a manager or a known threshold the message names 0.
    const auto need = g_mineBaseManager ? g_mineBaseManager->getMineOpenNeedExp(JsonField::wholeOr(*_site, "mine_id", 0))
                                        : std::nullopt;
    if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextOpensAt, need.value_or(0)));
}

void MineBaseUpdateCell::onUpgrade() {
    if (!g_tipManager) return;
    // Worked out from the kept record by the same function as the row's label, so the question and
    // the label name the same cost.
    const int64_t cost = nextCost(*_site);
    g_tipManager->showDiamondCostConfirmTips(whileAlive([this] { upgrade(); }), texts::get(kTextAsk, cost), cost);
}

void MineBaseUpdateCell::upgrade() {
    if (!g_svrManager) return;
    // Held by value in the callback, so the reply is searched for the site that was sent, whatever
    // _site holds by then.
    const int64_t mineID = JsonField::wholeOr(*_site, "mine_id", 0);
    g_svrManager->s_httpRequest(
        "MineUpgrade",
        whileAlive([this, mineID](const Json& data, const std::string&) {
            const Json* sites = JsonField::find(data, "MineDB");
            const std::string key = std::to_string(mineID);
            // The reply keys its sites by the id as a string, so id 7 is found under "7". The
            // const operator[] below needs an existing key, hence the contains test. A reply
            // without this site changes nothing and shows no message.
            if (!sites || !sites->is_object() || !sites->contains(key)) return;
            // Must come before the message, which reads the level from _site: after going from 4
            // to 5 it names 5.
            updateView((*sites)[key]);
            const int64_t level = JsonField::wholeOr(*_site, "level", 0);
            if (g_tipManager)
                g_tipManager->flyMsg(texts::get(kTextDone, texts::get(isPrivate(*_site) ? kTextPrivateWord : kTextPublicWord), level));
        }),
        Json{{"mineID", mineID}});
}
