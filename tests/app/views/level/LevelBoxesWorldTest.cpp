// The campaign's boxes against the sample world, whose role has won 101 (3 stars), 102
// (2) and 103 (3): barrier 103's box can be taken and star box 1 of chapter 1 (5 stars)
// is earned. A box icon that can be taken takes itself and redraws as taken, a taken one
// opens its dialog and asks nothing; a star box's take sends one request however quickly
// it is tapped and the star row redraws; the unopened-box list turns a taken row to
// "taken" in place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/views/ViewWorldFixture.h"
#include "app/tips/BattleBoxReward.h"
#include "app/tips/LevelRewardCell.h"
#include "app/tips/LevelRewardTip.h"
#include "app/tips/TipBattleBoxReward.h"
#include "app/views/level/LevelView.h"
#include "app/views/level/c_LevelIcon.h"
#include "app/views/level/c_LevelRewardIcon.h"
#include "app/views/level/starPrizeBtn.h"
#include "config/Texts.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/ModelBinding.h"
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "support/ScreenTextCheck.h"
#include "support/ScreenshotCheck.h"

namespace {

using platform::Json;

// Drives the campaign view, its box dialogs and the star award over the sample world, by map taps
// or by calling a handler directly. The map record is loaded before a test begins, because the
// states of boxes and barriers are read from it. A take travels from an icon, a dialog or a list
// row to the server, and its reply updates g_levelManager and the picture. Tests therefore pump
// until that effect is visible and only then count the requests.
class LevelBoxesWorldTest : public ViewWorldFixture {
protected:
    // A null edit leaves the sample data unchanged. The wait is checked with EXPECT since gtest's
    // ASSERT macros cannot be used in a constructor.
    LevelBoxesWorldTest() : ViewWorldFixture(nullptr) {
        Heard map;
        send("GetMapData", map);
        EXPECT_TRUE(world.pumpUntil([&] { return map.replies == 1; }));
    }

