// The login road against the local world: the server list, own accounts, the server
// choice, role creation and the change to the city, on the virtual clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/network/Http.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/RoleScene.h"
#include "app/utility/Local.h"
#include "app/views/login/LoginView_CP.h"
#include "app/views/login/SvrList.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "launcher/Launcher.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/crypto/Md5.h"
#include "platform/fs/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ListView.h"
#include "serviceModel/SelfModel.h"
#include "support/DevServerFixture.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

namespace {

using platform::Json;

class LoginRoadTest : public ::testing::Test {
protected:
    static devserver::DevServer::Options sampleWorld() {
        devserver::DevServer::Options options;
        options.worldDir = platform::test::sourceFolder() + "tools/devserver/world";
        return options;
    }

    LoginRoadTest() : world(sampleWorld()) {
        platform::FileUtils::getInstance().setResourceRoot(
            platform::test::sourceFolder().empty() ? "." : platform::test::sourceFolder());
        platform::FileUtils::getInstance().setWritablePath(temp.path());
        singletons.create({&g_http, &g_svrManager, &g_gameContext, &g_clientDB, &g_selfModel, &g_sceneManager,
                           &g_tipManager, &g_localShare, &g_sdkManager});
        g_clientDB->loadConfig1();
        g_clientDB->loadConfig2();
        c_Base::install();
        g_launcher = std::make_unique<Launcher>();
        g_launcher->getServerListUrl = world.server().serverListUrl();
    }
    ~LoginRoadTest() override { platform::HttpClient::getInstance().cancelAll(); }

    std::shared_ptr<LoginScene> enterLogin() {
        g_launcher->AccountSvr.clear();
        g_sceneManager->changeScene(LoginScene::NAME);
        world.pumpUntil([] { return !g_launcher->AccountSvr.empty(); }, 5);
        return std::dynamic_pointer_cast<LoginScene>(platform::Director::getInstance().getRunningScene());
    }
    LoginView_CP* view(const std::shared_ptr<LoginScene>& scene) {
        return scene ? c_Base::viewOf<LoginView_CP>(scene->loginView().get()) : nullptr;
    }
    bool floats(int id) const {
        const std::string wanted = g_clientDB->getTextByID(id);
        bool found = false;
        std::function<void(const platform::NodePtr&)> walk = [&](const platform::NodePtr& node) {
            if (!node) return;
            if (auto l = std::dynamic_pointer_cast<platform::Label>(node); l && l->getString() == wanted) found = true;
            for (const auto& c : node->getChildren()) walk(c);
        };
        walk(g_sceneManager->getTipsLayer());
        return found;
    }
    // Typing as the keyboard does: into the box that holds the keyboard.
    static void type(platform::ui::EditBox& box, const std::string& text) {
        box.attachWithIME();
        box.insertText(text);
        box.detachWithIME();
    }
    std::string running() const { return platform::Director::getInstance().getRunningScene()->getName(); }

    platform::test::SingletonScope singletons;
    platform::test::TempDir temp;
    platform::test::DevServerFixture world;
};

TEST_F(LoginRoadTest, TheServerListFillsTheLauncherAndTheHttpClient) {
    auto scene = enterLogin();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->isSDK());
    EXPECT_EQ(g_launcher->AccountSvr, world.server().baseUrl() + "/account.php");
    ASSERT_EQ(g_launcher->GameSvrList().size(), 2u);
    EXPECT_EQ(g_launcher->noticeUrl, world.server().baseUrl() + "/notice");
    EXPECT_EQ(g_launcher->chatServer, world.server().chatUrl());
    EXPECT_EQ(g_launcher->zoneID, "1");
    EXPECT_EQ(g_http->getUpToDateGameSvrID(), 2);
    EXPECT_EQ(g_http->getMaskCount(), 0);
}

