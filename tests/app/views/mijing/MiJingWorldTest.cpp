// The secret realm against a copy of the sample world whose role stands at level 40 with
// 1000 diamonds. The world's starting record: scene 1; floor 1 has nodes 1 and 2 beaten
// and node 3 open with its first three defenders at half life; floor 2 has nodes 4 and 5
// open and 6 locked; floors 3 and 4 are locked; five challenges and two resets.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/mijing/GuanKaNode.h"
#include "app/views/mijing/MiJingCenter.h"
#include "app/views/mijing/MiJingLine.h"
#include "app/views/mijing/MiJingMainView.h"
#include "app/views/mijing/MiJingRank.h"
#include "app/views/mijing/MiJingTip.h"
#include "app/views/mijing/MiJingTreasure.h"
#include "app/views/mijing/MijingRankCell.h"
#include "app/views/mijing/c_MiJingIcon.h"
#include "app/scenes/CityScene.h"
#include "app/tips/SysTip.h"
#include "app/views/risk/RiskCell.h"
#include "app/views/risk/RiskView.h"
#include "app/views/ViewWorldFixture.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/LeagueManager.h"
#include "managers/MiJingManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "platform/scene/Director.h"
#include "managers/ShopManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"

namespace {

using platform::Json;

// The map tests go through open(), which puts a MiJingMainView on the running scene and waits
// until the server's record has built it. They then edit a copy of that record, hand it to
// g_miJingManager and call build() on the map or fill() on the treasure dialog, because what is
// already drawn does not follow the manager by itself. Taps and buttons do consult the manager's
// current record, so some steps need no rebuild. Requests reach the sample world unless onAct sets
// a reply, and dialogs are fetched with tipOf and confirmed with pressOK. Ranks, faces and
// defender icons are checked without a map.
class MiJingWorldTest : public ViewWorldFixture {
protected:
    MiJingWorldTest()
        : ViewWorldFixture(
              [](Json& data) {
                  data["roleDB"]["level"] = 40;
                  data["roleDB"]["diamond"] = 1000;
              },
              {&g_leagueManager, &g_shopManager, &g_riskManager}) {}

