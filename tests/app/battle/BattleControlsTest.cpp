// The battle's controls: a big skill plays alone while the field stands paused, the screen
// tick frees it; effects pause with their soldier; the pace buttons; the reward boxes shared
// among waves and enemies by the same draws whether the battle is played or skipped.
#include <gtest/gtest.h>

#include <map>

#include "app/battle/BattleLoopFixture.h"
#include "app/battle/FightVo.h"
#include "app/utility/ArmatureHelpers.h"
#include "engine/Context.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Registration.h"
#include "platform/scene/Director.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

class BattleControlsTest : public BattleLoopFixture {
protected:
    // An effect armature as the skill effects make them; it plays without end.
    static std::shared_ptr<platform::Armature> effect() {
        auto armature = getAnim("scene", "eft_ui_di");
        EXPECT_TRUE(armature);
        return armature;
    }
    bool anyOwnCasting() const {
        for (const auto& [pos, s] : layer->getAllBattleSolders())
            if (s->getSide() == 1 && s->isCasting()) return true;
        return false;
    }
};

TEST_F(BattleControlsTest, ABigSkillFreezesTheOthersUntilTheScreenTickAfterTheCast) {
    campaign();
    enter();
    untilTheTickRuns();
    int casts = 0;
    for (int frame = 0; frame < 60 * 600 && casts < 2 && !layer->isBattleEnded(); ++frame) {
        harness().step();
        if (!anyOwnCasting()) continue;
        ++casts;
        // Everybody but the casters stands paused while an own big skill plays.
        for (const auto& [pos, s] : layer->getAllBattleSolders()) {
            if (s->isDead()) continue;
            EXPECT_EQ(s->getIsPaused(), !(s->getSide() == 1 && s->isCasting())) << pos;
        }
        while (anyOwnCasting()) harness().step();
        // The cast is over: the field moves again at the next screen tick, not before it.
        bool freed = false;
        for (int i = 0; i < 7 && !freed; ++i) {
            bool paused = false;
            for (const auto& [pos, s] : layer->getAllBattleSolders()) paused = paused || s->getIsPaused();
            freed = !paused;
            if (!freed) harness().step();
        }
        EXPECT_TRUE(freed) << "the screen tick frees the field within 0.1 s";
        EXPECT_EQ(layer->getScreenIn(), 0);
    }
    EXPECT_EQ(casts, 2) << "the campaign has own big skills to watch";
}

TEST_F(BattleControlsTest, EffectsPauseWithTheirSoldierAndAllFullScreenOnesResume) {
    campaign();
    enter();
    untilTheTickRuns();
    auto own = at(3);
    auto enemy = at(102);
    ASSERT_TRUE(own && enemy);
    const int64_t ownId = platform::JsonField::wholeAt(own->getPetData().getBase(), "ID").value_or(0);
    // On its effect layers: an armature, a holder with its armature under tag 100, and a
    // plain node that holds none.
    auto up = effect();
    own->getEftUpLayer()->addChild(up);
    auto holder = platform::Node::create();
    auto held = effect();
    holder->addChild(held, 0, 100);
    own->getEftDownLayer()->addChild(holder);
    own->getEftDownLayer()->addChild(platform::Node::create());
    // Full-screen effects are tagged with the soldier's configuration id.
    auto mine = effect();
    auto theirs = effect();
    layer->getEftsNode()->addChild(mine, 0, static_cast<int>(ownId));
    layer->getEftsNode()->addChild(theirs, 0, static_cast<int>(ownId) + 1);

    layer->setEftsPause(true, *own);
    EXPECT_TRUE(up->getAnimation().isPause());
    EXPECT_TRUE(held->getAnimation().isPause());
    EXPECT_TRUE(mine->isPaused());
    EXPECT_FALSE(theirs->isPaused());

    theirs->pause();
    layer->setEftsPause(false, *enemy);  // resuming frees every full-screen effect
    EXPECT_FALSE(mine->isPaused());
    EXPECT_FALSE(theirs->isPaused());
    EXPECT_TRUE(up->getAnimation().isPause()) << "the enemy's resume leaves the own soldier's layers";
    layer->resumeGame();
    EXPECT_FALSE(up->getAnimation().isPause());
    EXPECT_FALSE(held->getAnimation().isPause());

    // The whole game: every living soldier and its effects, and the dimming holds.
    layer->fadeScreenIn();
    layer->pauseGame();
    EXPECT_TRUE(layer->isPauseGame());
    EXPECT_TRUE(up->getAnimation().isPause());
    for (const auto& [pos, s] : layer->getAllBattleSolders()) EXPECT_TRUE(s->getIsPaused()) << pos;
    layer->resumeGame();
    EXPECT_FALSE(layer->isPauseGame());

    // Nothing pauses while the battle is skipped.
    flow.skip = true;
    layer->setEftsPause(true, *own);
    EXPECT_FALSE(up->getAnimation().isPause());
    EXPECT_FALSE(mine->isPaused());
    flow.skip = false;
}

