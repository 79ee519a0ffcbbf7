/*
 * Fills one leaderboard row from a JSON entry. The constructor stores its own copy, and init later
 * writes the place, labels, score and head icon into the layout parts. init also compares the
 * entry's role with the current player and keeps the result in _self, which onFace reads when the
 * head is tapped. For another player, onFace passes the entry through playerOf and gives the
 * reshaped copy to the tip manager, leaving the stored entry as it was.
 */
#include "app/views/corsair/CorsairBossRankCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "app/views/PlaceMedal.h"
#include "config/Captions.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

CorsairBossRankCell::CorsairBossRankCell(const Json& entry, int64_t place, int type)
    : _entry(std::make_unique<Json>(entry.is_object() ? entry : Json::object())), _place(place), _type(type) {
    setName("CorsairBossRankCell");
}
CorsairBossRankCell::~CorsairBossRankCell() = default;

void CorsairBossRankCell::init() {
    const int64_t place = _place;
    const int type = _type;
    if (!hasLayout()) return;
    setAnchorPoint(platform::Vec2(0, 0));
    // The number label is the opposite of the medal: it shows when PlaceMedal::show returns false.
    // Its text is set either way.
    show("lblPlace", !PlaceMedal::show(part<platform::ui::ImageView>("imgMedal"), place));
    setText("lblPlace", std::to_string(place));

    const int64_t vip = JsonField::wholeOr(*_entry, "vip", 0);
    show("imgVip", vip != 0);
    setText("lblName", JsonField::textOr(*_entry, "name", ""));
    setText("lblPower", texts::caption(kTextPower) + lazy::intToString(JsonField::numberOr(*_entry, "power", 0)));
    // The score of the board: `honor`, else `damage`.
    const Json* score = JsonField::find(*_entry, "honor");
    // The fallback depends on whether `honor` is found, not on its value, so an honour of 0 is
    // shown as 0 even beside a `damage`. The caption follows the type alone.
    if (!score) score = JsonField::find(*_entry, "damage");
    const double value = score ? JsonField::number(*score).value_or(0) : 0;
    setText("lblScore", texts::caption(type == 2 ? kTextDamage : kTextHonor) + lazy::intToString(value));
    const std::string guild = JsonField::textOr(*_entry, "alliance_name", "");
    setText("lblGuild", guild.empty() ? texts::get(kTextNoGuild) : "[" + guild + "]");

    const Json* roleID = JsonField::find(*_entry, "roleID");
    // A missing or unreadable role ID compares unequal, so such a row counts as another player's.
    _self = g_selfModel && roleID && JsonField::whole(*roleID) == g_selfModel->getRoleID();
    show("imgSelf", _self);

    if (auto holder = part("faceHolder"))
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setName("face");
            icon->setScale(kHeadSize / 152.f);
            // The icon stands around its origin.
            icon->setPosition(platform::Vec2(holder->getContentSize().width / 2, holder->getContentSize().height / 2));
            holder->addChild(icon);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(UIHelper::getFacePetID(JsonField::wholeOr(*_entry, "face", 1)), c_Icon::ShowNoName);
                view->enableIconClick(whileAliveForLife([this](const std::shared_ptr<BaseData>&) { onFace(); }));
            }
        }
}

Json CorsairBossRankCell::playerOf(const Json& entry) {
    Json player = entry.is_object() ? entry : Json::object();
    if (auto heartbeat = player.find("heartbeat"); heartbeat != player.end()) {
        // A heartbeat the server wrote as text counts as its number.
        const Json& beat = *heartbeat;
        // Text and numeric heartbeats both end up as a double, and one that yields no number
        // counts as 0.
        const auto number =
            beat.is_string() ? JsonField::numberFromText(beat.get<std::string>()) : JsonField::number(beat);
        const double seconds = number.value_or(0);
        // The range is tested before the cast because converting a double outside int64_t is
        // undefined. Whole values are stored as integers: "120" gives 120, while 12.5 stays a
        // double.
        if (seconds > -1e15 && seconds < 1e15 && seconds == static_cast<double>(static_cast<int64_t>(seconds)))
            player["interval"] = static_cast<int64_t>(seconds);
        else
            player["interval"] = seconds;
        player.erase("heartbeat");
    }
    if (auto role = player.find("roleID"); role != player.end()) {
        player["ID"] = *role;
        player.erase("roleID");
    }
    return player;
}

void CorsairBossRankCell::onFace() {
    if (!g_tipManager) return;
    if (_self) {
        g_tipManager->flyMsg(texts::get(kTextSelf));
        return;
    }
    g_tipManager->showPlayerInfo(playerOf(*_entry));
}