    // Takes the previous map off the scene first, so only one is on it. The data passed on is what
    // the view is entered with: empty for a plain visit, an index for the return from a fight.
    std::shared_ptr<MiJingMainView> open(const Json& data = Json::object()) {
        if (_view) _view->removeFromParent();
        auto view = platform::ui::create<MiJingMainView>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        view->receive(data);
        _view = view;
        EXPECT_TRUE(world.pumpUntil([&] { return view->isBuilt(); }));
        harness().advance(0.35);
        return view;
    }
    // Answers a confirmation with its OK button.
    bool pressOK(const std::shared_ptr<SysTip>& tip) {
        harness().advance(0.5);  // the dialog has opened
        // A missing dialog or button leaves ok null and the result false, so the caller's
        // assertion reports it instead of a crash. The tap goes through the harness at the
        // button's place rather than calling its handler.
        auto ok = tip ? platform::ui::LayoutReader::find(tip->contentNode(), "btn_confirm") : nullptr;
        const bool tapped = ok && harness().tap(*ok);
        harness().advance(0.1);
        return tapped;
    }
    // Returns a copy: edits to it change nothing until they are given back through setTheFameDB.
    static Json db() { return g_miJingManager->getTheFameDB(); }
};

TEST_F(MiJingWorldTest, TheMapShowsTheNodesLinesBoxAndSceneBarOfTheRecord) {
    auto view = open();
    auto center = view->mainContent();
    ASSERT_TRUE(center);
    // 2 is beaten, 1 open and 0 locked, three nodes to a floor, so the first three entries are
    // floor 1.
    const int64_t states[] = {2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int64_t i = 1; i <= 12; ++i) EXPECT_EQ(center->node(i)->state(), states[i - 1]) << i;
    // The damaged node carries a life bar at half; the untouched open ones none.
    ASSERT_TRUE(center->node(3)->hpFill());
    EXPECT_FALSE(center->node(4)->hpFill());
    EXPECT_FALSE(center->node(1)->part("infoPanel")->isVisible());
    EXPECT_EQ(textOf(center->node(4)->part("lblName")), "Juno");
    // Lines with a beaten end are lit: up from 1 and 2; across floor 2 neither 4-5 nor 5-6.
    EXPECT_TRUE(center->line("line14")->isDotLit(0));
    EXPECT_TRUE(center->line("line25")->isDotLit(0));
    EXPECT_FALSE(center->line("line36")->isDotLit(0));
    EXPECT_FALSE(center->line("line45")->isDotLit(0));
    EXPECT_FALSE(center->line("boxLine11")->isDotLit(4));
    // The box is closed: the reset button alone, no red point.
    EXPECT_TRUE(view->part("beginBtn")->isVisible());
    EXPECT_FALSE(view->part("nextSceneBtn")->isVisible());
    EXPECT_FALSE(center->part("public_551_1")->isVisible());
    EXPECT_EQ(textOf(view->part("lblChallenge")), texts::get(MiJingMainView::kTextChallenges) + "5");
    EXPECT_EQ(textOf(center->part("Text_5")), texts::get(MiJingCenter::kTextCaption, "1"));
}

TEST_F(MiJingWorldTest, TheBoxLineNextToTheBoxLightsWithAnyTopNode) {
    auto view = open();
    Json record = db();
    // Both indices count from 0, so [3][0] is floor 4, node 3 * 3 + 0 + 1 = 10.
    record["data"]["floorData"][3][0]["state"] = 2;  // node 10 beaten, 11 not
    record["data"]["drawNum"] = 0;
    g_miJingManager->setTheFameDB(record);
    view->build();
    auto line = view->mainContent()->line("boxLine11");
    // The first two dots belong to node 11's own stretch and stay dark while it is not beaten. The
    // last three, next to the box, are shared by the top nodes, so node 10 is enough.
    EXPECT_FALSE(line->isDotLit(0));
    EXPECT_FALSE(line->isDotLit(1));
    for (size_t i = 2; i < 5; ++i) EXPECT_TRUE(line->isDotLit(i)) << i;
    EXPECT_TRUE(view->part("nextSceneBtn")->isVisible());
    EXPECT_FALSE(view->part("beginBtn")->isVisible());
    EXPECT_TRUE(view->mainContent()->part("public_551_1")->isVisible()) << "a draw waits";
}

TEST_F(MiJingWorldTest, NodeTapsSayWhatIsLeftAndAResetRebuilds) {
    auto view = open();
    view->mainContent()->node(7)->onTap();
    EXPECT_TRUE(showsText(texts::get(GuanKaNode::kTextLocked)));

    Json record = db();
    // With both counters at 0 a tap can only report that nothing is left; once resets are put back
    // to 2 below, the same tap offers one. The map is not rebuilt in between, so the tap reads the
    // manager.
    record["challenge_num"] = 0;
    record["resetNum"] = 0;
    g_miJingManager->setTheFameDB(record);
    // Three seconds give the previous notice time to go before the next one is looked for.
    harness().advance(3);
    view->mainContent()->node(4)->onTap();
    EXPECT_TRUE(showsText(texts::get(GuanKaNode::kTextNothingLeft)));

    record["resetNum"] = 2;
    g_miJingManager->setTheFameDB(record);
    harness().advance(3);
    const size_t resets = received("theFameReset");
    view->mainContent()->node(4)->onTap();
    auto tip = tipOf<SysTip>();
    ASSERT_TRUE(tip) << "a reset is offered";
    ASSERT_TRUE(pressOK(tip));
    ASSERT_TRUE(world.pumpUntil([&] { return received("theFameReset") == resets + 1; }));
    // The wait above ends when the server has the request, which is before the client has dealt
    // with the reply; this gives the reply time to arrive and the map time to rebuild.
    world.pumpFor(0.5);
    // The edits above were made only on the client. The server still held its own two resets, so
    // its reply brings 2 - 1 = 1.
    EXPECT_EQ(g_miJingManager->getResetNum(), 1) << "the world's record after its reset";
    EXPECT_EQ(view->mainContent()->node(4)->state(), 1) << "the map was built again";
}

TEST_F(MiJingWorldTest, TheNodeTipShowsSixDefendersAndAsksBeforeAFreshNode) {
    auto view = open();
    const Json node4 = *g_miJingManager->getNodeByIndex(4);
    const auto shown = MiJingTip::shownDefenders(node4["detail"]);
    ASSERT_EQ(shown.size(), 6u) << "seven defenders, six shown";
    // The defenders must come in rising order of formation_p, with a missing value counted as 0;
    // equal values are allowed.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(shown[i - 1].value("formation_p", 0), shown[i].value("formation_p", 0));

    view->mainContent()->node(4)->onTap();
    auto tip = tipOf<MiJingTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(textOf(tip->part("lblTitle")), "Juno");
    // Node 3 is damaged and 4 untouched: the fight asks first.
    tip->onFight();
    auto ask = tipOf<SysTip>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(g_miJingManager->getMapIndex(), 0) << "nothing starts before the answer";
    ASSERT_TRUE(pressOK(ask));
    EXPECT_EQ(g_miJingManager->getMapIndex(), 4);
    // The fight counts all seven defenders, although the dialog shows only six.
    EXPECT_EQ(g_miJingManager->getMonsterNum(), 7);
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleMiJing);
}

