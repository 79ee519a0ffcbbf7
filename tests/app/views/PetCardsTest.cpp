// The pets' head card in battle and their large card: charges, the new player's guide,
// taps and swipes, short numbers, and how the large card looks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/views/ComHead.h"
#include "app/views/HeadCard.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/PetCalculateManager.h"
#include "platform/anim/Armature.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LabelAtlas.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/SpriteFrameCache.h"

namespace {

using platform::Json;
using platform::Vec2;

// The expected art path further down, pet10001_c.png, spells this id out, so the two change
// together.
constexpr int64_t kPet = 10001;

platform::EventDispatcher& input() { return platform::Director::getInstance().getEventDispatcher(); }

class PetCardsTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // The calculate manager is added to the singleton set held by the base class, so the
        // base's SetUp has to run first.
        _singletons->create({&g_petCalculateManager});
    }
    // Puts the card on the running scene, which it needs in order to hear touches. `index` is the
    // value the card passes to its tap handler; the tap test relies on this by asking for 4
    // instead of the default 3.
    std::shared_ptr<HeadCard> head(int index = 3) {
        auto card = HeadCard::create(g_petManager->createPetByTypeID(kPet), 1, index, true);
        card->setPosition(200, 200);
        _scene->addChild(card);
        return card;
    }
    // One press with a single move, with a frame stepped after the press and after the release.
    // When `from` equals `to` it is a plain tap.
    void drag(Vec2 from, Vec2 to) {
        input().touchBegan(from);
        harness().step();
        input().touchMoved(to);
        input().touchEnded(to);
        harness().step();
    }
};

TEST_F(PetCardsTest, TheBadgeCountsTheChargesAboveOne) {
    auto card = head();
    EXPECT_FALSE(card->badge()->isVisible());
    // The badge text is the number of adds not yet taken back, so the sequence here is hidden, +1,
    // +2, +1, hidden. At the last step the charge effect goes out together with the badge.
    card->addEnergyCount();
    EXPECT_TRUE(card->badge()->isVisible());
    EXPECT_EQ(card->badge()->getString(), "+1");
    ASSERT_TRUE(card->chargeEffect());
    EXPECT_TRUE(card->chargeEffect()->isVisible());
    card->addEnergyCount();
    EXPECT_EQ(card->badge()->getString(), "+2");
    card->minusEnergyCount();
    EXPECT_EQ(card->badge()->getString(), "+1");
    EXPECT_TRUE(card->badge()->isVisible());
    card->minusEnergyCount();
    EXPECT_FALSE(card->badge()->isVisible());
    EXPECT_FALSE(card->chargeEffect()->isVisible());
}

TEST_F(PetCardsTest, TheGuideShowsOnceBelowTeamLevelThirtyWhenFightingByHand) {
    struct Case {
        int level;
        bool autoFight, shown;
    };
    // Level 30 is the first level without the guide, and fighting automatically suppresses it even
    // at 29. Each of the two hidden cases breaks just one condition, so both are shown to count.
    for (const Case& c : {Case{29, false, true}, Case{30, false, false}, Case{29, true, false}}) {
        SCOPED_TRACE(c.level);
        g_selfModel->setLevel(c.level);
        auto card = head();
        card->showGuide(c.autoFight);
        EXPECT_EQ(card->guideRing() != nullptr, c.shown);
        EXPECT_EQ(card->guideHand() != nullptr, c.shown);
        // Without a guide the ring and the hand are null, and the checks below would dereference
        // them.
        if (!c.shown) continue;
        EXPECT_EQ(card->guideRing()->getParent(), card.get());
        // The hand has to be drawn over the ring, hence 1001 against 1000.
        EXPECT_EQ(card->guideRing()->getLocalZOrder(), 1000);
        EXPECT_EQ(card->guideHand()->getLocalZOrder(), 1001);
        EXPECT_EQ(card->guideHand()->getPosition(), Vec2(50, 50));
        EXPECT_FLOAT_EQ(card->guideHand()->getScale(), 1.5f);
        // Fetched before the removal, so that the old ring can still be asked for its parent
        // afterwards.
        auto ring = card->guideRing();
        card->removeGuide();
        EXPECT_FALSE(ring->getParent());
        card->showGuide(false);
        EXPECT_FALSE(card->guideRing()) << "the guide is shown once";
    }
}

TEST_F(PetCardsTest, ATapMovesLessThanTwentyPointsAndDoesNotSwallow) {
    auto card = head(4);
    std::vector<int> taps;
    card->setHandler([&](int index) { taps.push_back(index); });
    // Something under the card that wants the same touch.
    auto under = platform::Node::create();
    // The node covers the whole area around the card and lies below it at order -5. Its listener
    // therefore hears a press on the card only if the card lets the touch through.
    under->setContentSize(platform::Size(640, 960));
    _scene->addChild(under, -5);
    int heardUnder = 0;
    auto listener = platform::EventListenerTouch::create();
    // The comma expression counts the press and then returns true, which claims the touch for this
    // listener.
    listener->onTouchBegan = [&](const platform::Touch&, platform::Event&) { return ++heardUnder, true; };
    input().addEventListenerWithSceneGraphPriority(listener, under.get());

    const Vec2 centre = platform::test::Harness::worldCentre(*card->frame());
    // The limit holds for each axis separately: 19 across and 19 down is a straight distance of
    // almost 27, yet it is still a tap. The next two drags reach 20 on one axis alone, and each is
    // refused.
    drag(centre, centre + Vec2(19, -19));
    EXPECT_EQ(taps, std::vector<int>{4});
    EXPECT_EQ(heardUnder, 1) << "the card does not swallow the touch";
    drag(centre, centre + Vec2(20, 0));
    drag(centre, centre + Vec2(0, -20));
    EXPECT_EQ(taps.size(), 1u) << "20 points is a drag";

    card->setTouch(false);
    drag(centre, centre);
    EXPECT_EQ(taps.size(), 1u) << "touch off";
    // setTouch returns the card, so calls can be chained. If the second call added a second
    // listener, the one tap below would be reported twice and the count would be 3 instead of 2.
    card->setTouch(true).setTouch(true);
    drag(centre, centre);
    EXPECT_EQ(taps.size(), 2u) << "one listener however often it is switched on";
    // The local pointer keeps the card alive after the removal, so the silence that follows comes
    // from leaving the stage and not from the card being destroyed.
    card->removeFromParent();
    drag(centre, centre);
    EXPECT_EQ(taps.size(), 2u) << "a card off the stage hears nothing";
}

