// The soldier: its own record, energy, the fixed order of the damage-time buff rules,
// healing, death and revival, the check list, the life events and its delays.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleFixture.h"
#include "app/battle/BuffPool.h"
#include "app/battle/Soldier.h"
#include "app/battle/SoldierLook.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// What the soldier shows, as lines in the order shown; the card node is a plain node.
class RecordingLook : public SoldierLook {
public:
    // The look writes into the fixture's list, which has to outlive it. All soldiers of a test
    // share that list, so it shows the order across soldiers, and creating another soldier adds
    // lines too.
    explicit RecordingLook(std::vector<std::string>& shown) : _shown(shown) {}
    std::shared_ptr<platform::Node> createAvatar(const FightVo&, const std::string& code, double curHp, double maxHp,
                                                 int, bool card) override {
        add(fmt("avatar {} {} {}/{}", code, card ? "card" : "figure", curHp, maxHp));
        avatar = platform::Node::create();
        cardNode = platform::Node::create();
        avatar->addChild(cardNode);
        return avatar;
    }
    std::shared_ptr<platform::Node> getCardNode() const override { return cardNode; }
    // The buff icon test divides by this value, so changing it here changes the position expected
    // there.
    double getCardNodeScale() const override { return 0.75; }
    void setHpBar(double current, double maximum) override { add(fmt("bar {}/{}", current, maximum)); }
    void setEnBar(double current, double maximum) override { add(fmt("energy {}/{}", current, maximum)); }
    void playState(const std::string& event, const std::string& state) override { add(event + ">" + state); }
    void playDeath(bool skip) override { add(skip ? "death skipped" : "death"); }
    void playDodge() override { add("dodge"); }
    void dropBlood(double value, int kind) override { add(fmt("number {} {}", value, kind)); }
    void showHurtEft(const SkillVo&, bool ally, int idx) override { add(fmt("hurt {} {}", ally, idx)); }
    void showEftType(int kind, const std::string& image, double number, const std::string&) override {
        add(fmt("tip {} {} {}", kind, image, number));
    }
    void setAvatarVisible(bool visible) override { add(visible ? "shown" : "hidden"); }
    void showBattleCard() override { add("card"); }
    // Clearing effects leaves no line, so that the exact comparisons of the list are not disturbed
    // by it.
    void clearEft() override {}
    void knockBack() override { add("knockBack"); }
    void pull() override { add("pull"); }
    void collect() override { add("collect"); }

    std::shared_ptr<platform::Node> avatar, cardNode;

private:
    template <class... A>
    static std::string fmt(const char* f, const A&... a) {
        // The format string arrives as a parameter and is not a compile-time constant, hence
        // fmt::runtime. The qualified name still finds the library's namespace although this
        // method has the same name, because a lookup before :: ignores functions.
        return fmt::format(fmt::runtime(f), a...);
    }
    void add(std::string line) { _shown.push_back(std::move(line)); }
    std::vector<std::string>& _shown;
};