TEST_F(MiJingWorldTest, BackFromAFightTheMapKeepsItsOffsetAndLightsOnlyTheNewNodes) {
    auto view = open();
    view->listView()->setInnerContainerPosition(platform::Vec2(0, -300));
    // The states before the fight are remembered here, while the old record is still held. Done
    // after the record changes, nodes 6 and 8 would no longer differ from the remembered map and
    // could not be picked out as new.
    g_miJingManager->setPreMapData();
    view->removeFromParent();  // left for the fight: the offset is kept
    // The map was removed by hand, so the handle is cleared and open() does not try to remove it
    // again.
    _view = nullptr;
    // The fight beat node 5 and opened 6 and 8.
    Json record = db();
    // Row and column count from 0: [1][1] is node 5, [1][2] is node 6 and [2][1] is node 8.
    record["data"]["floorData"][1][1]["state"] = 2;
    record["data"]["floorData"][1][2]["state"] = 1;
    record["data"]["floorData"][2][1]["state"] = 1;
    g_miJingManager->setTheFameDB(record);
    // The server has to give the same record, because opening the map asks for it again and the
    // world's starting record would undo the fight.
    world.server().onAct("queryTheFameInfo",
                         [record](const Json&, const devserver::Request&) { return Reply::success({{"theFameDB", record}}); });
    auto back = open({{"index", 1}});
    EXPECT_TRUE(back->fightReturn());
    EXPECT_FLOAT_EQ(back->listView()->getInnerContainerPosition().y, -300);
    auto center = back->mainContent();
    EXPECT_TRUE(center->node(6)->part("nodeEffect")->isVisible());
    EXPECT_TRUE(center->node(8)->part("nodeEffect")->isVisible());
    EXPECT_FALSE(center->node(4)->part("nodeEffect")->isVisible()) << "open before the fight";
    EXPECT_FALSE(center->node(3)->part("nodeEffect")->isVisible());
}

