// The buff pool: lifetimes by countdown moment, stacking, the dropped second stun, shield,
// immunities, poison before maximum life, energy and the attribute rebuild.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleFixture.h"
#include "engine/Context.h"
#include "app/battle/BuffOwner.h"
#include "app/battle/BuffPool.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// A soldier's side of the pool, recording what the pool asks of it.
class RecordingOwner : public BuffOwner {
public:
    explicit RecordingOwner(std::unique_ptr<FightVo> r) : record(std::move(r)) {}
    FightVo& getPetData() override { return *record; }
    int getBattlePos() const override { return record->_battlePos; }
    bool isDead() const override { return dead; }
    bool isSkip() const override { return skip; }
    int getNoDizz() const override { return noDizz; }
    // Only noted, not taken off the record's life, so a test sees the amount of each countdown
    // separately.
    void addHpByBuff(double delta) override { hpChanges.push_back(delta); }
    void addEnergy(double delta) override { energy += delta; }
    void breakAction() override { ++breaks; }
    void setCureRate(double rate) override { cureRate = rate; }
    void showEftType(int kind, const std::string& image, double number, const std::string& font) override {
        tips.push_back({kind, image, number, font});
    }
    std::shared_ptr<platform::Node> getAvatarCardNode() override { return card; }
    double getCardNodeScale() const override { return cardScale; }
    platform::Size getAvatarSize() const override { return {56, 56}; }
    void knockBack() override { moves.push_back("knockBack"); }
    void pull() override { moves.push_back("pull"); }
    void collect() override { moves.push_back("collect"); }

    // The defaulted comparison lets a test check a whole list of tips at once, order included.
    struct Tip {
        int kind;
        std::string image;
        double number;
        std::string font;
        bool operator==(const Tip&) const = default;
    };
    std::unique_ptr<FightVo> record;
    bool dead = false, skip = false;
    int noDizz = 0;
    std::vector<double> hpChanges;
    double energy = 0;
    int breaks = 0;
    double cureRate = 1;
    std::vector<Tip> tips;
    std::vector<std::string> moves;
    std::shared_ptr<platform::Node> card = platform::Node::create();  // the card avatar's card node
    double cardScale = 0.5;
};

class BuffPoolTest : public BattleFixture {
protected:
    // Starts owner and pool afresh, so counts, tips and entries from an earlier build() in the
    // same test are gone. Only the record is kept from the fixture's unit; its position 7 is the
    // one the pool reports in events.
    void build(Json attr) {
        auto u = unit(10025, 1, 7, std::move(attr));
        owner = std::make_unique<RecordingOwner>(std::move(u->record));
        pool = std::make_unique<BuffPool>(*owner);
    }
    // Declared before pool, which is built on *owner: members are destroyed in reverse order, so
    // at the end of a test the pool goes first.
    std::unique_ptr<RecordingOwner> owner;
    std::unique_ptr<BuffPool> pool;
};

TEST_F(BuffPoolTest, AStunEndsByItsCountdownMoment) {
    struct Case {
        int reduce;
        bool stunnedAtNextTurn;  // after the turn-start countdown
    };
    // A stun of one round with moment 1 is counted down when the turn comes up and is gone before
    // the soldier acts. With moment 2 it survives that call, costs the soldier the turn and ends
    // with updBuffByRound(2).
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        build({{"_atk", 100}});
        pool->trigBuff(301, 1, 0, 0, false, c.reduce, 103);
        EXPECT_EQ(owner->breaks, 1);
        pool->updBuffByRound(1, true);  // the next turn comes up
        EXPECT_EQ(pool->isDizziness(), c.stunnedAtNextTurn) << c.reduce;
        pool->updBuffByRound(2);  // that turn is over
        EXPECT_FALSE(pool->isDizziness()) << c.reduce;
    }
}

TEST_F(BuffPoolTest, ASecondStunShieldOrOneBloodIsDropped) {
    build({{"_atk", 1000}});
    for (int type : {301, 314, 308}) {
        pool->trigBuff(type, 2, 5000, 0, false, 1, 103);
        pool->trigBuff(type, 5, 9000, 0, false, 1, 104);
    }
    ASSERT_EQ(pool->entries().size(), 3u);
    // The first shield is 5000 ten-thousandths of the attack 1000, so 500. Replacing it would give
    // 900 and stacking 1400.
    EXPECT_EQ(pool->getShieldsValue(), 500);
    // The dropped stun does not break the action a second time.
    EXPECT_EQ(owner->breaks, 1);
    // The longer second effect does not stretch the first one's two rounds either.
    for (const auto& e : pool->entries()) EXPECT_EQ(e.round, 2);
}

