// A shown battle on the virtual clock: the capsule entrance and the change of waves, the
// skills' effects (missiles, fitted beams) and sounds, the battle-pet overlay under a skip,
// the pirate multipliers and the formation buffs of the battle pets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/battle/BattleShowFixture.h"
#include "app/battle/BattlePoints.h"
#include "app/battle/Interlude.h"
#include "app/battle/NewEntrance.h"
#include "app/battle/SkillEffects.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/GlobalConstants.h"
#include "data/SkillVo.h"
#include "launcher/LauncherConfig.h"
#include "platform/anim/Armature.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Sprite.h"

namespace {

using platform::Json;

class BattleShowTest : public BattleShowFixture {};

bool popped(const Soldier& s) { return s.getChildByName("eft_ui_chuchang") != nullptr; }

TEST_F(BattleShowTest, TheFifthCapsulePopsAt1_9sAndIsGrownAt2_4s) {
    oneWave(5);
    enter();
    std::vector<std::shared_ptr<Soldier>> own;
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (s->getSide() == 1) own.push_back(s);
    }
    ASSERT_EQ(own.size(), 5u);
    const auto& fifth = own.back();
    harness().advance(1.88);
    EXPECT_FALSE(popped(*fifth));
    EXPECT_TRUE(popped(*own[3])) << "the fourth pops at 1.8 s";
    EXPECT_EQ(fifth->getAvatar()->getScale(), 0);
    harness().advance(0.04);  // 1.92 s
    EXPECT_TRUE(popped(*fifth));
    EXPECT_LT(fifth->getAvatar()->getScale(), 1);
    EXPECT_FALSE(layer->isTurnTickRunning()) << "the enemies are still coming in";
    harness().advance(0.46);  // 2.38 s
    EXPECT_LT(fifth->getAvatar()->getScale(), 1);
    EXPECT_FALSE(layer->isTurnTickRunning());
    harness().advance(0.04);  // 2.42 s
    EXPECT_EQ(fifth->getAvatar()->getScale(), 1);
    EXPECT_TRUE(layer->isTurnTickRunning()) << "the last enemy has grown: the loop starts";
    EXPECT_EQ(host->icons.size(), 5u) << "each own soldier's head card, once grown";
}

TEST_F(BattleShowTest, AnEmptyEntranceCallsNothingAndASkipBringsEveryoneAtOnce) {
    oneWave(2);
    enter();
    auto entrance = std::make_shared<NewEntrance>(std::static_pointer_cast<BattleBaseLayer>(layer));
    int calls = 0;
    entrance->entrance({}, [&calls] { ++calls; }, true);
    harness().advance(3);
    EXPECT_EQ(calls, 0);

    std::map<int, std::shared_ptr<Soldier>> table;
    for (const auto& [pos, s] : layer->getAllBattleSolders()) table[pos] = s;
    entrance->entrance(table, [&calls] { ++calls; }, false);
    EXPECT_EQ(calls, 1) << "before it returns, once";
    for (const auto& [pos, s] : table) EXPECT_TRUE(s->isVisible()) << pos;
}

TEST_F(BattleShowTest, TheInterludeRunsOffIn2sAndBackIn1_5sRevived) {
    oneWave(2);
    enter();
    harness().advance(3);
    auto a = at(3), b = at(7);
    ASSERT_TRUE(a && b);
    const platform::Vec2 home = a->getInitXY();
    b->getPetData().setCurHp(10);
    auto interlude = std::make_shared<Interlude>(std::static_pointer_cast<BattleBaseLayer>(layer));
    int done = 0;
    interlude->startMove(layer->getAllBattleSolders(), 2, [&done] { ++done; }, true);
    EXPECT_FALSE(interlude->isInterludeComplete());
    EXPECT_EQ(interlude->getFriendNumber(), 2);
    harness().advance(1.0);
    EXPECT_NEAR(a->getPositionX(), home.x + 320, 12) << "halfway off after 1 s";
    harness().advance(0.95);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(interlude->isInterludeComplete());
    harness().advance(0.1);  // 2.05 s
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(interlude->isInterludeComplete());
    ASSERT_TRUE(interlude->getMapNode());
    EXPECT_NEAR(a->getPositionX(), home.x - Interlude::kRunInFrom, 12);
    EXPECT_EQ(b->getCurHp(), b->getMaxHp()) << "revived as it turns back";
    harness().advance(1.4);
    EXPECT_LT(a->getPositionX(), home.x);
    harness().advance(0.15);  // 3.6 s
    EXPECT_EQ(a->getPosition(), home);
    EXPECT_EQ(a->getState(), "idle");
    EXPECT_EQ(done, 1);
}