TEST_F(BattleControlsTest, ThePaceButtonsAndTheSkip) {
    campaign();
    enter();
    untilTheTickRuns();
    auto& director = platform::Director::getInstance();
    layer->speedup();
    EXPECT_FLOAT_EQ(director.getTimeScale(), 10);
    EXPECT_EQ(flow.soundScale, 1);
    flow.timeScale = 3;
    flow.soundScale = 0.5;
    layer->speedFight(2);  // whatever the button offers, battles run at their pace
    EXPECT_FLOAT_EQ(director.getTimeScale(), 1);
    EXPECT_EQ(flow.timeScale, 1);
    EXPECT_EQ(flow.soundScale, 1);

    while (flow.atkCount < 3) harness().advance(0.1);
    director.setTimeScale(0.7f);
    layer->skip();
    EXPECT_TRUE(flow.skip);
    EXPECT_FLOAT_EQ(director.getTimeScale(), 1);
    EXPECT_EQ(flow.timeScale, 1);
    EXPECT_EQ(flow.soundScale, 0.1) << "a skipped battle's sounds are quiet";
}

TEST_F(BattleControlsTest, ABreakSendsTheSoldierHomeToRest) {
    campaign();
    enter();
    untilTheTickRuns();
    auto s = at(7);
    ASSERT_TRUE(s);
    s->setPosition(10, 10);
    s->setState(Soldier::ATK_EVT);
    g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::BT_TYPE_BREAK}, {"pos", 7}});
    EXPECT_EQ(s->getPosition(), s->getInitXY());
    EXPECT_EQ(s->getState(), "idle");
    // No soldier there: nothing.
    g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::BT_TYPE_BREAK}, {"pos", 19}});
}

// The boxes of a battle, as each enemy carried them when it fell: (wave, position) → boxes.
using Boxes = std::map<std::pair<int, int>, int>;

TEST_F(BattleControlsTest, BoxesAreSharedAlikePlayedOrSkipped) {
    auto run = [this](bool skipped) {
        if (layer) layer->removeFromParent();
        layer.reset();
        flow = TestFlow{};
        flow.boxes = 5;
        campaign();
        platform::Random::current().seed(23);
        Boxes fallen;
        auto heard = g_gameContext->addEvt(BATTLE_MSG::SOLDIERDEAD_EVT, [&](Json& e) {
            const int pos = e.value("defender", 0);
            if (pos > 100) fallen[{layer->getBigRound(), pos}] = at(pos)->getBoxNum();
        });
        enter();
        const std::vector<int> waves = layer->getBoxRound();
        if (skipped) {
            untilTheTickRuns();
            skipNow();
        }
        playOut();
        EXPECT_EQ(flow.outcome, "win");
        return std::make_pair(waves, fallen);
    };
    const auto played = run(false);
    const auto skipped = run(true);
    EXPECT_EQ(played, skipped);
    ASSERT_EQ(played.first.size(), 4u);  // waves 1 to 3
    int allotted = 0;
    for (int n : played.first) allotted += n;
    EXPECT_EQ(allotted, 5);
    int carried = 0;
    for (const auto& [key, n] : played.second) carried += n;
    EXPECT_EQ(carried, 5) << "every box of every wave went to one of its enemies";
    EXPECT_EQ(played.second.size(), 15u);
}

TEST_F(BattleControlsTest, WithoutBoxesEveryEnemyCarriesNone) {
    flow.boxes = 0;
    campaign();
    enter();
    EXPECT_EQ(layer->getBoxRound(), (std::vector<int>{0, 0, 0, 0}));
    for (const auto& [pos, s] : layer->getAllBattleSolders())
        if (s->getSide() == -1) EXPECT_EQ(s->getBoxNum(), 0) << pos;
}

}  // namespace
