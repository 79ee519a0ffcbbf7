// The battle card a pet soldier is drawn as: its moves on the clock (the lunge of a close
// attack, the recoil of a hit), the times of its reports kept the same as the headless
// card's, the skip, its HP strip and its art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/battle/BattlePoints.h"
#include "app/battle/HeadlessCardLook.h"
#include "app/battlelook/BattleLookFixture.h"
#include "app/battlelook/c_BattleCard.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"

namespace {

// Checks the drawn card at two levels: where its inner node stands at given moments, and when it
// reports events to the battle. The timing test plays each animation on a headless card and on the
// drawn one and compares the two lists of reports, since battles timed by one must hold for the
// other. The remaining tests read the card's node, HP strip and picture directly. Soldiers come
// from the fixture, which keeps each look under its position, so a test reaches the card through
// that position.
class SoldierCardTest : public BattleLookFixture {
protected:
    // What a look reported, with the time since the start of the animation.
    struct Report {
        std::string what;
        double at;
    };
    // Plays one animation for the given time and returns its reports in order. The list and the
    // clock are shared with the callbacks, because a callback that fires after this call returns
    // must still find them alive.
    std::vector<Report> play(SoldierLook& look, const std::string& name, std::optional<platform::Vec2> target,
                             int hits, double seconds) {
        auto reports = std::make_shared<std::vector<Report>>();
        auto now = std::make_shared<double>(0);
        look.playImgAnimation(
            name, false, target, hits, [reports, now](const std::string& n) { reports->push_back({"end " + n, *now}); },
            [reports, now](const std::string& e) { reports->push_back({e, *now}); });
        // The time moves on after the step, so a report made during the first frame is stamped 0,
        // the same as one made inside the call itself. The small margin keeps rounding in the
        // summed frames from adding an extra step.
        for (; *now < seconds - 1e-9; *now += platform::test::Harness::kFrame) harness().step();
        return *reports;
    }
};

TEST_F(SoldierCardTest, ACloseAttackLungesHalfWayAtTwiceTheSizeThenStrikesAndComesHome) {
    auto s = soldier(10025, 3);  // closes in for a normal attack; column 3
    const SoldierCard& card = *looks[3]->getCard();
    const double base = card.getCardNodeScale();
    ASSERT_DOUBLE_EQ(base, 0.75);
    const platform::Vec2 home = s->getPosition();
    s->playAnimation("attack", false, platform::Vec2{home.x + 200, home.y});
    harness().advance(0.3);
    // The lunge ends at 176, which is 24 short of the target 200 away, so 88 is its middle. There
    // the scale peaks near 1.8 x 0.75 = 1.35, and at the strike it is down to 0.8 x 0.75 = 0.6.
    EXPECT_NEAR(card.getCardNode()->getPositionX(), 88, 1);
    EXPECT_NEAR(card.getCardNode()->getScale(), 1.8 * base, 0.02);
    harness().advance(0.3);
    EXPECT_NEAR(card.getCardNode()->getPositionX(), 176, 0.5);
    EXPECT_NEAR(card.getCardNode()->getScale(), 0.8 * base, 0.02);
    harness().advance(0.3);
    // Home again, at rest: the stand's bob (2 units up and down) has begun.
    EXPECT_FLOAT_EQ(card.getCardNode()->getPositionX(), 0);
    // The phase of the bob is left open: 1 give or take 1.01 accepts the whole range from 0 to 2.
    EXPECT_NEAR(card.getCardNode()->getPositionY(), 1, 1.01);
    EXPECT_DOUBLE_EQ(card.getCardNode()->getScale(), base);
    // Only the card node inside the soldier travels; the soldier's own position must not change.
    EXPECT_EQ(s->getPosition(), home);
    EXPECT_EQ(s->getState(), "idle");
}

TEST_F(SoldierCardTest, ACardHitTwiceTurnsRedAndEndsHomeAndWhite) {
    soldier(10025, 3);
    SoldierCard& card = *looks[3]->getCard();
    const auto& node = card.getCardNode();
    int ends = 0;
    auto beat = [&] { card.playImgAnimation("beat", false, std::nullopt, 1, [&](const std::string&) { ++ends; }, nullptr); };
    beat();
    harness().advance(0.1);
    EXPECT_LT(node->getPositionX(), 0);  // an own card recoils to the left
    // The second hit lands while the card is still displaced and tinted by the first. A card that
    // took its current place as home would come to rest off 0.
    beat();
    harness().advance(0.3);
    EXPECT_EQ(node->getColor(), platform::Color3B(255, 0, 0));
    harness().advance(1.5);
    EXPECT_EQ(node->getPosition(), platform::Vec2(0, 0));
    EXPECT_EQ(node->getColor(), platform::Color3B(255, 255, 255));
    EXPECT_DOUBLE_EQ(node->getScale(), looks[3]->getCardNodeScale());
    // The interrupted hit must report its end too, one for each call.
    EXPECT_EQ(ends, 2);
}

// The loop's tests time battles by the headless card; the drawn card reports the same
// events at the same moments.
TEST_F(SoldierCardTest, ReportsComeAtTheHeadlessCardsTimes) {
    struct Case {
        int64_t typeID;
        std::string name;
        bool close;
        int hits;
    };
    const std::vector<Case> cases = {
        {10025, "attack", false, 1}, {10025, "attack", false, 3}, {10025, "attack", true, 2},
        {10025, "skill", false, 1},  {10026, "skill", true, 1},   {10026, "fit", true, 3},
        {10025, "beat", false, 1},   {10025, "stand", false, 1},  {10025, "move", false, 1},
        {10025, "win", false, 1},    {10025, "stop", false, 1},
    };
    int pos = 1;
    for (const Case& c : cases) {
        auto s = soldier(c.typeID, pos);
        const platform::Vec2 home = s->getPosition();
        const std::optional<platform::Vec2> target =
            c.close ? std::optional<platform::Vec2>(platform::Vec2{home.x + 150, home.y + 40}) : std::nullopt;
        HeadlessCardLook headless;
        headless.createAvatar(s->getPetData(), "", 1, 1, 1, true);
        // The looks play one after the other, each from its own zero. Reports later than 2.2 s are
        // not compared.
        const auto expected = play(headless, c.name, target, c.hits, 2.2);
        const auto seen = play(*looks[pos], c.name, target, c.hits, 2.2);
        const std::string label = c.name + " of " + std::to_string(c.typeID) + (c.close ? " close" : " long");
        // Stops the test on a difference in length, since the loop below indexes both lists by the
        // same number.
        ASSERT_EQ(seen.size(), expected.size()) << label;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].what, expected[i].what) << label << " #" << i;
            // One frame of difference passes, two fail.
            EXPECT_NEAR(seen[i].at, expected[i].at, 1.5 * platform::test::Harness::kFrame) << label << " #" << i;
        }
        // Keeps positions within 1 to 20; the 11 cases use 1 to 11, so each soldier has a place
        // and a look of its own.
        pos = pos % 20 + 1;
    }
}