TEST_F(BattleShowTest, AMissileFliesAtEnemiesOnlyAndTheEffectsFollowTheTargetColumn) {
    oneWave(2);
    enter();
    harness().advance(3);
    auto own = at(3), comrade = at(7), enemy = layer->getAllBattleSolders().rbegin()->second;
    ASSERT_EQ(enemy->getSide(), -1);
    platform::Node effects;
    SkillVo spray(1, 1003), soothe(1, 1101);
    EXPECT_TRUE(SkillEffects::flyEft(effects, *own, enemy.get(), spray, enemy->getBattlePos()));
    EXPECT_FALSE(SkillEffects::flyEft(effects, *own, comrade.get(), soothe, comrade->getBattlePos()))
        << "a heal flies no missile";
    EXPECT_FALSE(SkillEffects::flyEft(effects, *own, comrade.get(), spray, comrade->getBattlePos()));
    EXPECT_TRUE(SkillEffects::checkTarget(*own, comrade.get(), soothe));
    EXPECT_FALSE(SkillEffects::checkTarget(*own, enemy.get(), soothe));
    EXPECT_TRUE(SkillEffects::checkTarget(*own, nullptr, soothe));
}

TEST_F(BattleShowTest, AnAreaSkillWithoutAVictimAimsAtTheMiddleOfTheOtherField) {
    oneWave(2);
    enter();
    harness().advance(3);
    auto own = at(3), enemy = layer->getAllBattleSolders().rbegin()->second;
    platform::Node effects;
    SkillVo quake(1, 1104);
    const auto ownFlight = SkillEffects::flyArea(effects, *own, nullptr, quake, 15);
    const auto enemyFlight = SkillEffects::flyArea(effects, *enemy, nullptr, quake, 5);
    ASSERT_TRUE(ownFlight && enemyFlight);
    const float raise = own->getAvatarSize().height / 2;
    EXPECT_EQ(ownFlight->dest, getDestPos(15, -1) + platform::Vec2(0, raise));
    EXPECT_EQ(enemyFlight->dest, getDestPos(5, 1) + platform::Vec2(0, raise));
    EXPECT_EQ(ownFlight->start, own->getPosition());
}

TEST_F(BattleShowTest, HitEffectsGoWhereTheirTypeSays) {
    oneWave(2);
    enter();
    harness().advance(3);
    auto own = at(3), comrade = at(7), enemy = layer->getAllBattleSolders().rbegin()->second;
    platform::Node effects;
    SkillVo scratch(1, 1001), mend(1, 1006), tempest(1, 1103);
    // 0: on the attacker, turned towards the victim.
    auto strike = SkillEffects::onceEft(*own, enemy.get(), scratch, effects);
    ASSERT_TRUE(strike);
    EXPECT_EQ(strike->getParent(), own->getEftUpLayer().get());
    const platform::Vec2 d = enemy->getPosition() - own->getPosition();
    EXPECT_NEAR(strike->getRotation(), -std::atan2(d.y, d.x) * 180 / 3.14159265, 0.01);
    // 1: on the victim, not turned.
    auto heal = SkillEffects::onceEft(*own, comrade.get(), mend, effects);
    ASSERT_TRUE(heal);
    EXPECT_EQ(heal->getParent(), comrade->getEftUpLayer().get());
    EXPECT_EQ(heal->getRotation(), 0);
    // 5: over the middle of the opposing field, tagged with the attacker's id.
    auto storm = SkillEffects::onceEft(*own, enemy.get(), tempest, effects);
    ASSERT_TRUE(storm);
    EXPECT_EQ(storm->getParent(), &effects);
    EXPECT_EQ(storm->getLocalZOrder(), 10000);
    EXPECT_EQ(storm->getTag(), static_cast<int>(own->getPetData().getId()));
    const platform::Vec2 a = getDestPos(8, -1), b = getDestPos(13, -1);
    EXPECT_EQ(storm->getPosition(), platform::Vec2((a.x + b.x) / 2, (a.y + b.y) / 2));
    // Hit effects leave when played once, and the soldier is ready again.
    harness().advance(1.5);
    EXPECT_TRUE(own->getEftUpLayer()->getChildren().empty());
    EXPECT_TRUE(comrade->getEftUpLayer()->getChildren().empty());
}

