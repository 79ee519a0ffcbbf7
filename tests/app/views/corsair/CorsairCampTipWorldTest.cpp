// The camp choice against a copy of the sample world with the boss event open and no camp
// chosen: a camp picked asks to be sure; its first button offers the choice again and only
// the camp confirmed last reaches the world, after which the continuation runs; closing
// sends nothing; the boss's confirmation states 300 whatever the battle's control holds,
// the league's the control's value over 100, with the league's pictures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/tips/CorsairCampTip.h"
#include "app/tips/TipConfirm.h"
#include "app/views/ViewWorldFixture.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "managers/PirateBossManager.h"
#include "managers/RiskManager.h"
#include "platform/ui/ImageView.h"
#include "support/Harness.h"

namespace {

using platform::Json;

// Each test starts with the boss data already fetched by the constructor, then goes through the
// same steps: openChoice shows the tip, pick taps a camp's picture, answer presses a button of the
// confirmation. What comes of it is read from the requests the server received, the camp the
// manager holds and the replies gathered in `continued`.
class CorsairCampTipWorldTest : public ViewWorldFixture {
protected:
    CorsairCampTipWorldTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 45;
                  data["pirateBoss"] = {{"open", true}};
              },
              {&g_pirateBossManager, &g_riskManager}) {
        // The reply has to be in before a test opens the choice. The check is an EXPECT because
        // gtest's fatal ASSERT macros return from the function and can't be used in a constructor.
        Heard boss;
        send("getPirateBossData", boss);
        EXPECT_TRUE(world.pumpUntil([&] { return boss.replies == 1; }));
    }

    // Returns the choice found on screen after half a second, which is null if none is there, so
    // callers that go on to use it assert it first.
    std::shared_ptr<CorsairCampTip> openChoice(bool league = false) {
        CorsairCampTip::open([this](const Json& reply) { continued.push_back(reply); }, league);
        harness().advance(0.5);
        return tipOf<CorsairCampTip>();
    }
    // Camps count from 1 and the picture names from 0, so camp 3 taps kPictureNodes[2]; a camp of
    // 0 would read before the array. A failed ASSERT here or in answer leaves only the helper, and
    // the test itself runs on.
    void pick(const std::shared_ptr<CorsairCampTip>& tip, int camp) {
        auto picture = tip->contentNode()->findByName(CorsairCampTip::kPictureNodes[camp - 1]);
        ASSERT_TRUE(picture);
        harness().tap(*picture);
        harness().advance(0.5);
    }
    void answer(const char* button) {
        auto confirm = tipOf<TipConfirm>();
        ASSERT_TRUE(confirm) << "no confirmation";
        harness().tap(*confirm->contentNode()->findByName(button));
        harness().advance(0.5);
        ASSERT_TRUE(world.settle());
        harness().advance(0.1);
    }
    // With no confirmation open the list is empty, so confirmSays answers false instead of failing
    // on a null tip.
    std::vector<std::string> confirmTexts() {
        auto confirm = tipOf<TipConfirm>();
        return confirm ? platform::test::Harness::labelTexts(*confirm) : std::vector<std::string>{};
    }
    // Looks for a part of a label, since a camp's name stands inside the longer message.
    bool confirmSays(const std::string& text) {
        for (const auto& t : confirmTexts())
            if (t.find(text) != std::string::npos) return true;
        return false;
    }

    // One entry for each run of the continuation, so the size counts the runs and an empty list
    // means it was never called.
    std::vector<Json> continued;
};

