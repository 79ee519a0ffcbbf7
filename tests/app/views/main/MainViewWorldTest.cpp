// The city's home screen against the local world: the heartbeat brings the account's
// awards, the award centre lists them making rows as they come into view, and each is
// taken one by one (an award leaves only when the world gave it; the last one closes the
// panel and takes the main view's icon with it); the guild building asks for the guild.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/layer/l_City/awardCenter.h"
#include "app/layer/l_City/l_AwardCell.h"
#include "app/network/ServerLinkFixture.h"
#include "app/views/main/MainView.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"

namespace {

// Each test starts with a level 30 role and a MainView already in the running scene, then drives
// the panel through the helpers: heartbeat() fills the award list held by g_selfModel, openPanel()
// shows it, cellAt() and tapGet() act on one row. A test that skips heartbeat() has to put its own
// entries in with setAwardCenterDB before it opens the panel.
class AwardCenterWorldTest : public ServerLinkFixture {
protected:
    AwardCenterWorldTest() {
        singletons.create({&g_viewInfo, &g_systemModelManager, &g_guideManager, &g_uiHelper, &g_itemManager,
                           &g_petManager, &g_equipManager, &g_holyManager, &g_guildManager, &g_battlePetManager});
        // The config, the bindings and the role's level are in place before MainView is created at
        // the end, so the view is built on them and not on an empty client.
        g_clientDB->loadAll();
        ModelBinding::install();
        c_Base::install();
        g_selfModel->setLevel(30);
        main = platform::ui::create<MainView>();
        platform::Director::getInstance().getRunningScene()->addChild(main);
    }
    // Drops the fixture's reference to the view while the bindings still stand. Left to itself the
    // member would be released only after this body, with ModelBinding already uninstalled.
    ~AwardCenterWorldTest() override {
        main.reset();
        ModelBinding::uninstall();
    }

    // Waits for an answer of either kind, so a refusal ends the wait as well. An ASSERT in a
    // helper returns from the helper alone: the test that called it runs on, and finds out from
    // its own checks.
    void heartbeat() {
        Heard heard;
        send("AwardCenter", heard, Json::object(), false);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; }));
    }
    // The node stays owned through panel, while the view comes back as a raw pointer that is good
    // only as long as that node lives. The half second pumped gives the list time to make its rows
    // before a test looks at them.
    awardCenter* openPanel() {
        panel = g_sceneManager->showCCSView(awardCenter::NAME, g_sceneManager->getTipsLayer(), true, std::nullopt, true);
        world.pumpFor(0.5);
        return panel ? c_Base::viewOf<awardCenter>(panel.get()) : nullptr;
    }
    // Keeps the order of the list. An entry without an awardID reads as 0, so it shows up in a
    // comparison and does not vanish.
    std::vector<int64_t> ids() const {
        std::vector<int64_t> found;
        for (const auto& award : g_selfModel->getAwardCenterDB()) found.push_back(platform::JsonField::wholeOr(award, "awardID", 0));
        return found;
    }
    // Rows count from 0, and the cell is the first child of its row's holder. Null means no list,
    // no holder for that row, or an empty holder. Fetch the cell again after the list has changed,
    // because a row may by then show another award.
    l_AwardCell* cellAt(awardCenter& view, int row) {
        auto holder = view.listView() ? view.listView()->rowAt(row) : nullptr;
        if (!holder || holder->getChildren().empty()) return nullptr;
        return c_Base::viewOf<l_AwardCell>(holder->getChildren().front().get());
    }
    // False when the cell has no such button or the harness could not tap it. True tells only that
    // the tap was made, not that a request went out.
    bool tapGet(l_AwardCell& cell) {
        auto button = cell.getUI("btnGet");
        return button && world.harness().tap(*button);
    }

    std::shared_ptr<MainView> main;
    std::shared_ptr<platform::Node> panel;
};

TEST_F(AwardCenterWorldTest, TheHeartbeatListsTheAccountsAwardsAndTheIconComes) {
    EXPECT_FALSE(main->btn(MainView::kAwardCenterID));
    heartbeat();
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 2, 3}));
    EXPECT_TRUE(main->btn(MainView::kAwardCenterID));

    auto* view = openPanel();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->listView());
    EXPECT_EQ(view->listView()->numberOfRows(), 3);
    auto* first = cellAt(*view, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleShown(), "Arena ranking reward");
    EXPECT_EQ(first->descriptionShown(), "You stood at rank 3 of the arena when the day closed.");
    EXPECT_EQ(first->rewardCount(), 1);
}

