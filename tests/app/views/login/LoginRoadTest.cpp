// The login road against the local world: the server list, own accounts, the server
// choice, role creation, the channel SDK's login and the change to the city, on the
// virtual clock.
#include "app/views/login/LoginRoadFixture.h"

#include <atomic>

#include "app/scenes/CityScene.h"
#include "app/views/TopView.h"
#include "managers/PetManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/ImageView.h"

#include "support/ScreenshotCheck.h"

namespace {

using platform::Json;

// Plays the login road from the server list to the city and judges it from both ends: by the
// views, singletons and remembered accounts of the client, and by the requests the local world
// received. A test enters a scene, acts through a view or a tap, and then pumps the world until a
// state or scene appears, since replies need the world to run. Those waits are asserted, because
// the lines after them use what they bring. A view belongs to its scene, so its pointer is fetched
// again after the scene is entered anew. The later fixtures start the road elsewhere: with a world
// kept on disk, at role creation, or on a scripted phone.
class LoginRoadTest : public LoginRoadFixture {};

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
    // The mask raised while the list was being fetched must be released again, or the count would
    // stay above zero.
    EXPECT_EQ(g_http->getMaskCount(), 0);
}

// A failed reply of any kind, an empty list or a list nested past the reader's limit
// among them, stores nothing and opens the launcher's dialog; its button fetches the
// list again.
TEST_F(LoginRoadTest, FailedListsOpenTheDialogAndItsButtonRetries) {
    // Builds balanced arrays inside a successful reply: nested(2) ends in "gameServerList":[[]]}}.
    // The text is well-formed JSON at any depth, so only the depth can make the reader refuse it.
    auto nested = [](size_t levels) {
        return R"({"code":"success","data":{"gameServerList":)" + std::string(levels, '[') + std::string(levels, ']') +
               "}}";
    };
    const std::string bad[] = {
        Json{{"code", "success"}, {"data", {{"registerServer", {{"host", "h"}, {"port", 1}, {"dir", "a"}}},
                                             {"gameServerList", Json::array()}, {"noticeList", Json::object()},
                                             {"chatSvrList", Json::object()}}}}
            .dump(),
        Json{{"code", "maintain"}}.dump(),
        Json{{"code", "success"}, {"data", Json::object()}}.dump(),
        nested(10'000),
        nested(200'000),
    };
    for (const std::string& body : bad) {
        // Names the reply in failure messages; uncut, the deepest one would print 400,000
        // brackets.
        const std::string reply = body.substr(0, 80);
        world.server().onRoute("/serverlist", [body](const devserver::Request&) { return devserver::Reply::raw(body); });
        // The round before left a good address here, so it is emptied first; otherwise the check
        // that nothing was stored would see the old value. enterLogin() is not used, as it waits
        // for the address to be filled.
        g_launcher->AccountSvr.clear();
        g_sceneManager->changeScene(LoginScene::NAME);
        // Brackets the wait of one second: at 0.9 s the mask is still held, at 0.9 + 0.3 = 1.2 s
        // it is released and the dialog is open.
        world.pumpFor(0.9);
        EXPECT_EQ(g_http->getMaskCount(), 1) << reply;
        world.pumpFor(0.3);
        EXPECT_EQ(g_http->getMaskCount(), 0) << reply;
        EXPECT_TRUE(g_launcher->AccountSvr.empty()) << reply;
        auto scene = platform::Director::getInstance().getRunningScene();
        auto button = scene->findByName("button");
        ASSERT_TRUE(button) << "the dialog is open for " << reply;
        world.server().setServerList(Json());  // the world's own list again
        // A null handler takes the override away, so that the tap below is answered with the
        // world's list.
        world.server().onRoute("/serverlist", nullptr);
        // Counted after the failed fetch, so a higher number can only come from the retry.
        const size_t before = world.server().requestCount();
        world.harness().tap(*button);
        world.pumpUntil([] { return !g_launcher->AccountSvr.empty(); }, 3);
        EXPECT_GT(world.server().requestCount(), before);
        EXPECT_FALSE(g_launcher->AccountSvr.empty()) << reply;
    }
}

// A status other than 200 waits 2 s before the dialog, a transport failure 1 s.
TEST_F(LoginRoadTest, AnErrorStatusOpensTheDialogAfterTwoSeconds) {
    world.server().onRoute("/serverlist", [](const devserver::Request&) { return devserver::Reply::raw("busy", 503); });
    g_sceneManager->changeScene(LoginScene::NAME);
    // At 1.5 s a wait of one second would already be over, which tells the two delays apart; 1.5 +
    // 0.7 = 2.2 s is past the longer one.
    world.pumpFor(1.5);
    auto scene = platform::Director::getInstance().getRunningScene();
    EXPECT_FALSE(scene->findByName("button"));
    EXPECT_EQ(g_http->getMaskCount(), 1);
    world.pumpFor(0.7);
    EXPECT_TRUE(scene->findByName("button"));
    EXPECT_EQ(g_http->getMaskCount(), 0);
}

TEST_F(LoginRoadTest, RegistersLogsInRemembersAndEntersAnExistingRole) {
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    EXPECT_TRUE(cp->isNewPlayer());
    cp->showView("register");
    type(*cp->_inputbox_reg, "ann");
    // The spaces around the first entry must be gone before the two passwords are compared and
    // digested: the repeat has none, and the digests expected below are of "secret" alone.
    type(*cp->_pswdbox_reg, "  secret ");
    type(*cp->_pswdbox2_reg, "secret");
    cp->registGame(cp->_inputbox_reg->getText(), cp->_pswdbox_reg->getText(), cp->_pswdbox2_reg->getText());
    ASSERT_TRUE(world.pumpUntil([&] { return cp->state() == "confirmsvr"; }, 5));
    EXPECT_EQ(g_localShare->getCurAccount(), "ann");
    EXPECT_EQ(g_localShare->getAccountPswd("ann"), platform::Md5::hex("secret", true));
    // What goes over the wire is the same digest that is remembered for the account, not the typed
    // text.
    auto sent = world.server().lastRequest("register");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(sent->paramsText)["passwd"], platform::Md5::hex("secret", true));

    // A typed password that looks like a digest is still digested.
    const std::string lookalike(32, 'A');
    EXPECT_EQ(LoginView_CP::typedDigest(lookalike), platform::Md5::hex(lookalike, true));

    // A desktop has no notice page: the road goes straight on, the newest server chosen.
    auto notice = scene->findByName("node_updateinfo");
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(cp->confirmedServer(), 2) << "no track yet: the newest server";
    // Entering the game server 1 ("game"), which holds the world's canned role.
    cp->onSelectSvr(1);
    cp->onEnter();
    ASSERT_TRUE(world.pumpUntil([&] { return running() == SceneManager::CITY_SCENE; }, 10));
    EXPECT_EQ(g_sceneManager->from(), std::optional<std::string>(LoginScene::NAME));
    EXPECT_EQ(g_selfModel->getSvrInfo(), (std::pair<int64_t, std::string>{1, "Harbour"}));
    // The key ends in the role's id, here 10001 of the canned role, so the setting is kept for
    // each role apart.
    EXPECT_EQ(g_localShare->get("isAutoBarrier10001"), Json(false));

    // The next start shows the returning player, who logs in with the remembered digest;
    // the world now tracks the server entered and the role there.
    scene = enterLogin();
    // The first view went with its scene, so the pointer must be taken from the new one.
    cp = view(scene);
    ASSERT_TRUE(cp);
    EXPECT_FALSE(cp->isNewPlayer());
    EXPECT_EQ(cp->selAccount(), "ann");
    cp->onLogin();
    ASSERT_TRUE(world.pumpUntil([&] { return cp->state() == "confirmsvr"; }, 5));
    // A second login of the same name updates its entry and does not add another.
    EXPECT_EQ(g_localShare->getAccountList().size(), 1u);
    // Server 2 was the choice while no track existed; having entered server 1 now outweighs being
    // the newest.
    EXPECT_EQ(cp->confirmedServer(), 1) << "the first of loginTrack";
    const Json& account = g_selfModel->getLoginVo()["data"]["accountDB"];
    // A server with a role gives the name and a text in brackets. Server 2 has no entry in the
    // role list and gives an empty line, not empty brackets.
    EXPECT_EQ(SvrList::roleLine(1, account["role_list"]), "Wanderer(" + g_clientDB->getTextByID(200012, 5) + ")");
    EXPECT_EQ(SvrList::roleLine(2, account["role_list"]), "");
}

TEST_F(LoginRoadTest, TheEnterButtonRefusesClosedAndMaintainedServers) {
    Json list = Json::parse(R"({"code":"success","data":{"registerServer":{"host":"127.0.0.1","port":1,"dir":"account"},
        "gameServerList":[{"gameID":3,"name":"Shut","host":"127.0.0.1","port":1,"dir":"a","state":0},
                          {"gameID":4,"name":"Fix","host":"127.0.0.1","port":1,"dir":"b","state":4}],
        "noticeList":{"notice_url":"http://127.0.0.1/n"},"chatSvrList":{}}})");
    // Must be set before the scene is entered, since that is when the list is fetched.
    world.server().setServerList(list);
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    for (int64_t id : {3, 4}) {
        cp->onSelectSvr(id);
        // Taken just before the press: an unchanged count after half a second of pumping shows
        // that the refusal is made by the client, without asking the server.
        const size_t before = world.server().requestCount();
        cp->onEnter();
        world.pumpFor(0.5);
        EXPECT_EQ(world.server().requestCount(), before) << id;
        EXPECT_TRUE(floats(LoginView::TEXT_CANNOT_ENTER)) << id;
        EXPECT_EQ(cp->state(), "confirmsvr");
    }
}