TEST_F(BuffPoolTest, EntriesStackAndEndOnTheirOwn) {
    build({{"_atk", 100}, {"_hp", 1000}});
    pool->trigBuff(303, 1, 30, 0, false, 1, 103);
    pool->trigBuff(303, 2, 20, 0, false, 1, 104);
    pool->trigBuff(317, 3, 1000, 0, false, 1, 105);
    // The values add up, 30 + 20, while the position comes from the latest entry.
    EXPECT_EQ(pool->getBuffVal(303), (std::pair<double, int>{50, 104}));
    pool->updBuffByRound(1, true);  // poison only, though the maximum-life effect lasts
    pool->updBuffByRound(1, true);  // the second poison still runs
    pool->updBuffByRound(1, true);  // no poison left: a tenth of the maximum life
    // The first countdown takes both poisons as one change of 50 and ends the one-round entry; the
    // second takes the remaining 20. The third takes 1000 ten-thousandths of the maximum life
    // 1000, which is 100.
    EXPECT_EQ(owner->hpChanges, (std::vector<double>{-50, -20, -100}));
    // Type 317 had three rounds and is gone after three countdowns, so its rounds ran down even
    // while poison kept it from acting.
    EXPECT_TRUE(pool->entries().empty());
}

TEST_F(BuffPoolTest, ImmunitiesShowTheirTipAndAnswerFalse) {
    struct Case {
        int type;
        const char* field;
        const char* tip;
        // A member pointer, so that one loop can ask each type its own question.
        bool (BuffPool::*question)() const;
    };
    const std::vector<Case> cases = {
        {301, "_noDizziness", "no_dizziness", &BuffPool::isDizziness},
        {303, "_noPoisoning", "no_poison", &BuffPool::isPoisoning},
        {306, "_noSilence", "no_chenmo", &BuffPool::isSilence},
        {307, "_noStopAnger", "no_fengnu", &BuffPool::isStopAng},
    };
    for (const auto& c : cases) {
        build({{c.field, 1}});
        pool->trigBuff(c.type, 2, 10, 0, false, 1, 103);
        // The raw pointer is needed because std::unique_ptr has no ->* operator.
        EXPECT_FALSE((pool.get()->*c.question)()) << c.type;
        EXPECT_EQ(pool->entries().size(), 1u) << c.type;  // recorded all the same
        ASSERT_FALSE(owner->tips.empty());
        EXPECT_EQ(owner->tips.front().image, c.tip);
    }
}

TEST_F(BuffPoolTest, AnImmuneStunStillBreaksTheActionAndSendsItsEvent) {
    build({{"_noDizziness", 1}});
    std::vector<int> broken;
    auto listener = g_gameContext->addEvt(BATTLE_MSG::BT_TYPE_BREAK, [&](Json& event) {
        broken.push_back(event["pos"].get<int>());
    });
    pool->trigBuff(301, 1, 0, 0, false, 1, 103);
    EXPECT_EQ(owner->breaks, 1);
    // The event names the stunned soldier's position 7, not the 103 the stun came from.
    EXPECT_EQ(broken, (std::vector<int>{7}));
    EXPECT_FALSE(pool->isDizziness());
}

// The owner's count of immune rounds works differently from the _noDizziness attribute above: no
// entry is recorded, no action broken and no event sent. Only the tip is the same.
TEST_F(BuffPoolTest, RoundsOfDizzinessImmunityRefuseTheStunWhole) {
    build({});
    int heard = 0;
    auto listener = g_gameContext->addEvt(BATTLE_MSG::BT_TYPE_BREAK, [&](Json&) { ++heard; });
    owner->noDizz = 2;
    pool->trigBuff(301, 1, 0, 0, false, 1, 103);
    EXPECT_FALSE(pool->isDizziness());
    EXPECT_TRUE(pool->entries().empty());
    EXPECT_EQ(owner->breaks, 0);
    EXPECT_EQ(heard, 0);
    ASSERT_EQ(owner->tips.size(), 1u);
    EXPECT_EQ(owner->tips[0].image, "no_dizziness");
    // Once the immunity has run out the next stun holds.
    owner->noDizz = 0;
    pool->trigBuff(301, 1, 0, 0, false, 1, 103);
    EXPECT_TRUE(pool->isDizziness());
    EXPECT_EQ(heard, 1);
}