// The sample world dates a new role's awards from its making by the world's clock, so the
// centre reads their ages in minutes and hours, not in days since a fixed date.
TEST_F(AwardCenterWorldTest, TheSampleAwardsReadTheirAgesByTheWorldsClock) {
    // The time is a whole number of days and a half: 20,819 x 86,400 + 43,200 seconds.
    world.server().setServerTime(1'798'804'800);  // noon: no award of today crosses midnight
    heartbeat();
    auto* view = openPanel();
    ASSERT_TRUE(view);
    // Row 0 uses another text than rows 1 and 2, so both forms of the age are covered. The strings
    // come from the client's text table, which lets the wording change without touching the test.
    const std::string expected[] = {g_clientDB->getTextByID(200085, 5),
                                    g_clientDB->getTextByID(200084, 2), g_clientDB->getTextByID(200084, 5)};
    for (int row = 0; row < 3; ++row) {
        auto* cell = cellAt(*view, row);
        ASSERT_TRUE(cell) << row;
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(cell->getUI("lblTime"));
        ASSERT_TRUE(label) << row;
        EXPECT_EQ(label->getString(), expected[row]) << row;
    }
}

TEST_F(AwardCenterWorldTest, TheListMakesOnlyTheRowsInView) {
    Json awards = Json::array();
    for (int id = 1; id <= 40; ++id)
        awards.push_back({{"awardID", id}, {"awardFrom", 6}, {"awardTime", 0}, {"objs", {{"43001", id}}}});
    // Goes straight into the model without asking the world, so the panel opens on forty entries.
    g_selfModel->setAwardCenterDB(awards);
    auto* view = openPanel();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->listView()->numberOfRows(), 40);
    // numberOfRows() counts the entries while holdersMade() counts what was built for them: 40
    // against at most 4 shows that the rows out of view were not made.
    EXPECT_LE(view->listView()->holdersMade(), 4);
}

TEST_F(AwardCenterWorldTest, ATakenAwardLeavesOnTheWorldsWordAndTheNextHeartbeatAgrees) {
    heartbeat();
    auto* view = openPanel();
    ASSERT_TRUE(view);
    auto* first = cellAt(*view, 0);
    ASSERT_TRUE(first);
    ASSERT_TRUE(tapGet(*first));
    // The wait is on the model's list, which falls from three entries to two once the claim is
    // granted. The list view is read only after a further half second, when it has had time to
    // follow.
    ASSERT_TRUE(world.pumpUntil([&] { return ids().size() == 2; }));
    auto request = world.server().lastRequest("takeAward");
    ASSERT_TRUE(request);
    EXPECT_EQ(Json::parse(request->paramsText).value("awardID", 0), 1);
    world.pumpFor(0.5);
    EXPECT_EQ(view->listView()->numberOfRows(), 2);

    // Fetches the list from the world again: had only the client dropped award 1, it would come
    // back here.
    heartbeat();
    EXPECT_EQ(ids(), (std::vector<int64_t>{2, 3}));
    // The world refuses an award taken already, or one it never held.
    for (int64_t id : {1, 99}) {
        Heard heard;
        send("TakeAward", heard, {{"awardID", id}}, false);
        ASSERT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; }));
        EXPECT_EQ(heard.failures, 1) << id;
    }
}

TEST_F(AwardCenterWorldTest, ARefusedClaimKeepsTheEntryItsCellAndTheIcon) {
    heartbeat();
    world.server().onAct("takeAward", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("common_game_praram");
    });
    auto* view = openPanel();
    ASSERT_TRUE(view);
    ASSERT_TRUE(tapGet(*cellAt(*view, 0)));
    // This sees the request arrive at the world, not the reply reach the client. The second pumped
    // next leaves time for the refusal, and for a wrong removal to show itself.
    ASSERT_TRUE(world.pumpUntil([&] { return received("takeAward") == 1; }));
    world.pumpFor(1.0);
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 2, 3}));
    ASSERT_TRUE(cellAt(*view, 0));
    EXPECT_EQ(platform::JsonField::wholeOr(cellAt(*view, 0)->data(), "awardID", 0), 1);
    EXPECT_TRUE(main->btn(MainView::kAwardCenterID));
}

TEST_F(AwardCenterWorldTest, AnEntryNamingAnUnknownObjectSendsNothing) {
    g_selfModel->setAwardCenterDB(
        Json::array({{{"awardID", 5}, {"awardFrom", 6}, {"awardTime", 0}, {"objs", {{"99999", 1}}}}}));
    auto* view = openPanel();
    ASSERT_TRUE(view);
    // The tap itself succeeds; it is the cell that then shows its refusal text and sends no
    // request.
    ASSERT_TRUE(tapGet(*cellAt(*view, 0)));
    world.pumpFor(1.0);
    EXPECT_EQ(received("takeAward"), 0u);
    EXPECT_TRUE(showsText(text(l_AwardCell::kTextWrongIDRefused)));
}