// The developers' scene is a debug build's only.
TEST_F(LoginRoadTest, TheDemoButtonOpensTheDevelopersSceneOnlyInADebugBuild) {
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    cp->showView("login");
    auto demo = scene->findByName("btn_demo");
    ASSERT_TRUE(demo);
#ifndef NDEBUG
    world.harness().tap(*demo);
    world.pump();
    EXPECT_EQ(running(), "TestScene");
    EXPECT_FALSE(g_selfModel->isHaveInternet());
#else
    // The node is still in the layout of a release build, which is why it is asserted above for
    // both builds; only its visibility differs.
    EXPECT_FALSE(demo->isVisible());
#endif
}

// An account without a role on the server goes to role creation, creates one there and
// reaches the city.
TEST_F(LoginRoadTest, ANewAccountCreatesItsRoleOnTheWayToTheCity) {
    // Shared by the two handlers below: roleCreate sets it and roleInfo reads it. It is atomic so
    // that the handlers may run on a thread other than the test's.
    std::atomic<bool> created{false};
    // Until the role exists the reply carries newbie 1, which leads to role creation; afterwards
    // it carries newbie 0 and role 10002, which leads to the city.
    world.server().onAct("roleInfo", [&created](const Json&, const devserver::Request&) {
        if (!created) return devserver::Reply::success({{"newbie", 1}});
        return *devserver::Reply::fromJson(Json::parse(
            R"({"code":"success","data":{"newbie":0,"roleDB":{"roleID":10002,"roleName":"Ann","level":1}}})"));
    });
    world.server().onAct("roleCreate", [&created](const Json&, const devserver::Request&) {
        created = true;
        return devserver::Reply::success({{"roleID", 10002}});
    });
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    cp->registGame("ann", "pw", "pw");
    ASSERT_TRUE(world.pumpUntil([&] { return cp->state() == "confirmsvr"; }, 5));
    cp->onEnter();
    ASSERT_TRUE(world.pumpUntil([&] { return running() == RoleScene::NAME; }, 10));
    auto role = std::dynamic_pointer_cast<RoleScene>(platform::Director::getInstance().getRunningScene());
    ASSERT_TRUE(role && role->input());
    EXPECT_FALSE(role->input()->getText().empty()) << "a random name to start with";
    // The random name is sent as it stands, so this also shows that the name offered is one the
    // scene accepts.
    role->onEnterClicked();
    ASSERT_TRUE(world.pumpUntil([&] { return running() == SceneManager::CITY_SCENE; }, 10));
    EXPECT_EQ(g_sceneManager->getLastSceneData()["from"], RoleScene::NAME);
    // One request on entering the server, answered with newbie 1, and one after the creation to
    // fetch the new role.
    EXPECT_EQ(world.server().requestCount("roleInfo"), 2u);
    EXPECT_EQ(g_localShare->get("isAutoBarrier10002"), Json(false));
}

