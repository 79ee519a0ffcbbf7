// The tip manager's floating message and network-error dialog, and the scenes the scene
// manager makes with their tips and mask layers.
#include "managers/TipManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/network/Http.h"
#include "app/network/ServerLinkFixture.h"
#include "config/GlobalConstants.h"
#include "data/BaseData.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/SdkManager.h"
#include "managers/TeamFixture.h"
#include "platform/scene/NodeComponent.h"
#include "serviceModel/SelfModel.h"
#include "managers/SceneManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ScopedNode.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"

namespace {

// Runs a CityScene with the scene and tip managers over it, and records what the tip manager
// passes to its openers. Openers are registered by name through a static function, so a test that
// installs one has to see that it is removed again.
class TipManagerTest : public ::testing::Test {
protected:
    TipManagerTest() {
        singletons.create({&g_http, &g_sceneManager, &g_tipManager});
        g_sceneManager->registerScene("CityScene", [] { return platform::Scene::create("CityScene"); });
        g_sceneManager->changeScene("CityScene");
        // One frame is run after the change, so the tests start with CityScene running and its
        // layers in place.
        harness.step();
    }
    ~TipManagerTest() override {
        // The recorded openers capture this fixture. One left installed would write into a
        // destroyed object when a later test opens that tip.
        for (const auto& name : opened) TipManager::setOpener(name, nullptr);
        // Cleared by name as well, because a test may install this opener without adding it to
        // `opened`.
        TipManager::setOpener(TipManager::NETWORK_ERROR_TIPS, nullptr);
        SceneManager::setViewRoad({});
    }

    // Installs an opener that makes a plain node of that kind and records its arguments.
    struct Kind : platform::Node {
        explicit Kind(std::string name) : name(std::move(name)) {}
        // The class name that the guard against quick repeats compares. The pointer leads into the
        // node's own string, so it is valid as long as the node lives.
        const char* kind() const override { return name.c_str(); }
        std::string name;
    };
    std::vector<std::pair<std::string, TipManager::TipArgs>> calls;
    std::vector<std::string> opened;
    // Installs an opener under `name` whose node reports `declared` as its class, or `name` when
    // that is empty. With "OneKeySysTip" and "SysTip" the call is recorded as OneKeySysTip while
    // the node's kind is SysTip.
    void record(const std::string& name, const std::string& declared = "") {
        opened.push_back(name);
        // The two names are captured by value because the opener runs long after this function has
        // returned.
        TipManager::setOpener(name, [this, name, declared](const TipManager::TipArgs& args) {
            calls.emplace_back(name, args);
            return std::make_shared<Kind>(declared.empty() ? name : declared);
        });
    }

    // Members are destroyed in reverse order: the harness goes first, then the managers, and the
    // recorded arguments last. The destructor body has removed the openers before any of that.
    platform::test::SingletonScope singletons;
    platform::test::Harness harness;
};

}  // namespace

TEST_F(TipManagerTest, AChangedSceneGetsItsTipsLayerUnderItsMaskLayer) {
    auto scene = platform::Director::getInstance().getRunningScene();
    ASSERT_EQ(scene->getName(), "CityScene");
    auto tips = g_sceneManager->getTipsLayer();
    auto mask = g_sceneManager->getMaskLayer();
    ASSERT_TRUE(tips && mask);
    EXPECT_EQ(tips->getParent(), scene.get());
    EXPECT_EQ(tips->getLocalZOrder(), SceneManager::kTipsLayerZ);
    EXPECT_EQ(mask->getLocalZOrder(), SceneManager::kMaskLayerZ);

    platform::LogCapture log;
    EXPECT_FALSE(g_sceneManager->changeScene("NoSuchScene"));
    EXPECT_TRUE(log.contains("NoSuchScene"));
    // A refused change must leave nothing pending, so a frame is run before checking that the very
    // same scene object is still the running one.
    harness.step();
    EXPECT_EQ(platform::Director::getInstance().getRunningScene(), scene);
}

