// The sweep results dialog against the sample world (elite barrier 101 and campaign
// barrier 101 won with three stars, one fight made of three and five): the world's own
// sweeps of one and several fights and its refusal, and scripted replies for the rest: ten
// results numbered on and sliding, an early end with a pirate that asks for the rest once
// (1 s after the notice's first button, nothing when the dialog closes first), a pirate
// with a level-up, an empty reply, a view change mid-reveal, and a level-up to the star
// list's level. Both barrier dialogs open it.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/network/Http.h"
#include "app/tips/LevelTip.h"
#include "app/tips/SweepCell.h"
#include "app/tips/SweepInfoTip.h"
#include "app/tips/SweepResultOnly.h"
#include "app/tips/TipConfirm.h"
#include "app/layer/LevelUpLayer.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/elite/EliteTip.h"
#include "app/views/level/EliteView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Item.h"
#include "data/LevelData.h"
#include "managers/EliteManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"
#include "support/Harness.h"
#include "support/ScreenshotCheck.h"

namespace {

using devserver::Reply;
using platform::Json;
using platform::JsonField;

// Runs the sweep results dialog from its request to its last revealed result, on time that the
// tests advance by hand. A test either leaves the sweep to the world's own rules or queues replies
// with script(), which has to come before the dialog opens. sweep() returns at the first result,
// revealAll() plays out the rest, and answer() presses a button of the pirate notice. The outcome
// is read from the dialog's cells, the item count, the network mask count and the number of sweep
// requests that reached the server; the mask count has to be back at 0 once a reveal ends or is
// cut off.
constexpr int64_t kItem = 45001;  // a bag item: its drops show their count
constexpr int64_t kPet = 10002;   // a pet: its drop shows no count

// One fight's result as the server sends it. Without drops the list is an empty array, not a
// missing key.
Json result(const Json& drops = Json::array()) { return {{"exp", 40}, {"gold", 150}, {"dropData", drops}}; }
Json itemDrop(int64_t count) { return {{"objectID", kItem}, {"objectCount", count}}; }

class SweepInfoTipWorldTest : public ViewWorldFixture {
protected:
    // No elite view is opened in most tests, so the fixture asks for the elite map itself; the
    // tests read barrier 101's record from the manager. Stamina of 100 at two a fight leaves the
    // fights of the day as the limit, not the stamina.
    SweepInfoTipWorldTest()
        : ViewWorldFixture([](Json& data) {
              data["roleDB"]["hp"] = 100;
              data["roleDB"]["level"] = 12;
          }) {
        Heard map;
        send("GetEliteMapData", map, {{"mapType", 2}});
        EXPECT_TRUE(world.pumpUntil([&] { return map.replies == 1; }));
    }
    // Dialogs a test left open go here, while the world and the scripted list still exist: the
    // members and the base class are destroyed only after this body.
    ~SweepInfoTipWorldTest() override {
        if (auto layer = g_sceneManager->getTipsLayer()) layer->removeAllChildren();
    }