// The realm as a player reaches it in the program's own city: the adventure hub's cell,
// node 3's fight played out in the battle scene, and the way back to the realm; there the
// first tap on the return button goes back to the hub.
TEST_F(MiJingWorldTest, BackFromAFightTheFirstTapOnReturnGoesBackToTheHub) {
    g_sceneManager->registerScene(CityScene::NAME, SceneManager::SceneMaker());
    ASSERT_TRUE(g_sceneManager->changeScene(CityScene::NAME));
    harness().advance(0.5);
    // Gives null unless the running scene is a CityScene with a content layer holding that view,
    // so waiting on it also waits for the return from the battle scene.
    auto shown = [](const char* name) -> std::shared_ptr<platform::Node> {
        auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
        return city && city->getContentLayer() ? city->getContentLayer()->getChildByName(name) : nullptr;
    };
    // A failed ASSERT in here leaves only the lambda; the test goes on with its next line and the
    // failure is recorded.
    auto tapPart = [&](const std::shared_ptr<platform::Node>& node) {
        ASSERT_TRUE(node);
        ASSERT_TRUE(harness().tap(*node));
        harness().advance(0.5);
    };
    std::shared_ptr<RiskView> hub;
    g_sceneManager->NewChangeView(Json{{"folder", "risk"}, {"view", RiskView::VIEW}});
    ASSERT_TRUE(world.pumpUntil([&] { return (hub = std::dynamic_pointer_cast<RiskView>(shown(RiskView::VIEW))) != nullptr; }));
    harness().advance(1);
    std::shared_ptr<RiskCell> cell;
    for (const auto& c : hub->cells())
        if (c->sysID() == 5300) cell = c;
    ASSERT_TRUE(cell);
    // The realm's cell is brought into view first, since the tap is made at its place on the
    // screen.
    hub->listView()->jumpToBottom();
    harness().advance(0.5);
    tapPart(cell->part("imgPic"));
    std::shared_ptr<MiJingMainView> realm;
    ASSERT_TRUE(world.pumpUntil([&] {
        realm = std::dynamic_pointer_cast<MiJingMainView>(shown(MiJingMainView::VIEW));
        return realm && realm->isBuilt();
    }));
    harness().advance(1);

    // Node 3 is under way: its tip's fight starts without a question.
    tapPart(realm->mainContent()->node(3)->part("imgNode"));
    auto tip = tipOf<MiJingTip>();
    ASSERT_TRUE(tip);
    tapPart(tip->part("btnFight"));
    auto running = [] {
        auto scene = platform::Director::getInstance().getRunningScene();
        return scene ? scene->getName() : std::string();
    };
    ASSERT_TRUE(world.pumpUntil([&] { return running() == "BattleScene"; }));
    // A result view name appears when the fight has been decided; the limit is long because the
    // whole battle is played out.
    ASSERT_TRUE(world.pumpUntil([] { return !g_battleManager->getResultViewName().empty(); }, 180));
    // The result view takes a tap anywhere once its continue mark shows.
    for (int i = 0; i < 30 && running() == "BattleScene"; ++i) {
        world.pumpFor(1);
        harness().tap(platform::Vec2(320, 480));
    }
    // Lets go of the map from before the fight, which this handle would keep alive; the wait below
    // then takes the new one.
    realm = nullptr;
    ASSERT_TRUE(world.pumpUntil([&] {
        realm = std::dynamic_pointer_cast<MiJingMainView>(shown(MiJingMainView::VIEW));
        return realm && realm->isBuilt();
    })) << "the fight did not come back to the realm";
    harness().advance(1);

    tapPart(realm->part("btnReturn"));
    EXPECT_TRUE(world.pumpUntil([&] { return shown(RiskView::VIEW) != nullptr; }, 2))
        << "the first tap on the return button did not reach the hub";
    // The battle type sits in a global manager, so it is put back to 0 once the fight is over.
    g_battleManager->setBattleType(0);
}