TEST_F(TipManagerTest, TheNetworkErrorDialogIsOpenedOnceAndOnlyByAnInstalledOpener) {
    platform::LogCapture log;
    // Without an opener the call gives no node and logs the missing name. It also leaves nothing
    // behind that would block the dialog opened further down.
    EXPECT_EQ(g_tipManager->showNetworkErrorTips([](int) {}, "lost", {"again"}), nullptr);
    EXPECT_TRUE(log.contains(TipManager::NETWORK_ERROR_TIPS));

    // This local list hides the fixture's `opened`, so the name is not noted there and the
    // destructor clears this opener separately.
    std::vector<TipManager::TipArgs> opened;
    TipManager::setOpener(TipManager::NETWORK_ERROR_TIPS, [&](const TipManager::TipArgs& args) {
        opened.push_back(args);
        auto node = platform::Node::create();
        // The node starts hidden, so the visibility checked below can only come from the manager.
        node->setVisible(false);
        return node;
    });
    int pressed = 0;
    auto dialog = g_tipManager->showNetworkErrorTips([&](int button) { pressed = button; }, "lost", {"again", "back"});
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getTag(), TipManager::NETWORK_ERROR_TAG);
    EXPECT_EQ(dialog->getLocalZOrder(), TipManager::NETWORK_ERROR_Z);
    EXPECT_EQ(dialog->getParent(), g_sceneManager->getTipsLayer().get());
    // A second one while the first is up: nothing, and the first stays as it was.
    EXPECT_EQ(g_tipManager->showNetworkErrorTips([](int) {}, "again lost", {"x"}), nullptr);
    // One entry after two calls: the second was turned down before its opener ran, so the
    // arguments of the first are what is kept.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].text, "lost");
    EXPECT_EQ(opened[0].buttons, (std::vector<std::string>{"again", "back"}));
    // The callback arrives at the opener usable as it is, and the button number passed to it
    // reaches the caller.
    opened[0].callback(2);
    EXPECT_EQ(pressed, 2);

    // Taking the dialog off its parent is enough to let the next one open, without telling the
    // manager.
    dialog->removeFromParent();
    EXPECT_TRUE(g_tipManager->showNetworkErrorTips([](int) {}, "lost again", {"x"}));
}

TEST_F(TipManagerTest, AFloatingMessageMayClearTheTipsLayerFirst) {
    auto tips = g_sceneManager->getTipsLayer();
    auto first = g_tipManager->flyMsg("first");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getParent(), tips.get());
    auto second = g_tipManager->flyMsg("second");
    EXPECT_EQ(tips->getChildrenCount(), 2u);
    // With true the layer is emptied before the new message is added: two children become one, and
    // that one is the third message.
    auto third = g_tipManager->flyMsg("third", true);
    EXPECT_EQ(tips->getChildrenCount(), 1u);
    EXPECT_EQ(tips->getChildren().front(), third);
    // It goes by itself after its hold.
    harness.advance(2.5);
    EXPECT_EQ(tips->getChildrenCount(), 0u);
}

TEST_F(TipManagerTest, ATipOfAClassOpenedWithinTheGuardTimeIsRefused) {
    record("TipConfirm");
    record("SysTip");
    record("OneKeySysTip", "SysTip");  // declares its namesake's class name
    auto tips = g_sceneManager->getTipsLayer();

    ASSERT_TRUE(g_tipManager->showConfirm(nullptr, "t", "d", "no", "yes"));
    // 0.1 seconds is still within the guard time, so the second confirm below is refused and
    // logged.
    harness.advance(0.1);
    platform::LogCapture log;
    EXPECT_EQ(g_tipManager->showConfirm(nullptr, "t", "d", "no", "yes"), nullptr);
    EXPECT_TRUE(log.contains("=== clicked too fast"));
    // Another class opens; a class sharing the declared name does not.
    EXPECT_TRUE(g_tipManager->showSysTip(platform::Json::object()));
    EXPECT_EQ(g_tipManager->showOneKeySysTip(nullptr, 1), nullptr);
    // The confirm and the SysTip. The two refused tips added nothing to the layer.
    EXPECT_EQ(tips->getChildrenCount(), 2u);

    // Even after the first was closed, only the guard time frees the class.
    tips->removeAllChildren();
    // Now 0.2 seconds have passed since the confirm opened, but only 0.1 since one was refused.
    // That it opens shows that a refused attempt does not start the guard time again.
    harness.advance(0.1);
    EXPECT_TRUE(g_tipManager->showConfirm(nullptr, "t", "d", "no", "yes"));
}