    // The world answers the sweeps from this list, one reply a request, in order.
    void script(std::vector<Json> replies) {
        _scripted = std::move(replies);
        world.server().onAct("Level.mopupBarrier", [this](const Json&, const devserver::Request&) {
            // The index is taken before the list is checked. With two replies queued, a third
            // request gets index 2 and an object holding only the two ids, so a surplus request
            // does no harm by itself and shows up in sweepsAsked().
            const size_t i = _served++;
            Json data = i < _scripted.size() ? _scripted[i] : Json::object();
            data["mapID"] = 1;
            data["sceneID"] = 1;
            return Reply::success(data);
        });
    }
    // Builds one sweep reply. "pirateEvent" is present even without a pirate, as an empty array,
    // while "levelEvent" and "roleDB" are left out unless given; a level of 0 means no "roleDB".
    static Json reply(std::vector<Json> results, const Json& pirate = Json(), const Json& levelUp = Json(),
                      int64_t level = 0) {
        Json data{{"allDrop", results}, {"pirateEvent", pirate.is_null() ? Json::array() : Json::array({pirate})}};
        if (!levelUp.is_null()) data["levelEvent"] = levelUp;
        if (level) data["roleDB"] = {{"level", level}};
        return data;
    }
    // Opens the dialog on elite barrier 101 and waits for the first reply's first result.
    std::shared_ptr<SweepInfoTip> sweep(int64_t num, int64_t mapType = 2) {
        Json params{{"mapID", 1}, {"sceneID", 1}, {"num", num}};
        // Only an elite sweep carries "mapType"; a campaign sweep is known by the key's absence,
        // so it is not sent with another value.
        if (mapType == 2) params["mapType"] = 2;
        g_tipManager->showTipLayerWithParams(SweepInfoTip::NAME, Json::array({params}));
        auto tip = tipOf<SweepInfoTip>();
        if (!tip) return nullptr;
        // Until the first result shows, or the reply has ended without one.
        world.pumpUntil([&] { return !tip->cells().empty() || tip->part("btn_continue")->isVisible(); }, 3);
        // A refused sweep meets neither condition, so the wait runs to its limit of 3 and the
        // dialog is returned all the same. Each test judges for itself what is shown.
        return tip;
    }
    size_t sweepsAsked() { return received("mopupBarrier"); }
    // The fields of the last sweep asked for.
    Json lastSweep() {
        auto request = world.server().lastRequest("mopupBarrier");
        if (!request) return Json::object();
        // Parsing with exceptions off yields a discarded value for bad text. That is not an
        // object, so the caller gets an empty one and its value() calls return their defaults.
        Json params = Json::parse(request->paramsText, nullptr, false);
        if (params.is_object() && params.contains("params") && params["params"].is_object()) return params["params"];
        return params.is_object() ? params : Json::object();
    }
    // The button and the "lblSweep" label change places, so both are checked and a half-done
    // switch does not count as shown.
    bool continueShown(const std::shared_ptr<SweepInfoTip>& tip) {
        return tip->part("btn_continue")->isVisible() && !tip->part("lblSweep")->isVisible();
    }
    // The reveal ends, with its pauses, and leaves the mask down.
    void revealAll(const std::shared_ptr<SweepInfoTip>& tip) {
        // The limit keeps a reveal that never ends from hanging the run; the checks after the call
        // then fail instead.
        world.pumpUntil([&] { return !tip->isRevealing(); }, 10);
    }
    std::shared_ptr<TipConfirm> notice() { return tipOf<TipConfirm>(); }
    // Presses button 1 or, for any other number, button 2. A failed ASSERT leaves only this
    // helper, not the test that called it. The press uses up 0.2 s after the tap, which the tests
    // that time the one-second wait have to count in.
    void answer(int button) {
        auto dialog = notice();
        ASSERT_TRUE(dialog) << "no pirate notice";
        harness().advance(0.4);  // it has popped in
        auto node = dialog->contentNode()->findByName(button == 1 ? "btn1" : "btn2");
        ASSERT_TRUE(node);
        harness().tap(*node);
        harness().advance(0.2);
    }
    // The bag's count of the item used for drops, 0 while the bag has none. Tests compare it with
    // a count taken before the sweep.
    static int64_t items() {
        auto item = g_itemManager->getItem(kItem);
        return item ? item->getCount() : 0;
    }
    // Null both without a tips layer and without a level-up on it, so the tests can use it to
    // check that no level-up is shown.
    std::shared_ptr<LevelUpLayer> levelUpLayer() {
        auto layer = g_sceneManager->getTipsLayer();
        return layer ? std::dynamic_pointer_cast<LevelUpLayer>(layer->getChildByName(SweepInfoTip::kLevelUpName))
                     : nullptr;
    }