// A failed reply of any kind, an empty list among them, stores nothing and opens the
// launcher's dialog; its button fetches the list again.
TEST_F(LoginRoadTest, FailedListsOpenTheDialogAndItsButtonRetries) {
    const Json bad[] = {
        Json{{"code", "success"}, {"data", {{"registerServer", {{"host", "h"}, {"port", 1}, {"dir", "a"}}},
                                             {"gameServerList", Json::array()}, {"noticeList", Json::object()},
                                             {"chatSvrList", Json::object()}}}},
        Json{{"code", "maintain"}},
        Json{{"code", "success"}, {"data", Json::object()}},
    };
    for (const Json& reply : bad) {
        world.server().setServerList(reply);
        g_launcher->AccountSvr.clear();
        g_sceneManager->changeScene(LoginScene::NAME);
        world.pumpFor(0.9);
        EXPECT_EQ(g_http->getMaskCount(), 1) << reply.dump();
        world.pumpFor(0.3);
        EXPECT_EQ(g_http->getMaskCount(), 0) << reply.dump();
        EXPECT_TRUE(g_launcher->AccountSvr.empty()) << reply.dump();
        auto scene = platform::Director::getInstance().getRunningScene();
        auto button = scene->findByName("button");
        ASSERT_TRUE(button) << "the dialog is open for " << reply.dump();
        world.server().setServerList(Json());  // the world's own list again
        world.server().onRoute("/serverlist", nullptr);
        const size_t before = world.server().requestCount();
        world.harness().tap(*button);
        world.pumpUntil([] { return !g_launcher->AccountSvr.empty(); }, 3);
        EXPECT_GT(world.server().requestCount(), before);
        EXPECT_FALSE(g_launcher->AccountSvr.empty()) << reply.dump();
    }
}

TEST_F(LoginRoadTest, RegistersLogsInRemembersAndEntersAnExistingRole) {
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    EXPECT_TRUE(cp->isNewPlayer());
    cp->showView("register");
    type(*cp->_inputbox_reg, "ann");
    type(*cp->_pswdbox_reg, "  secret ");
    type(*cp->_pswdbox2_reg, "secret");
    cp->registGame(cp->_inputbox_reg->getText(), cp->_pswdbox_reg->getText(), cp->_pswdbox2_reg->getText());
    ASSERT_TRUE(world.pumpUntil([&] { return cp->state() == "updateinfo"; }, 5));
    EXPECT_EQ(g_localShare->getCurAccount(), "ann");
    EXPECT_EQ(g_localShare->getAccountPswd("ann"), platform::Md5::hex("secret", true));
    auto sent = world.server().lastRequest("register");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(sent->paramsText)["passwd"], platform::Md5::hex("secret", true));

    // A typed password that looks like a digest is still digested.
    const std::string lookalike(32, 'A');
    EXPECT_EQ(LoginView_CP::typedDigest(lookalike), platform::Md5::hex(lookalike, true));

    cp->onNoticeDone();
    EXPECT_EQ(cp->state(), "confirmsvr");
    EXPECT_EQ(cp->confirmedServer(), 2) << "no track yet: the newest server";
    // Entering the game server 1 ("game"), which holds the world's canned role.
    cp->onSelectSvr(1);
    cp->onEnter();
    ASSERT_TRUE(world.pumpUntil([&] { return running() == SceneManager::CITY_SCENE; }, 10));

    // The next start shows the returning player, who logs in with the remembered digest;
    // the world now tracks the server entered and the role there.
    scene = enterLogin();
    cp = view(scene);
    ASSERT_TRUE(cp);
    EXPECT_FALSE(cp->isNewPlayer());
    EXPECT_EQ(cp->selAccount(), "ann");
    cp->onLogin();
    ASSERT_TRUE(world.pumpUntil([&] { return cp->state() == "updateinfo"; }, 5));
    EXPECT_EQ(g_localShare->getAccountList().size(), 1u);
    cp->onNoticeDone();
    EXPECT_EQ(cp->confirmedServer(), 1) << "the first of loginTrack";
    const Json& account = g_selfModel->getLoginVo()["data"]["accountDB"];
    EXPECT_EQ(SvrList::roleLine(1, account["role_list"]), "Wanderer(" + g_clientDB->getTextByID(200012, 5) + ")");
    EXPECT_EQ(SvrList::roleLine(2, account["role_list"]), "");
}