TEST_F(BuffPoolTest, TheShieldGoesAtZeroPoints) {
    build({{"_atk", 333}});
    pool->trigBuff(314, 3, 10000, 0, false, 1, 103);
    EXPECT_EQ(pool->getShieldsValue(), 333);
    // Three rounds are still left, so it is the points and not the countdown that end the shield
    // here.
    pool->setShieldsValue(0);
    EXPECT_FALSE(pool->isShields());
}

TEST_F(BuffPoolTest, AttributesAreRebuiltFromTheEntries) {
    build({{"_atk", 500}});
    pool->trigBuff(1, 2, 50, 0, false, 1, 103);
    pool->trigBuff(51, 1, 1000, 0, false, 2, 103);
    // Type 1 adds a flat 50 and type 51 adds 1000 ten-thousandths on top of that: (500 + 50) × 1.1
    // = 605. Taking the percentage first would give 600.
    EXPECT_DOUBLE_EQ(owner->record->getAtk(), 605);
    // Ends only the type 51 entry, whose countdown moment is 2. The flat 50 counts down at moment
    // 1 and stays, which leaves 550.
    pool->updBuffByRound(2);
    EXPECT_DOUBLE_EQ(owner->record->getAtk(), 550);
    pool->clear();
    EXPECT_DOUBLE_EQ(owner->record->getAtk(), 500);
}

TEST_F(BuffPoolTest, TipsAndReducedHealing) {
    build({});
    pool->trigBuff(52, 2, 300, 0, false, 1, 103);
    pool->trigBuff(51, 2, -500, 0, false, 1, 103);
    pool->trigBuff(167, 2, 0.5, 0, false, 1, 103);
    // The 0.5 reaches the owner as it is, without the division by ten thousand that the attack and
    // shield values go through.
    EXPECT_DOUBLE_EQ(owner->cureRate, 0.5);
    // Two tips for three effects: the reduced healing shows none.
    EXPECT_EQ(owner->tips, (std::vector<RecordingOwner::Tip>{{5, "recove", 300, "g"}, {6, "att_down", -1, "r"}}));
    owner->skip = true;
    owner->tips.clear();
    pool->trigBuff(52, 2, 300, 0, false, 1, 103);
    EXPECT_TRUE(owner->tips.empty());  // nothing shows in a skipped battle
}

TEST_F(BuffPoolTest, EnergyAndMovesAreOnceOnly) {
    build({});
    pool->trigBuff(6, 3, 2, 0, false, 1, 103);
    // Zero rounds work as well as three, since energy is changed at once: 2 − 1 = 1.
    pool->trigBuff(6, 0, -1, 0, false, 1, 103);
    pool->trigBuff(311, 2, 0, 0, false, 1, 103);
    pool->trigBuff(312, 2, 0, 0, false, 1, 103);
    pool->trigBuff(313, 2, 0, 0, false, 1, 103);
    EXPECT_DOUBLE_EQ(owner->energy, 1);
    EXPECT_EQ(owner->moves, (std::vector<std::string>{"knockBack", "pull", "collect"}));
    // Although each call gave its rounds, nothing is left to count down, so a later turn cannot
    // repeat the change or the move.
    EXPECT_TRUE(pool->entries().empty());

    build({{"_noReduceEnergy", 1}});
    pool->trigBuff(6, 0, -2, 0, false, 1, 103);
    // The loss is refused whole, not reduced, and the tip tells the player so.
    EXPECT_DOUBLE_EQ(owner->energy, 0);
    EXPECT_EQ(owner->tips.back().image, "no_angdown");
}

TEST_F(BuffPoolTest, ADeadOwnerTakesNothing) {
    build({});
    owner->dead = true;
    pool->trigBuff(303, 2, 10, 0, false, 1, 103);
    EXPECT_TRUE(pool->entries().empty());
}