    std::vector<Json> _scripted;
    // Index of the next reply, counted up by the server's handler; being atomic it stays right
    // even when that handler runs on another thread.
    std::atomic<size_t> _served{0};
};

TEST_F(SweepInfoTipWorldTest, ASweepOfOneShowsContinueAMomentAfterTheReply) {
    // Read before the sweep, because the reply lowers it: 100 becomes 98 for the one fight.
    const int64_t hp = JsonField::wholeOr(g_selfModel->getRoleVo(), "hp", 0);
    auto tip = sweep(1);
    ASSERT_TRUE(tip);
    ASSERT_EQ(tip->cells().size(), 1u);
    EXPECT_TRUE(tip->isRevealing()) << "the mask covers the reveal";
    EXPECT_FALSE(continueShown(tip));
    EXPECT_EQ(textOf(tip->cells()[0]->part("lbl_cnt")), texts::get(SweepCell::kTextNumber, 1));
    EXPECT_TRUE(tip->cells()[0]->part("lbNoGet")->isVisible()) << "the world's sweep drops nothing";
    // The button must still be hidden 0.09 s after the first result and shown at 0.13 s, which
    // pins the short pause from both sides.
    harness().advance(0.09);
    EXPECT_FALSE(continueShown(tip));
    harness().advance(0.04);
    EXPECT_TRUE(continueShown(tip));
    EXPECT_FALSE(tip->isRevealing());
    EXPECT_EQ(g_http->getMaskCount(), 0);
    // The world's reply: the fight counted in the record, the stamina paid.
    EXPECT_EQ(g_eliteManager->getBarrierData(101)->getTimes(), 2);
    EXPECT_EQ(JsonField::wholeOr(g_selfModel->getRoleVo(), "hp", 0), hp - 2);
    // Two seconds are longer than the one-second wait before a follow-up request, so a stray one
    // would have been counted by now.
    harness().advance(2);
    EXPECT_EQ(sweepsAsked(), 1u) << "a sweep that came whole asks for nothing more";
    harness().tap(*tip->part("btn_continue"));
    harness().advance(0.3);
    EXPECT_FALSE(tipOf<SweepInfoTip>());
}

TEST_F(SweepInfoTipWorldTest, TheWorldsSweepOfSeveralAndItsRefusal) {
    // Two fights are left of barrier 101's three: a sweep of five brings two.
    auto tip = sweep(5);
    ASSERT_TRUE(tip);
    revealAll(tip);
    EXPECT_EQ(tip->cells().size(), 2u);
    // One fight made before and two swept give 3, the barrier's full number.
    EXPECT_EQ(g_eliteManager->getBarrierData(101)->getTimes(), 3);
    EXPECT_TRUE(continueShown(tip));
    harness().advance(2);
    EXPECT_EQ(sweepsAsked(), 1u) << "fewer results without a pirate or a level-up end there";
    tip->close();
    // Lets the closing finish, so that the next lookup finds the new dialog and not this one.
    harness().advance(0.5);

    // Its fights used up, the world refuses: nothing is shown, the dialog still closes.
    auto refused = sweep(1);
    ASSERT_TRUE(refused);
    world.settle();
    harness().advance(0.5);
    EXPECT_TRUE(refused->cells().empty());
    // After a refusal the sweeping label stays and Continue never comes, so the close button is
    // the way out that is tried below.
    EXPECT_TRUE(refused->part("lblSweep")->isVisible());
    EXPECT_FALSE(refused->part("btn_continue")->isVisible());
    EXPECT_EQ(g_http->getMaskCount(), 0);
    harness().tap(*refused->part("btn_close"));
    harness().advance(0.3);
    EXPECT_FALSE(tipOf<SweepInfoTip>());
}

TEST_F(SweepInfoTipWorldTest, TenResultsNumberOneToTenSlideFromTheThirdAndCreditEachDropAsShown) {
    std::vector<Json> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(result(Json::array({itemDrop(3)})));
    // The fifth result gets a pet beside its three items. The item total is still 10 x 3 = 30.
    ten[4] = result(Json::array({itemDrop(3), {{"objectID", kPet}, {"objectCount", 1}}}));
    script({reply(ten)});
    const int64_t before = items();
    auto tip = sweep(10);
    ASSERT_TRUE(tip);
    // Drops are credited as each result is revealed: one shown of ten gives 3, not 30.
    EXPECT_EQ(items(), before + 3) << "only the revealed result is credited";
    // Each step of about 0.11 s brings exactly one more result, so the list is caught at two and
    // then at three cells.
    harness().advance(0.115);
    ASSERT_EQ(tip->cells().size(), 2u);
    harness().advance(0.11);
    ASSERT_EQ(tip->cells().size(), 3u);
    auto list = std::dynamic_pointer_cast<platform::ui::ListView>(tip->part("resultList"));
    ASSERT_TRUE(list);
    // Taken right after the third cell was added, before the list has moved for it.
    const float before3 = list->getInnerContainerPosition().y;
    harness().advance(0.3);
    EXPECT_NE(list->getInnerContainerPosition().y, before3) << "the third result slides in";
    revealAll(tip);
    ASSERT_EQ(tip->cells().size(), 10u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(textOf(tip->cells()[i]->part("lbl_cnt")), texts::get(SweepCell::kTextNumber, int64_t(i + 1)));
    // An exact total, so a drop credited twice or skipped would show.
    EXPECT_EQ(items(), before + 30);
    // An item shows its count, a pet none.
    const auto& icons = tip->cells()[4]->dropIcons();
    ASSERT_EQ(icons.size(), 2u);
    const auto shown = platform::test::Harness::labelTexts(*icons[0]);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "x3"), shown.end()) << ::testing::PrintToString(shown);
    const auto pet = platform::test::Harness::labelTexts(*icons[1]);
    // rfind with position 0 matches only at the start of the label, so this looks for a text
    // beginning with "x", the form a count takes.
    EXPECT_EQ(std::find_if(pet.begin(), pet.end(), [](const std::string& s) { return s.rfind("x", 0) == 0; }),
              pet.end());
    EXPECT_FALSE(tip->cells()[4]->part("lbNoGet")->isVisible());
    EXPECT_EQ(g_http->getMaskCount(), 0);
}