// The lines of `all` that start with `prefix`.
std::vector<std::string> only(const std::vector<std::string>& all, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : all) {
        // The search may start at index 0 only, so a line matches by its beginning and not by a
        // later occurrence of the prefix.
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

class SoldierTest : public BattleFixture {
protected:
    // A soldier over a record of its own, and that record kept as the battle flow's.
    std::shared_ptr<Soldier> soldier(int64_t typeID, int side, int pos, Json attr, bool avatar = true) {
        // The record is built first and the soldier created from it. Keeping the unit in records
        // lets a test look at the battle flow's side afterwards: records.front() belongs to the
        // soldier created first.
        auto u = unit(typeID, side, pos, std::move(attr));
        auto s = Soldier::create(*u->record, battle, std::make_unique<RecordingLook>(shown));
        s->initSoldierState();
        s->initStatus(avatar);
        records.push_back(std::move(u));
        return s;
    }
    // A positive dmg is a blow and a negative one a heal. The skill defaults to the attacker's
    // normal one, which decides where the amount is booked; tests of healing skills replace it.
    Soldier::DamageInfo hit(double dmg, const std::shared_ptr<Soldier>& attacker, int specialTyp = 0) {
        Soldier::DamageInfo info;
        info.dmg = dmg;
        info.attacker = attacker;
        info.skill = attacker->getPetData().getNorSkill();
        info.specialTyp = specialTyp;
        return info;
    }
    // Every event of `name` that reaches a listener subscribed by that name.
    std::vector<Json>& listen(const std::string& name) {
        // A reference into a std::map stays valid when other names are added, so the listener and
        // the test can both hold it. Calling this twice for one name would add a second listener
        // to the same list and record each event twice.
        auto& got = events[name];
        listeners.push_back(g_gameContext->addEvt(name, [&got](Json& e) { got.push_back(e); }));
        return got;
    }

    std::vector<std::string> shown;
    std::vector<std::unique_ptr<TestUnit>> records;
    std::map<std::string, std::vector<Json>> events;
    std::vector<platform::Registration> listeners;
};

const Json kPlain = {{"_hp", 200}, {"_atk", 100}, {"_speed", 1000}};

TEST_F(SoldierTest, ItFightsWithItsOwnCopyOfTheRecord) {
    auto target = soldier(10025, 1, 7, kPlain);
    auto enemy = soldier(10026, -1, 3, kPlain);
    const FightVo& flows = *records.front()->record;
    auto info = hit(50, enemy);
    EXPECT_EQ(target->onDamage(info), 50);
    EXPECT_EQ(target->getCurHp(), 150);
    // The separation is checked in both directions: damage to the soldier leaves the flow's 200
    // alone, and setting the flow's record to 10 leaves the soldier's 150 alone.
    EXPECT_DOUBLE_EQ(flows.getCurHp(), 200);  // the battle flow's record never sees it
    records.front()->record->setCurHp(10);
    EXPECT_EQ(target->getCurHp(), 150);
    EXPECT_NE(&target->getPetData(), &flows);
    EXPECT_EQ(target->getBattlePos(), 7);
    // An enemy's battle position is its place plus 100, so place 3 becomes 103. Bookings and
    // events identify it by this number.
    EXPECT_EQ(enemy->getBattlePos(), 103);
    EXPECT_EQ(target->getInitZo(), 7);
    EXPECT_EQ(shown.front(), "avatar  card 200/200");
}

// The damage-time rules in their order: invincible, vampire, bounce, added final damage,
// reduced final damage, shield.
TEST_F(SoldierTest, AFinalDamageRiseAndFallAreTakenInTurnAndStealAndBounceReadTheBlowAsDealt) {
    auto target = soldier(10025, 1, 7, kPlain);
    auto attacker = soldier(10026, -1, 3, kPlain);
    // Rates are in ten-thousandths: 2000 adds 20 %, and the 1000 of the other three buffs means 10
    // %.
    attacker->getBuffPool().trigBuff(TYP_ADDFINAL, 2, 2000, 0, false, 1, 103);
    attacker->getBuffPool().trigBuff(TYP_VAMPIRE, 2, 1000, 0, false, 1, 103);
    target->getBuffPool().trigBuff(TYP_MINUSFINAL, 2, 1000, 0, false, 1, 7);
    target->getBuffPool().trigBuff(TYP_BOUNCE, 2, 1000, 0, false, 1, 7);
    attacker->addHp(-50, 0, 7);  // room for the life steal
    // What the preparation may have booked is dropped, so the list below holds the bookings of the
    // blow alone.
    battle.booked.clear();
    auto info = hit(100, attacker);
    // The two rates are applied one after the other, not summed: 100 × 1.2 = 120, then 120 × 0.9 =
    // 108. Adding them to +10 % would give 110.
    EXPECT_EQ(target->onDamage(info), 108);  // 100 becomes 120, then 108
    EXPECT_EQ(target->getCurHp(), 92);
    EXPECT_EQ(attacker->getCurHp(), 150);  // +10 stolen, -10 bounced, both from 100
    // The entries read position, field, amount, and their order is that of the rules: the stolen
    // 10 to the attacker, the bounced 10 under the target's name, and last the blow with its final
    // 108.
    EXPECT_EQ(battle.booked, (std::vector<TestBattle::Booked>{{103, 4, 10}, {7, 4, -10}, {103, 3, -108}}));
}

TEST_F(SoldierTest, InvincibleShowsZeroButTheInstantKillPasses) {
    auto target = soldier(10025, 1, 7, kPlain);
    auto attacker = soldier(10026, -1, 3, kPlain);
    target->getBuffPool().trigBuff(TYP_INVIN, 2, 0, 0, false, 1, 7);
    auto info = hit(120, attacker);
    info.buffType = {{TYP_POISON, 2, 1000, 0, false, 1}};
    shown.clear();
    EXPECT_EQ(target->onDamage(info), 0);
    EXPECT_EQ(target->getCurHp(), 200);
    // onDamage writes the outcome back into the info it was given, so a caller that goes on using
    // the blow finds 0 instead of 120.
    EXPECT_EQ(info.dmg, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"number 0 0"}));
    EXPECT_FALSE(target->getBuffPool().isPoisoning());  // the blow carried none of its effects
    // Nothing has removed the invincibility in between; a blow of this size kills in spite of it.
    auto kill = hit(9999999, attacker);
    target->onDamage(kill);
    EXPECT_TRUE(target->isDead());
}