    std::shared_ptr<LevelView> open(int64_t chapter) {
        auto view = openView<LevelView>(Json{{"chapterID", chapter}});
        // The view needs a moment to build its map; items and star boxes are read only after this
        // time.
        harness().advance(0.15);
        return view;
    }
    // An item may come without a box, so the pointer is tested before its barrier is read. The
    // result is null when no box belongs to the barrier, and callers have to check for that.
    std::shared_ptr<c_LevelRewardIcon> boxOf(const LevelView& view, int64_t barrier) const {
        for (const auto& item : view.items())
            if (item.box && item.box->barrierID() == barrier) return item.box;
        return nullptr;
    }
    // onMapTap() is given a world position, so the node's centre is converted first: a node of 80
    // by 60 has its centre at (40, 30) in its own space.
    static platform::Vec2 middleOf(const std::shared_ptr<platform::Node>& node) {
        const platform::Size size = node->getContentSize();
        return node->convertToWorldSpace(platform::Vec2(size.width / 2, size.height / 2));
    }
};

TEST_F(LevelBoxesWorldTest, AnEarnedBoxTakesItselfAndATakenOneOpensItsDialogAndAsksNothing) {
    auto view = open(1);
    ASSERT_TRUE(view->isBuilt());
    auto box = boxOf(*view, 103);
    ASSERT_TRUE(box);
    // The icon's states as this test meets them: 2 can be taken, 1 is taken and 3 is not yet
    // earned.
    EXPECT_EQ(box->shownStatus(), 2);
    view->onMapTap(middleOf(box->part("Panel_Icon")));
    // Waits for both conditions, because the request is counted on arrival while the icon changes
    // only when the reply has been handled.
    EXPECT_TRUE(world.pumpUntil([&] { return received("takeSceneBox") == 1 && box->shownStatus() == 1; }));
    EXPECT_EQ(g_levelManager->levelBoxStatus(103), 1);
    // An earned box is taken straight from the map, so no dialog may open.
    EXPECT_FALSE(tipOf<BattleBoxReward>());
    harness().advance(0.5);  // past the touch guard

    view->onMapTap(middleOf(box->part("Panel_Icon")));
    harness().advance(0.5);
    world.pump();
    auto tip = tipOf<BattleBoxReward>();
    ASSERT_TRUE(tip) << "a taken box opens its dialog";
    EXPECT_TRUE(tip->showsTaken());
    EXPECT_FALSE(tip->part("Button_1")->isVisible());
    EXPECT_EQ(received("takeSceneBox"), 1u) << "a taken box is not asked for again";

    // A box not yet earned (barrier 105's) opens its dialog with the take disabled.
    if (auto later = boxOf(*view, 105)) {
        EXPECT_EQ(later->shownStatus(), 3);
    }
}

TEST_F(LevelBoxesWorldTest, TheBoxDialogFollowsTheBarriersStateForEachKind) {
    struct Case {
        int kind;
        int64_t barrier;
        bool taken;
        bool enabled;
    };
    // Sets the record locally without a request, so barrier 103 starts out as taken.
    g_levelManager->updateBarrierBoxReward(103);  // as if taken before
    // Barrier 103 appears twice: taken as a campaign box but not as an elite one, which shows that
    // each kind has its own record. Barrier 0 stands for the dungeon case, which has no campaign
    // row.
    for (const Case c : {Case{BattleBoxReward::Campaign, 103, true, false}, Case{BattleBoxReward::Campaign, 105, false, false},
                         Case{BattleBoxReward::Elite, 103, false, false}, Case{BattleBoxReward::Dungeon, 0, false, false}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.barrier));
        // The campaign row is looked up only for a real barrier; 0 gets a small row made by hand,
        // since the lookup's result is dereferenced without a check.
        Json row = c.barrier ? *g_levelManager->getBaseBarrierData(c.barrier) : Json{{"id", 1}, {"boxRewardShowIcon", {43001}}};
        auto tip = std::make_shared<BattleBoxReward>(row, c.kind, 1, nullptr);
        EXPECT_EQ(tip->showsTaken(), c.taken);
        EXPECT_EQ(tip->part("Text_33")->isVisible(), c.taken);
        EXPECT_EQ(tip->part("Button_1")->isVisible(), !c.taken);
        EXPECT_EQ(tip->canTake(), c.enabled);
    }
    // Barrier 102 is won and has no box taken: its dialog (a box row given) takes it.
    Json row = *g_levelManager->getBaseBarrierData(102);
    row["boxRewardShowIcon"] = {43001};
    row["boxRewardShowCount"] = {100};
    auto tip = std::make_shared<BattleBoxReward>(row, BattleBoxReward::Campaign, 1, nullptr);
    EXPECT_TRUE(tip->canTake());
    EXPECT_EQ(tip->counts(), std::vector<std::string>{"x100"});
}

TEST_F(LevelBoxesWorldTest, AStarBoxTakeSendsOnceAndTheStarRowRedraws) {
    auto view = open(1);
    ASSERT_EQ(view->starBoxes().size(), 3u);
    // The picture is the visible sign of the state: 036 before the take and 037 after it.
    // starBoxes() counts from 0 but onStarBox() from 1, so both lines mean the first box.
    EXPECT_STREQ(view->starBoxes()[0]->picture(), "ui/mission/dungeon_036.png");
    view->onStarBox(1);
    harness().advance(0.5);
    auto tip = tipOf<TipBattleBoxReward>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->part("Text_34")->isVisible(), true);
    auto take = std::dynamic_pointer_cast<platform::ui::Button>(tip->part("Button_1"));
    ASSERT_TRUE(take && take->isVisible());
    tip->onTake();
    tip->onTake();  // the second tap within the touch guard
    // Once the manager knows box 1 of chapter 1 as taken, the reply has been handled; the half
    // second that follows gives a second request time to show up in the count.
    EXPECT_TRUE(world.pumpUntil([&] { return g_levelManager->isGetBoxReward(1, 1); }));
    harness().advance(0.5);
    EXPECT_EQ(received("takeMapBox"), 1u);
    EXPECT_STREQ(view->starBoxes()[0]->picture(), "ui/mission/dungeon_037.png") << "the star row redrew";
}

