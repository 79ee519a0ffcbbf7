// The level tab without a server, on the sample tables (quality 3: level L asks 150 x L
// exp; the table tops at level 30): the preview of the filled slots, the automatic pick and
// the exp bar, each walk stopping at the lower of the role's level and the table's top.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/views/battlePet/BattlePetLevelUp.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/ItemManager.h"
#include "platform/scene/Director.h"
#include "platform/ui/LoadingBar.h"

namespace {

using platform::Json;

class BattlePetLevelUpTest : public LayerFixture {
protected:
    std::shared_ptr<BattlePetLevelUp> tab(int64_t level, int64_t exp, const Json& slots) {
        if (_tab) _tab->removeFromParent();
        g_battlePetManager->setBattlePetDB(Json{{"7", {{"base_id", 110001}, {"level", level}, {"exp", exp}, {"star", 0}}}});
        _tab = platform::ui::create<BattlePetLevelUp>(g_battlePetManager->getPet(7), slots);
        platform::Director::getInstance().getRunningScene()->addChild(_tab);
        harness().advance(0.1);
        return _tab;
    }
    std::shared_ptr<BattlePetLevelUp> _tab;
};

TEST_F(BattlePetLevelUpTest, ThePreviewCountsTheLevelsTheSlotsReachUpToTheCap) {
    g_itemManager->setItemDB(Json{{"45115", 7}, {"45116", 2}, {"45117", 6}});
    const struct {
        const char* name;
        int64_t role, level, exp;
        Json slots;
        int64_t levels;
        std::string gold;
    } cases[] = {
        {"one 1500 unit short of level 11 (1650)", 60, 10, 0, {45117, 0, 0, 0, 0}, 0, "300"},
        {"a big unit one level below the role", 11, 10, 0, {45117, 45117, 0, 0, 0}, 1, "600"},
        {"a gap keeps the slots apart and both count", 60, 10, 150, {45117, 0, 45116, 0, 0}, 1, "380"},
        {"the table's top stops a role above it", 60, 29, 0, {45117, 45117, 45117, 45117, 45117}, 1, "1500"},
    };
    for (const auto& c : cases) {
        g_selfModel->setLevel(c.role);
        auto levelTab = tab(c.level, c.exp, c.slots);
        EXPECT_EQ(levelTab->canUpLv(), c.levels) << c.name;
        EXPECT_EQ(levelTab->textOf("lblGold"), c.gold) << c.name;
        EXPECT_EQ(levelTab->textOf("lblAddlv"), c.levels > 0 ? "+" + std::to_string(c.levels) : "") << c.name;
    }
}

TEST_F(BattlePetLevelUpTest, AFractionalCostShowsAsSuchAndTheTopLevelShowsFullAtNoCost) {
    g_itemManager->setItemDB(Json{{"45115", 7}});
    g_battlePetManager->animal_upgrade_coin = 15050;
    auto levelTab = tab(10, 0, Json::array({45115, 0, 0, 0, 0}));
    EXPECT_EQ(levelTab->textOf("lblGold"), "150.5") << "100 exp at 1.505 gold each";
    levelTab = tab(30, 0, Json::array());
    EXPECT_EQ(levelTab->textOf("lblGetExp"), texts::get(BattlePetLevelUp::kTextAtTop));
    EXPECT_EQ(levelTab->textOf("lblGold"), "0");
    auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(levelTab->part("Image_21"));
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100) << "no next level: the bar is full";
}

// The stars show the stars won and answer no tap: they would swallow it and do nothing.
TEST_F(BattlePetLevelUpTest, TheStarsTakeNoTaps) {
    auto levelTab = tab(10, 0, Json::array());
    for (int i = 1; i <= 5; ++i) {
        auto star = std::dynamic_pointer_cast<platform::ui::Widget>(levelTab->part("star" + std::to_string(i)));
        ASSERT_TRUE(star) << i;
        EXPECT_FALSE(star->isTouchEnabled()) << "star " << i;
    }
}

TEST_F(BattlePetLevelUpTest, TheAutomaticPickPlacesOnlyWhatTheCapNeeds) {
    g_itemManager->setItemDB(Json{{"45115", 7}, {"45117", 6}});
    const struct {
        const char* name;
        int64_t role, level;
        int placed;
    } cases[] = {
        {"a large gap takes five units", 60, 10, 5},
        // 29 to 30 asks 4500: three units of 1500, whatever the role's level above the top.
        {"the table's top", 60, 29, 3},
        {"the role's level", 11, 10, 2},
    };
    for (const auto& c : cases) {
        g_selfModel->setLevel(c.role);
        auto levelTab = tab(c.level, 0, Json::array());
        levelTab->onCmd("auto");
        const auto& slots = levelTab->slots();
        EXPECT_EQ(5 - std::count(slots.begin(), slots.end(), 0), c.placed) << c.name;
    }
}

}  // namespace