TEST_F(SoldierTest, AShieldTakesTheBlowAndPassesWhatExceedsIt) {
    auto target = soldier(10025, 1, 7, kPlain);
    auto attacker = soldier(10026, -1, 3, kPlain);
    target->getBuffPool().trigBuff(TYP_SHIELDS, 3, 10000, 0, false, 1, 7);  // attack 100 × 100 %
    ASSERT_EQ(target->getBuffPool().getShieldsValue(), 100);
    shown.clear();
    auto first = hit(30, attacker);
    // A fully absorbed blow returns 0 and costs no life, yet the number on screen is still the 30
    // that was dealt.
    EXPECT_EQ(target->onDamage(first), 0);
    EXPECT_EQ(target->getCurHp(), 200);
    EXPECT_EQ(target->getBuffPool().getShieldsValue(), 70);
    EXPECT_EQ(only(shown, "number"), (std::vector<std::string>{"number 30 0"}));
    auto second = hit(90, attacker);
    battle.booked.clear();
    // The shield has 70 left, so 20 of the 90 get through: 200 becomes 180 and the shield is gone.
    // The excess is booked to the attacker under field 4, where an ordinary blow of the same
    // normal skill goes under field 3.
    target->onDamage(second);
    EXPECT_EQ(target->getCurHp(), 180);
    EXPECT_FALSE(target->getBuffPool().isShields());
    EXPECT_EQ(battle.booked, (std::vector<TestBattle::Booked>{{103, 4, -20}}));
}

TEST_F(SoldierTest, OneBloodSavesOnceAndGoesAtTheRoundEnd) {
    auto target = soldier(10025, 1, 7, {{"_hp", 200}, {"_curhp", 50}, {"_atk", 100}});
    auto attacker = soldier(10026, -1, 3, kPlain);
    target->getBuffPool().trigBuff(TYP_ONEBLOOD, 3, 0, 0, false, 1, 7);
    auto blow = hit(80, attacker);
    // 80 would be more than the 50 life left; the buff holds the soldier at 1 and remembers that
    // it was used.
    target->onDamage(blow);
    EXPECT_EQ(target->getCurHp(), 1);
    EXPECT_FALSE(target->isDead());
    EXPECT_TRUE(target->isTrigBloodBuff());
    // With true this is the reset at the round end, which takes the used buff away. Without that
    // step the second blow could not kill.
    target->initSoldierState(true);
    EXPECT_FALSE(target->getBuffPool().isOneBlood());
    auto again = hit(80, attacker);
    target->onDamage(again);
    EXPECT_TRUE(target->isDead());
    EXPECT_EQ(target->getCurHp(), 0);
}