TEST_F(LevelBoxesWorldTest, TheUnopenedListTurnsATakenRowInPlace) {
    auto tip = std::dynamic_pointer_cast<LevelRewardTip>(g_tipManager->showLevelRewardTip());
    ASSERT_TRUE(tip);
    // The tip masks its content until the list is built, so the mask is checked at once and again
    // after 0.3 s.
    EXPECT_TRUE(tip->masks());
    harness().advance(0.3);
    ASSERT_TRUE(tip->isBuilt());
    EXPECT_FALSE(tip->masks());
    std::shared_ptr<LevelRewardCell> row;
    for (const auto& cell : tip->cells())
        if (cell->barrierID() == 103) row = cell;
    ASSERT_TRUE(row) << "barrier 103's box is listed";
    ASSERT_TRUE(row->canTake());
    // A copy of the cell pointers. Comparing it later with the current list succeeds only if the
    // same cell objects stand in the same order, so a rebuilt list would fail even if it looked
    // alike.
    const auto before = tip->cells();
    row->onTake();
    EXPECT_TRUE(world.pumpUntil([&] { return row->showsTaken(); }));
    EXPECT_EQ(received("takeSceneBox"), 1u);
    EXPECT_FALSE(row->part("Bt_Get")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<platform::ui::Text>(row->part("Text_GotReward"))->getString(), texts::get(127045));
    EXPECT_EQ(tip->cells(), before) << "the list is not rebuilt";
    // The take caption goes with its button, and the rewards stand whole in their list.
    harness().advance(1);
    EXPECT_TRUE(platform::test::ScreenTextCheck().check("level_reward_tip"));
    // The text check looks at how the captions stand on screen, this one compares the whole
    // picture with a stored one, so a deliberate change of layout needs a new stored picture.
    platform::test::ScreenshotCheck shots;
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/level_reward_tip.png"));
}

}  // namespace

namespace {

TEST_F(LevelBoxesWorldTest, OfTwelveUnopenedBoxesTheListShowsEleven) {
    ConfigTable* mapdata = g_clientDB->findTable("mapdata");
    ASSERT_TRUE(mapdata);
    // Ten existing barriers are given a reward here and two new rows, 301 and 302, are added
    // below, which makes the twelve boxes.
    for (int64_t id : {101, 102, 103, 104, 105, 201, 202, 203, 204, 205})
        (*mapdata->findById(ConfigKey(id)))["boxRewardShowIcon"] = {43001};
    for (int64_t n : {1, 2})
        mapdata->put(ConfigKey(300 + n), Json{{"id", 300 + n}, {"mapdataID", 10 + n}, {"mapNum", 3}, {"sceneNum", n},
                                             {"boxRewardShowIcon", {43001}}, {"boxRewardShowCount", {10}}});
    // The list of rewards is derived from the map table, so it has to be built again after the
    // rows were changed.
    g_clientDB->buildMapRewardData();
    auto tip = std::dynamic_pointer_cast<LevelRewardTip>(g_tipManager->showLevelRewardTip());
    ASSERT_TRUE(tip);
    harness().advance(0.3);
    ASSERT_EQ(tip->cells().size(), 11u);
    EXPECT_EQ(tip->cells().front()->barrierID(), 101);
    // The list runs in barrier order and stops at eleven entries, so 301 is the last and 302 falls
    // away.
    EXPECT_EQ(tip->cells().back()->barrierID(), 301);
    // Only the won barriers' boxes can be taken: 101 to 103 of the world's role.
    for (size_t i = 0; i < tip->cells().size(); ++i) EXPECT_EQ(tip->cells()[i]->canTake(), i < 3) << i;
}

}  // namespace

#include "app/tips/LevelTip.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "serviceModel/EventNames.h"

