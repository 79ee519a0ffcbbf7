// The promoter scheme's pages in the city as a player sees them, in the hub's page area:
// the referral page with a claimable, a not yet reached and a taken tier of both kinds,
// and the newcomer package with its code bound and its claim glowing.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/FriendRecommand.h"
#include "app/views/activity/NewPackage.h"
#include "managers/ActivityManager.h"

namespace {

using platform::Json;

class PromoterScreens : public ActivityScreens {
protected:
    template <class P>
    std::shared_ptr<P> page(const Json& entry, const Json& rows, const Json& block) {
        const std::string act = std::to_string(entry["activity"].get<int64_t>());
        g_activityManager->setValue("activityCaseConfig", Json{{act, rows}});
        g_activityManager->setValue("promotionDB", block);
        auto made = platform::ui::create<P>(entry);
        _city->getContentLayer()->addChild(made);
        made->updateView();
        harness().advance(1.0);  // the rows' entry
        return made;
    }
};

TEST_F(PromoterScreens, TheReferralPage) {
    const Json rows = {
        {"1", {{"ID", 1}, {"top", 1}, {"count", 1}, {"level", 10}, {"number_of_times", 1}, {"rewardid1", 43501},
               {"reward_number1", 50}, {"rewardid2", 43001}, {"reward_number2", 10000}}},
        {"2", {{"ID", 2}, {"top", 1}, {"count", 3}, {"level", 30}, {"number_of_times", 3}, {"rewardid1", 43501},
               {"reward_number1", 150}, {"rewardid2", 45116}, {"reward_number2", 2}}},
        {"3", {{"ID", 3}, {"top", 2}, {"count", 0}, {"level", 100}, {"number_of_times", 100}, {"rewardid1", 43501},
               {"reward_number1", 300}}}};
    const Json block = {{"code", "P20001"}, {"friendCount", 3},
                        {"data", {{"1", {{"s", 2}, {"v", 1}}}, {"2", {{"s", 1}, {"v", 3}}}, {"3", {{"s", 0}, {"v", 64}}}}}};
    page<FriendRecommand>({{"activity", 8}, {"tp", 8}, {"name", "Invite friends"},
                           {"prompt", "Invite new players with your code: the more of them grow, the more tiers you open."},
                           {"picture_resources", "pet10003"}},
                          rows, block);
    EXPECT_TRUE(looksLike("activity_referral_page"));
}

TEST_F(PromoterScreens, TheNewcomerPage) {
    page<NewPackage>({{"activity", 9}, {"tp", 9},
                      {"prompt", "Bind the code of the player who invited you and take the newcomer package once."}},
                     {{"50", {{"ObjId", {43001, 43501, 45116}}, {"ObjNum", {20000, 50, 2}}, {"levelMax", 20}}}},
                     {{"codeGift", 0}, {"friendCode", "P20002"}});
    EXPECT_TRUE(looksLike("activity_newcomer_page"));
}

}  // namespace