TEST_F(LoginRoadTest, TheEnterButtonRefusesClosedAndMaintainedServers) {
    Json list = Json::parse(R"({"code":"success","data":{"registerServer":{"host":"127.0.0.1","port":1,"dir":"account"},
        "gameServerList":[{"gameID":3,"name":"Shut","host":"127.0.0.1","port":1,"dir":"a","state":0},
                          {"gameID":4,"name":"Fix","host":"127.0.0.1","port":1,"dir":"b","state":4}],
        "noticeList":{"notice_url":"http://127.0.0.1/n"},"chatSvrList":{}}})");
    world.server().setServerList(list);
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    for (int64_t id : {3, 4}) {
        cp->onSelectSvr(id);
        const size_t before = world.server().requestCount();
        cp->onEnter();
        world.pumpFor(0.5);
        EXPECT_EQ(world.server().requestCount(), before) << id;
        EXPECT_TRUE(floats(LoginView::TEXT_CANNOT_ENTER)) << id;
        EXPECT_EQ(cp->state(), "confirmsvr");
    }
}

class RoleCreationTest : public LoginRoadTest {
protected:
    std::shared_ptr<RoleScene> enterRoleScene() {
        std::string uuid = world.server().logIn("newbie");
        g_selfModel->setLoginData({{"code", "success"}, {"data", {{"accountDB", {{"aUUID", uuid}}}}}});
        g_http->setGameSvr(world.server().gameServerUrl());
        g_sceneManager->changeScene(RoleScene::NAME);
        return std::dynamic_pointer_cast<RoleScene>(platform::Director::getInstance().getRunningScene());
    }
};

TEST_F(RoleCreationTest, NameRulesThenCreateThenTheCityWithTheSceneData) {
    auto scene = enterRoleScene();
    ASSERT_TRUE(scene && scene->input());
    EXPECT_GE(scene->selectedIndex(), 1);
    EXPECT_LE(static_cast<size_t>(scene->selectedIndex()), scene->dataSource().size());
    struct Case {
        std::string name;
        int refusal;  // 0: sent
    };
    // Seven three-byte characters pass the box's limit of 18 characters but not the
    // 18 bytes a name may have.
    const Case refused[] = {{"   ", RoleScene::TEXT_EMPTY_NAME},
                            {"\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80",
                             RoleScene::TEXT_LONG_NAME}};
    for (const Case& c : refused) {
            scene->input()->setText("");
        type(*scene->input(), c.name);
        scene->onEnterClicked();
        world.pumpFor(0.2);
        EXPECT_EQ(world.server().requestCount("roleCreate"), 0u) << c.name;
        EXPECT_TRUE(floats(c.refusal)) << c.name;
    }
    scene->input()->setText(" Ann Lee&Co.-1 ");
    scene->onEnterClicked();
    ASSERT_TRUE(world.pumpUntil([&] { return running() == SceneManager::CITY_SCENE; }, 10));
    auto sent = world.server().lastRequest("roleCreate");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(sent->paramsText)["name"], "Ann+Lee%26Co.-1");
    EXPECT_EQ(world.server().requestCount("roleInfo"), 1u);
    EXPECT_EQ(g_sceneManager->getLastSceneData()["from"], RoleScene::NAME);
}

TEST_F(RoleCreationTest, TheBoxTakesEighteenCharactersAndSixThreeByteOnesAreSent) {
    auto scene = enterRoleScene();
    ASSERT_TRUE(scene && scene->input());
    scene->input()->setText("");
    type(*scene->input(), std::string(19, 'a'));
    EXPECT_EQ(scene->input()->getText(), std::string(18, 'a'));
    scene->input()->setText("");
    type(*scene->input(), "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80");
    scene->onEnterClicked();
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("roleCreate") == 1; }, 5));
    EXPECT_EQ(Json::parse(world.server().lastRequest("roleCreate")->paramsText)["name"],
              "%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80");
}

}  // namespace