// The world kept on disk: a player registers, makes a role and reaches the city; the world
// stops and starts again; the remembered account logs in, goes straight to the city with
// its role, and the city's header shows the name and face chosen at role creation.
class KeptWorldLoginTest : public LoginRoadFixture {
protected:
    // The base constructor has already made the login's singletons and loaded the first two parts
    // of the tables. The city's views need three more managers and the full tables, so these are
    // added afterwards.
    KeptWorldLoginTest() : LoginRoadFixture(KeptWorld{}) {
        singletons.create({&g_viewInfo, &g_uiHelper, &g_petManager});
        g_clientDB->loadAll();
        // The icon sheets the start loads: the header's face is a frame of them.
        for (const char* sheet : {"icon/icon.plist", "icon/icon1.plist", "icon/icon2.plist"})
            platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
    }
    // The frame cache is one for the whole process, so the sheets loaded above would otherwise
    // stay for later tests.
    ~KeptWorldLoginTest() override { platform::SpriteFrameCache::getInstance().removeSpriteFrames(); }
    // Null when the running scene is not the city or its head is another view, so callers assert
    // the result before use.
    std::shared_ptr<TopView> header() {
        auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
        return city ? std::dynamic_pointer_cast<TopView>(city->head()) : nullptr;
    }
};