TEST_F(BattleShowTest, AHitEffectOnTheVictimRunsItsPausedEffectsAgainFirst) {
    oneWave(2);
    enter();
    harness().advance(3);
    auto own = at(3), comrade = at(7);
    auto held = getAnim("scene", "eft_ui_di");
    ASSERT_TRUE(held);
    comrade->getEftUpLayer()->addChild(held);
    held->getAnimation().pause();
    platform::Node effects;
    SkillVo scratch(1, 1001), mend(1, 1006);
    SkillEffects::onceEft(*own, comrade.get(), scratch, effects);  // type 0 plays on the attacker
    EXPECT_TRUE(held->getAnimation().isPause());
    ASSERT_TRUE(SkillEffects::onceEft(*own, comrade.get(), mend, effects));  // type 1 on the victim
    EXPECT_FALSE(held->getAnimation().isPause());
}

TEST_F(BattleShowTest, AZoomedEffectNoLongerThanItsDistanceIsStretchedNotCut) {
    SkillVo shortBeam(1, 1001), longBeam(1, 1102);
    struct Case {
        const SkillVo* skill;
        double distance;
        bool cut;
    };
    const double scale = SKILL_SCALE;
    for (const Case& c : {Case{&shortBeam, 400, false}, Case{&longBeam, 400, true}, Case{&longBeam, 900, false}}) {
        auto effect = platform::Node::create();
        effect->setScale(static_cast<float>(scale));
        auto fitted = SkillEffects::processZoom(effect, c.distance, *c.skill);
        const double length = (c.skill == &shortBeam ? 100 : 600) * scale;
        const double d = c.distance - 20;
        if (c.cut) {
            auto clip = std::dynamic_pointer_cast<platform::ClippingNode>(fitted);
            ASSERT_TRUE(clip) << c.distance;
            EXPECT_EQ(clip->getChildByTag(SkillEffects::kClippedTag), effect);
            EXPECT_FALSE(clip->isPointShown({static_cast<float>(d / 2 + 5), 0})) << "beyond the fitted length";
            EXPECT_FLOAT_EQ(effect->getScaleX(), static_cast<float>(scale));
        } else {
            EXPECT_EQ(fitted, effect) << c.distance;
            EXPECT_NEAR(effect->getScaleX(), scale * d / length, 1e-4);
            EXPECT_FLOAT_EQ(effect->getScaleY(), static_cast<float>(scale));
        }
    }
}

TEST_F(BattleShowTest, AnEffectAimedLeftPointsLeft) {
    auto node = platform::Node::create();
    SkillEffects::turn(*node, {300, 400}, {100, 400});
    EXPECT_FLOAT_EQ(std::fabs(node->getRotation()), 180);
    SkillEffects::turn(*node, {300, 400}, {300, 600});
    EXPECT_FLOAT_EQ(node->getRotation(), -90) << "up is a quarter turn against the clock";
}

TEST_F(BattleShowTest, TheEndSoundPlaysOnceOnTheFirstOfThreeHitsAndNoneWhenSilent) {
    oneWave(2);
    enter();
    harness().advance(3);
    auto attacker = at(7);  // Tidefin: Torrent strikes three times
    auto victim = layer->getAllBattleSolders().rbegin()->second;
    SkillVo torrent(1, 1004);
    for (const double scale : {1.0, 0.0}) {
        flow.soundScale = scale;
        audio->clearCalls();
        for (int hit = 0; hit < 3; ++hit) {
            Soldier::DamageInfo info;
            info.dmg = 1;
            info.attacker = attacker;
            info.skill = &torrent;
            victim->onDamage(info, 0, hit > 0, 1);
        }
        harness().advance(0.3);
        EXPECT_EQ(played("audio/skill/torrent_end.mp3"), scale > 0 ? 1u : 0u) << scale;
    }
}