TEST_F(TipManagerTest, AnOpenerNotInstalledLogsAndFloatsTheNotOpenMessageAlone) {
    platform::LogCapture log;
    EXPECT_EQ(g_tipManager->showVipTips("CHARGE"), nullptr);
    EXPECT_TRUE(log.contains("VipTips"));
    // The one answer to a dialog not built yet: the floating message (its text is the
    // text table's, not loaded here), nothing else.
    auto tips = g_sceneManager->getTipsLayer();
    ASSERT_EQ(tips->getChildrenCount(), 1u);
    // The message is recognised by its node type, a sprite, since its text cannot be compared
    // here.
    EXPECT_TRUE(std::dynamic_pointer_cast<platform::Sprite>(tips->getChildren()[0]));
    tips->removeAllChildren();
    // The path of a source names the same entry as its class.
    record("ChooseTip");
    // Only the last part of the path, ChooseTip, selects the opener. The values are passed by
    // position, and the second one is read back as "b".
    EXPECT_TRUE(g_tipManager->showTipLayerWithParams("app/tips/ChooseTip", {1, 2}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second.arg("b"), 2);
}

TEST_F(TipManagerTest, ClearingTheTipsLayerKeepsTheNetworkErrorDialog) {
    record("TipConfirm");
    record(TipManager::NETWORK_ERROR_TIPS);
    auto tips = g_sceneManager->getTipsLayer();
    auto network = g_tipManager->showNetworkErrorTips([](int) {}, "lost", {"again"});
    ASSERT_TRUE(network);

    // Gives the clearing below something to remove besides the dialog that has to stay.
    g_tipManager->showConfirm(nullptr, "t", "d", "no", "yes");
    auto banner = g_tipManager->flyMsg("cleared", true);
    // The confirm is gone, which leaves the network dialog and the new banner.
    EXPECT_EQ(tips->getChildrenCount(), 2u);
    EXPECT_EQ(network->getParent(), tips.get());
    EXPECT_EQ(banner->getParent(), tips.get());

    // Changing the view clears the layer too. This time the banner goes and the network dialog is
    // again the one that stays.
    g_sceneManager->NewChangeView({{"folder", "main"}, {"view", "MainView"}});
    ASSERT_EQ(tips->getChildrenCount(), 1u);
    EXPECT_EQ(tips->getChildren().front(), network);
}

TEST_F(TipManagerTest, ThePrivateChatOpensOnceAndOnlyWhileChatIsOn) {
    // Created here because the test switches openChat, which the other tests leave alone.
    singletons.create({&g_sdkManager});
    record("ChatDialog");
    auto tips = g_sceneManager->getTipsLayer();
    auto layer = g_tipManager->showChatDialog({{"uid", 7}});
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getTag(), TipManager::CHAT_LAYER_TAG);
    EXPECT_EQ(g_tipManager->getTipsByName(TipManager::CHAT_LAYER_NAME), layer);
    // The tag and the layer name belong to an outer layer, and the dialog sits inside it as a
    // named child. Looking up the layer name therefore gives the outer node.
    EXPECT_TRUE(layer->getChildByName(TipManager::CHAT_NAME));
    // Refused before the opener is reached, which is why the number of calls stays at one.
    EXPECT_EQ(g_tipManager->showChatDialog(), nullptr);
    EXPECT_EQ(calls.size(), 1u);

    // The open chat is removed first, so that the refusal below comes from the switch and not from
    // a chat still on the stage.
    layer->removeFromParent();
    g_sdkManager->openChat = false;
    EXPECT_EQ(g_tipManager->showChatDialog(), nullptr);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(tips->getChildrenCount(), 1u);  // the floating message instead
}

