/*
 * Offers extra league challenges for sale and hands the chosen number to whoever opened the tip.
 * During static initialization an opener is registered under the tip's name, which ties the
 * opener's reply to the confirm callback. The constructor gives the shared purchase tip the number
 * already bought and the number still allowed, then fills in the labels.
 */
#include "app/views/league/BuyLeagueChallengeTip.h"

#include <nlohmann/json.hpp>
#include <string>

#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/TipManager.h"
#include "managers/VipManager.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {

const bool registered = [] {
    TipManager::setOpener(BuyLeagueChallengeTip::NAME, [](const TipManager::TipArgs& args) {
        auto tip = std::make_shared<BuyLeagueChallengeTip>();
        // The reply is copied because the callback runs after the arguments' reference has ended.
        auto reply = args.reply;
        tip->setConfireCallback([reply](int64_t number) {
            if (reply) reply(Json(number));
        });
        return tip;
    });
    return true;
}();

int64_t boughtSoFar() { return g_leagueManager ? g_leagueManager->infoValue("BuyChallengeNum") : 0; }

}  // namespace

BuyLeagueChallengeTip::BuyLeagueChallengeTip()
    : ChallengeBuyTip(kCostType, boughtSoFar(), VipManager::getCountByType("leagueBuyCount") - boughtSoFar(), false) {
    setName(NAME);
    // The layout's parts another use of it shows and this one does not.
    auto root = build({"icon", "imgChallenge", "buyLabelExplain", "imgIcon2", "lblPrice2", "lblStarCoinTitle",
                       "imgStarCoin", "lblStarCoinNum", "Panel_1", "Text_1"},
                      {"itemName", "buyLabel", "lb_totalprice", "imgIcon1", "lblPrice1"});
    // Without the layout there are no labels to fill, and finish is skipped.
    if (!root) return;
    if (auto l = part<platform::ui::Text>("itemName")) {
        l->setString(texts::get(kTextItem));
        l->setTextColor(platform::Color4B(255, 210, 0, 255));
        l->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
        if (auto bg = part("imgBg")) l->setPositionX(bg->getPositionX());
    }
    setText("lb_explain", texts::get(kTextExplain));
    const int64_t left = g_leagueManager ? g_leagueManager->infoValue("ChallengeNum") : 0;
    setText("itemCount", std::to_string(left));
    finish();
}

void BuyLeagueChallengeTip::confirm() {
    // Callback and number are copied before hide, so the call after it reads no member. A number
    // of 0 closes the tip without a reply.
    auto callback = _confirm;
    const int64_t number = _number;
    hide();
    if (callback && number > 0) callback(number);
}
