/*
 * Runs one purchase through three gates: the VIP's purchase count, the player's confirmation, then
 * the diamond balance. The limit and price are worked out when the offer is made, but the balance
 * is read when the confirmation's callback runs, so diamonds gained in between count. The caller's
 * scope wraps both that callback and the reply's.
 */
#include "app/views/guild/GuildChallengeBuy.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "app/tips/SysTip.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GuildManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/VipManager.h"
#include "serviceModel/SelfModel.h"

using platform::Json;

void GuildChallengeBuy::offer(const platform::ViewScope& scope, int limitText, int askText,
                              std::function<void()> tooPoor, std::function<void()> bought) {
    if (!g_guildManager || !g_tipManager) return;
    const int64_t count = g_guildManager->getBuyChallegeNum();
    // With 3 purchases allowed, a count of 2 goes on and is priced as purchase 3, while a count of
    // 3 stops here.
    if (VipManager::getCountByType("guildMapBuyCount") <= count) {
        g_tipManager->flyMsg(texts::get(limitText));
        return;
    }
    const int64_t price = g_clientDB ? g_clientDB->getCostCountByTypeAndTime(kBuyCostType, count + 1) : 0;
    auto node = g_tipManager->showSysTip(
        Json::object(), scope.whileAlive([&scope, price, tooPoor = std::move(tooPoor), bought = std::move(bought)] {
            // A balance equal to the price is enough: 50 diamonds pay a price of 50, 49 do not.
            if (g_selfModel && price > g_selfModel->getDiamond()) {
                if (g_tipManager) g_tipManager->showVipTips("CHARGE");
                if (tooPoor) tooPoor();
                return;
            }
            if (g_svrManager)
                g_svrManager->s_httpRequest("GuildCopyBuyChallegeNum",
                                            scope.whileAlive([bought](const Json&, const std::string&) {
                                                if (bought) bought();
                                            }),
                                            Json::object());
        }));
    if (auto* tip = dynamic_cast<SysTip*>(node.get())) {
        tip->setContent(texts::get(askText, price));
        tip->setlblCenterAlign();
        tip->setTip("");
    }
}