TEST_F(AwardCenterWorldTest, TakingTheLastAwardClosesThePanelAndTakesTheIcon) {
    heartbeat();
    auto* view = openPanel();
    ASSERT_TRUE(view);
    // With the fixture's own reference given up, the weak pointer expires as soon as the closed
    // panel's other owners let it go. Were panel still held, the last check could not pass.
    std::weak_ptr<platform::Node> weak = panel;
    panel.reset();
    // Runs with 3, 2 and 1 awards left. Row 0 is looked up anew in each pass, since the next award
    // moves up into it. After the last one the panel may already be closing, so it is expected to
    // be alive only while left is above 1.
    for (size_t left = 3; left > 0; --left) {
        auto* cell = cellAt(*view, 0);
        ASSERT_TRUE(cell) << left;
        ASSERT_TRUE(tapGet(*cell)) << left;
        ASSERT_TRUE(world.pumpUntil([&] { return ids().size() == left - 1; })) << left;
        world.pumpFor(0.5);
        if (left > 1) ASSERT_FALSE(weak.expired());
    }
    EXPECT_FALSE(main->btn(MainView::kAwardCenterID));
    world.pumpFor(0.5);
    EXPECT_TRUE(weak.expired()) << "the panel closed";
}

}  // namespace

namespace {

// The guild building asks the world for the player's guild first.
class MainViewGuildTest : public AwardCenterWorldTest {
protected:
    // Changes of view are recorded here, so a test learns from views alone whether a click led
    // anywhere.
    MainViewGuildTest() {
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
    }
    std::vector<Json> views;
};

TEST_F(MainViewGuildTest, BelowTheGuildsLevelNothingIsSent) {
    // Lowers the level 30 set by the base fixture, which is high enough for the other guild tests.
    g_selfModel->setLevel(10);
    main->mainButtonClick(MainView::kGuildID);
    world.pumpFor(1.0);
    EXPECT_EQ(received("allianceInfo"), 0u);
    EXPECT_TRUE(views.empty());
}

TEST_F(MainViewGuildTest, TheReplyOpensTheGuildOrTheListOfGuildsToJoin) {
    // An empty alliance stands for a player without a guild and leads to the list to join; one
    // with an id leads to the guild itself.
    const struct {
        Json alliance;
        int64_t opens;
    } cases[] = {
        {Json::object(), MainView::kGuildJoinID},
        {{{"alliance_id", 7}, {"alliance_name", "Tide"}}, MainView::kGuildID},
    };
    for (const auto& c : cases) {
        world.server().onAct("allianceInfo", [c](const Json&, const devserver::Request&) {
            return devserver::Reply::success({{"allianceDB", c.alliance}, {"memberDB", Json::object()}});
        });
        views.clear();
        // The count runs on through both cases, so each is measured against its own start.
        const size_t before = received("allianceInfo");
        main->mainButtonClick(MainView::kGuildID);
        ASSERT_TRUE(world.pumpUntil([&] { return !views.empty(); }));
        EXPECT_EQ(received("allianceInfo"), before + 1);
        // Asked only after the reply has been heard, as the answer depends on the guild data it
        // brought.
        EXPECT_EQ(MainView::guildViewAfterInfo(), c.opens);
    }
}

TEST_F(MainViewGuildTest, ARefusedRequestOrOneAnsweredAfterTheViewLeftOpensNothing) {
    world.server().onAct("allianceInfo", [](const Json&, const devserver::Request&) {
        return devserver::Reply::error("common_game_praram");
    });
    main->mainButtonClick(MainView::kGuildID);
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceInfo") == 1; }));
    world.pumpFor(1.0);
    EXPECT_TRUE(views.empty());

    // Removes the refusing handler, so the second request gets the world's own answer.
    world.server().clearActs();
    main->mainButtonClick(MainView::kGuildID);
    // The view is taken down before anything is pumped, so the reply finds it gone. The count of 2
    // below includes the refused request from the first half.
    main->removeFromParent();
    main.reset();
    ASSERT_TRUE(world.pumpUntil([&] { return received("allianceInfo") == 2; }));
    world.pumpFor(1.0);
    EXPECT_TRUE(views.empty());
}

}  // namespace