TEST_F(MiJingWorldTest, TheTreasureDrawsFreeThenPaidAndTellsWhenAllAreTaken) {
    open();
    Json record = db();
    // [3][2] is node 12. Beating a node of the top floor opens the treasure box, and with no draw
    // made yet the first one is free.
    record["data"]["floorData"][3][2]["state"] = 2;
    g_miJingManager->setTheFameDB(record);
    auto treasure = std::make_shared<MiJingTreasure>();
    EXPECT_TRUE(treasure->part("lblFree")->isVisible()) << "the first draw of scene 1 is free";
    EXPECT_FALSE(treasure->part("costPanel")->isVisible());
    EXPECT_EQ(treasure->rewardCounts(), (std::vector<std::string>{"1000", "x(5-10)", "x(1-5)"}));

    record["data"]["drawNum"] = 1;
    g_miJingManager->setTheFameDB(record);
    treasure->fill();
    EXPECT_FALSE(treasure->part("lblFree")->isVisible());
    EXPECT_TRUE(treasure->part("costPanel")->isVisible());
    EXPECT_EQ(treasure->textOf("lblCost"), "x20");
    // Five draws make up a scene, so one taken leaves 5 - 1 = 4.
    EXPECT_EQ(treasure->textOf("lblLeft"), texts::get(MiJingTreasure::kTextDrawsLeft, 4));

    record["data"]["drawNum"] = 5;
    g_miJingManager->setTheFameDB(record);
    treasure->fill();
    EXPECT_EQ(treasure->textOf("lblStatus"), texts::get(MiJingTreasure::kTextAllDrawn));
    EXPECT_FALSE(treasure->part("btnDraw")->isVisible());
    // After the last draw the dialog still lists rewards: the first two are five times those of
    // the first draw, 1000 to 5000 and 5-10 to 25-50, while the third stays at 1-5.
    EXPECT_EQ(treasure->rewardCounts(), (std::vector<std::string>{"5000", "x(25-50)", "x(1-5)"}));

    // With the box closed the next draw's rewards still show.
    record["data"]["floorData"][3][2]["state"] = 0;
    record["data"]["drawNum"] = 0;
    g_miJingManager->setTheFameDB(record);
    treasure->fill();
    EXPECT_EQ(treasure->textOf("lblStatus"), texts::get(MiJingTreasure::kTextBoxClosed));
    EXPECT_EQ(treasure->rewardCounts().size(), 3u);
}

TEST_F(MiJingWorldTest, ADrawIsSentAndTheDialogFillsAgain) {
    auto view = open();
    Json record = db();
    record["data"]["floorData"][3][2]["state"] = 2;
    g_miJingManager->setTheFameDB(record);
    // The handler edits its own copy of the record, so the reply says one draw taken however often
    // it is asked.
    world.server().onAct("theFameTakeAward", [record](const Json&, const devserver::Request&) {
        Json after = record;
        after["data"]["drawNum"] = 1;
        return Reply::success({{"theFameDB", after}, {"dropData", Json::array()}, {"diamond", 0}});
    });
    view->build();
    EXPECT_TRUE(view->mainContent()->part("public_551_1")->isVisible());
    auto treasure = std::make_shared<MiJingTreasure>();
    g_tipManager->addChild(treasure);
    treasure->onDraw();
    ASSERT_TRUE(world.pumpUntil([&] { return g_miJingManager->getDrawNum() == 1; }));
    // The manager holds the new count before the screens have necessarily followed, so they get a
    // moment to refill. The test calls neither fill() nor build() here: the reply itself must
    // refresh both dialog and map.
    world.pumpFor(0.2);
    EXPECT_TRUE(treasure->part("costPanel")->isVisible()) << "refilled for draw 2";
    EXPECT_FALSE(view->mainContent()->part("public_551_1")->isVisible()) << "the box's red point goes";
}