TEST_F(SoldierTest, HealsStopAtTheMaximumAndBookWhatWasGained) {
    // 10025's normal skill is of type 1, 10027's big one of type 2: the check-list field is 2 + type.
    auto target = soldier(10025, 1, 7, {{"_hp", 200}, {"_curhp", 150}, {"_atk", 100}});
    auto healer = soldier(10027, 1, 8, kPlain);
    auto heal = hit(-80, healer);
    heal.skill = healer->getPetData().getBigSkill();
    battle.booked.clear();
    // The return value is the heal as it was dealt, -80, while the booking holds the gain: from
    // 150 to the maximum of 200 is 50. Gains are booked as positive amounts and losses as negative
    // ones.
    EXPECT_EQ(target->onDamage(heal), -80);
    EXPECT_EQ(target->getCurHp(), 200);
    EXPECT_EQ(battle.booked, (std::vector<TestBattle::Booked>{{8, 4, 50}}));
    auto normal = hit(30, healer);
    battle.booked.clear();
    target->onDamage(normal);
    EXPECT_EQ(battle.booked, (std::vector<TestBattle::Booked>{{8, 3, -30}}));
}

TEST_F(SoldierTest, ADodgeOrAHitOnTheFallenChangesNothing) {
    auto target = soldier(10025, 1, 7, kPlain);
    auto attacker = soldier(10026, -1, 3, kPlain);
    shown.clear();
    // The blow still carries 60, but the dodge comes first: no life is lost, and neither a number
    // nor a bar is shown.
    auto dodged = hit(60, attacker, T_DODGE);
    EXPECT_EQ(target->onDamage(dodged), 0);
    EXPECT_EQ(target->getCurHp(), 200);
    EXPECT_EQ(shown, (std::vector<std::string>{"dodge"}));
    target->setDead();
    EXPECT_TRUE(target->isDead());
    // A death makes a booking of its own, so the list is emptied after it; what remains is
    // whatever the late blow would add.
    battle.booked.clear();
    auto late = hit(60, attacker);
    EXPECT_EQ(target->onDamage(late), 0);
    EXPECT_TRUE(battle.booked.empty());
}

TEST_F(SoldierTest, TheBuffsOfAHit) {
    auto target = soldier(10025, 1, 7, kPlain);
    auto enemy = soldier(10026, -1, 3, {{"_hp", 200}, {"_atk", 333}});
    auto ally = soldier(10027, 1, 8, kPlain);
    auto info = hit(10, enemy);
    // Three effects go in: a poison, a hurt bonus and the stun 301. The bonus is refused because
    // it comes from the other side, which leaves two entries in their original order.
    info.buffType = {{TYP_POISON, 2, 1500, 0, false, 1}, {TYP_ADDHURT, 2, 2000, 0, false, 1}, {301, 1, 0, 0, false, 2}};
    target->onDamage(info);
    const auto& entries = target->getBuffPool().entries();
    ASSERT_EQ(entries.size(), 2u);  // the hurt bonus of an enemy is dropped
    EXPECT_EQ(entries[0].typ, TYP_POISON);
    // The poison's strength is fixed when it is laid, from the attack of the one who laid it, and
    // not worked out anew at each tick.
    EXPECT_EQ(entries[0].value, 49);  // 1500 / 10000 × 333, rounded down
    EXPECT_EQ(entries[0].attacker_pos, 103);
    EXPECT_TRUE(target->isDizziness());
    EXPECT_TRUE(target->isTurnComplete());  // the stun broke its action off
    EXPECT_EQ(target->getState(), "idle");

    // From a healing skill of its own side the bonus stays, as 1 - value / 10000.
    auto mend = hit(-10, ally);
    mend.skill = ally->getPetData().getBigSkill();
    mend.buffType = {{TYP_ADDHURT, 2, 2000, 0, true, 1}};
    target->onDamage(mend);
    EXPECT_DOUBLE_EQ(target->getBuffVal(TYP_ADDHURT), 0.8);

    // A follow-up hit carries no buffs.
    auto follow = hit(10, enemy);
    follow.buffType = {{TYP_SILENCE, 2, 0, 0, false, 1}};
    // The third argument marks the follow-up. The silence in the info is ignored although the
    // target is alive and could take it.
    target->onDamage(follow, 0, true);
    EXPECT_FALSE(target->getBuffPool().isSilence());
}