TEST_F(KeptWorldLoginTest, TheRememberedAccountLogsInAfterARestartAndTheHeaderShowsTheChosenRole) {
    ASSERT_TRUE(world.started());
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    cp->registGame("ann", "secret", "secret");
    ASSERT_TRUE(world.pumpUntil([&] { return cp->state() == "confirmsvr"; }, 5));
    // Kept from the first run to be compared with the server offered after the restart.
    const int64_t server = cp->confirmedServer();
    cp->onEnter();
    ASSERT_TRUE(world.pumpUntil([&] { return running() == RoleScene::NAME; }, 10));
    auto role = std::dynamic_pointer_cast<RoleScene>(platform::Director::getInstance().getRunningScene());
    ASSERT_TRUE(role && role->input());
    ASSERT_GE(role->dataSource().size(), 2u);
    // Faces are counted from 1: clicking 2 picks dataSource()[1], which the size check above
    // guards. The id stored there, not the position, is what the header is checked against later.
    role->onFaceClicked(2);
    const int64_t face = role->dataSource()[1].value("id", int64_t{2});
    // A space, an ampersand and a two-byte character have to survive the request's encoding, the
    // data file and the reply. The name takes 13 bytes, within the 18 allowed.
    role->input()->setText("Ann Lee&Co \xC3\xA9");
    role->onEnterClicked();
    ASSERT_TRUE(world.pumpUntil([&] { return running() == SceneManager::CITY_SCENE; }, 10));

    // The account, the role and the login track can come back only from the data file, as the
    // restarted world begins with nothing else of the first run.
    ASSERT_TRUE(world.restart());
    scene = enterLogin();
    cp = view(scene);
    ASSERT_TRUE(cp);
    EXPECT_FALSE(cp->isNewPlayer());
    EXPECT_EQ(cp->selAccount(), "ann");
    cp->onLogin();
    ASSERT_TRUE(world.pumpUntil([&] { return cp->state() == "confirmsvr"; }, 5));
    EXPECT_EQ(cp->confirmedServer(), server) << "the server of the login track";
    const Json& account = g_selfModel->getLoginVo()["data"]["accountDB"];
    // The role list is keyed by the server's id written as a string, hence the conversion.
    EXPECT_EQ(account["role_list"][std::to_string(server)]["roleName"], "Ann Lee&Co \xC3\xA9");
    cp->onEnter();
    ASSERT_TRUE(world.pumpUntil([&] { return running() == SceneManager::CITY_SCENE; }, 10));
    // The restarted world counts requests from zero, so the creation made before the restart is
    // not among them.
    EXPECT_EQ(world.server().requestCount("roleCreate"), 0u) << "no second role creation";
    // The city opens on the idle battle; the home screen carries the main header.
    auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    ASSERT_TRUE(city);
    city->onChangeView({{"folder", "main"}, {"view", "MainView"}});
    world.pumpFor(0.5);

    auto top = header();
    ASSERT_TRUE(top);
    auto name = std::dynamic_pointer_cast<platform::Label>(top->widget("lbl_name"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getString(), "Ann Lee&Co \xC3\xA9");
    EXPECT_EQ(g_selfModel->getFaceID(), face);
    auto head = std::dynamic_pointer_cast<platform::ui::ImageView>(top->widget("head"));
    ASSERT_TRUE(head);
    std::string code = g_uiHelper->getFaceResByID(Json(face));
    // Rebuilds the expected picture from the face id. Ids below the first pet face are player
    // faces, whose code takes one more step through setPlayerHead(); pet faces use their code
    // directly.
    if (face < UIHelper::kFirstPetFaceID) code = g_uiHelper->setPlayerHead(code).value_or(std::string());
    auto res = UIHelper::getIconResByCode(code, 2);
    ASSERT_TRUE(res) << "face " << face;
    EXPECT_EQ(head->getRenderFile(), *res);
}

// Starts at the role scene without passing through the login views, so that the name rules are
// tested on their own.
class RoleCreationTest : public LoginRoadTest {
protected:
    // Does by hand what a login leaves behind: a session on the server, its token, the account's
    // id in the login data and the address of the game server. All of it must be in place before
    // the scene sends a request. The result is null if another scene is running, so callers assert
    // it.
    std::shared_ptr<RoleScene> enterRoleScene() {
        std::string uuid = world.server().logIn("newbie");
        g_svrManager->setToken(world.server().sessionToken(uuid));
        g_selfModel->setLoginData({{"code", "success"}, {"data", {{"accountDB", {{"aUUID", uuid}}}}}});
        g_http->setGameSvr(world.server().gameServerUrl());
        g_sceneManager->changeScene(RoleScene::NAME);
        return std::dynamic_pointer_cast<RoleScene>(platform::Director::getInstance().getRunningScene());
    }
};

TEST_F(RoleCreationTest, NameRulesThenCreateThenTheCityWithTheSceneData) {
    auto scene = enterRoleScene();
    ASSERT_TRUE(scene && scene->input());
    // The selection counts from 1, so its valid range runs up to and including the number of
    // faces.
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
            // Typing adds to what the box holds, so the random name, or the text of the case
            // before, is cleared first.
            scene->input()->setText("");
        type(*scene->input(), c.name);
        scene->onEnterClicked();
        world.pumpFor(0.2);
        // The rules are applied before sending: no request may leave, only the floating text tells
        // the player. Three spaces count as empty, and seven characters of three bytes make 21
        // bytes against the limit of 18.
        EXPECT_EQ(world.server().requestCount("roleCreate"), 0u) << c.name;
        EXPECT_TRUE(floats(c.refusal)) << c.name;
    }
    scene->input()->setText(" Ann Lee&Co.-1 ");
    scene->onEnterClicked();
    ASSERT_TRUE(world.pumpUntil([&] { return running() == SceneManager::CITY_SCENE; }, 10));
    auto sent = world.server().lastRequest("roleCreate");
    ASSERT_TRUE(sent);
    // The outer spaces are trimmed and the rest is form-encoded: the inner space becomes +, the
    // ampersand %26, while the dot and the hyphen stay as they are.
    EXPECT_EQ(Json::parse(sent->paramsText)["name"], "Ann+Lee%26Co.-1");
    // Only the request after the creation is counted, because this fixture came to the scene
    // without asking for the role first.
    EXPECT_EQ(world.server().requestCount("roleInfo"), 1u);
    EXPECT_EQ(g_sceneManager->getLastSceneData()["from"], RoleScene::NAME);
}