TEST_F(SweepInfoTipWorldTest, AnEarlyEndWithAPirateAsksForTheRestASecondAfterTheFirstButton) {
    // Five sweeps are asked for; the first reply brings two results and a pirate, the second the
    // other three.
    script({reply({result(), result()}, {{"id", 1}, {"level", 12}}), reply({result(), result(), result()})});
    auto tip = sweep(5);
    ASSERT_TRUE(tip);
    revealAll(tip);
    ASSERT_TRUE(notice());
    EXPECT_TRUE(g_levelManager->getPirateFound().is_null()) << "the pirate is cleared once announced";
    answer(1);
    // With the 0.2 s that answer() spends after the tap this makes 0.9 s, just short of the
    // second.
    harness().advance(0.7);
    EXPECT_EQ(sweepsAsked(), 1u) << "the rest waits a second";
    EXPECT_TRUE(tip->continuationPending());
    world.pumpUntil([&] { return sweepsAsked() == 2; }, 1);
    ASSERT_EQ(sweepsAsked(), 2u);
    // Five asked for less two done leaves three.
    EXPECT_EQ(lastSweep().value("num", 0), 3) << "the sweeps still to do";
    EXPECT_EQ(lastSweep().value("mapType", 0), 2);
    world.pumpUntil([&] { return tip->cells().size() == 5; }, 5);
    revealAll(tip);
    ASSERT_EQ(tip->cells().size(), 5u);
    // Numbers run on across replies: the third cell is the second reply's first result and is
    // numbered 3, not 1.
    EXPECT_EQ(textOf(tip->cells()[2]->part("lbl_cnt")), texts::get(SweepCell::kTextNumber, 3));
    EXPECT_EQ(textOf(tip->cells()[4]->part("lbl_cnt")), texts::get(SweepCell::kTextNumber, 5));
    harness().advance(2);
    EXPECT_EQ(sweepsAsked(), 2u);
}

TEST_F(SweepInfoTipWorldTest, ClosingWithinTheSecondSendsNothing) {
    script({reply({result()}, {{"id", 1}, {"level", 12}})});
    auto tip = sweep(4);
    ASSERT_TRUE(tip);
    revealAll(tip);
    answer(1);
    // About 0.7 s after the tap, so the follow-up is still pending when the dialog closes. The two
    // seconds after it carry the clock past the moment it was due.
    harness().advance(0.5);
    tip->close();
    harness().advance(2);
    EXPECT_EQ(sweepsAsked(), 1u);
    EXPECT_FALSE(tipOf<SweepInfoTip>());
}