TEST_F(BattleShowTest, ASkipDuringTheBattlePetOverlayHidesItAndStillCasts) {
    oneWave(3);
    withBattlePets();
    enter();
    const auto& overlay = layer->getBattlePetEffNode();
    for (int i = 0; i < 600 && !overlay->isVisible(); ++i) harness().step();
    ASSERT_TRUE(overlay->isVisible());
    harness().advance(0.5);
    ASSERT_TRUE(overlay->isVisible());
    ASSERT_TRUE(std::none_of(flow.actions.begin(), flow.actions.end(), [](auto a) { return a.first == 51; }));
    flow.atkCount = 3;
    layer->skip();
    EXPECT_FALSE(overlay->isVisible()) << "at once";
    harness().advance(0.3);
    EXPECT_TRUE(std::any_of(flow.actions.begin(), flow.actions.end(),
                            [](auto a) { return a == std::pair<int, int>{51, 2}; }))
        << "the own battle pet cast";
    EXPECT_TRUE(layer->isBattleEnded());
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(BattleShowTest, AnUnskippedOverlayCastsOnceAtItsEnd) {
    oneWave(3);
    withBattlePets();
    enter();
    const auto& overlay = layer->getBattlePetEffNode();
    for (int i = 0; i < 600 && !overlay->isVisible(); ++i) harness().step();
    ASSERT_TRUE(overlay->isVisible());
    harness().advance(2.8);
    EXPECT_TRUE(overlay->isVisible()) << "2.9 s in all";
    harness().advance(0.2);
    EXPECT_EQ(std::count(flow.actions.begin(), flow.actions.end(), std::pair<int, int>{51, 2}), 1);
}

// The text a multiplier figure shows: its digits, with a point where the point picture is.
std::string figureText(const std::shared_ptr<platform::Node>& figure, bool* sign = nullptr) {
    std::string text;
    if (sign) *sign = false;
    for (const auto& part : figure->getChildren()) {
        if (auto digits = std::dynamic_pointer_cast<platform::LabelAtlas>(part)) {
            text += digits->getString();
        } else if (auto picture = std::dynamic_pointer_cast<platform::Sprite>(part)) {
            if (picture->getResourceName() == "pic/battle/pirate_mul.png") text += ".";
            else if (sign) *sign = true;
        }
    }
    return text;
}

TEST_F(BattleShowTest, PirateFiguresReadTheGradesThenTimesTheFightType) {
    oneWave(3);
    flow.battleType = G_BATTLE_TYPE_TAB::BattleCorsair;
    flow.pirateFightType = 1;
    int grade = 0;
    for (const auto& args : flow.own[0]) flow.grades[args["petId"].get<int64_t>()] = grade++;
    enter();
    std::vector<std::string> seen;
    // Held, not just their addresses: a figure removed at the end of its motion must not
    // lend its address to a later one, which would then go uncounted.
    std::set<std::shared_ptr<platform::Node>> counted;
    for (int i = 0; i < 60 * 12 && !layer->isTurnTickRunning(); ++i) {
        harness().step();
        for (const auto& [pos, s] : layer->getAllBattleSolders()) {
            for (const auto& child : s->getChildren()) {
                if (child->getName() != "mulFigure" || !counted.insert(child).second) continue;
                bool sign = false;
                seen.push_back(figureText(child, &sign));
                EXPECT_TRUE(sign);
            }
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "2.5", "5", "7.5"}));
    EXPECT_TRUE(layer->isTurnTickRunning()) << "the fight starts after the second figures";
}