TEST_F(SoldierCardTest, SkippedABlowReportsAtOnceWithoutMovingAndAVictoryLiftsTheSkipMask) {
    auto s = soldier(10025, 3);
    flow.skip = true;
    std::vector<std::string> reports;
    SoldierCard& card = *looks[3]->getCard();
    const platform::Vec2 home = s->getPosition();
    card.playImgAnimation("attack", false, platform::Vec2{home.x + 200, home.y}, 1,
                          [&](const std::string& n) { reports.push_back("end " + n); },
                          [&](const std::string& e) { reports.push_back(e); });
    // Compared before the clock moves, so both reports must come from within the call, the blow
    // ahead of the end.
    EXPECT_EQ(reports, (std::vector<std::string>{"attackcb", "end attack"}));
    harness().advance(0.2);
    EXPECT_EQ(card.getCardNode()->getPosition(), platform::Vec2(0, 0));
    card.playImgAnimation("win", true, std::nullopt, 1, nullptr, nullptr);
    // The count covers the whole test, so 1 also means that the skipped attack above left the mask
    // alone.
    EXPECT_EQ(field->masksHidden, 1);
}

TEST_F(SoldierCardTest, TheHpStripShowsItsShareOfFiftyOneUnits) {
    auto s = soldier(10025, 3, 1000);
    c_BattleCard* view = looks[3]->getCard()->getBattleCard();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getHpStencil(), nullptr);
    struct Case {
        double current;
        float stencilX;
    };
    // The stencil stands at 51 x current / maximum, held between 0 and 51: 500 of 1000 gives 25.5,
    // 1500 stays at 51 and -5 stays at 0.
    for (const Case c : {Case{1000, 51}, Case{500, 25.5f}, Case{1500, 51}, Case{-5, 0}, Case{0, 0}}) {
        s->setHpBar_(c.current, 1000);
        EXPECT_FLOAT_EQ(view->getHpStencil()->getPositionX(), c.stencilX) << c.current;
    }
    // The strip is cut where the stencil begins: half of it shows at half the life.
    s->setHpBar_(500, 1000);
    const auto* clip = dynamic_cast<const platform::ClippingNode*>(view->getHpStrip()->getParent());
    ASSERT_NE(clip, nullptr);
    // With the edge at 25.5, the point at 25 is just inside and the one at 26 just outside.
    EXPECT_TRUE(clip->isPointShown({25, 4}));
    EXPECT_FALSE(clip->isPointShown({26, 4}));
}

TEST_F(SoldierCardTest, APetWithoutItsCardArtShowsThePlaceholderOfItsSide) {
    soldier(10025, 3);
    soldier(10025, 103);
    // Both soldiers are of one type, so a difference in picture or strip can come only from their
    // side.
    for (const auto& [pos, art] : {std::pair{3, c_BattleCard::kOwnPlaceholderArt},
                                   std::pair{103, c_BattleCard::kEnemyPlaceholderArt}}) {
        auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(
            looks[pos]->getCard()->getBattleCard()->getUI("Img_Card"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getRenderFile(), art) << pos;
        // Own strips and enemy strips differ.
        EXPECT_EQ(looks[pos]->getCard()->getBattleCard()->getHpStrip()->getResourceName(),
                  pos == 3 ? "ui/battle/battle_010.png" : "ui/battle/battle_011.png");
    }
}

}  // namespace