TEST_F(SoldierTest, PoisonInThePirateBossBattleFollowsTheForceFactor) {
    // The battle type and the chosen camp feed the force factor, so both are set before it is
    // asked for.
    battle.battleType = G_BATTLE_TYPE_TAB::BattleCorsairBoss;
    battle.selectedCamp = 1;  // 10026's camp
    auto target = soldier(10025, -1, 7, kPlain);
    auto attacker = soldier(10026, 1, 3, {{"_hp", 200}, {"_atk", 100}});
    auto info = hit(10, attacker);
    // The factor is the product of 0.5 and the 2 for an attacker of the selected camp, which makes
    // 1.
    EXPECT_DOUBLE_EQ(target->getSoliderForceMul(info), 0.5 * 2);
    info.buffType = {{TYP_POISON, 2, 10000, 0, false, 1}};
    target->onDamage(info);
    // The poison is the attack times its rate times that factor: 100 × 10000 / 10000 × 1 = 100.
    EXPECT_EQ(target->getBuffVal(TYP_POISON), 100);
}

TEST_F(SoldierTest, TheLifeStealOfTheBloodRateDrawsOnlyWhenItCan) {
    auto target = soldier(10025, 1, 7, {{"_hp", 200}, {"_curhp", 40}});
    auto attacker = soldier(10026, -1, 3, {{"_hp", 200}, {"_curhp", 100}, {"blood", 5000}});
    // The draw is of 1 to 100; 10 or less steals half of the life actually there.
    script({{10, 1, 100}});
    auto info = hit(60, attacker);
    target->onDamage(info);
    // The steal is limited by the life the target had: of the 60 dealt only 40 were there, and the
    // blood rate of 5000 takes half, so 100 becomes 120.
    EXPECT_EQ(attacker->getCurHp(), 120);  // min(40, 60) × 0.5
    expectAllDrawn();
    script({{11, 1, 100}});
    auto miss = hit(60, attacker);
    // The first blow took the target's last 40 life. Without this revival the second would fall on
    // a dead soldier, which ends before the roll and would leave the scripted 11 undrawn.
    target->resetStatus();
    target->onDamage(miss);
    EXPECT_EQ(attacker->getCurHp(), 120);
    expectAllDrawn();
    // No rate, no draw; nor with the flag that skips the roll.
    script({});
    auto plain = soldier(10027, 1, 8, kPlain);
    auto blow = hit(20, plain);
    target->onDamage(blow);
    auto flagged = hit(20, attacker);
    // The attacker still has its rate of 5000, so it is this flag alone that suppresses the roll.
    flagged.hasXixue = true;
    target->onDamage(flagged);
    expectAllDrawn();
}