namespace {

// A record over a given row, a fragment or not.
struct RowRecord : BaseData {
    RowRecord(platform::Json row, bool fragment) {
        // A null row is not set at all, which gives a record that has no row rather than one with
        // an empty row.
        if (!row.is_null()) setBase(std::move(row));
        _isFragment = fragment;
    }
};

// A battle pet the player owns, over a given row.
struct OwnedBattlePet : BattlePet {
    // The base gets id 0 and the row is set right after it, so the pet's identity comes from the
    // row the test supplies.
    explicit OwnedBattlePet(platform::Json row) : BattlePet(0) { setBase(std::move(row)); }
};

}  // namespace

TEST_F(TipManagerTest, AnIconTapOpensThePanelOfItsObjectKind) {
    record("ItemInfoTips");
    record("AwakeItemInfoTips");
    record(TipManager::DETAIL_BROWSER);
    // Any view name asked for gives a plain node, so no real view has to be built for the browser.
    SceneManager::setViewRoad({[](const std::string&) { return platform::Node::create(); }, {}});

    struct Case {
        const char* what;
        platform::Json row;  // null: no row
        bool fragment;
        // Empty leaves the choice to the manager: page 1 for a fragment and page 2 for a whole
        // object. A given page wins, as with the relic, which is whole but opens on 3.
        std::optional<int> page;
        std::string opens;  // "" for nothing
        int64_t shownID;    // the item id, or the browser's page
    };
    // Where a panel opens, its kind follows from the id, except that expItem sends a pet's row to
    // the item panel: 18006 opens ItemInfoTips, while 10013 without that field opens the browser.
    // The 0 of the awakening item is not compared with anything.
    const std::vector<Case> cases = {
        {"an item", {{"ID", 40012}}, false, {}, "ItemInfoTips", 40012},
        {"an awakening item", {{"ID", 80003}}, false, {}, "AwakeItemInfoTips", 0},
        {"an outfit", {{"ID", 100004}}, false, {}, "ItemInfoTips", 100004},
        {"an experience pet", {{"ID", 18006}, {"expItem", 1}}, false, {}, "ItemInfoTips", 18006},
        {"a pet", {{"ID", 10013}}, false, {}, TipManager::DETAIL_BROWSER, 2},
        {"a soul stone", {{"ID", 20013}}, true, {}, TipManager::DETAIL_BROWSER, 1},
        {"an equipment fragment", {{"ID", 50001}}, true, {}, TipManager::DETAIL_BROWSER, 1},
        {"a whole equipment", {{"ID", 30001}}, false, {}, TipManager::DETAIL_BROWSER, 2},
        {"a relic on a given page", {{"ID", 60001}}, false, 3, TipManager::DETAIL_BROWSER, 3},
        {"a title item", {{"ID", 160001}}, false, {}, "ItemInfoTips", 160001},
        {"a record without a row", nullptr, false, {}, "", 0},
    };
    for (const Case& c : cases) {
        // The checks below expect exactly one call per case, so those of the case before have to
        // go.
        calls.clear();
        harness.advance(0.25);  // past every guard
        g_sceneManager->getTipsLayer()->removeAllChildren();
        g_tipManager->showIconClick(std::make_shared<RowRecord>(c.row, c.fragment), c.page);
        // A record without a row opens nothing, so there is no first call to look at and the case
        // ends here.
        if (c.opens.empty()) {
            EXPECT_TRUE(calls.empty()) << c.what;
            continue;
        }
        // An assertion, not an expectation, because the lines after it read the first call.
        ASSERT_EQ(calls.size(), 1u) << c.what;
        EXPECT_EQ(calls[0].first, c.opens) << c.what;
        if (c.opens == "ItemInfoTips") EXPECT_EQ(calls[0].second.arg("itemID"), c.shownID) << c.what;
        if (c.opens == TipManager::DETAIL_BROWSER) {
            EXPECT_EQ(calls[0].second.arg("page"), c.shownID) << c.what;
            // The browser is handed a node to work on, and that node must already be on the tips
            // layer when the call returns.
            ASSERT_TRUE(calls[0].second.target) << c.what;
            EXPECT_EQ(calls[0].second.target->getParent(), g_sceneManager->getTipsLayer().get()) << c.what;
        }
    }
}