TEST_F(CorsairCampTipWorldTest, PickingAgainSendsOnlyTheSecondCampAndThenContinues) {
    auto tip = openChoice();
    ASSERT_TRUE(tip);
    pick(tip, 1);
    EXPECT_FALSE(tipOf<CorsairCampTip>()) << "a pick closes the choice";
    EXPECT_TRUE(confirmSays(texts::get(101001)));
    answer("btn1");
    EXPECT_EQ(received("bossSelectCamp"), 0u) << "choosing again sends nothing";
    auto again = tipOf<CorsairCampTip>();
    ASSERT_TRUE(again) << "the first button offers the choice again";
    pick(again, 3);
    EXPECT_TRUE(confirmSays(texts::get(101003)));
    answer("btn2");
    // The count covers the whole test, so 1 here also shows that camp 1, picked first, was never
    // sent.
    EXPECT_EQ(received("bossSelectCamp"), 1u);
    EXPECT_EQ(g_pirateBossManager->getSelectedCamp(), 3) << "the camp confirmed last is the one kept";
    ASSERT_EQ(continued.size(), 1u) << "the continuation runs after the accepted choice";
    EXPECT_EQ(continued.front()["pirateBossRoleInfo"]["camp"], 3);
}

TEST_F(CorsairCampTipWorldTest, ClosingSendsNothingAndCallsNothing) {
    auto tip = openChoice();
    ASSERT_TRUE(tip);
    harness().tap(*tip->contentNode()->findByName("Button_close"));
    harness().advance(0.5);
    ASSERT_TRUE(world.settle());
    EXPECT_FALSE(tipOf<CorsairCampTip>());
    EXPECT_FALSE(tipOf<TipConfirm>());
    EXPECT_EQ(received("bossSelectCamp"), 0u);
    EXPECT_TRUE(continued.empty());
    EXPECT_EQ(g_pirateBossManager->getSelectedCamp(), 0);
}

TEST_F(CorsairCampTipWorldTest, ARefusedChoiceCallsNothing) {
    // The request still reaches the server and is counted, which tells a refused choice from one
    // that was never sent.
    world.server().onAct("bossSelectCamp", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("pirateboss_not_open");
    });
    pick(openChoice(), 2);
    answer("btn2");
    EXPECT_EQ(received("bossSelectCamp"), 1u);
    EXPECT_TRUE(continued.empty());
    EXPECT_EQ(g_pirateBossManager->getSelectedCamp(), 0);
}

// The boss's battles read pirate_boss_fight_damage_camp, but its confirmation states 300
// whatever that holds; the league's states league_fight_damage_camp (2000) / 100.
TEST_F(CorsairCampTipWorldTest, TheConfirmationStatesTheBonusOfItsFeature) {
    // The rows are changed in a local table that takes effect only through setTable. With 7000 in
    // force, a message worked out from the control would state 7000 / 100 = 70 and not 300, so the
    // two cases can't be confused.
    ConfigTable controls(g_clientDB->table("control"));
    controls.forEachRow([](Json& row) {
        if (row.value("name", "") == "pirate_boss_fight_damage_camp") row["value"] = "7000";
    });
    g_clientDB->setTable("control", std::move(controls));
    ASSERT_EQ(g_clientDB->getCtrlNumber("pirate_boss_fight_damage_camp"), 7000);
    const std::string dawn = texts::get(101001);
    pick(openChoice(), 1);
    EXPECT_TRUE(confirmSays(texts::get(CorsairCampTip::kTextMessage, dawn, dawn, 300)));
    answer("btn1");
    EXPECT_TRUE(tipOf<CorsairCampTip>());
    // The choice reopened by the first button is hidden so that the lookup by type in openChoice
    // finds the league's tip and not this one.
    tipOf<CorsairCampTip>()->hide();
    harness().advance(0.5);

    auto league = openChoice(true);
    ASSERT_TRUE(league);
    EXPECT_TRUE(league->isLeague());
    auto picture = std::dynamic_pointer_cast<platform::ui::ImageView>(league->contentNode()->findByName("Image_2"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getRenderFile(), "ui/league/Leagues_bt_005.png");
    pick(league, 1);
    // The boss's row still holds 7000 here, so 20 can come only from the league's own row: 2000 /
    // 100.
    EXPECT_TRUE(confirmSays(texts::get(CorsairCampTip::kTextMessage, dawn, dawn, 20)));
}

}  // namespace