// The icons stand on the card node at z-order 1000, placed in fractions of the avatar's
// size and scaled against the card's own scale.
TEST_F(BuffPoolTest, IconsStandOnTheCardWhileTheirTypeLasts) {
    struct Case {
        int resId;
        platform::Vec2 at;  // 56 × fraction / card scale 0.5
    };
    // Row 7 works out at half the width and the full height: 56 × 0.5 / 0.5 = 56 and 56 × 1 / 0.5
    // = 112. Row 8 gives 56 × 0.6 / 0.5 = 67.2 and 56 × 0.3 / 0.5 = 33.6.
    for (const Case c : {Case{7, {56, 112}}, Case{8, {67.2f, 33.6f}}}) {
        build({});
        pool->trigBuff(301, 1, 0, c.resId, false, 2, 103);
        pool->trigBuff(301, 1, 0, c.resId, false, 2, 103);  // dropped: still one icon
        const auto icon = pool->getIcon(301);
        ASSERT_TRUE(icon) << c.resId;
        EXPECT_EQ(owner->card->getChildrenCount(), 1u);
        EXPECT_EQ(icon->getParent(), owner->card.get());
        EXPECT_EQ(icon->getLocalZOrder(), 1000);
        EXPECT_NEAR(icon->getPositionX(), c.at.x, 1e-3) << c.resId;
        EXPECT_NEAR(icon->getPositionY(), c.at.y, 1e-3) << c.resId;
        // The icon is a child of a card drawn at 0.5, so a scale of 1 / 0.5 = 2 brings it back to
        // its own size on the stage.
        EXPECT_FLOAT_EQ(icon->getScale(), 2);
        // The stun's countdown moment is 2, so this call ends it, and the icon must leave the card
        // along with the entry.
        pool->updBuffByRound(2);
        EXPECT_FALSE(pool->getIcon(301));
        EXPECT_EQ(owner->card->getChildrenCount(), 0u);
    }
}

TEST_F(BuffPoolTest, NoIconInSkipModeWithoutRowOrForReducedHealing) {
    build({});
    owner->skip = true;
    pool->trigBuff(303, 2, 10, 7, false, 1, 103);
    build({});
    pool->trigBuff(303, 2, 10, 55, false, 1, 103);  // no such row
    pool->trigBuff(167, 2, 0.5, 7, false, 1, 103);
    // Resource 0 stands for no icon, while the silence itself still holds.
    pool->trigBuff(306, 2, 0, 0, false, 1, 103);
    EXPECT_EQ(owner->card->getChildrenCount(), 0u);
    // These are 303, 167 and 306, all from the second build().
    EXPECT_EQ(pool->entries().size(), 3u);  // the entries are kept all the same
}

TEST_F(BuffPoolTest, AnOpeningAnimationHandsOverToTheLoopingIcon) {
    const auto stage = harness().runScene();  // animations play on the stage
    build({});
    stage->addChild(owner->card);
    pool->trigBuff(303, 3, 10, 9, false, 1, 103);
    // The record exists from the moment the buff is taken, while getIcon() answers only once the
    // looping icon stands. Code that asks whether a type already has an icon must not rely on
    // getIcon() alone.
    EXPECT_TRUE(pool->hasIconRecord(303));
    EXPECT_FALSE(pool->getIcon(303));  // the opening still plays
    ASSERT_EQ(owner->card->getChildrenCount(), 1u);
    EXPECT_EQ(owner->card->getChildren().front()->getPosition().x, 0);
    // One second outlasts the opening, whose end puts the looping icon in place.
    harness().advance(1);
    const auto icon = pool->getIcon(303);
    ASSERT_TRUE(icon);
    EXPECT_EQ(owner->card->getChildrenCount(), 1u);  // the opening removed itself
    EXPECT_EQ(icon->getPosition().x, 0);

    // A buff gone before its opening ends shows no looping icon.
    build({});
    stage->addChild(owner->card);
    pool->trigBuff(303, 1, 10, 9, false, 1, 103);
    // Ends the one-round poison before the clock has moved, so the opening finishes with no entry
    // left to show.
    pool->updBuffByRound(1);
    harness().advance(1);
    EXPECT_FALSE(pool->getIcon(303));
    EXPECT_EQ(owner->card->getChildrenCount(), 0u);

    // Nor does one whose pool went.
    build({});
    stage->addChild(owner->card);
    pool->trigBuff(303, 2, 10, 9, false, 1, 103);
    const auto card = owner->card;
    // The opening is still playing on the card when its pool is destroyed. Its end comes during
    // the next advance and must neither reach into the pool nor add an icon.
    pool.reset();
    harness().advance(1);
    EXPECT_EQ(card->getChildrenCount(), 0u);
}

}  // namespace