TEST_F(RoleCreationTest, TheBoxTakesEighteenCharactersAndSixThreeByteOnesAreSent) {
    auto scene = enterRoleScene();
    ASSERT_TRUE(scene && scene->input());
    scene->input()->setText("");
    // All 19 letters arrive in one insertion; the box keeps the first 18 and drops the rest
    // instead of refusing the whole text.
    type(*scene->input(), std::string(19, 'a'));
    EXPECT_EQ(scene->input()->getText(), std::string(18, 'a'));
    scene->input()->setText("");
    // Six characters of three bytes are 18 bytes, just the limit, so this name is sent. Each
    // character goes out as its three bytes, %E4%B8%80.
    type(*scene->input(), "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80");
    scene->onEnterClicked();
    ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("roleCreate") == 1; }, 5));
    EXPECT_EQ(Json::parse(world.server().lastRequest("roleCreate")->paramsText)["name"],
              "%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80%E4%B8%80");
}

// On Android with a real channel the SDK view logs in by itself once the list is stored;
// both forms of the channel's result reach the account server as they should.
class LoginSdkTest : public LoginRoadTest {
protected:
    // Replaces the fixture's desktop launcher with an Android one on a scripted bridge. The
    // methods in the loop answer null on both classes; only the channel number is given. The new
    // launcher knows nothing of the world, so the address of the server list has to be set again.
    LoginSdkTest() {
        bridge = std::make_shared<platform::ScriptedNativeBridge>();
        for (const std::string cls : {std::string(Launcher::DEFAULT_MAIN_CLASS), std::string(Launcher::CHANNEL_CLASS)})
            for (const char* method : {"SDK_login", "SDK_logout", "SDK_onLog", "SDK_setRoleData", "SDK_getPlatformName",
                                       "SDK_getChannelStr", "SDK_getDeviceId"})
                bridge->answer(cls, method, nullptr);
        bridge->answer(std::string(Launcher::CHANNEL_CLASS), "SDK_getChannel", "1000099");
        Launcher::Options options;
        options.target = Launcher::TargetPlatform::Android;
        options.bridge = bridge;
        g_launcher = std::make_unique<Launcher>(options);
        g_launcher->getServerListUrl = world.server().serverListUrl();
        // Phones send account requests to a server drawn from the list: the last here,
        // where the world's account server answers.
        platform::Random::current().setSource([] { return 0.999; });
    }
    // The random source and the current bridge are global and would otherwise reach into later
    // tests.
    ~LoginSdkTest() override {
        platform::Random::current().setSource(nullptr);
        platform::NativeBridge::setCurrent(nullptr);
    }
    // The first argument of the latest SDK_login call is the handle of the callback waiting for
    // the result. Zero means that no login has been opened.
    int loginHandle() const {
        Json args = bridge->lastArgs(std::string(Launcher::DEFAULT_MAIN_CLASS), "SDK_login");
        return args.is_array() && !args.empty() ? args[0].get<int>() : 0;
    }
    std::shared_ptr<platform::ScriptedNativeBridge> bridge;
};

