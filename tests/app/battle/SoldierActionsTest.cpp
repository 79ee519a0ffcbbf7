// What a soldier does on the field: its state table, its animations' hits and completions,
// the skill pool's steps, grid moves between the cells of its side, and the changes of its
// record (a data change, a transformation).
#include <gtest/gtest.h>

#include <algorithm>

#include "app/battle/AttackArgs.h"
#include "app/battle/BattleField.h"
#include "app/battle/BattleLoopFixture.h"
#include "app/battle/BattlePoints.h"
#include "app/battle/FightVo.h"
#include "app/battle/HeadlessCardLook.h"
#include "app/battle/SkillPool.h"
#include "app/battle/SoldierLook.h"
#include "data/SkillVo.h"

namespace {

using platform::Json;

// Records the states and the bar; completes every animation at once (no card to play on).
class StateLook : public SoldierLook {
public:
    // The card hangs below the avatar, so the two stay distinct nodes as the soldier expects of a
    // look. Until this has run, getCardNode returns null.
    std::shared_ptr<platform::Node> createAvatar(const FightVo&, const std::string&, double, double, int,
                                                 bool) override {
        cardNode = platform::Node::create();
        auto avatar = platform::Node::create();
        avatar->addChild(cardNode);
        return avatar;
    }
    std::shared_ptr<platform::Node> getCardNode() const override { return cardNode; }
    double getCardNodeScale() const override { return cardScale; }
    void setCardNodeScale(double scale) override { cardScale = scale; }
    void setHpBar(double current, double maximum) override { bars.push_back({current, maximum}); }
    void setEnBar(double, double) override {}
    // Event and resulting state are kept as one line, so a test can tell "rest>idle" from
    // "idle>idle" although both end in the same state.
    void playState(const std::string& event, const std::string& state) override { states.push_back(event + ">" + state); }
    void playDeath(bool) override {}
    void playDodge() override {}
    void dropBlood(double, int) override {}
    void showHurtEft(const SkillVo&, bool, int) override {}
    void showEftType(int, const std::string&, double, const std::string&) override {}
    void setAvatarVisible(bool) override {}
    void showBattleCard() override {}
    void clearEft() override {}
    void knockBack() override {}
    void pull() override {}
    void collect() override {}

    std::shared_ptr<platform::Node> cardNode;
    double cardScale = 1;
    std::vector<std::string> states;
    std::vector<std::pair<double, double>> bars;
};

// The field of one side's soldiers, in ascending battle position.
class TestField : public BattleField {
public:
    // The list is handed out as a copy in its stored order. The fixture's soldier() sorts it after
    // each insertion; a test that filled it by hand would have to keep that order itself.
    std::vector<std::shared_ptr<Soldier>> fieldSoldiers() const override { return soldiers; }
    int standbyCount(int) const override { return 0; }
    bool isShowingFullScreenEft() const override { return fullScreen; }
    void setShowingFullScreenEft(bool showing) override {
        // Only switching on is counted. A banner that has opened and closed again therefore leaves
        // banners at 1 and fullScreen at false, which is how the big skill test recognises it.
        fullScreen = showing;
        if (showing) ++banners;
    }
    // This is a balance, not a total: a fade in and its fade out bring it back to where it was.
    void fadeScreenIn() override { ++dimmed; }
    void fadeScreenOut() override { --dimmed; }
    void saySthCallback(Soldier&) override { ++said; }