TEST_F(PetCardsTest, ACardWithoutAPetShowsTheSamplePetsFace) {
    // A null pet is a valid argument: the icon is then looked up from the fallback code.
    auto card = HeadCard::create(nullptr, 1, 1, true);
    EXPECT_EQ(card->icon()->getResourceName(), UIHelper::getIconResByCode(HeadCard::kFallbackCode, 2));
    EXPECT_FLOAT_EQ(card->icon()->getScale(), 0.95f);
}

TEST_F(PetCardsTest, ShortNumbers) {
    const std::pair<std::optional<double>, const char*> cases[] = {
        {10000, "10000"}, {10001, "10k"}, {100001, "10w"}, {250000, "25w"}, {std::nullopt, "0"}, {99999, "99k"}};
    // Up to 10000 the number is written in full; above that k counts thousands and, in the
    // six-digit cases, w counts ten thousands. The remainder is cut off, not rounded: 99999 gives
    // 99k, and 100001 / 10000 gives 10w. No value at all reads as "0".
    for (const auto& [value, expected] : cases) EXPECT_EQ(ComHead::formatNum(value), expected);
}

TEST_F(PetCardsTest, TheLargeCardShowsThePetsNumbersAndNameWithItsGrade) {
    auto pet = g_petManager->createPetByTypeID(kPet);
    // The grade is set before the card is made, and the name then carries it as "+2".
    pet->setGrade(2);
    auto card = ComHead::create(pet);
    EXPECT_EQ(card->name()->getString(), (*pet->getBase())["name"].get<std::string>() + "+2");
    // With an attack of 0 the label would read the same as for a missing value, so the comparison
    // below needs a real number to prove something.
    ASSERT_GT(pet->getAtk(), 0);
    EXPECT_EQ(card->atk()->getString(), ComHead::formatNum(static_cast<double>(pet->getAtk())));
    EXPECT_EQ(card->hp()->getString(), ComHead::formatNum(static_cast<double>(pet->getHp())));
    EXPECT_EQ(card->mag()->getString(), text(ComHead::kTextNoMag));
    // Power is written out in full, unlike attack and health, which go through formatNum.
    EXPECT_EQ(card->power()->getString(), std::to_string(pet->getPower()));
    EXPECT_EQ(card->art()->getResourceName(), "pet/comCard/pet10001_c.png");

    // The table row is edited last, and a new pet and card are made over it, so the checks above
    // still saw the filled art code.
    row("pet", kPet)["code1"] = "";
    auto artless = ComHead::create(g_petManager->createPetByTypeID(kPet), 1, true);
    EXPECT_FALSE(artless->art()) << "an empty art code shows no art";
}

TEST_F(PetCardsTest, ASwipeReportsItsDirectionWithTheClickSound) {
    auto card = ComHead::create(g_petManager->createPetByTypeID(kPet));
    card->setPosition(320, 480);
    _scene->addChild(card);
    std::vector<int> swipes;
    card->onTouchListener([&](int direction) { swipes.push_back(direction); });
    int clicks = 0;
    // The sound is counted through the audio manager's click event. It comes once for each
    // finished touch, the one without movement included, which makes 3.
    auto counter = input().addCustomEventListener(GAudioManager::CLICKED_EVENT, [&](platform::EventCustom&) { ++clicks; });
    const Vec2 centre(320, 480);
    drag(centre, centre + Vec2(-40, 0));
    drag(centre, centre);
    // Written out by hand because drag() makes only one move, and this case needs a second one
    // that comes back towards the start.
    input().touchBegan(centre);
    input().touchMoved(centre + Vec2(40, 0));
    input().touchMoved(centre + Vec2(10, 0));  // back within 30 keeps the direction
    input().touchEnded(centre + Vec2(10, 0));
    harness().step();
    EXPECT_EQ(swipes, (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(clicks, 3);
    // The direction returns to 0 once the touch is over, so the last swipe to the right is not
    // carried into the next one.
    EXPECT_EQ(card->getDirection(), 0);
}

// The same setup on the screen fixture, which the picture comparison needs.
class PetCardsScreenTest : public LayerFixtureOn<ScreenFixture> {
protected:
    void SetUp() override {
        LayerFixtureOn<ScreenFixture>::SetUp();
        _singletons->create({&g_petCalculateManager});
    }
};

TEST_F(PetCardsScreenTest, ALargePetCard) {
    auto pet = g_petManager->createPetByTypeID(kPet);
    // Grade, level and power are fixed before the card is made, so that the picture does not
    // depend on the pet's default figures.
    pet->setGrade(1);
    pet->setLevel(30);
    pet->setPower(12345);
    auto card = ComHead::create(pet);
    card->setPosition(320, 480);
    tips()->addChild(card);
    harness().advance(0.1);
    EXPECT_TRUE(looksLike("ComHead_pet"));
}

}  // namespace