TEST_F(SweepInfoTipWorldTest, APirateWithALevelUpAsksForTheRestExactlyOnce) {
    // The list holds one level gained, and the reply's role data gives the same level 12.
    const Json levelUp = Json::array({{{"level", 13 - 1}, {"hp", 80}, {"mp", 40}}});
    script({reply({result()}, {{"id", 1}, {"level", 12}}, levelUp, 12), reply({result(), result()})});
    auto tip = sweep(3);
    ASSERT_TRUE(tip);
    revealAll(tip);
    ASSERT_TRUE(notice());
    auto layer = levelUpLayer();
    ASSERT_TRUE(layer) << "the level-up stands over the dialog";
    // Both ways lead on: the notice's first button and the level-up's dismissal.
    answer(1);
    // Long enough for the notice's path to have sent its request before the level-up is dismissed,
    // so that the second path meets a continuation already used.
    harness().advance(1.5);
    layer->btnClickOK();
    // The layer is clicked once at once and again when it reports that it can continue, so the
    // dismissal does not depend on where its animation stood.
    world.pumpUntil([&] { return layer->canContinue(); }, 3);
    layer->btnClickOK();
    harness().advance(2);
    world.settle();
    revealAll(tip);
    harness().advance(2);
    EXPECT_EQ(sweepsAsked(), 2u) << "one more request, whichever way came first";
    // One result from the first reply and two from the second. A third request would have been
    // answered without results and would show only in the count above.
    EXPECT_EQ(tip->cells().size(), 3u);
}

TEST_F(SweepInfoTipWorldTest, AnEmptyReplyBringsTheMaskDown) {
    script({reply({})});
    auto tip = sweep(2);
    ASSERT_TRUE(tip);
    world.settle();
    // No result is there to start the reveal's steps, so the empty reply itself has to lower the
    // mask and show Continue; sweep() returns on that button here.
    harness().advance(0.1);
    EXPECT_TRUE(tip->cells().empty());
    EXPECT_FALSE(tip->isRevealing());
    EXPECT_EQ(g_http->getMaskCount(), 0);
    EXPECT_TRUE(continueShown(tip));
}

TEST_F(SweepInfoTipWorldTest, AViewChangeMidRevealCreditsTheRestAndLeavesNoMask) {
    std::vector<Json> six(6, result(Json::array({itemDrop(2)})));
    script({reply(six)});
    const int64_t before = items();
    auto tip = sweep(6);
    ASSERT_TRUE(tip);
    // Two of six results are shown and four are still waiting when the layer is cleared.
    harness().advance(0.12);
    ASSERT_EQ(tip->cells().size(), 2u);
    // The mask has to be up at this point, or finding it at 0 afterwards would prove nothing.
    EXPECT_EQ(g_http->getMaskCount(), 1);
    // A view change clears the tips layer.
    TipManager::clearLayer(*g_sceneManager->getTipsLayer());
    harness().advance(0.5);
    // Six results of two items make 12: 4 credited as shown and 8 when the dialog was removed.
    EXPECT_EQ(items(), before + 12) << "every drop the server granted is credited";
    EXPECT_EQ(g_http->getMaskCount(), 0);
    harness().advance(2);
    EXPECT_EQ(sweepsAsked(), 1u);
}

TEST_F(SweepInfoTipWorldTest, AReplyThatComesAfterTheDialogHasGoneIsCreditedWhole) {
    script({reply(std::vector<Json>(3, result(Json::array({itemDrop(4)}))))});
    const int64_t before = items();
    // Opened directly and not through sweep(), which would wait for the first result and let the
    // reply in too early.
    g_tipManager->showTipLayerWithParams(SweepInfoTip::NAME,
                                         Json::array({Json{{"mapType", 2}, {"mapID", 1}, {"sceneID", 1}, {"num", 3}}}));
    ASSERT_TRUE(tipOf<SweepInfoTip>());
    // The return to login clears the tips before the world has answered.
    TipManager::clearLayer(*g_sceneManager->getTipsLayer());
    EXPECT_TRUE(world.settle());
    harness().advance(0.5);
    EXPECT_EQ(sweepsAsked(), 1u);
    // Three results of four items make 12, though no cell was ever shown.
    EXPECT_EQ(items(), before + 12);
    EXPECT_EQ(g_http->getMaskCount(), 0);
}