TEST_F(BattleShowTest, ACampMultiplierWithAFractionIsDrawnWithThePointImage) {
    oneWave(2);
    flow.battleType = G_BATTLE_TYPE_TAB::BattleCorsairBoss;
    enter();
    harness().advance(0.1);
    int done = 0;
    layer->showCampEff([&done] { ++done; });
    std::map<int, std::string> figures;
    for (const auto& [pos, s] : layer->getAllBattleSolders()) {
        if (auto figure = s->getChildByName("mulFigure")) {
            bool sign = true;
            figures[pos] = figureText(figure, &sign);
            EXPECT_FALSE(sign) << "the camp figure is the number alone";
        }
    }
    // Tidefin (7) stands in the chosen camp 1, Emberclaw (3) in camp 2.
    EXPECT_EQ(figures, (std::map<int, std::string>{{3, "1"}, {7, "1.5"}}));
    harness().advance(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(layer->getAllBattleSolders().at(7)->getChildByName("mulFigure") == nullptr);
}

Json zones(const Json& first) {
    Json out = Json::array();
    out.push_back(first);
    for (int i = 0; i < 5; ++i) out.push_back({{"effectType", Json::array()}, {"effectValue", Json::array()}});
    return out;
}

TEST_F(BattleShowTest, AThreeTypeBuffEntryShowsThreeLines24Apart) {
    oneWave(3);
    withBattlePets();
    // Zone 1 (columns 1 and 2 of rows 1 and 2): Tidefin stands on 7.
    flow.ownEffects = zones({{"effectType", {1, 2, 51}}, {"effectValue", {30, 200, 1250}}});
    enter();
    std::vector<std::shared_ptr<platform::Node>> lines;
    for (int i = 0; i < 60 * 6 && lines.empty(); ++i) {
        harness().step();
        lines = named("buffLine");
    }
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::string> texts;
    for (const auto& line : lines) texts.push_back(std::static_pointer_cast<platform::Label>(line)->getString());
    EXPECT_EQ(texts, (std::vector<std::string>{"Attack+30", "Hit points+200", "Crit+12.5%"}));
    EXPECT_FLOAT_EQ(lines[0]->getPositionY() - lines[1]->getPositionY(), 24);
    EXPECT_FLOAT_EQ(lines[1]->getPositionY() - lines[2]->getPositionY(), 24);
    EXPECT_FALSE(layer->isTurnTickRunning());
    harness().advance(1.9);
    EXPECT_TRUE(layer->isTurnTickRunning()) << "the first line to end starts the fight";
    EXPECT_TRUE(named("buffLine").empty());
}

TEST_F(BattleShowTest, WithoutLinesTheBuffDisplayEndsWithItsBanner) {
    oneWave(3);
    withBattlePets();
    flow.ownEffects = zones({{"effectType", Json::array()}, {"effectValue", Json::array()}});
    enter();
    for (int i = 0; i < 60 * 6 && named("numberEff").empty(); ++i) harness().step();
    ASSERT_FALSE(named("numberEff").empty());
    EXPECT_FALSE(layer->isTurnTickRunning());
    harness().advance(0.85);
    EXPECT_TRUE(named("numberEff").empty());
    EXPECT_TRUE(layer->isTurnTickRunning());
}

TEST_F(BattleShowTest, AShownBattleFliesItsMissilesAndEndsAsTheSkippedOneDoes) {
    struct Result {
        std::string outcome;
        std::map<std::pair<int, int>, double> checkList;
        bool operator==(const Result&) const = default;
    };
    std::vector<Result> results;
    bool sawMissile = false;
    for (const bool shown : {true, false}) {
        if (layer) layer->removeFromParent();
        flow = ShowFlow{};
        host = std::make_shared<ShowingHost>();
        oneWave(5);
        flow.enemies = {list("enemy_wave1"), list("enemy_wave2")};
        platform::Random::current().seed(21);
        enter();
        if (!shown) {
            for (int i = 0; i < 600 && !layer->isTurnTickRunning(); ++i) harness().step();
            flow.atkCount = 3;
            layer->skip();
        }
        for (double t = 0; t < 900 && !flow.outcome; t += 0.05) {
            harness().advance(0.05);
            if (shown && !sawMissile) {
                for (const auto& child : layer->getChildren()) {
                    if (child->getLocalZOrder() != 200) continue;
                    for (const auto& effect : child->getChildren()) sawMissile |= effect->isVisible();
                }
            }
        }
        ASSERT_TRUE(flow.outcome) << shown;
        // Spray is used in both; only the shown battle sounds its start.
        EXPECT_EQ(played("audio/skill/spray_start.mp3") > 0, shown);
        audio->clearCalls();
        results.push_back({*flow.outcome, flow.checkList});
    }
    EXPECT_TRUE(sawMissile);
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(BattleShowTest, OnlyAShownBattleOtherThanTheIdleOneOpensWithTheStartAnimation) {
    struct Case {
        int type;
        bool shown;
        bool animation;
    };
    for (const Case& c : {Case{G_BATTLE_TYPE_TAB::BattleArena, true, true}, Case{G_BATTLE_TYPE_TAB::BattleAuto, true, false},
                          Case{G_BATTLE_TYPE_TAB::BattleArena, false, false}}) {
        if (layer) layer->removeFromParent();
        flow = ShowFlow{};
        flow.battleType = c.type;
        host = std::make_shared<ShowingHost>();
        oneWave(2);
        if (!c.shown) {
            auto headless = std::make_shared<RecordingHost>();
            layer = BattleNormalLayer::create(flow, headless);
            flow.layer = layer.get();
            harness().scene()->addChild(layer);
        } else {
            enter();
        }
        EXPECT_EQ(layer->getChildByName("eft_ui_33") != nullptr, c.animation) << c.type << " " << c.shown;
    }
}

}  // namespace