    std::vector<std::shared_ptr<Soldier>> soldiers;
    bool fullScreen = false;
    int banners = 0, dimmed = 0, said = 0;
};

class SoldierActionsTest : public BattleLoopFixture {
protected:
    // A soldier of `typeID` on `pos` (enemy positions above 100), on the test field.
    std::shared_ptr<Soldier> soldier(int64_t typeID, int pos, std::unique_ptr<SoldierLook> look = nullptr) {
        // The side is read from the position: 102 gives side -1 and posindex 2, while battlePos
        // stays 102. A position of exactly 100 would count as the own side with posindex 0.
        const int side = pos > 100 ? -1 : 1;
        // The records are held by pointer, so a growing vector does not move the record an earlier
        // soldier was created from.
        records.push_back(std::make_unique<FightVo>(Json{{"typeID", typeID},
                                                         {"side", side},
                                                         {"style", 2},
                                                         {"posindex", pos % 100},
                                                         {"battlePos", pos},
                                                         {"otherAttr", {{"_hp", 1000}, {"_atk", 100}, {"_speed", 1000}}}}));
        auto s = Soldier::create(*records.back(), flow, std::move(look));
        // The field is set before the states and the status are initialised, and the soldier joins
        // the list last, when it is ready to be found by the others.
        s->setField(field);
        s->initSoldierState();
        s->initStatus(true);
        field->soldiers.push_back(s);
        // Tests create soldiers in whatever order reads best, for example 8, 2, 14, 18, so the
        // ascending order the field promises is restored here.
        std::sort(field->soldiers.begin(), field->soldiers.end(),
                  [](auto& a, auto& b) { return a->getBattlePos() < b->getBattlePos(); });
        return s;
    }
    std::shared_ptr<TestField> field = std::make_shared<TestField>();
    std::vector<std::unique_ptr<FightVo>> records;
};

TEST_F(SoldierActionsTest, TheStateTable) {
    auto look = std::make_unique<StateLook>();
    // The reference is taken before the look is moved into the soldier. It stays usable because
    // moving the pointer does not move the object, but only as long as the look itself lives.
    StateLook& seen = *look;
    auto s = soldier(10025, 3, std::move(look));
    ASSERT_EQ(seen.states, (std::vector<std::string>{"idle>idle"}));
    s->setState("idle");  // a repeated "idle" is ignored
    s->setState("rest");  // "rest" on an idle soldier replays
    s->setState("kill");
    s->setState("kill");  // the dead leave only by "relive"
    s->setState("suffer");
    s->setState("relive");
    // Six calls add three lines to the first one: the repeated "idle", the second "kill" and the
    // "suffer" of a dead soldier leave no trace. The event is recorded beside the state, so death
    // reads "kill>dead" and revival "relive>idle".
    EXPECT_EQ(seen.states, (std::vector<std::string>{"idle>idle", "rest>idle", "kill>dead", "relive>idle"}));
    EXPECT_EQ(s->getState(), "idle");
    // A state the table does not know leaves no name.
    s->setState("dance");
    EXPECT_EQ(s->getState(), "");
}

TEST_F(SoldierActionsTest, TheLifeBarIsClampedAndTheCardScaleGoesByColumn) {
    auto look = std::make_unique<StateLook>();
    StateLook& seen = *look;
    auto s = soldier(10025, 3, std::move(look));
    // Setting up the soldier may have drawn its bar already; what was recorded so far is dropped
    // to leave just the two calls below.
    seen.bars.clear();
    s->setHpBar_(150, 100);
    s->setHpBar_(-5, 100);
    // The value is held between 0 and the maximum before it reaches the look: 150 of 100 arrives
    // as 100, and -5 as 0.
    EXPECT_EQ(seen.bars, (std::vector<std::pair<double, double>>{{100, 100}, {0, 100}}));
    struct Case {
        int pos;
        int column;
        double scale;
    };
    // The columns repeat every five cells and the enemy's 100 does not count: 14 is the fourth
    // cell of the third row, and 105 shares column 5 and its scale 0.9 with 5. The card grows with
    // the column, from 0.6 in the first to 0.9 in the fifth.
    for (const Case c : {Case{1, 1, 0.6}, Case{3, 3, 0.75}, Case{5, 5, 0.9}, Case{105, 5, 0.9}, Case{14, 4, 0.85}}) {
        auto l = std::make_unique<StateLook>();
        StateLook& card = *l;
        auto u = soldier(10025, c.pos, std::move(l));
        EXPECT_EQ(u->getColIndex(), c.column) << c.pos;
        EXPECT_DOUBLE_EQ(card.cardScale, c.scale) << c.pos;
    }
}

TEST_F(SoldierActionsTest, ANormalAttackLandsOnceCompletesTheTurnAndRests) {
    // The attacker gets a look whose animations take time, so the test can examine the attack
    // while it runs and move the clock to its end. The target needs no look.
    auto attacker = soldier(10025, 3, std::make_unique<HeadlessCardLook>());
    auto target = soldier(10026, 102);
    int hits = 0;
    auto args = std::make_shared<AttackArgs>();
    args->completed = [&](Soldier&, AttackArgs& a) {
        ++hits;
        EXPECT_FALSE(a.isFollow);
    };
    args->skill = attacker->getPetData().getNorSkill();
    args->isNormal = true;
    int started = 0;
    // This callback reports the start of the action and has run by the time normalAttack returns;
    // args->completed reports the hit, which needs the clock to advance.
    attacker->normalAttack(args, [&](Soldier&, Soldier* t, const SkillVo*, AttackArgs&) {
        ++started;
        EXPECT_EQ(t, target.get());
    }, target.get());
    EXPECT_EQ(attacker->getState(), "attacking");
    EXPECT_EQ(started, 1);
    // During the attack the drawing order is the position plus 1000, which lifts the attacker
    // above soldiers at rest. It has to fall back to 3 afterwards, or the soldier would keep
    // covering its neighbours.
    EXPECT_EQ(attacker->getLocalZOrder(), 3 + 1000);
    // Mind the sense of this method: it is false while the attack runs and true once the soldier
    // is free again, as the second check below shows.
    EXPECT_FALSE(attacker->isAtking());
    harness().advance(0.65);  // a close attack lands and ends at 0.6 s
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(attacker->isTurnComplete());
    EXPECT_EQ(attacker->getState(), "idle");
    EXPECT_EQ(attacker->getLocalZOrder(), 3);
    EXPECT_TRUE(attacker->isAtking());
    // Something on the upper effect layer holds the loop.
    attacker->getAvatarCardNode()->getChildren().front()->addChild(platform::Node::create());
    // The turn is complete and the state is still "idle" here, so it is the added node alone that
    // turns the answer back to false. An effect has to leave that layer before the loop can go on.
    EXPECT_FALSE(attacker->isAtking());
}

TEST_F(SoldierActionsTest, AComboHitLeavesTheTurnOpenAndRepeatsAsFollowHits) {
    auto caster = soldier(10026, 7);
    auto partner = soldier(10025, 3);
    auto args = std::make_shared<AttackArgs>();
    std::vector<bool> follows;
    // The flag is copied at the moment of the call, since the same args object serves both the
    // first hit and its repetition.
    args->completed = [&](Soldier&, AttackArgs& a) { follows.push_back(a.isFollow); };
    args->skill = caster->getPetData().getComboSkill();
    // The test stops here if the pet has no combo skill; the comparisons further down would
    // otherwise match null with null.
    ASSERT_TRUE(args->skill);
    flow.skip = true;  // no banner, nobody moves; the soldier still passes "stop" and "combo"
    // The last argument makes this a combo, and the target handed over is the partner on the
    // caster's own side. The skill pool then holds the combo skill instead of the big one.
    caster->qteAttack(args, nullptr, partner.get(), true);
    EXPECT_EQ(caster->getSkillPool().getSkill(), caster->getPetData().getComboSkill());
    EXPECT_EQ(field->banners, 0);
    EXPECT_EQ(field->said, 1);
    EXPECT_FALSE(caster->isTurnComplete());
    // The caster has no look to send frame events, so the hit is triggered by hand. This single
    // event calls completed twice, first as the blow itself and then as a follow hit, and neither
    // call closes the turn.
    caster->onFrameEvtCallback("fitcb");
    EXPECT_EQ(follows, (std::vector<bool>{false, true}));
    EXPECT_FALSE(caster->isTurnComplete());
}

TEST_F(SoldierActionsTest, ABigSkillShowsItsBannerAndARangedOneStartsFromHome) {
    auto caster = soldier(10027, 9, std::make_unique<HeadlessCardLook>());
    auto target = soldier(10025, 102);
    // The caster is moved away from its cell first. Otherwise the later comparison with
    // getDestPos(9, 1) could not show that the action put it back home.
    caster->setPosition(0, 0);
    // No skill is set in the args; the callback below checks that the caster brings its own big
    // skill.
    auto args = std::make_shared<AttackArgs>();
    int started = 0;
    caster->qteAttack(args, [&](Soldier&, Soldier*, const SkillVo* skill, AttackArgs&) {
        ++started;
        EXPECT_EQ(skill, caster->getPetData().getBigSkill());
    }, target.get(), false);
    // One banner was counted and the full-screen flag is off again, so the banner has opened and
    // closed within the call, before the clock was moved.
    EXPECT_EQ(field->banners, 1);
    EXPECT_FALSE(field->fullScreen);
    EXPECT_EQ(field->said, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(caster->getState(), "casting");
    EXPECT_EQ(caster->getPosition(), getDestPos(9, 1));
    // A soldier that is dead when its action starts calls nothing back.
    target->setState(Soldier::KILLED_EVT);
    target->setDead();
    int late = 0;
    target->qteAttack(std::make_shared<AttackArgs>(), [&](Soldier&, Soldier*, const SkillVo*, AttackArgs&) { ++late; },
                      caster.get(), false);
    EXPECT_EQ(late, 0);
}

TEST_F(SoldierActionsTest, AnAttackerKilledByACounterDuringItsAttackFallsWhenItEnds) {
    auto attacker = soldier(10025, 3, std::make_unique<HeadlessCardLook>());
    auto target = soldier(10026, 102);
    auto args = std::make_shared<AttackArgs>();
    args->skill = attacker->getPetData().getNorSkill();
    // The hit callback kills the attacker itself, standing in for a counter that arrives in the
    // middle of the attack. The end of the attack must then lead to "dead" and not back to "idle".
    args->completed = [&](Soldier& a, AttackArgs&) { a.setDead(); };
    attacker->normalAttack(args, nullptr, target.get());
    harness().advance(1);
    EXPECT_EQ(attacker->getState(), "dead");
}

TEST_F(SoldierActionsTest, GridMovesChangeTheCellNotThePlace) {
    // A case places the mover on pos, puts comrades on the living and dead cells, applies the move
    // and expects the mover on cell. A blocked move or one at the edge expects the starting cell.
    struct Case {
        const char* name;
        int pos;
        std::vector<int> living, dead;
        void (Soldier::*move)();
        int cell;
    };
    // A row has five cells, so a knock back adds 5 and a pull takes 5 away: 7 goes to 12, 12 to 7.
    // Row 4 is the last and row 1 the first, so 17 and 3 stay. An enemy moves the same way within
    // its own numbers, 107 to 112.
    const Case cases[] = {
        {"knock back from row 2", 7, {}, {}, &Soldier::KnockBack, 12},
        {"knock back from row 4", 17, {}, {}, &Soldier::KnockBack, 17},
        {"knock back onto a comrade", 7, {12}, {}, &Soldier::KnockBack, 7},
        {"knock back onto the fallen", 7, {}, {12}, &Soldier::KnockBack, 12},
        {"knock back an enemy", 107, {}, {}, &Soldier::KnockBack, 112},
        {"pull from row 3", 12, {}, {}, &Soldier::Pull, 7},
        {"pull from row 1", 3, {}, {}, &Soldier::Pull, 3},
    };
    for (const Case& c : cases) {
        // The field is emptied for each case, since a mover left over from an earlier one could
        // stand on the cell under test and block it.
        field->soldiers.clear();
        auto mover = soldier(10025, c.pos);
        for (int p : c.living) soldier(10026, p);
        for (int p : c.dead) soldier(10026, p)->setDead();
        ((*mover).*c.move)();
        // A soldier has two positions. The current one names the cell it occupies now, while
        // getBattlePos keeps the one it was placed on and identifies it. The node stands where the
        // current cell is, without waiting for the clock.
        EXPECT_EQ(mover->getCurBattlePos(), c.cell) << c.name;
        EXPECT_EQ(mover->getBattlePos(), c.pos) << c.name;
        EXPECT_EQ(mover->getPosition(), getDestPos(c.cell, mover->getSide())) << c.name;
    }
}

TEST_F(SoldierActionsTest, CollectFillsTheColumnFromItsNeighboursUnlessAComradeStandsBehind) {
    // Column 3: the collector on 8, neighbours on 2 (next to 3) and 14 (next to 13).
    auto collector = soldier(10025, 8);
    // Column 3 consists of 3, 8, 13 and 18. The neighbours stand beside the cells before and
    // behind the collector, so each has one step sideways to make: 2 to 3, and 14 to 13.
    auto left = soldier(10026, 2);
    auto right = soldier(10026, 14);
    auto behind = soldier(10027, 18);
    collector->Collect();
    EXPECT_EQ(left->getCurBattlePos(), 2) << "a comrade behind in the column blocks it";
    // Once the comrade on 18 has fallen it no longer counts, and the same call now moves both
    // neighbours. The collector itself keeps its cell.
    behind->setDead();
    collector->Collect();
    EXPECT_EQ(left->getCurBattlePos(), 3);
    EXPECT_EQ(right->getCurBattlePos(), 13);
    EXPECT_EQ(collector->getCurBattlePos(), 8);
}

TEST_F(SoldierActionsTest, ADataChangeGivesTheSkillPoolTheRecordsSkills) {
    auto s = soldier(10027, 9);
    EXPECT_EQ(s->getSkillPool().getSkill()->getId(), 1006);
    // This record belongs to another pet, 10026, so the skills it brings differ from those the
    // soldier starts with.
    const FightVo other(Json{{"typeID", 10026}, {"side", 1}, {"battlePos", 9}, {"otherAttr", {{"_hp", 10}}}});
    s->changeSoldierData(other);
    EXPECT_EQ(s->getSkillPool().getSkill()->getId(), 1004);
    EXPECT_EQ(s->getSkillPool().getAtk()->getId(), 1003);
    // After this change the pool and the record no longer belong to the same pet. Code that needs
    // the skills in use has to ask the pool, not derive them from the record's id.
    EXPECT_EQ(s->getPetData().getId(), 10027) << "the soldier's own record stays";
}

TEST_F(SoldierActionsTest, ATransformationBecomesTheChangePetKeepingLifeAndPlace) {
    auto s = soldier(10027, 9);
    // 640 is neither 0 nor the soldier's maximum of 1000, so a transformation that refilled or
    // reset the life would be noticed.
    s->getPetData().setCurHp(640);
    s->setChangePetData();
    // Unlike the data change above, this replaces the soldier's own record: the id, the name and
    // the skills become those of 10025, while the current life and the position are carried over.
    EXPECT_EQ(s->getPetData().getId(), 10025);
    EXPECT_EQ(s->getPetData().getBase().value("name", ""), "Emberclaw");
    EXPECT_EQ(s->getSkillPool().getSkill()->getId(), 1002);
    EXPECT_EQ(s->getCurHp(), 640);
    EXPECT_EQ(s->getPetData()._battlePos, 9);
    // A row without `changePet` stays what it is.
    s->setChangePetData();
    EXPECT_EQ(s->getPetData().getId(), 10025);
}

}  // namespace