TEST_F(SweepInfoTipWorldTest, ALevelUpToTheStarListLevelClosesTheDialogForTheCampaignTab) {
    // The level comes from the client's configuration. A missing entry becomes 0 and stops the
    // test at the next line instead of running it with a level that means nothing.
    const int64_t starList = g_clientDB->getCtrlWhole("starlist_level").value_or(0);
    ASSERT_GT(starList, 0);
    const Json levelUp = Json::array({{{"level", starList}, {"hp", 80}, {"mp", 40}}});
    script({reply({result(), result()}, Json(), levelUp, starList)});
    auto tip = sweep(2);
    ASSERT_TRUE(tip);
    revealAll(tip);
    auto layer = levelUpLayer();
    ASSERT_TRUE(layer);
    // Emptied once the level-up shows, so that the last entry below comes from its dismissal.
    views.clear();
    world.pumpUntil([&] { return layer->canContinue(); }, 3);
    layer->btnClickOK();
    harness().advance(0.5);
    EXPECT_FALSE(tipOf<SweepInfoTip>()) << "the dialog closes";
    ASSERT_FALSE(views.empty());
    // Searches the whole entry as text, so it does not matter under which key the view's name
    // stands.
    EXPECT_EQ(views.back().dump().find("LevelMainView") != std::string::npos, true) << views.back().dump();
}

TEST_F(SweepInfoTipWorldTest, BothBarrierDialogsOpenTheSweep) {
    auto elite = g_eliteManager->getBarrierData(101);
    // The arguments after the base are the chapter, 101 / 100 = 1, and a flag that is true for the
    // elite dialog; the campaign's dialog gets false below.
    g_tipManager->showTipLayerWithParams(EliteTip::NAME, Json::array({*elite->getBase(), 1, true}));
    harness().advance(0.5);
    auto eliteTip = tipOf<EliteTip>();
    ASSERT_TRUE(eliteTip);
    eliteTip->onSweep();
    harness().advance(0.3);
    auto tip = tipOf<SweepInfoTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->params().value("mapType", 0), 2);
    // Barrier 101 allows three fights and one is made, so the dialog offers two.
    EXPECT_EQ(tip->params().value("num", 0), 2);
    revealAll(tip);
    world.pumpUntil([&] { return tip->cells().size() == 2; }, 3);
    EXPECT_EQ(tip->cells().size(), 2u);
    tip->close();
    // The first sweep dialog has to be gone before the campaign's, since tipOf() looks it up by
    // type alone.
    harness().advance(0.5);

    auto campaign = g_levelManager->getBarrierData(101);
    ASSERT_TRUE(campaign && campaign->getBase());
    g_tipManager->showTipLayerWithParams(LevelTip::NAME, Json::array({*campaign->getBase(), 1, false}));
    harness().advance(0.5);
    auto levelTip = tipOf<LevelTip>();
    ASSERT_TRUE(levelTip);
    levelTip->onSweep();
    harness().advance(0.3);
    tip = tipOf<SweepInfoTip>();
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->params().contains("mapType"));
    world.pumpUntil([&] { return !tip->cells().empty(); }, 3);
    revealAll(tip);
    EXPECT_EQ(tip->cells().size(), 4u) << "four of the campaign barrier's five fights are left";
    // The key has to be missing from the request too, not only from the dialog's parameters.
    EXPECT_EQ(lastSweep().count("mapType"), 0u);
}