TEST_F(TipManagerTest, ABattlePetFragmentShowsTheBattlePetItBelongsTo) {
    singletons.create({&g_battlePetManager});
    record(TipManager::DETAIL_BROWSER);
    SceneManager::setViewRoad({[](const std::string&) { return platform::Node::create(); }, {}});
    // The owned pet and the fragment share this row, so the owned record can be found from the
    // fragment's id.
    const platform::Json row = {{"ID", 110002}};

    // Owned: the player's own record, on the whole pet's page.
    auto owned = std::make_shared<OwnedBattlePet>(row);
    g_battlePetManager->addBattlePet(owned);
    g_tipManager->showIconClick(std::make_shared<RowRecord>(row, true));
    ASSERT_EQ(calls.size(), 1u);
    // The same object, not an equal one: the panel gets the player's record in place of the tapped
    // fragment. The page is 2 as for a whole pet, although fragments of other kinds open on 1.
    EXPECT_EQ(calls[0].second.record, owned);
    EXPECT_EQ(calls[0].second.arg("page"), 2);

    // Not owned: a new record of that kind.
    g_battlePetManager->deleteBattlePet(owned->getID());
    // Lets the guard time pass, because the browser was opened just before and would be refused
    // again.
    harness.advance(0.25);
    g_tipManager->showIconClick(std::make_shared<RowRecord>(platform::Json{{"ID", 110003}}, true));
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_TRUE(calls[1].second.record);
    EXPECT_NE(calls[1].second.record, owned);
    // The new record stands for the whole pet, so the fragment mark of the tapped record is not
    // carried over.
    EXPECT_FALSE(calls[1].second.record->isFragment());
}

TEST_F(TipManagerTest, SpendingDiamondsAsksFirstOrOffersATopUpWhenTooFewAreLeft) {
    singletons.create({&g_selfModel});
    record("TipConfirm");
    record("VipTips");
    struct Case {
        int64_t diamonds;
        bool offersTopUp;
    };
    // The price is 100. Exactly 100 diamonds are enough and ask for the purchase, while 99 are one
    // short and offer the top-up.
    for (const Case& c : std::vector<Case>{{100, false}, {99, true}, {250, false}}) {
        SCOPED_TRACE(c.diamonds);
        calls.clear();
        // Both questions use TipConfirm, so without this pause the guard would refuse the second
        // and third case.
        harness.advance(0.25);
        g_selfModel->getRoleVo()["diamond"] = c.diamonds;
        int confirmed = 0;
        ASSERT_TRUE(g_tipManager->showDiamondCostConfirmTips([&] { ++confirmed; }, "Buy 5 keys?", 100));
        ASSERT_EQ(calls.size(), 1u);
        const auto& args = calls[0].second;
        // The caller's question appears exactly when the diamonds suffice. The top-up offer shows
        // a text of its own.
        EXPECT_EQ(args.arg("description") == "Buy 5 keys?", !c.offersTopUp);
        // The right button is yes: the purchase, or the top-up page.
        args.callback(1);
        // The left button does nothing in either case: no tip opens, and the count checked after
        // the right button shows that it confirmed nothing.
        EXPECT_EQ(calls.size(), 1u);
        args.callback(2);
        EXPECT_EQ(confirmed, c.offersTopUp ? 0 : 1);
        // A top-up adds a second call, the one that opens VipTips, and never runs the purchase.
        // With 99 diamonds that makes two calls and no confirmation.
        ASSERT_EQ(calls.size(), c.offersTopUp ? 2u : 1u);
        if (c.offersTopUp) EXPECT_EQ(calls[1].second.arg("mode"), "CHARGE");
    }
}

