// The potential tab against the sample world on the virtual clock: a tap makes one try, a
// held button one each 0.5 s after the last reply, the automatic repeat one each 0.5 s
// until a rise, a failed try or a pet change ends it; never two tries open at once; the
// chance hint at its thresholds, the highest level, the item check, the change of day and
// the pop-up's rows. The world's answers are scripted per test; TZ is UTC (ctest's
// environment) and the server time is pinned to noon.
#include "app/views/genius/PotentialView.h"

#include <atomic>

#include "TrainWorldFixture.h"
#include "app/views/genius/PotentialSuccess.h"
#include "engine/ConfigTable.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/input/EventDispatcher.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

namespace {

constexpr int64_t kNoon = 1767268800;  // 2026-01-01 12:00 UTC

class PotentialViewTest : public TrainWorldFixture {
protected:
    PotentialViewTest() {
        world.server().setServerTime(kNoon);
        g_svrManager->setServerTime(kNoon);
        setCount(PotentialView::kPotentialItem, 20);
        pet(101)->setPotential({{"level", 1}, {"exp", 0}, {"time", kNoon}});
        replies = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [this](Json&) { ++heardReplies; });
    }
    ~PotentialViewTest() override { world.server().setDelay(0); }

    // The world's potential answers: each try gains 20; the try numbered `riseAt` raises
    // the level, the one numbered `failAt` is refused.
    struct Script {
        std::atomic<int> tries{0}, riseAt{0}, failAt{0};
        std::atomic<int64_t> lastPet{0};
    };
    void script() {
        world.server().onAct("petPotential", [this](const Json& params, const devserver::Request&) {
            const int n = ++s.tries;
            s.lastPet = platform::JsonField::wholeOr(params, "petID", 0);
            if (n == s.failAt) return Reply::error("item_not_enough");
            const bool rise = n == s.riseAt;
            const Json potential = {{"level", rise ? 2 : 1}, {"exp", rise ? 0 : 20 * n}, {"time", kNoon}};
            return Reply::success({{"petID", "101"},
                                   {"petData", petData(candidate(0, 0, 0, 0), potential)},
                                   {"itemID", PotentialView::kPotentialItem},
                                   {"itemNum", 1},
                                   {"direct", 0},
                                   {"upgrade", rise ? 1 : 0},
                                   {"exp", 20}});
        });
    }
    std::shared_ptr<PotentialView> open(int64_t petID = 101, int64_t idex = 1) {
        auto view = place(platform::ui::create<PotentialView>(pet(petID), Json(), idex));
        harness().advance(0.6);
        return view;
    }
    // Every answer the world has sent is delivered, without moving the clock.
    static void settle() {
        auto& http = platform::HttpClient::getInstance();
        for (int i = 0; i < 400 && http.getActiveCount() > 0; ++i) {
            http.waitForActivity(0.05);
            http.poll();
        }
    }
    // Holds the button for `seconds`, each frame after the world answered: the times
    // (from the press) at which tries reached the world.
    std::vector<double> hold(const platform::Node& button, double seconds) {
        auto& input = platform::Director::getInstance().getEventDispatcher();
        const platform::Vec2 at = platform::test::Harness::worldCentre(button);
        const double start = world.clock().now();
        std::vector<double> times;
        int seen = s.tries;
        input.touchBegan(at);
        while (world.clock().now() + 1e-9 < start + seconds) {
            harness().step();
            settle();
            if (s.tries != seen) {
                times.push_back(world.clock().now() - start);
                seen = s.tries;
            }
        }
        input.touchEnded(at);
        harness().step();
        settle();
        harness().advance(0.6);
        settle();
        if (s.tries != seen) times.push_back(-1);  // a try on release
        return times;
    }
    std::string chance(const PotentialView& view) const { return view.text("chanceLabel"); }
    platform::Color3B chanceColour(const PotentialView& view) const {
        return std::dynamic_pointer_cast<platform::ui::Text>(view.part("chanceLabel"))->getTextColor().rgb();
    }

    Script s;
    std::atomic<int> heardReplies{0};
    platform::Registration replies;
};