TEST_F(SweepInfoTipWorldTest, TheResultsOverTheEliteChapterMap) {
    platform::test::ScreenshotCheck shots;
    // One result without drops, one with an item and a pet, and one with a single item, so the
    // picture holds each kind of row.
    std::vector<Json> three{result(), result(Json::array({itemDrop(3), {{"objectID", kPet}, {"objectCount", 1}}})),
                            result(Json::array({itemDrop(1)}))};
    script({reply(three)});
    auto view = openView<EliteView>(Json{{"chapterID", 1}});
    ASSERT_TRUE(world.pumpUntil([&] { return view->isBuilt(); }));
    auto tip = sweep(3);
    ASSERT_TRUE(tip);
    revealAll(tip);
    harness().advance(0.5);
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/i64b_sweep_results.png"));
}

}  // namespace

namespace {

TEST_F(SweepInfoTipWorldTest, ALevelUpToTheGuildsLevelShowsNoLayerAndKeepsTheLevelUp) {
    const Json levelUp = Json::array({{{"level", SweepInfoTip::kGuildLevelA}, {"hp", 80}, {"mp", 40}}});
    // The level stands in both the level-up list and the role data, as in the other level-up
    // replies here.
    script({reply({result()}, Json(), levelUp, SweepInfoTip::kGuildLevelA)});
    auto tip = sweep(1);
    ASSERT_TRUE(tip);
    revealAll(tip);
    // This level opens no layer of its own; the flag and the stored level-up checked next are what
    // is left for later.
    EXPECT_FALSE(levelUpLayer());
    EXPECT_TRUE(g_levelManager->getguildOpen()) << "the tutorial takes over once the dialog closes";
    EXPECT_FALSE(g_levelManager->getLevelUp().is_null()) << "the level-up stays stored";
    EXPECT_TRUE(continueShown(tip));
}

TEST_F(SweepInfoTipWorldTest, TheSummaryPanelPutsTwoLinesARowAndGrowsByRows) {
    auto panel = platform::ui::create<SweepResultOnly>();
    // Both sizes are read before setData(), as the base from which all growth below is measured.
    const float height = panel->getContentSize().height;
    const float fixed = panel->part("Panel_Fixed")->getPositionY();
    Json list = Json::array();
    for (int i = 1; i <= 3; ++i) list.push_back({{"name", "Thing" + std::to_string(i)}, {"count", i * 2}, {"id", i}, {"type", 4}});
    panel->setData({{"exp", 120}, {"gold", 450}, {"list", list}});
    EXPECT_EQ(textOf(panel->part("lbl_exp")), "120");
    EXPECT_EQ(textOf(panel->part("lbl_gold")), "450");
    ASSERT_EQ(panel->entries().size(), 3u);
    EXPECT_EQ(panel->entries()[0]->getString(), "Thing1 X 2");
    // Odd lines on the left, even on the right, the third on a row of its own below.
    EXPECT_LT(panel->entries()[0]->getPositionX(), panel->entries()[1]->getPositionX());
    EXPECT_FLOAT_EQ(panel->entries()[0]->getPositionY(), panel->entries()[1]->getPositionY());
    // Positions grow upwards, so a row further down has the smaller y and the difference is
    // positive.
    EXPECT_FLOAT_EQ(panel->entries()[0]->getPositionY() - panel->entries()[2]->getPositionY(), SweepResultOnly::kRowHeight);
    EXPECT_FLOAT_EQ(panel->entries()[2]->getPositionX(), panel->entries()[0]->getPositionX());
    // Three lines: (3 / 2 + 1) rows of growth, the fixed part moving up as much.
    EXPECT_FLOAT_EQ(panel->getContentSize().height, height + 2 * SweepResultOnly::kRowHeight);
    EXPECT_FLOAT_EQ(panel->part("img_bg")->getContentSize().height, height + 2 * SweepResultOnly::kRowHeight);
    EXPECT_FLOAT_EQ(panel->part("Panel_Fixed")->getPositionY(), fixed + 2 * SweepResultOnly::kRowHeight);
    // Set again with none: one row of growth, no lines.
    panel->setData({{"exp", 0}, {"gold", 0}, {"list", Json::array()}});
    EXPECT_TRUE(panel->entries().empty());
    // 0 / 2 + 1 is one row, counted from the first height: a second setData() replaces the earlier
    // growth and does not add to it.
    EXPECT_FLOAT_EQ(panel->getContentSize().height, height + SweepResultOnly::kRowHeight);
}

}  // namespace