TEST_F(LoginSdkTest, JsonAndBase64ResultsLogInWithTheirOwnFields) {
    const std::string base64 = platform::Base64::encode(R"({"uid":"u7","name":"Bo","channelId":"3000001"})");
    struct Case {
        std::string result;
        Json userId, userName, session, channel;
    };
    // Plain JSON sends its own session, and the channel comes from the bridge (1000099). The
    // base64 form sends the whole encoded text as the session and takes the channel from its own
    // channelId (3000001).
    const Case cases[] = {
        {R"({"userId":"u1","userName":"Al","session":"s1"})", "u1", "Al", "s1", "1000099"},
        {base64, "u7", "Bo", base64, "3000001"},
    };
    for (const Case& c : cases) {
        // Empties the record so that the login read below belongs to this round. The bridge's
        // calls are cleared at the end of the round for the same reason: the count of SDK_login is
        // expected to be 1 each time.
        world.server().clearRequests();
        auto scene = enterLogin();
        ASSERT_TRUE(scene && scene->isSDK());
        auto* sdk = c_Base::viewOf<LoginView_SDK>(scene->loginView().get());
        ASSERT_TRUE(sdk);
        // The automatic login opens while the world is pumped, so the handle can be read only
        // after this.
        world.pump();
        ASSERT_NE(loginHandle(), 0) << "the SDK login opened by itself";
        EXPECT_TRUE(sdk->isLoggingIn());
        sdk->onLogin();
        EXPECT_EQ(bridge->callCount(std::string(Launcher::DEFAULT_MAIN_CLASS), "SDK_login"), 1u)
            << "a second press within 3 s opens nothing";
        ASSERT_TRUE(bridge->invokeCallback(loginHandle(), c.result));
        // The phone stops at the notice, where the desktop road went straight on to "confirmsvr".
        ASSERT_TRUE(world.pumpUntil([&] { return sdk->state() == "updateinfo"; }, 5)) << c.result;
        auto notice = scene->findByName("node_updateinfo");
        ASSERT_TRUE(notice);
        EXPECT_TRUE(notice->isVisible()) << "a phone shows the notice page until its button";
        auto sent = world.server().lastRequest("login");
        ASSERT_TRUE(sent);
        Json params = Json::parse(sent->paramsText);
        EXPECT_EQ(params["userId"], c.userId);
        EXPECT_EQ(params["userName"], c.userName);
        EXPECT_EQ(params["session"], c.session);
        EXPECT_EQ(params["channel"], c.channel);
        EXPECT_EQ(g_sdkManager->getLoginChannel(), c.channel.get<std::string>());
        EXPECT_EQ(g_sdkManager->getOpenId(), "channel/" + c.channel.get<std::string>() + "/" + c.userId.get<std::string>())
            << "the account server's name, not the SDK's";
        bridge->clearCalls();
    }
}

TEST_F(LoginSdkTest, AResultInNeitherFormSendsNoLogin) {
    auto scene = enterLogin();
    ASSERT_TRUE(scene);
    world.pump();
    ASSERT_TRUE(bridge->invokeCallback(loginHandle(), "not a login"));
    // Gives a request sent by mistake half a second to arrive before the count is checked.
    world.pumpFor(0.5);
    EXPECT_EQ(world.server().requestCount("login"), 0u);
    auto* sdk = c_Base::viewOf<LoginView_SDK>(scene->loginView().get());
    ASSERT_TRUE(sdk);
    EXPECT_FALSE(sdk->isLoggingIn()) << "the button works again";
}

TEST_F(LoginSdkTest, TheHomeWithItsLoginButtonMatchesItsPicture) {
    platform::test::ScreenshotCheck shots;
    auto scene = enterLogin();
    ASSERT_TRUE(scene && scene->isSDK());
    // The frame is compared as it stands when enterLogin() returns, with no further pumping; a
    // step added before this line would change the moment pictured.
    EXPECT_TRUE(shots.matches("tests/fixtures/screens/login_sdk_home.png"));
}

}  // namespace