TEST_F(PotentialViewTest, AShortTapMakesOneTryAndAHeldButtonOneEachHalfSecondButNoneOnRelease) {
    script();
    auto view = open();
    auto button = view->part("btnItemUser");
    EXPECT_EQ(hold(*button, 0.3), std::vector<double>{-1}) << "no tick within 0.3 s; the tap's one try at the release";
    ASSERT_TRUE(until([&] { return s.tries == 1 && !view->isTryOpen(); }));
    const auto times = hold(*button, 1.2);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 0.5, 0.02);
    EXPECT_NEAR(times[1], 1.0, 0.02);
    EXPECT_EQ(s.tries, 3);
    EXPECT_EQ(count(PotentialView::kPotentialItem), 17) << "each reply took its own itemNum";
    EXPECT_EQ(view->text("potentialValue"), texts::get(PotentialView::kTextExp) + "60/80");
}

TEST_F(PotentialViewTest, AFailedHeldTryLetsTheHeldButtonSendAgain) {
    script();
    s.failAt = 1;
    auto view = open();
    const auto times = hold(*view->part("btnItemUser"), 1.2);
    ASSERT_EQ(times.size(), 2u) << "the refusal at 0.5 s did not block the tick at 1.0 s";
    EXPECT_NEAR(times[1], 1.0, 0.02);
}

TEST_F(PotentialViewTest, TheAutomaticRepeatNeverHasTwoTriesOpenAndStopsOnARise) {
    script();
    s.riseAt = 3;
    world.server().setDelay(0.15);  // replies come late: ticks pass while a try is open
    auto view = open();
    harness().tap(*view->part("Button_1"));
    EXPECT_TRUE(view->isAutoRunning());
    ASSERT_TRUE(until([&] {
        EXPECT_LE(s.tries - heardReplies, 1) << "two tries open at once";
        return heardReplies == 3;
    }));
    settle();
    EXPECT_FALSE(view->isAutoRunning()) << "the rise ended it";
    EXPECT_EQ(pet(101)->getPotentialLevel(), 2);
    bool popUp = false;
    for (const auto& tip : g_tipManager->getTipsLayer()->getChildren()) popUp = popUp || dynamic_cast<PotentialSuccess*>(tip.get());
    EXPECT_TRUE(popUp);
    world.pumpFor(2.0);
    EXPECT_EQ(s.tries, 3) << "nothing after the rise";
}

TEST_F(PotentialViewTest, TheAutomaticRepeatStopsOnAFailedTryAndOnAPetChange) {
    script();
    s.failAt = 2;
    auto view = open();
    harness().tap(*view->part("Button_1"));
    ASSERT_TRUE(until([&] { return s.tries == 2 && !view->isTryOpen(); }));
    EXPECT_FALSE(view->isAutoRunning());
    world.pumpFor(2.0);
    EXPECT_EQ(s.tries, 2) << "no try after the refusal";

    // Another pet: the repeat ends, and no pill goes to a pet the player did not pick.
    harness().tap(*view->part("Button_1"));
    ASSERT_TRUE(until([&] { return s.tries == 3 && !view->isTryOpen(); }));
    ASSERT_TRUE(view->isAutoRunning());
    view->changePetRight();
    EXPECT_FALSE(view->isAutoRunning());
    world.pumpFor(2.0);
    EXPECT_EQ(s.tries, 3);
    EXPECT_EQ(s.lastPet, 101);
    EXPECT_EQ(view->getData()->getID(), g_petManager->getTeamPetList()[1]->getID());
}

