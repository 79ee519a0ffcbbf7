/*
 * Registers the dialog's opener during static initialisation, fills the shared purchase dialog
 * from the player's boss record, and passes the confirmed amount back through the opener's reply.
 */
#include "app/views/corsair/BuyBossChallengeTip.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "managers/PirateBossManager.h"
#include "managers/TipManager.h"
#include "managers/VipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(BuyBossChallengeTip::NAME, [](const TipManager::TipArgs& args) {
        auto tip = std::make_shared<BuyBossChallengeTip>();
        auto reply = args.reply;
        // The reply is captured by value because confirm runs long after the opener has returned.
        tip->setConfireCallback([reply](int64_t amount) {
            if (reply) reply(Json(amount));
        });
        return tip;
    });
    return true;
}();

const Json& bossRecord() {
    // Static because the function returns a reference, which must outlive the call.
    static const Json none = Json::object();
    return g_pirateBossManager ? g_pirateBossManager->getBossRoleInfo() : none;
}

int64_t boughtToday() { return JsonField::wholeOr(bossRecord(), "buy_challenge_num", 0); }

}  // namespace

// The base gets the buys made and the buys left: with 3 bought today and a VIP count of 10 it
// receives 3 and 7.
BuyBossChallengeTip::BuyBossChallengeTip()
    : ChallengeBuyTip(kCostType, boughtToday(),
                      VipManager::getCountByType("pirateBossChallengeBuyCount") - boughtToday(), true) {
    setName(NAME);
    // The layout's parts another use of it shows and this one does not.
    auto root = build({"icon", "itemName", "buyLabelExplain", "imgIcon2", "lblPrice2", "lblStarCoinTitle",
                       "imgStarCoin", "lblStarCoinNum", "Panel_1"},
                      {"imgChallenge", "buyLabel", "lb_totalprice", "imgIcon1", "lblPrice1"});
    if (!root) return;
    setText("lb_explain", texts::get(kTextLeft));
    setText("itemCount", std::to_string(JsonField::wholeOr(bossRecord(), "challenge_num", 0)));
    setText("Text_1", texts::get(kTextExplain));
    finish();
}

// With no callback or an amount of 0 the dialog stays open; otherwise the callback runs before the
// dialog hides.
void BuyBossChallengeTip::confirm() {
    auto callback = _confirm;
    const int64_t amount = _number;
    if (!callback || amount <= 0) return;
    callback(amount);
    hide();
}
