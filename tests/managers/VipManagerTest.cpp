// The VIP allowances read from the shipped VIP table by the player's VIP level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "config/ConfigFixture.h"
#include "managers/VipManager.h"
#include "serviceModel/SelfModel.h"

namespace {

class VipManagerTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        makeStore().loadAll();
        _singletons->create({&g_selfModel});
    }
};

TEST_F(VipManagerTest, TheGoldMinesPaidDigsFollowThePlayersVipLevel) {
    // Levels 0, 2 and 5 of the sample table (from 0, 300 and 10000 experience).
    for (const auto& [exp, level, digs] : {std::tuple{0, 0, 0}, std::tuple{300, 2, 2}, std::tuple{10000, 5, 5}}) {
        g_selfModel->setVipDB({{"vipExp", exp}});
        ASSERT_EQ(g_selfModel->getMyVipLevel(), level);
        EXPECT_EQ(VipManager::getMoneyTreeBuyTimes(), digs) << "VIP " << level;
    }
}

}  // namespace