TEST_F(MiJingWorldTest, TheRankShowsMedalsAndTheOwnEntryAndAsksForAnothersDetail) {
    const int64_t me = g_selfModel->getRoleID();
    // The reply mixes forms on purpose of the check: the own id comes as text and the other as a
    // number, one face is a number and the other a word. A rank of 0 means not ranked.
    const Json reply = {{"myrank", 0}, {"myscore", 0}, {"thisscore", 0},
                        {"rankinfo",
                         {{{"ID", std::to_string(me)}, {"name", "Me"}, {"face", 2}, {"server", 1}, {"score", 10}, {"vip", 0}, {"rank", 2}},
                          {{"ID", 9005}, {"name", "Pike"}, {"face", "abc"}, {"server", 1}, {"score", 9}, {"vip", 1}, {"rank", 4}}}}};
    auto rank = std::make_shared<MiJingRank>(reply);
    EXPECT_EQ(textOf(rank->part("lblRank")), texts::get(MiJingRank::kTextNotRanked));
    ASSERT_EQ(rank->cells().size(), 2u);
    auto own = rank->cells()[0];
    EXPECT_TRUE(own->isOwn()) << "the id sent as text is the player's";
    // A medal replaces the rank number at rank 2, and rank 4 has none.
    EXPECT_TRUE(own->part("imgMedal")->isVisible());
    EXPECT_FALSE(own->part("lblRank")->isVisible());
    EXPECT_FALSE(rank->cells()[1]->part("imgMedal")->isVisible());
    // Tapping one's own head gives only a notice, while another player's head sends a request for
    // the details, counted from the number already received.
    own->onHeadTap();
    EXPECT_TRUE(showsText(texts::get(MijingRankCell::kTextSelf)));
    const size_t asked = received("queryRoleDetailInfo");
    rank->cells()[1]->onHeadTap();
    EXPECT_TRUE(world.pumpUntil([&] { return received("queryRoleDetailInfo") == asked + 1; }));
}

TEST_F(MiJingWorldTest, FacesFromOtherPlayersFallBackToTheFirstFace) {
    const struct {
        Json face;
        int64_t pet;
    } cases[] = {{3, 10003}, {10005, 10005}, {"abc", 10001}, {99999, 10001}, {nullptr, 10001}, {-2, 10001}};
    for (const auto& c : cases) EXPECT_EQ(MiJingTip::headPetID(c.face).value_or(0), c.pet) << c.face.dump();
}

TEST_F(MiJingWorldTest, ADefendersIconShowsItsLifeAndNoBarWhenDownOrUnknown) {
    // The full bar is 96 wide. At 50% it is resized to 48 with scale 1, but at 5% it keeps its
    // width of 96 and is scaled to 0.05 instead. Zero life or an unknown full life hides both the
    // bar and its background.
    const struct {
        double left, full;
        std::string label;
        bool bar;
        float scaleX, width;
    } cases[] = {
        {0, 1000, texts::get(c_MiJingIcon::kTextDown), false, 1, 0},
        {50, 1000, "5%", true, 0.05f, 96},
        {500, 1000, "50%", true, 1, 48},
        {1000, 1000, "100%", true, 1, 96},
        {300, 0, "", false, 1, 0},  // no full life: no fraction at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto icon = platform::ui::create<c_MiJingIcon>();
        icon->setItemId({{"id", 10004}, {"attr", {{"hpValue", c.left}, {"sumHp", c.full}}}});
        EXPECT_EQ(textOf(icon->part("lblHp")), c.label);
        EXPECT_EQ(icon->part("imgHp")->isVisible(), c.bar);
        EXPECT_EQ(icon->part("imgHpBg")->isVisible(), c.bar);
        if (c.bar) {
            EXPECT_FLOAT_EQ(icon->part("imgHp")->getScaleX(), c.scaleX);
            EXPECT_FLOAT_EQ(icon->part("imgHp")->getContentSize().width, c.width);
        }
    }
}