TEST_F(PotentialViewTest, TheHintChangesAtExactlyHalfAndFourFifths) {
    // Level 2 needs 80 points.
    const struct {
        int64_t exp;
        int text;
        int quality;
    } cases[] = {{39, PotentialView::kTextLow, 1}, {40, PotentialView::kTextFair, 4}, {63, PotentialView::kTextFair, 4},
                 {64, PotentialView::kTextHigh, 5}};
    for (const auto& c : cases) {
        pet(101)->setPotential({{"level", 1}, {"exp", c.exp}, {"time", kNoon}});
        auto view = open();
        EXPECT_EQ(chance(*view), texts::get(c.text)) << c.exp;
        EXPECT_EQ(chanceColour(*view), UIHelper::getLabelColorByQuality(c.quality)) << c.exp;
        EXPECT_FLOAT_EQ(view->part("progressSprite")->getScaleX(), static_cast<float>(c.exp) / 80) << c.exp;
        view->removeFromParent();
    }
    // Gathered yesterday: the new day starts from 0.
    pet(101)->setPotential({{"level", 1}, {"exp", 64}, {"time", kNoon - 86400}});
    auto view = open();
    EXPECT_EQ(view->progress(), 0);
    EXPECT_EQ(chance(*view), texts::get(PotentialView::kTextLow));
}

TEST_F(PotentialViewTest, ANeedOfZeroShowsAFullBar) {
    ConfigTable table = ConfigTable::list();
    g_clientDB->getPetPotentialConfig().forEachRow([&](const Json& row) {
        Json copy = row;
        if (platform::JsonField::wholeOr(row, "level", 0) == 2) copy["needPoint"] = 0;
        table.append(copy);
    });
    g_clientDB->setTable("petpotential", std::move(table));
    auto view = open();
    EXPECT_EQ(view->progress(), 1);
    EXPECT_FLOAT_EQ(view->part("progressSprite")->getScaleX(), 1);
    EXPECT_EQ(chance(*view), texts::get(PotentialView::kTextHigh));
}

TEST_F(PotentialViewTest, TheHighestLevelAndTooFewPillsSendNothing) {
    script();
    pet(101)->setPotential({{"level", 10}, {"exp", 0}, {"time", kNoon}});
    auto view = open();
    EXPECT_TRUE(view->isMax());
    EXPECT_EQ(view->text("titleLevel_1"), view->text("titleLevel_2"));
    EXPECT_EQ(view->text("atkValue_1"), view->text("atkValue_2"));
    view->onLevelUpButtonClick();
    auto floated = floatingTexts();
    EXPECT_NE(std::find(floated.begin(), floated.end(), texts::get(PotentialView::kTextMax)), floated.end());
    view->removeFromParent();
    clearTips();

    // Level 5 costs 2 pills a try: 2 is enough, 1 is not.
    pet(101)->setPotential({{"level", 4}, {"exp", 0}, {"time", kNoon}});
    setCount(PotentialView::kPotentialItem, 1);
    view = open();
    EXPECT_EQ(view->costItem(), 2);
    view->onLevelUpButtonClick();
    EXPECT_TRUE(obtainWayShown());
    world.pumpFor(0.3);
    EXPECT_EQ(s.tries, 0);
    view->removeFromParent();
    setCount(PotentialView::kPotentialItem, 2);
    view = open();
    view->onLevelUpButtonClick();
    ASSERT_TRUE(until([&] { return s.tries == 1; }));
}

TEST_F(PotentialViewTest, ThePopUpShowsTheRowsBeforeAndAfterTheRise) {
    pet(101)->setPotential({{"level", 2}, {"exp", 0}, {"time", kNoon}});
    auto popUp = place(std::make_shared<PotentialSuccess>(pet(101), Json()));
    const Json* one = g_petManager->getPotentialDataByLevel(1);
    const Json* two = g_petManager->getPotentialDataByLevel(2);
    auto shown = [](const Json* row, const char* column) {
        return std::to_string(platform::JsonField::wholeOr(*row, column, 0) / 100) + "%";
    };
    EXPECT_EQ(popUp->text("atkValue_1"), shown(one, "effect51Value"));
    EXPECT_EQ(popUp->text("atkValue_2"), shown(two, "effect51Value"));
    EXPECT_EQ(popUp->text("hpValue_2"), shown(two, "effect52Value"));
    EXPECT_EQ(popUp->text("skillLevel_1"), "1" + texts::get(PotentialSuccess::kTextSkillLevel));
    EXPECT_EQ(popUp->text("skillLevel_2"), "2" + texts::get(PotentialSuccess::kTextSkillLevel));
    EXPECT_EQ(popUp->text("potentialLvTo"), texts::get(PotentialSuccess::kTextRise, 2));
}

}  // namespace
