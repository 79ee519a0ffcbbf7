// Whole battles with the drawn looks: the battle host's default look is the card, and a
// battle played with its cards, numbers and tips ends as the same battle skipped.
#include <gtest/gtest.h>

#include "app/battle/BattleHost.h"
#include "app/battlelook/BattleLookFixture.h"
#include "engine/Context.h"
#include "serviceModel/EventNames.h"

namespace {

// Plays whole campaign battles through the drawn card look and compares them with the same battles
// skipped. run() starts each battle afresh from a seed, moves the clock until the flow holds an
// outcome, and returns outcome, stars and check list as one comparable Result. The look may
// therefore change nothing that the rules compute. The tips counter adds up over runs, so a test
// that compares two runs has to reset it in between.
class BattleLookPlayTest : public BattleLookFixture {
protected:
    struct Result {
        std::string outcome;
        int stars = -1;
        std::map<std::pair<int, int>, double> checkList;
        bool operator==(const Result&) const = default;
    };
    // The campaign from `seed`, played on the clock or skipped once the tick runs.
    Result run(uint64_t seed, bool skipped) {
        if (layer) layer->removeFromParent();
        flow = TestFlow{};
        campaign();
        // Seeded after the campaign is set up and before the layer exists, so draws made while the
        // layer is built already belong to the seed.
        platform::Random::current().seed(seed);
        layer = BattleNormalLayer::create(flow, drawn);
        flow.layer = layer.get();
        harness().scene()->addChild(layer);
        if (skipped) {
            untilTheTickRuns();
            skipNow();
        }
        // Stops at the outcome or after 600 virtual seconds; a battle that never ends gives an
        // empty outcome, which the test rejects before comparing.
        for (double t = 0; t < 600 && !flow.outcome; t += 0.1) {
            harness().advance(0.1);
            // Counts steps with something on show, not single numbers: a tip visible for half a
            // second adds about 5.
            if (!layer->getHurtEftNode()->getChildren().empty()) ++tipsSeen;
        }
        return {flow.outcome.value_or(""), layer->handedStars().value_or(-1), flow.checkList};
    }
    int tipsSeen = 0;
    std::shared_ptr<BattleHost> drawn = std::make_shared<BattleHost>();
};

TEST_F(BattleLookPlayTest, TheHostsDefaultLookIsTheDrawnCard) {
    campaign();
    auto look = drawn->createLook(FightVo(list("own")[0]));
    EXPECT_NE(dynamic_cast<SoldierCardLook*>(look.get()), nullptr);
    layer = BattleNormalLayer::create(flow, drawn);
    flow.layer = layer.get();
    harness().scene()->addChild(layer);
    auto pet = at(3);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->getAvatarCardNode(), std::dynamic_pointer_cast<SoldierCard>(pet->getAvatar())->getCardNode());
}

TEST_F(BattleLookPlayTest, OneSeedGivesOneBattleShownOrSkipped) {
    const Result shown = run(11, false);
    EXPECT_GT(tipsSeen, 0) << "the played battle showed its hit numbers";
    tipsSeen = 0;
    const Result skipped = run(11, true);
    EXPECT_EQ(tipsSeen, 0) << "the skipped battle shows none";
    ASSERT_FALSE(shown.outcome.empty());
    EXPECT_EQ(shown, skipped);
    // A third run, after a skipped one, shows that nothing carries over from battle to battle.
    EXPECT_EQ(run(11, false), shown);
    EXPECT_FALSE(shown.checkList.empty());
}

TEST_F(BattleLookPlayTest, ABattleThatLeavesTakesItsBoxesAndPendingNumbersWithIt) {
    int counted = 0;
    auto entry = g_gameContext->addEvt(BATTLE_MSG::ADDBOX_COUNT, [&counted](platform::Json&) { ++counted; });
    campaign();
    layer = BattleNormalLayer::create(flow, drawn);
    flow.layer = layer.get();
    harness().scene()->addChild(layer);
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (s->getSide() == -1) s->setBoxNum(2);
    }
    // Play until the first enemy falls and its boxes are out.
    auto boxesOut = [this] {
        size_t n = 0;
        for (const auto& child : layer->getSceneNode()->getChildren()) n += child->getLocalZOrder() == 2000;
        return n;
    };
    for (double t = 0; t < 120 && boxesOut() == 0; t += 1.0 / 60) harness().step();
    ASSERT_EQ(boxesOut(), 2u);
    // The scene and the fixture both own the layer, so both must let go, and the flow's raw
    // pointer is cleared before the clock moves. A delayed callback that held the layer would keep
    // this weak pointer alive.
    std::weak_ptr<platform::Node> gone = layer;
    layer->removeFromParent();
    layer.reset();
    flow.layer = nullptr;
    harness().advance(3);
    EXPECT_EQ(counted, 0);
    EXPECT_TRUE(gone.expired());
}

}  // namespace