TEST_F(TipManagerTest, AnExperiencePetShowsItsItemTipInsteadOfThePetPage) {
    record("ItemInfoTips");
    record("NewPetInfo");
    // The pet page is asked for, but expItem turns the record into an item tip carrying its id,
    // 18006.
    g_tipManager->showPetInfoTip(std::make_shared<RowRecord>(platform::Json{{"ID", 18006}, {"expItem", 1}}, false), 1);
    auto pet = std::make_shared<RowRecord>(platform::Json{{"ID", 10013}}, false);
    auto shown = g_tipManager->showPetInfoTip(pet, 1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, "ItemInfoTips");
    EXPECT_EQ(calls[0].second.arg("itemID"), 18006);
    EXPECT_EQ(calls[1].first, "NewPetInfo");
    EXPECT_EQ(calls[1].second.record, pet);
    // Added without the opening animation: the manager does not show it.
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->getParent(), g_sceneManager->getTipsLayer().get());
}

TEST_F(TipManagerTest, AnOpenerMayReplaceItselfWhileItRuns) {
    int first = 0, second = 0;
    // The opener overwrites its own entry while its body is still running. This works only if the
    // running function outlives the entry it was stored in.
    TipManager::setOpener("HelpTips", [&](const TipManager::TipArgs&) {
        ++first;
        TipManager::setOpener("HelpTips", [&](const TipManager::TipArgs&) {
            ++second;
            return platform::Node::create();
        });
        return platform::Node::create();
    });
    // Installed without `record`, so the name is added by hand. The destructor then removes an
    // opener that refers to this test's local counters.
    opened.push_back("HelpTips");
    EXPECT_TRUE(g_tipManager->showHelp("t", "c"));
    harness.advance(0.25);
    EXPECT_TRUE(g_tipManager->showHelp("t", "c"));
    // The first call finished with the old opener although it had been replaced meanwhile, and the
    // second call used the new one.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

namespace {

// Another player's team, asked of the world: the dialog opens with the answer, at the
// depth asked for, and not for a node that has left the stage before the answer came.
class TipManagerAskTest : public ServerLinkFixture {
protected:
    TipManagerAskTest() {
        TipManager::setOpener("OpponentInfo", [this](const TipManager::TipArgs& args) {
            // An opening without data is stored as null, so the size of the list still counts how
            // often the dialog opened.
            shownReplies.push_back(args.data ? args.data->value("reply", Json()) : Json());
            return platform::Node::create();
        });
        world.server().onAct("queryRoleDetailInfo", [](const Json& params, const devserver::Request&) {
            // The asked id comes back as roleID, so a test can tell which of several asks an
            // answer belongs to.
            return Reply::success({{"baseInfo", {{"roleID", params.value("targetID", Json())}, {"name", "Kestrel"}}}});
        });
    }
    ~TipManagerAskTest() override { TipManager::setOpener("OpponentInfo", nullptr); }
    // Pumped until the world has had `count` asks and every answer has come back.
    bool answered(size_t count) {
        // Both conditions are needed. The count alone could be met while an answer is still on its
        // way, and having no active request is also true before the first one is sent.
        return world.pumpUntil([&] {
            return world.server().requestCount("queryRoleDetailInfo") == count &&
                   platform::HttpClient::getInstance().getActiveCount() == 0;
        });
    }
    std::vector<Json> shownReplies;
};

// A node with a scope that can be handed to an ask, tying the answer to the node's time on the
// stage.
struct Asker : platform::ScopedNode<platform::Node> {};

}  // namespace

TEST_F(TipManagerAskTest, TheTeamShowsWhenTheWorldAnswersAtTheDepthAskedFor) {
    g_tipManager->askOpponentInfo(7, 12);
    ASSERT_TRUE(world.pumpUntil([&] { return !shownReplies.empty(); }));
    // The request as the world received it: its parameters are text, so they are parsed before the
    // target id is compared.
    const auto sent = world.server().lastRequest("queryRoleDetailInfo");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(sent->paramsText).value("targetID", Json()), 7);
    EXPECT_EQ(shownReplies[0]["baseInfo"].value("name", ""), "Kestrel");
    auto tips = g_sceneManager->getTipsLayer();
    ASSERT_TRUE(tips && !tips->getChildren().empty());
    EXPECT_EQ(tips->getChildren().back()->getLocalZOrder(), 12);
}

