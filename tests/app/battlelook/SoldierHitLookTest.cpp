// What a soldier shows when it is hit: hit numbers and their fonts, the tips of every mode,
// the skill's hit effects (the friendly pair for a heal) with the end sound once, the
// dodge, the death effect, and the reward boxes of a fallen enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/battle/FightVo.h"
#include "app/battlelook/BattleLookFixture.h"
#include "app/battlelook/EftsManager.h"
#include "config/GlobalConstants.h"
#include "data/SkillVo.h"
#include "engine/Context.h"
#include "platform/anim/Armature.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"
#include "serviceModel/EventNames.h"

namespace {

// Hits, kills and dodges soldiers on the fixture's small field and reads what appears. Numbers and
// tips land on the field's hurt node, hit and death effects become children of the soldier, and
// reward boxes become children of the stage, so each test looks in one of these places. Many
// effects start or end after a delay, which makes the clock steps between two checks part of the
// expectation. Tests clear the hurt node or the recorded sounds wherever leftovers of an earlier
// step would be counted again.
class SoldierHitLookTest : public BattleLookFixture {
protected:
    // The armatures standing on a soldier, by name.
    static std::vector<std::string> effectsOn(const Soldier& s) {
        std::vector<std::string> out;
        for (const auto& child : s.getChildren()) {
            if (auto* a = dynamic_cast<const platform::Armature*>(child.get())) out.push_back(a->getArmatureName());
        }
        // Sorted, so that comparisons do not depend on the order in which the effects were added.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Gives the first number directly under the node, or null when there is none. The pointer is
    // borrowed and lasts only as long as the holder keeps that child.
    static const platform::LabelAtlas* numberOf(const platform::Node& holder) {
        for (const auto& child : holder.getChildren()) {
            if (auto* n = dynamic_cast<const platform::LabelAtlas*>(child.get())) return n;
        }
        return nullptr;
    }
    static const platform::Sprite* pictureOf(const platform::Node& holder) {
        for (const auto& child : holder.getChildren()) {
            if (auto* p = dynamic_cast<const platform::Sprite*>(child.get())) return p;
        }
        return nullptr;
    }
};

TEST_F(SoldierHitLookTest, HitNumbersPickTheirFontAndACriticalHitAddsItsLabel) {
    auto s = soldier(10025, 3);
    SoldierCardLook& look = *looks[3];
    struct Case {
        double value;
        int kind;
        std::string font;
        std::string text;
        std::string label;  // the critical label's picture, if any
    };
    // A value below 0 is a heal: it is green and drawn without its minus. A critical hit turns a
    // damage number yellow, but a critical heal stays green and differs only by its label picture.
    const std::vector<Case> cases = {
        {120, 0, "ui/numbers/num_r.png", ":120", ""},
        {-45, 0, "ui/numbers/num_g.png", ":45", ""},
        {300, T_CRIT, "ui/numbers/num_y.png", ":300", "pic/battle/buffer/crit.png"},
        {-80, T_CRIT, "ui/numbers/num_g.png", ":80", "pic/battle/buffer/crit2.png"},
    };
    for (const Case& c : cases) {
        field->hurt->removeAllChildren();
        auto holder = look.dropBlood_(c.value, c.kind);
        ASSERT_NE(holder, nullptr) << c.value;
        const auto* number = numberOf(*holder);
        ASSERT_NE(number, nullptr) << c.value;
        EXPECT_EQ(number->getCharMapFile(), c.font) << c.value;
        EXPECT_EQ(number->getString(), c.text) << c.value;
        // The number's glyphs are cells of 21 by 27, from "0"; ':' is the sign after '9'.
        ASSERT_FALSE(number->getGlyphs().empty());
        // In character order ':' comes ten places after '0', so its cell starts at 10 x 21 = 210.
        EXPECT_EQ(number->getGlyphs()[0].textureRect, platform::Rect(10 * 21, 0, 21, 27)) << c.value;
        // A critical hit puts two holders on the node, the label's first and then the number's,
        // which is the one returned.
        EXPECT_EQ(field->hurt->getChildren().size(), c.label.empty() ? 1u : 2u) << c.value;
        if (!c.label.empty()) {
            const auto& tip = field->hurt->getChildren().front();
            ASSERT_NE(pictureOf(*tip), nullptr);
            EXPECT_EQ(pictureOf(*tip)->getResourceName(), c.label);
            EXPECT_NEAR(tip->getPositionY(), s->getPositionY() + 60, 1e-3);
        }
    }
    // Skipped, nothing shows.
    field->hurt->removeAllChildren();
    // The node is emptied before the skip, so anything found on it afterwards would be new.
    flow.skip = true;
    EXPECT_EQ(look.dropBlood_(120, T_CRIT), nullptr);
    EXPECT_TRUE(field->hurt->getChildren().empty());
}

TEST_F(SoldierHitLookTest, TipsFollowTheirModes) {
    auto s = soldier(10025, 3);
    SoldierCardLook& look = *looks[3];
    const platform::Vec2 at = s->getPosition();
    using Node = platform::Node;
    // One tip mode: its height above the soldier, the scale it starts from, a moment with a
    // condition that holds then, and the time by which it has left.
    struct Case {
        int mode;
        float dy;
        float startScale;
        double probe;  // seconds after the start, when `check` holds
        std::function<bool(const Node& holder, const Node& child)> check;
        double gone;  // the holder has left by then
    };
    // The conditions pick what is typical of each mode. Mode 2 starts 60 below the soldier and
    // must have risen more than 55 by 1.05 s, while mode 6 starts 10 above and must have sunk more
    // than 50 by 1.5 s. Mode 0 grows from 0.1 to beyond 1.5 within 0.16 s.
    const std::vector<Case> cases = {
        {0, 10, 0.1f, 0.16, [](const Node&, const Node& c) { return c.getScale() > 1.5f && c.getOpacity() == 255; }, 1.45},
        {1, 60, 1, 0.3, [](const Node&, const Node& c) { return c.getOpacity() == 255; }, 1.45},
        {2, -60, 1, 1.05, [at](const Node& h, const Node&) { return h.getPositionY() > at.y - 60 + 55; }, 1.15},
        {3, 10, 1, 1.25, [](const Node&, const Node& c) { return c.getOpacity() == 0; }, 2.65},
        {4, 5, 1, 0.5, [](const Node&, const Node& c) { return c.getOpacity() == 255; }, 1.55},
        {5, -10, 1, 0.45, [](const Node&, const Node& c) { return c.getOpacity() == 0; }, 1.65},
        {6, 10, 1, 1.5, [at](const Node& h, const Node&) { return h.getPositionY() < at.y + 10 - 50; }, 1.65},
    };
    for (const Case& c : cases) {
        field->hurt->removeAllChildren();
        auto holder = look.showTip(c.mode, "up", 25, "g");
        ASSERT_NE(holder, nullptr) << c.mode;
        EXPECT_NEAR(holder->getPositionY(), at.y + c.dy, 1e-3) << c.mode;
        // The sideways offset is random, so a range is checked: up to 10 units to the left, never
        // to the right.
        EXPECT_LE(holder->getPositionX(), at.x) << c.mode;
        EXPECT_GE(holder->getPositionX(), at.x - 10) << c.mode;
        ASSERT_EQ(holder->getChildren().size(), 2u);
        for (const auto& child : holder->getChildren()) {
            // Both parts start transparent, so a later opacity of 255 proves that the fade-in ran.
            EXPECT_EQ(child->getOpacity(), 0) << c.mode;
            EXPECT_FLOAT_EQ(child->getScale(), c.startScale) << c.mode;
        }
        // The picture and the number stand side by side around the holder's origin.
        const auto* picture = pictureOf(*holder);
        const auto* number = numberOf(*holder);
        ASSERT_TRUE(picture && number);
        // Each part is shifted by half the other's width. With a picture 40 wide and a number 60
        // wide they stand at -30 and 20; anchored at their centres they meet at -10, and the pair
        // spans -50 to 50.
        EXPECT_FLOAT_EQ(picture->getPositionX(), -number->getContentSize().width / 2);
        EXPECT_FLOAT_EQ(number->getPositionX(), picture->getContentSize().width / 2);
        harness().advance(c.probe);
        // The local pointer keeps the holder alive after it has left, so its parent has to be
        // checked before its state means anything.
        ASSERT_EQ(holder->getParent(), field->hurt.get()) << c.mode;
        EXPECT_TRUE(c.check(*holder, *holder->getChildren().front())) << "mode " << c.mode << " at " << c.probe;
        // The probe time has already passed, so only the rest is added: for mode 0, 0.16 + 1.29 =
        // 1.45 s.
        harness().advance(c.gone - c.probe);
        EXPECT_EQ(holder->getParent(), nullptr) << "mode " << c.mode << " still shown at " << c.gone;
    }
    // The buff pool's tips without a value (given as below 0) show their picture alone.
    field->hurt->removeAllChildren();
    s->showEftType(3, "no_dizziness", -1, "");
    ASSERT_EQ(field->hurt->getChildren().size(), 1u);
    EXPECT_EQ(field->hurt->getChildren().front()->getChildren().size(), 1u);
}

TEST_F(SoldierHitLookTest, TipOffsetsDrawOnTheLookGeneratorAlone) {
    soldier(10025, 3);
    platform::Random& rules = platform::Random::current();
    rules.seed(21);
    // Draws from a copy, which tells the next value of the rules' generator without using it up.
    const int64_t untouched = platform::Random(rules).random(1, 1000000);
    for (int i = 0; i < 5; ++i) looks[3]->dropBlood_(10, 0);
    // Five numbers have taken their random offsets by now. Had one of them drawn on the rules'
    // generator, this value would differ, and a battle shown would run differently from the same
    // battle skipped.
    EXPECT_EQ(rules.random(1, 1000000), untouched);
}

TEST_F(SoldierHitLookTest, AHealShowsTheFriendlyHitEffectsAndADamagingHitTheNormalOnes) {
    auto attacker = soldier(10025, 1);
    auto victim = soldier(10025, 103);
    SkillVo slash(SkillVo::KIND_PET, 1101);
    // Without its table row the skill could show no effects for a reason that has nothing to do
    // with the hit.
    ASSERT_NE(slash.getBase(), nullptr);
    Soldier::DamageInfo heal;
    heal.dmg = -50;
    heal.attacker = attacker;
    heal.skill = &slash;
    // Half the soldier's 1000 life, so the heal has room to raise it.
    victim->getPetData().setCurHp(500);
    victim->onDamage(heal);
    // Long enough for the effects to appear and short enough to catch them before they finish.
    harness().advance(0.12);
    EXPECT_EQ(effectsOn(*victim), (std::vector<std::string>{"heal_glow", "heal_glow_btm"}));
    harness().advance(1);  // they play once and go
    EXPECT_TRUE(effectsOn(*victim).empty());

    // A copy keeps the attacker and the skill, so the sign of the damage alone chooses the pair of
    // effects.
    Soldier::DamageInfo hit = heal;
    hit.dmg = 70;
    victim->onDamage(hit);
    harness().advance(0.12);
    const auto shown = effectsOn(*victim);
    EXPECT_EQ(shown, (std::vector<std::string>{"hit_slash", "hit_slash_btm"}));
    for (const auto& child : victim->getChildren()) {
        if (auto* a = dynamic_cast<const platform::Armature*>(child.get())) {
            EXPECT_FLOAT_EQ(a->getScale(), 1.5f * 1.2f);  // hitzoom times the skill scale
            // The main part and its bottom part stand at different depths, 20 and 9, which leaves
            // room for other children of the soldier between them.
            EXPECT_EQ(a->getLocalZOrder(), a->getArmatureName() == "hit_slash" ? 20 : 9);
            EXPECT_EQ(a->getPosition(), platform::Vec2(0, 0));
        }
    }
    // A repeated hit of one action shows its number but no effect.
    harness().advance(1);
    field->hurt->removeAllChildren();
    // The second argument is the delay and the third marks the hit as a repeat. The number still
    // appears, so a repeat is told apart by its missing effects only.
    victim->onDamage(hit, 0, true);
    harness().advance(0.12);
    EXPECT_TRUE(effectsOn(*victim).empty());
    EXPECT_EQ(field->hurt->getChildren().size(), 1u);
}

TEST_F(SoldierHitLookTest, TheEndSoundPlaysOnTheFirstOfThreeHitsAndNotWhenSilent) {
    auto attacker = soldier(10025, 1);
    auto victim = soldier(10025, 103);
    SkillVo slash(SkillVo::KIND_PET, 1101);
    // Sets the pictures directly, without damage: three hits with a top and a bottom effect each
    // make 6, and no sound may come from here.
    for (int idx = 1; idx <= 3; ++idx) EftsManager::setHurtEft(*victim, slash, false, idx);
    EXPECT_EQ(effectsOn(*victim).size(), 6u);
    EXPECT_TRUE(soundsPlayed().empty()) << "the sound goes with the hit numbers, not the pictures";
    Soldier::DamageInfo hit;
    hit.dmg = 5;
    hit.attacker = attacker;
    hit.skill = &slash;
    // Only the first of the three is passed as not repeated, so the sound is expected once,
    // although all three carry damage.
    for (int i = 0; i < 3; ++i) victim->onDamage(hit, 0, i > 0, 1);
    harness().advance(0.3);
    EXPECT_EQ(soundsPlayed(), (std::vector<std::string>{"playEffect audio/skill/slash_end.mp3 false"}));

    class SilentFlow : public TestFlow {
    public:
        double getSoundScale() const override { return 0; }
    } silent;
    // The silent case needs a soldier built on the silent flow, made from a copy of the victim's
    // data.
    auto record = victim->getPetData().clone();
    auto quiet = Soldier::create(*record, silent, std::make_unique<SoldierCardLook>());
    field->stage->addChild(quiet);
    // The sound of the hits above is still on record and would spoil the check for silence.
    _audio->clearCalls();
    quiet->onDamage(hit, 0, false, 1);
    harness().advance(0.3);
    EXPECT_TRUE(soundsPlayed().empty());
    // Gives the top and the bottom effect; both must exist, because a sound scale of 0 silences
    // the sound and not the picture.
    const auto [top, btm] = EftsManager::setHurtEft(*quiet, slash, false, 1);
    EXPECT_TRUE(top && btm) << "the effects still show";
}

TEST_F(SoldierHitLookTest, HitNumbersWaitingToShowAreCancelledBySetRm) {
    auto attacker = soldier(10025, 1);
    auto victim = soldier(10025, 103);
    SkillVo slash(SkillVo::KIND_PET, 1101);
    Soldier::DamageInfo hit;
    hit.dmg = 70;
    hit.attacker = attacker;
    hit.skill = &slash;
    victim->onDamage(hit, 0.5);
    // The number is due in half a second and waits as one pending delay. Removing the soldier now
    // must drop it, and the full second that follows goes well past its time.
    EXPECT_EQ(victim->pendingDelays(), 1u);
    victim->setRm();
    harness().advance(1);
    EXPECT_TRUE(field->hurt->getChildren().empty());
    EXPECT_TRUE(effectsOn(*victim).empty());
}

TEST_F(SoldierHitLookTest, ADodgeShowsItsTipAndJumpsAsideAndBackWithinAMoment) {
    auto own = soldier(10025, 3);
    // The jump moves the avatar within the soldier, so the soldier's own position is not what is
    // checked here.
    const auto avatar = own->getAvatar();
    looks[3]->playDodge();
    ASSERT_EQ(field->hurt->getChildren().size(), 1u);
    EXPECT_EQ(pictureOf(*field->hurt->getChildren().front())->getResourceName(), "pic/battle/buffer/dodge.png");
    harness().advance(0.1);
    // An own soldier jumps 100 to the left in 0.1 s and is back at 0 by 0.16 s.
    EXPECT_NEAR(avatar->getPositionX(), -100, 1);
    harness().advance(0.06);
    EXPECT_NEAR(avatar->getPositionX(), 0, 1e-3);
}

TEST_F(SoldierHitLookTest, TheLastOfASideFadesAndLeavesTheDeathEffectOthersJustFade) {
    // The standby count decides the case: with 0 nobody is left to step in and the death effect
    // appears, with 1 a soldier still waits and there is only the fade.
    for (const int standby : {0, 1}) {
        field->standby = standby;
        const int pos = 103 + standby;
        auto s = soldier(10025, pos);
        s->setState(Soldier::KILLED_EVT);
        // Halfway through the fade, so the avatar is paler but still visible; by 0.85 s it is
        // hidden.
        harness().advance(0.4);
        EXPECT_TRUE(s->getAvatar()->isVisible());
        EXPECT_LT(s->getAvatar()->getOpacity(), 255);
        harness().advance(0.45);
        EXPECT_FALSE(s->getAvatar()->isVisible());
        EXPECT_EQ(effectsOn(*s), standby == 0 ? std::vector<std::string>{"deadef"} : std::vector<std::string>{})
            << standby;
    }
    // Skipped, the avatar hides at once.
    flow.skip = true;
    auto skipped = soldier(10025, 110);
    skipped->setState(Soldier::KILLED_EVT);
    // Checked without moving the clock, so the hiding must happen inside the state change itself.
    EXPECT_FALSE(skipped->getAvatar()->isVisible());
}

TEST_F(SoldierHitLookTest, BoxesLeaveATenthApartSpreadDownAndEachCountsOnce) {
    int counted = 0;
    auto entry = g_gameContext->addEvt(BATTLE_MSG::ADDBOX_COUNT, [&counted](platform::Json&) { ++counted; });
    auto enemy = soldier(10025, 103);
    enemy->setBoxNum(3);
    const platform::Vec2 start = enemy->getPosition();
    enemy->setState(Soldier::KILLED_EVT);
    std::vector<std::shared_ptr<platform::Node>> boxes;
    for (const auto& child : field->stage->getChildren()) {
        // Boxes are told by their depth of 2000. The hurt node stands on the same stage at the
        // same depth and has to be left out.
        if (child->getLocalZOrder() == 2000 && child != field->hurt) boxes.push_back(child);
    }
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_FALSE(enemy->canTouchBoxes());
    harness().advance(0.05);
    // At 0.05 s only the first box has left. At 0.15 s the second is on its way too, while the
    // third, due at 0.2 s, has not moved.
    EXPECT_NE(boxes[0]->getPosition(), start);
    EXPECT_EQ(boxes[1]->getPosition(), start);  // the second leaves 0.1 s after the first
    harness().advance(0.1);
    EXPECT_NE(boxes[1]->getPosition(), start);
    EXPECT_EQ(boxes[2]->getPosition(), start);
    // A tap before any box has landed does nothing.
    harness().tap(*boxes[2]);
    harness().advance(0.5);
    ASSERT_TRUE(enemy->canTouchBoxes());
    const float h = boxes[0]->getContentSize().height;
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(boxes[i]->getPositionX(), start.x, 1e-3);
        // Each box lands a quarter of its height below the one before: with a height of 40, the
        // first rests 10 below the start and the second 20.
        EXPECT_NEAR(boxes[i]->getPositionY(), start.y - static_cast<float>(i + 1) * h / 4, 1e-3) << i;
    }
    // The last box, on top of the others, is tapped as it lands and flies at once; the
    // others fly by themselves a second after landing.
    harness().advance(0.2);
    harness().tap(*boxes[2]);
    // Time enough for the tapped box to fly off and be counted, but too short for the first one,
    // which is still waiting out its second.
    harness().advance(0.35);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(boxes[2]->getParent(), nullptr);
    EXPECT_NE(boxes[0]->getParent(), nullptr);
    harness().advance(2);
    // Three in total: the other two came by themselves and the tapped one was not counted again.
    EXPECT_EQ(counted, 3);
    for (const auto& box : boxes) EXPECT_EQ(box->getParent(), nullptr);
}

TEST_F(SoldierHitLookTest, TheIdleBattleAndOwnSoldiersDropNoBoxes) {
    int counted = 0;
    auto entry = g_gameContext->addEvt(BATTLE_MSG::ADDBOX_COUNT, [&counted](platform::Json&) { ++counted; });
    auto own = soldier(10025, 3);
    own->setBoxNum(2);
    own->setState(Soldier::KILLED_EVT);
    // The own soldier above fell in a battle type that does drop boxes, so only its side held them
    // back. From here the enemy's side would allow boxes and only the battle type forbids them.
    flow.battleType = G_BATTLE_TYPE_TAB::BattleAuto;
    auto idle = soldier(10025, 103);
    idle->setBoxNum(2);
    idle->setState(Soldier::KILLED_EVT);
    // Long enough for a box to leave, land, wait its second and fly, so a count of 0 means that
    // none was dropped.
    harness().advance(3);
    EXPECT_EQ(counted, 0);
}

}  // namespace