// The award centre's heartbeat carries the realm's counters once the role has a record.
TEST_F(MiJingWorldTest, TheAwardCentreCountsTheRealmsChallengesAndResets) {
    Heard before;
    send("AwardCenter", before);
    // Counts failures as well as replies, so a refused request ends the wait at once instead of
    // running into its limit.
    ASSERT_TRUE(world.pumpUntil([&] { return before.replies + before.failures > 0; }));
    EXPECT_FALSE(g_riskManager->isMiJingLeftTime()) << "no record yet";
    // Opening the realm is what gives the role a record; the second heartbeat then carries
    // counters that the first could not.
    open();
    Heard after;
    send("AwardCenter", after);
    ASSERT_TRUE(world.pumpUntil([&] { return after.replies + after.failures > 0; }));
    EXPECT_TRUE(g_riskManager->isMiJingLeftTime());
    EXPECT_FALSE(g_riskManager->isMiJingReset()) << "challenges are left";
    EXPECT_FALSE(g_riskManager->isMiJingBaoZang()) << "the box is closed";
    EXPECT_TRUE(g_systemModelManager->isRedPoint(900));
}

// The next-scene button: before a draw it offers the treasure; in scene 4 it offers a
// reset, refused without resets; otherwise it asks for the next scene. The scene bar marks
// the scenes reached.
TEST_F(MiJingWorldTest, TheNextSceneButtonFollowsTheDrawsAndTheLastScene) {
    auto view = open();
    auto grey = [&](const char* name) { return view->part(name)->getProgram() == platform::Program::Grey; };
    EXPECT_FALSE(grey("imgScene1"));
    EXPECT_TRUE(grey("imgScene2"));
    for (const char* arrow : {"imgArrow1", "imgArrow2", "imgArrow3"}) EXPECT_TRUE(grey(arrow)) << arrow;

    Json record = db();
    // Node 11 is beaten, so the box is open, and no draw has been taken: that is the state in
    // which the button offers the treasure.
    record["data"]["floorData"][3][1]["state"] = 2;
    g_miJingManager->setTheFameDB(record);
    view->build();
    view->onNextScene();
    ASSERT_TRUE(tipOf<SysTip>()) << "open the treasure first?";
    ASSERT_TRUE(pressOK(tipOf<SysTip>()));
    EXPECT_TRUE(tipOf<MiJingTreasure>());
    // The layer is emptied so that the next tipOf can only find the dialog opened by the next
    // press.
    g_sceneManager->getTipsLayer()->removeAllChildren();
    harness().advance(0.5);

    // One draw taken removes the treasure question, so in scene 4 the button goes on to offer a
    // reset. It is still offered with no resets left and refused only after OK, without a request.
    record["data"]["drawNum"] = 1;
    record["sceneID"] = 4;
    record["resetNum"] = 0;
    g_miJingManager->setTheFameDB(record);
    view->build();
    for (const char* icon : {"imgScene1", "imgScene4", "imgArrow3"}) EXPECT_FALSE(grey(icon)) << icon;
    const size_t resets = received("theFameReset");
    view->onNextScene();
    ASSERT_TRUE(pressOK(tipOf<SysTip>()));
    EXPECT_TRUE(showsText(texts::get(MiJingMainView::kTextNoReset)));
    EXPECT_EQ(received("theFameReset"), resets);
    g_sceneManager->getTipsLayer()->removeAllChildren();
    harness().advance(0.5);

    // Scene 2 has a scene after it and a draw has been taken, so neither question applies and the
    // request goes out directly.
    record["sceneID"] = 2;
    g_miJingManager->setTheFameDB(record);
    world.server().onAct("theFameEnterNextScene", [record](const Json&, const devserver::Request&) {
        Json next = record;
        next["sceneID"] = 3;
        return Reply::success({{"theFameDB", next}});
    });
    view->onNextScene();
    ASSERT_TRUE(world.pumpUntil([&] { return g_miJingManager->getSvrDataSceneID() == 3; }));
    // The manager knows scene 3 first; the short wait lets the map be built again before its
    // caption is read.
    world.pumpFor(0.2);
    EXPECT_EQ(textOf(view->mainContent()->part("Text_5")), texts::get(MiJingCenter::kTextCaption, "3"));
}

}  // namespace
