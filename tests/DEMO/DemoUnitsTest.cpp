// The demo troops of the player model, the units that field them stage by stage, and the
// demo soldier's weak form, life and change event.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DEMO/DemoFixture.h"
#include "DEMO/GUForDemo.h"
#include "engine/Context.h"
#include "platform/anim/Armature.h"
#include "serviceModel/EventNames.h"

using platform::Json;

namespace {

// Checks the demo's troop tables in the player model, the units object that turns them into
// soldiers on the fixture's layer, and the demo soldier's own behaviour. Side, stage and wave
// select a list of Json records; getTroops() makes soldiers from them for empty places and returns
// a map with own soldiers at their place and enemies at 100 plus it. Living soldiers carry over
// from one call to the next, so the order of the calls matters.
class DemoUnitsTest : public DemoFixture {};

// Collects one value per record, in list order. Life lies a level deeper, at _hp under otherAttr,
// so "hp" is this helper's own key and not a field of the record; other keys are read directly and
// must be present as numbers.
std::vector<int> field(const Json& list, const char* key) {
    std::vector<int> out;
    for (const Json& f : list) {
        out.push_back(key == std::string("hp") ? f["otherAttr"]["_hp"].get<int>() : f[key].get<int>());
    }
    return out;
}

}  // namespace

TEST_F(DemoUnitsTest, ThePlayerModelHoldsTheDemoTroopsByStageAndWave) {
    struct Case {
        int side, stage, wave;
        std::vector<int> places, hp, styles;
    };
    const Case cases[] = {
        {1, 1, 1, {1, 2, 3, 4, 5}, {3000, 3000, 9000, 4000, 2000}, {1, 1, 1, 1, 1}},
        {1, 1, 2, {2, 4}, {8000, 8000}, {2, 2}},
        {1, 2, 1, {1, 5}, {8000, 8000}, {2, 2}},
        {-1, 1, 1, {1, 2, 3, 4, 5}, {4000, 4000, 8000, 4000, 4000}, {1, 1, 3, 1, 1}},
        {-1, 2, 1, {1, 2, 3, 4, 5}, {3000, 3000, 10000, 3000, 3000}, {1, 1, 3, 1, 1}},
        {1, 2, 2, {}, {}, {}},
        {-1, 1, 2, {}, {}, {}},
        {-1, 3, 1, {}, {}, {}},
        {1, 0, 1, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " stage " << c.stage << " wave " << c.wave);
        const Json list = c.side == 1 ? g_selfModel->getMyList(c.stage, c.wave) : g_selfModel->getEnemyList(c.stage, c.wave);
        EXPECT_EQ(field(list, "battlePos"), c.places);
        EXPECT_EQ(field(list, "hp"), c.hp);
        EXPECT_EQ(field(list, "style"), c.styles);
        for (const Json& f : list) {
            EXPECT_EQ(f["typeID"], 19010);
            EXPECT_EQ(f["side"], c.side);
            EXPECT_EQ(f["otherAttr"]["_atk"], 10);
            EXPECT_EQ(f["otherAttr"]["_def1"], 10);
            EXPECT_EQ(f["otherAttr"]["_def2"], 10);
        }
    }
    // Called without arguments, both lists default to stage 1, wave 1.
    EXPECT_EQ(g_selfModel->getMyList(), g_selfModel->getMyList(1, 1));
    EXPECT_EQ(g_selfModel->getEnemyList(), g_selfModel->getEnemyList(1, 1));
    EXPECT_EQ(g_selfModel->getMaxRound(), 2);
}