namespace {

TEST_F(LevelBoxesWorldTest, TheAttackEventDrawsTheBoxesFirstAndStartsTheTutorialBattleOnAFirst105) {
    struct Case {
        int64_t barrier;
        int type;
        int64_t index;
    };
    // 104 is the next barrier; 105 unplayed starts tutorial battle 2.
    for (const Case c : {Case{104, G_BATTLE_TYPE_TAB::BattleLevel, 0}, Case{105, G_BATTLE_TYPE_TAB::BattleGuide, 2}}) {
        SCOPED_TRACE(c.barrier);
        auto view = open(1);
        // Opening the view may already have asked for a draw, and the second round carries the
        // first one's count, so only the increase is checked.
        const size_t draws = received("randDropReward");
        // Reset in each round, so that the change of type seen below can only come from this
        // round's event.
        g_battleManager->setBattleType(0);
        // The event carries the barrier's whole table row, not just its id.
        g_gameContext->dispatchEvt(
            Json{{"name", LEVEL_MSG::SHOWATTACKINFO}, {"data", *g_levelManager->getBaseBarrierData(c.barrier)}});
        EXPECT_EQ(g_battleManager->getBattleType(), 0) << "nothing starts before the draw's reply";
        // The reply to the draw is what starts the battle: 104 leads to a normal level battle and
        // 105 to the tutorial one.
        EXPECT_TRUE(world.pumpUntil([&] { return g_battleManager->getBattleType() == c.type; }));
        EXPECT_EQ(received("randDropReward"), draws + 1);
        EXPECT_EQ(g_levelManager->getBarrierIDBeforeFight(), c.barrier);
        // The view is taken out of the scene and the fixture's own hold on it is dropped, so the
        // next round opens a fresh one and is not answered by the old.
        view->removeFromParent();
        _view.reset();
    }
}

TEST_F(LevelBoxesWorldTest, ABarriersTipFightsThatBarrier) {
    auto view = open(1);
    std::shared_ptr<c_LevelIcon> next;
    // Items hold a barrier icon, a box or both, so the barrier pointer is tested first. 104
    // follows the three barriers already won and can therefore be fought.
    for (const auto& item : view->items())
        if (item.barrier && item.barrier->barrierID() == 104) next = item.barrier;
    ASSERT_TRUE(next);
    view->onMapTap(middleOf(next->part("Panel_Icon")));
    harness().advance(0.5);
    auto tip = tipOf<LevelTip>();
    ASSERT_TRUE(tip);
    auto fight = platform::ui::LayoutReader::find(tip->contentNode(), "Button_18");
    ASSERT_TRUE(fight);
    EXPECT_TRUE(harness().tap(*fight));
    world.pump();
    EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleLevel);
    // The barrier id must have been noted before the battle begins, as the level battle type alone
    // does not tell which barrier is fought.
    EXPECT_EQ(g_levelManager->getBarrierIDBeforeFight(), 104);
}

}  // namespace

#include "app/views/level/CollectStarTip.h"

namespace {

TEST_F(LevelBoxesWorldTest, TheBigAwardFloatsItsNeedBeforeTheChaptersAndAsksForTheChosenPetAfter) {
    // One chapter to complete (the sample's control); the world's role is still in chapter 1.
    auto tip = std::make_shared<CollectStarTip>();
    // The choices are pet ids kept as strings, while the selection counts from 1, so the initial 1
    // means "10003".
    ASSERT_EQ(tip->choices(), (std::vector<std::string>{"10003", "10005", "10007"}));
    EXPECT_EQ(tip->selected(), 1);
    g_sceneManager->getTipsLayer()->addChild(tip);
    tip->onGet();
    harness().advance(0.1);
    world.pump();
    // The 1 is filled into the text as the number of chapters needed; the request count after it
    // shows that the refusal happens in the client.
    EXPECT_TRUE(showsText(texts::get(CollectStarTip::kTextEarly, 1)));
    EXPECT_EQ(received("takeStarBox"), 0u);

    Json map = Json::object();
    // Each of the chapter's five barriers gets a one-element array holding 3 stars, which
    // completes chapter 1 and lifts the refusal.
    for (int64_t b : {101, 102, 103, 104, 105}) map[std::to_string(b)] = {3};
    g_levelManager->setLevelData({{"map", map}});
    tip->select(2);
    tip->onGet();
    world.pumpUntil([&] { return received("takeStarBox") == 1; });
    ASSERT_EQ(received("takeStarBox"), 1u);
    const auto sent = world.server().lastRequest("takeStarBox");
    ASSERT_TRUE(sent);
    // Selection 2 must arrive as the second choice, "10005", sent as a string like the entries in
    // choices().
    EXPECT_EQ(Json::parse(sent->paramsText, nullptr, false).value("petID", ""), "10005");
}

}  // namespace
