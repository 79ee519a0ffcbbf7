// The elite barrier dialog against the sample world (elite barrier 101 won with three
// stars, one of its three fights made; 102 the next): its counts and labels, the sweep
// offered to a three-star barrier only with the fight button centred otherwise, the fight
// sent to the chapter view as "elite_fight", and the formation button keeping the pair the
// formation dialog reopens it with.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/ViewWorldFixture.h"
#include "app/views/elite/EliteTip.h"
#include "config/Texts.h"
#include "data/LevelData.h"
#include "engine/Context.h"
#include "managers/EliteManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

class EliteTipWorldTest : public ViewWorldFixture {
protected:
    EliteTipWorldTest() : ViewWorldFixture([](Json& data) { data["roleDB"]["hp"] = 100; }) {
        Heard map;
        send("GetEliteMapData", map, {{"mapType", 2}});
        EXPECT_TRUE(world.pumpUntil([&] { return map.replies == 1; }));
    }
    std::shared_ptr<EliteTip> open(int64_t barrier) {
        auto record = g_eliteManager->getBarrierData(barrier);
        if (!record || !record->getBase()) return nullptr;
        g_tipManager->showTipLayerWithParams(EliteTip::NAME, Json::array({*record->getBase(), barrier / 100, true}));
        harness().advance(0.5);
        return tipOf<EliteTip>();
    }
    static std::shared_ptr<platform::Node> part(const std::shared_ptr<EliteTip>& tip, const char* name) {
        return tip && tip->contentNode() ? tip->contentNode()->findByName(name) : nullptr;
    }
};

TEST_F(EliteTipWorldTest, AThreeStarBarrierShowsItsSweepCountsAndAttemptsLeft) {
    auto tip = open(101);
    ASSERT_TRUE(tip);
    // Stamina 100, two a fight, three fights of which one is made: two sweeps of four.
    EXPECT_EQ(tip->counts().sweeps(), 2);
    ASSERT_TRUE(part(tip, "btnSweep"));
    EXPECT_TRUE(part(tip, "btnSweep")->isVisible());
    EXPECT_EQ(textOf(part(tip, "Text_53")), "4");
    EXPECT_EQ(textOf(part(tip, "hpExtendlbl")), "2");
    EXPECT_EQ(textOf(part(tip, "left_chanllenge_time_lbl")), texts::get(EliteTipCounts::kAttemptsText) + "2/3");
    EXPECT_EQ(textOf(part(tip, "btnSweep")->findByName("Text_Name")), texts::get(EliteTipCounts::kSweepCountText, 2));
}

TEST_F(EliteTipWorldTest, BelowThreeStarsTheSweepHidesAndTheFightButtonIsCentred) {
    auto tip = open(102);
    ASSERT_TRUE(tip);
    EXPECT_FALSE(part(tip, "btnSweep")->isVisible());
    EXPECT_FALSE(part(tip, "Text_53")->isVisible());
    EXPECT_FLOAT_EQ(part(tip, "Button_18")->getPositionX(), tip->contentNode()->getContentSize().width / 2);
}

TEST_F(EliteTipWorldTest, TheFightGoesToTheChapterViewAndTheFormationKeepsThePair) {
    std::vector<Json> fights;
    auto token = g_gameContext->addEvt(ELITE_MSG::ELITE_FIGHT, [&](Json& event) { fights.push_back(event); });
    auto tip = open(101);
    ASSERT_TRUE(tip);
    tip->onFight();
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(fights[0]["param"].value("curSceneIndex", 0), 1);
    EXPECT_EQ(fights[0]["param"].value("isAuto", false), true);
    EXPECT_EQ(fights[0]["param"]["data"]["base"].value("sceneNum", 0), 1);

    tip->onFormation();
    harness().advance(0.5);
    EXPECT_EQ(g_eliteManager->getDataBeforeArrange().value("id", 0), 101);
    EXPECT_EQ(g_eliteManager->getIndexBeforeArrange(), 1);
    EXPECT_FALSE(tipOf<EliteTip>()) << "the formation closes the dialog";
}

}  // namespace
