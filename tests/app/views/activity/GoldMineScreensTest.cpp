// The gold mine in the city as a player sees it, in the hub's page area: a paid dig's
// price at VIP 2 with the box ready, and the gold box dialog ready to be taken.
#include <gtest/gtest.h>

#include "ActivityScreens.h"

#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/views/activity/GoldMine.h"
#include "managers/ActivityManager.h"
#include "managers/TipManager.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;

class GoldMineScreens : public ActivityScreens {
protected:
    void beforeCity() override { g_selfModel->setVipDB({{"vipExp", 300}}); }
    std::shared_ptr<GoldMine> page(const Json& progress) {
        g_activityManager->setValue("goldMineDB", progress);
        auto made = platform::ui::create<GoldMine>(Json{{"activity", 104}, {"tp", GoldMine::kType}});
        _city->getContentLayer()->addChild(made);
        made->updateView();
        harness().advance(0.5);
        return made;
    }
};

TEST_F(GoldMineScreens, APaidDigWithTheBoxReady) {
    page({{"digNum", 3}, {"digRound", 6}, {"digAccu", 6000}});
    EXPECT_TRUE(looksLike("activity_gold_mine"));
}

TEST_F(GoldMineScreens, TheGoldBoxReadyToTake) {
    auto mine = page({{"digNum", 1}, {"digRound", 6}, {"digAccu", 6000}});
    mine->onMineClicked();
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("activity_gold_mine_box"));
}

}  // namespace