TEST_F(SoldierTest, EnergyHasAFloorButNoCapAndTheStopEnergyBuffHoldsIt) {
    auto s = soldier(10025, 1, 7, {{"_hp", 200}, {"_ang", 2}});
    auto& changes = listen(BATTLE_MSG::CHANGEEN);
    EXPECT_EQ(s->getEnergy(), 2);
    EXPECT_EQ(s->getMaxEnergy(), 4);
    s->addEnergy(28);
    // The energy goes from 2 to 30 and then down to 0 rather than -20. The following 9 proves it,
    // since a hidden debt would swallow part of it.
    s->addEnergy(-50);
    EXPECT_EQ(s->getEnergy(), 0);
    s->addEnergy(9);
    EXPECT_TRUE(s->isEnergyFull());
    EXPECT_EQ(s->getEnergy(), 9);
    ASSERT_EQ(changes.size(), 3u);
    // The event reports the raw value, so remain may exceed max, here 9 of 4. Whoever displays it
    // has to expect that.
    EXPECT_EQ(changes.back()["param"], (Json{{"id", 7}, {"remain", 9}, {"max", 4}, {"isAdd", true}}));
    s->getBuffPool().trigBuff(TYP_STOPANG, 2, 0, 0, false, 1, 103);
    s->addEnergy(3);
    // Even the call with true as its second argument is held back by the buff. Both calls leave
    // the value alone and send no event.
    s->addEnergy(0, true);
    EXPECT_EQ(s->getEnergy(), 9);
    EXPECT_EQ(changes.size(), 3u);

    // A battle pet has none, and an enemy reports none.
    auto pet = soldier(110005, 1, 51, {{"_hp", 200}, {"_ang", 5}}, false);
    auto enemy = soldier(10026, -1, 2, {{"_hp", 200}, {"_ang", 1}});
    // The record gives the battle pet an energy of 5, but the soldier answers 0 and is never full,
    // so the attribute has no effect for it.
    EXPECT_EQ(pet->getEnergy(), 0);
    EXPECT_FALSE(pet->isEnergyFull());
    EXPECT_EQ(enemy->getEnergy(), 1);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(SoldierTest, DeathBooksItsRoundSendsItsEventAndRevivalRestores) {
    auto target = soldier(10025, 1, 7, {{"_hp", 200}, {"_ang", 1}});
    auto attacker = soldier(10026, -1, 3, kPlain);
    auto& deaths = listen(BATTLE_MSG::SOLDIERDEAD_EVT);
    auto& hp = listen(BATTLE_MSG::CHANGEHP);
    auto& enemyHp = listen(BATTLE_MSG::CHANGE_ENEMYHP_EVT);
    // The poison and the energy are there so that death has something to clear away.
    target->getBuffPool().trigBuff(TYP_POISON, 3, 5, 0, false, 1, 103);
    target->addEnergy(2);
    // A round other than the first makes the booking of the death recognisable by its number.
    battle.round = 4;
    battle.booked.clear();
    auto info = hit(250, attacker);
    EXPECT_EQ(target->onDamage(info), 250);
    EXPECT_TRUE(target->isDead());
    EXPECT_EQ(target->getState(), "dead");
    EXPECT_EQ(target->getCurHp(), 0);
    // The attacker is credited with the whole blow; the life stops at 0.
    EXPECT_EQ(battle.booked, (std::vector<TestBattle::Booked>{{7, 7, 4}, {103, 3, -250}}));
    EXPECT_TRUE(target->getBuffPool().entries().empty());
    EXPECT_EQ(target->getEnergy(), 0);
    // The death event carries attacker and defender at its top level, while the life and energy
    // events wrap their values in "param". A listener has to read them accordingly.
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]["attacker"], 103);
    EXPECT_EQ(deaths[0]["defender"], 7);
    EXPECT_EQ(hp.back()["param"], (Json{{"id", 7}, {"cur", 0}, {"max", 200}}));
    target->setState("rest");
    EXPECT_EQ(target->getState(), "dead");  // only revival leaves death

    target->resetStatus();
    EXPECT_FALSE(target->isDead());
    EXPECT_EQ(target->getState(), "idle");
    EXPECT_EQ(target->getCurHp(), 200);
    EXPECT_EQ(target->getEnergy(), 2);  // 1 + the starting energy
    EXPECT_EQ(hp.back()["param"], (Json{{"id", 7}, {"cur", 200}, {"max", 200}}));

    // An enemy reports its blows with their damage.
    auto back = hit(30, target);
    attacker->onDamage(back);
    ASSERT_EQ(enemyHp.size(), 1u);
    // An enemy's event has another shape than the one of the own side: it gives the position and
    // the damage of the blow, not the current and maximum life.
    EXPECT_EQ(enemyHp[0]["param"], (Json{{"index", 103}, {"dg", 30}}));
}