TEST_F(TipManagerAskTest, AnAskerThatLeftTheStageBeforeTheAnswerShowsNothing) {
    auto stage = g_sceneManager->getTipsLayer();
    ASSERT_TRUE(stage);
    auto staying = std::make_shared<Asker>();
    auto leaving = std::make_shared<Asker>();
    stage->addChild(staying);
    stage->addChild(leaving);
    // Only the scope is passed. The test itself keeps the node alive, so it is leaving the stage
    // that cancels the answer, not the node's destruction.
    g_tipManager->askOpponentInfo(8, 0, &leaving->scope());
    // Removed after the ask and before any pumping, so the answer meets a node that is already
    // gone.
    leaving->removeFromParent();
    // The answer must have come back before the list is checked, or an empty list would prove
    // nothing.
    ASSERT_TRUE(answered(1));
    EXPECT_TRUE(shownReplies.empty());

    g_tipManager->askOpponentInfo(9, 0, &staying->scope());
    // The world counts requests over the whole test, so the second ask is awaited as 2. Its answer
    // is the only one shown.
    ASSERT_TRUE(answered(2));
    ASSERT_EQ(shownReplies.size(), 1u);
    EXPECT_EQ(shownReplies[0]["baseInfo"].value("roleID", Json()), 9);
}

namespace {

// The team arrangement opened over the player's team as it stands.
class TipManagerTeamTest : public TeamFixture {
protected:
    void SetUp() override {
        TeamFixture::SetUp();
        // The team's own managers exist already, and these two join the same scope, so they are
        // released together with them.
        _singletons->create({&g_sceneManager, &g_tipManager});
        g_sceneManager->registerScene("CityScene", [] { return platform::Scene::create("CityScene"); });
        g_sceneManager->changeScene("CityScene");
        harness().step();
        TipManager::setOpener("ArrangeTeam", [this](const TipManager::TipArgs& args) {
            // The data is copied, since the arguments are only lent to the opener for the call.
            opened.push_back(args.data ? *args.data : Json());
            return platform::Node::create();
        });
    }
    void TearDown() override {
        // Removed while the fixture still stands, because the opener captures it.
        TipManager::setOpener("ArrangeTeam", nullptr);
        TeamFixture::TearDown();
    }
    std::vector<Json> opened;
};

}  // namespace

TEST_F(TipManagerTeamTest, TheArrangementOfTheCurrentTeamListsItsPetsInTeamOrder) {
    // The fixture has ember at 1 and frost at 2. Moving them to 3 and 1 reverses the order, so the
    // list cannot pass by following the server ids or the order of adding.
    frost->setData({{"formation", 1}});
    ember->setData({{"formation", 3}});
    // The team is gathered again after the formations have changed, as in the fixture's own
    // set-up, before the arrangement reads it.
    g_petManager->updateTeamPets();
    ASSERT_TRUE(g_tipManager->showArrangeCurrentTeam(false, "elite"));
    ASSERT_EQ(opened.size(), 1u);
    // Frost at 1 comes before ember at 3. Place 2 is empty and leaves no gap in the list.
    EXPECT_EQ(opened[0]["petList"], Json::array({502, 501})) << "standby and allied pets stay out";
    EXPECT_EQ(opened[0]["notForm"], false);
    EXPECT_EQ(opened[0]["source"], "elite");
}