TEST_F(DemoUnitsTest, TheUnitsKeepTheSurvivorsAndFillOnlyTheEmptyPlaces) {
    demo::GUForDemo units(nullptr);
    EXPECT_EQ(units.initMyVoList().size(), 5u);
    EXPECT_EQ(units.getTotalRound(), 2);
    // With two rounds in total, round 2 is still to be fought and round 3 is past the end.
    EXPECT_FALSE(units.isFinish(2));
    EXPECT_TRUE(units.isFinish(3));

    auto troops = units.getTroops(*layer, 1, 1, 0);
    std::vector<int> keys;
    for (const auto& [pos, s] : troops) keys.push_back(pos);
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 4, 5, 101, 102, 103, 104, 105}));
    for (const auto& [pos, s] : troops) {
        EXPECT_STREQ(s->kind(), "NewSoldier");
        EXPECT_EQ(s->getParent(), layer->getSceneNode().get());
        EXPECT_EQ(s->isVisible(), pos < 100) << pos;  // enemies start hidden
        EXPECT_FALSE(s->isRemain());
    }
    EXPECT_DOUBLE_EQ(troops[3]->getMaxHp(), 9000);
    EXPECT_EQ(units.getMyVoList().size(), 5u);

    // The soldier at place 2 falls; the second wave fills its place and no other.
    troops[2]->setDead();
    // Wave 2 offers soldiers of 8000 life for places 2 and 4. Place 4 is still held, so its
    // soldier of 4000 stays and is marked as remaining, and place 2 alone gets a new one.
    auto second = units.getTroops(*layer, 1, 2, 1);
    EXPECT_EQ(second.size(), 10u);
    EXPECT_NE(second[2], troops[2]);
    EXPECT_FALSE(second[2]->isRemain());
    EXPECT_DOUBLE_EQ(second[2]->getMaxHp(), 8000);
    EXPECT_EQ(second[4], troops[4]);
    EXPECT_TRUE(second[4]->isRemain());
    EXPECT_DOUBLE_EQ(second[4]->getMaxHp(), 4000);
    EXPECT_FALSE(troops[2]->getParent());

    // Only the enemies' tables: the own side is left as it stands.
    auto enemies = units.getTroops(*layer, 2, 1, -1);
    EXPECT_EQ(enemies.size(), 10u);
    EXPECT_TRUE(enemies[101]->isRemain());

    // Besides emptying the records, clear() takes the soldiers off the layer. The maps held here
    // keep the objects alive, so their parent can still be asked for.
    units.clear();
    EXPECT_TRUE(units.getMyVoList().empty());
    EXPECT_FALSE(second[4]->getParent());
}

// Pets 10001 to 10004 have a weak form and 10005 lies just past that range; without one,
// switchToWeak() leaves the avatar showing. After a touch has ended the form, a second call
// changes nothing.
TEST_F(DemoUnitsTest, OnlyTheFourDemoHeroesHaveAWeakFormAndATouchBringsTheAvatarBack) {
    for (const int64_t pet : {10001, 10002, 10003, 10004, 10005, 10009, 19010}) {
        SCOPED_TRACE(pet);
        auto s = soldier(pet, 3);
        harness().step();
        ASSERT_TRUE(s->getAvatar());
        s->switchToWeak();
        const bool hero = pet >= 10001 && pet <= 10004;
        EXPECT_EQ(s->isSoldierWeak(), hero);
        EXPECT_EQ(s->getAvatar()->isVisible(), !hero);
        if (hero) {
            auto form = std::dynamic_pointer_cast<platform::Armature>(s->weakForm());
            ASSERT_TRUE(form);
            EXPECT_EQ(form->getName(), "weakForm");
            // The form's number is the pet's ID less 10000, so 10003 gives demo_hero3.
            EXPECT_EQ(demo::NewSoldier::weakFormName(pet), "demo_hero" + std::to_string(pet - 10000));
            // A touch beside the soldier leaves it weak; one on it brings the avatar back.
            const auto at = s->convertToWorldSpace({0, 40});
            harness().tap({at.x + 200, at.y});
            EXPECT_TRUE(s->isSoldierWeak());
            harness().tap(at);
            EXPECT_FALSE(s->isSoldierWeak());
            EXPECT_TRUE(s->getAvatar()->isVisible());
            EXPECT_FALSE(s->getChildByName("weakForm"));
            // The weak form comes once.
            s->switchToWeak();
            EXPECT_FALSE(s->isSoldierWeak());
        } else {
            EXPECT_EQ(demo::NewSoldier::weakFormName(pet), "");
        }
        // The next pet is set on the same place, so this one leaves before the next taps land
        // there.
        s->removeFromParent();
    }
}

TEST_F(DemoUnitsTest, TheDemoLifeIsCurrentAndMaximumAndTheChangeEventNamesTheSoldier) {
    auto s = soldier(10001, 2);
    s->setDemoHp(7500);
    EXPECT_DOUBLE_EQ(s->getCurHp(), 7500);
    EXPECT_DOUBLE_EQ(s->getMaxHp(), 7500);

    std::vector<Json> seen;
    auto entry = g_gameContext->addEvt(BATTLE_MSG::SOLDIERCHANGE_EVT, [&](Json& e) { seen.push_back(e["param"]); });
    s->changePet();
    ASSERT_EQ(seen.size(), 1u);
    // The event names the soldier by its place, 2, and not by its pet, 10001.
    EXPECT_EQ(seen[0]["changer"], 2);
    EXPECT_TRUE(seen[0]["skill"].is_null());

    // Turns leave a demo soldier as it is.
    s->changeSoldier();
    s->initARound();
    EXPECT_DOUBLE_EQ(s->getCurHp(), 7500);
}