TEST_F(SoldierTest, DeathsByBouncePoisonOrABrokenShieldSendNoDeathEvent) {
    auto& deaths = listen(BATTLE_MSG::SOLDIERDEAD_EVT);
    auto target = soldier(10025, 1, 7, kPlain);
    auto attacker = soldier(10026, -1, 3, {{"_hp", 200}, {"_curhp", 5}});
    // The bounce returns 10000 / 10000 of the blow: the attacker's own 20 come back, more than the
    // 5 life it has.
    target->getBuffPool().trigBuff(TYP_BOUNCE, 2, 10000, 0, false, 1, 7);
    auto info = hit(20, attacker);
    target->onDamage(info);
    EXPECT_TRUE(attacker->isDead());

    auto poisoned = soldier(10027, 1, 8, {{"_hp", 200}, {"_curhp", 5}});
    poisoned->getBuffPool().trigBuff(TYP_POISON, 2, 10, 0, false, 1, 103);
    // The poison acts in the round update and not when it is laid. Its 10 exceed the 5 life left.
    poisoned->getBuffPool().updBuffByRound(1, true);
    EXPECT_TRUE(poisoned->isDead());

    auto shielded = soldier(10027, 1, 9, {{"_hp", 200}, {"_curhp", 5}, {"_atk", 10}});
    // The shield is worth the attack of 10 × 100 %, so 90 of the coming 100 pass it and kill the
    // soldier with its 5 life.
    shielded->getBuffPool().trigBuff(TYP_SHIELDS, 2, 10000, 0, false, 1, 9);
    auto big = hit(100, soldier(10026, -1, 4, kPlain));
    shielded->onDamage(big);
    EXPECT_TRUE(shielded->isDead());
    // The list has been collecting since the start of the test, so this covers all three deaths.
    // Code that waits for the event must not rely on it as the sole sign of a death.
    EXPECT_TRUE(deaths.empty());
}

TEST_F(SoldierTest, DungeonSoldiersOfTheOwnSideStayForTheNextWave) {
    // The battle type is set before the soldiers are created and killed, since it decides what
    // counts as really dead.
    battle.battleType = G_BATTLE_TYPE_TAB::BattleDungeon;
    auto own = soldier(10025, 1, 7, kPlain);
    auto enemy = soldier(10026, -1, 3, kPlain);
    own->setDead();
    enemy->setDead();
    EXPECT_TRUE(own->isDead());
    // Both soldiers fell in the same way; only the side differs. For the own side isDead and
    // isRealDead part here, so the two are not interchangeable.
    EXPECT_FALSE(own->isRealDead());
    EXPECT_TRUE(enemy->isRealDead());
}

// The life changes at once; the number and the bar follow after the delay, and never on a
// removed soldier.
TEST_F(SoldierTest, DelayedDisplaysBelongToTheSoldier) {
    auto s = soldier(10025, 1, 7, kPlain);
    auto& hp = listen(BATTLE_MSG::CHANGEHP);
    shown.clear();
    s->addHp(-30, 0.5, 103);
    EXPECT_EQ(s->getCurHp(), 170);
    EXPECT_TRUE(shown.empty());
    harness().advance(0.4);
    EXPECT_TRUE(shown.empty());
    // 0.6 s have passed in total, beyond the delay of 0.5 s. The number comes before the bar, and
    // the bar shows the 170 that were already valid.
    harness().advance(0.2);
    EXPECT_EQ(shown, (std::vector<std::string>{"number 30 0", "bar 170/200"}));
    EXPECT_EQ(hp.size(), 1u);

    shown.clear();
    s->addHp(-30, 0.5, 103);
    auto info = hit(10, soldier(10026, -1, 3, kPlain));
    s->onDamage(info, 0.2);
    // The list is emptied again because creating the enemy has drawn its avatar and bars into it.
    shown.clear();
    // One delay belongs to the life change and one to the hit. Both are still waiting when the
    // soldier is removed, so the silence afterwards is not due to an empty queue.
    EXPECT_EQ(s->pendingDelays(), 2u);
    s->setRm();
    harness().advance(1);
    EXPECT_TRUE(shown.empty());

    // A soldier that went before its delay is not touched.
    s->addHp(-30, 0.5, 103);
    s.reset();
    harness().advance(1);
    EXPECT_TRUE(shown.empty());
}

TEST_F(SoldierTest, AHitShowsItsNumberAndEffectAfterItsDelay) {
    auto s = soldier(10025, 1, 7, kPlain);
    auto attacker = soldier(10026, -1, 3, kPlain);
    shown.clear();
    auto info = hit(40, attacker, T_CRIT);
    info.idx = 2;
    s->onDamage(info, 0.3, false, 2);
    EXPECT_TRUE(shown.empty());
    harness().advance(0.3);
    EXPECT_TRUE(shown.empty());  // the number comes 0.1 s after the delay
    harness().advance(0.2);
    // The critical hit passes its kind through to the number as 1001, and the hurt effect comes
    // last with index 2. All of it has appeared by 0.5 s.
    EXPECT_EQ(shown, (std::vector<std::string>{"number 40 1001", "bar 160/200", "hurt false 2"}));

    battle.skip = true;
    shown.clear();
    auto skipped = hit(40, attacker);
    s->onDamage(skipped, 0.3);
    // The clock has not been moved since the blow, so with skip the delay of 0.3 s is dropped as
    // well and the bar changes at once.
    EXPECT_EQ(shown, (std::vector<std::string>{"bar 120/200"}));  // the bar follows; nothing else shows
}

TEST_F(SoldierTest, AStandbySoldierTakesTheFallenOnesPlace) {
    auto fallen = soldier(10025, 1, 7, kPlain);
    Json args = {{"typeID", 10027}, {"otherAttr", kPlain}, {"side", 1}, {"style", 2}, {"posindex", 6},
                 {"battlePos", 0},  {"standbyPos", 2}};
    // This soldier is built by hand and not through the helper, so the test scripts the draws
    // itself, and does so before the record exists: a 1 from 1 to 10 and a 1 from 0 to 1.
    script({{1, 1, 10}, {1, 0, 1}});
    FightVo standbyRecord(args);
    auto standby = Soldier::create(standbyRecord, battle, std::make_unique<RecordingLook>(shown));
    standby->initStatus(true);
    // A battle position of 0 with a standby place means that the soldier waits outside the
    // formation, drawn at half scale.
    EXPECT_FALSE(standby->isFormation());
    EXPECT_FLOAT_EQ(standby->getScale(), 0.5f);
    fallen->setDead();
    shown.clear();
    // The standby soldier takes over the fallen one's numbers: battle position, current cell and
    // place all become 7, the place having been 6 in its own record. Its card is shown as the last
    // step.
    standby->standbyToBattle(*fallen);
    EXPECT_TRUE(standby->isFormation());
    EXPECT_EQ(standby->getBattlePos(), 7);
    EXPECT_EQ(standby->getCurBattlePos(), 7);
    EXPECT_EQ(standby->getPosIndex(), 7);
    EXPECT_EQ(shown.back(), "card");
}

TEST_F(SoldierTest, PauseAndResumeSendTheFallenToDeath) {
    auto s = soldier(10025, 1, 7, kPlain);
    s->setPause();
    EXPECT_TRUE(s->getIsPaused());
    s->setDead();
    // While paused, the soldier is marked as dead but its state does not change. Resuming catches
    // up on it, so a death during a pause is neither lost nor played early.
    EXPECT_EQ(s->getState(), "idle");
    s->setResume();
    EXPECT_FALSE(s->getIsPaused());
    EXPECT_EQ(s->getState(), "dead");
}

TEST_F(SoldierTest, BuffIconsStandOnTheCardNodeOfItsLook) {
    auto s = soldier(10025, 1, 7, kPlain);
    const auto card = s->getAvatarCardNode();
    ASSERT_TRUE(card);
    s->getBuffPool().trigBuff(TYP_POISON, 2, 10, 8, false, 1, 103);
    ASSERT_TRUE(s->getBuffPool().getIcon(TYP_POISON));
    EXPECT_EQ(s->getBuffPool().getIcon(TYP_POISON)->getParent(), card.get());
    // The offset is 56 × 0.6 = 33.6, divided by the card scale 0.75 to give 44.8. The icon is a
    // child of the scaled card, and the division cancels that scale.
    EXPECT_NEAR(s->getBuffPool().getIcon(TYP_POISON)->getPositionX(), 56 * 0.6 / 0.75, 1e-3);
    // Death clears the pool and its icons.
    auto info = hit(500, soldier(10026, -1, 3, kPlain));
    s->onDamage(info);
    // The card of this look has no children of its own, so a count of 0 means that the icon has
    // left the scene and not just the pool.
    EXPECT_EQ(card->getChildrenCount(), 0u);
}

}  // namespace
