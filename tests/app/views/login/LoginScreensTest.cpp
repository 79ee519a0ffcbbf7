// Pictures of the login road's screens, drawn by the desktop backend offscreen and
// compared with their stored references (tests/fixtures/screens/login_*.png).
#include "app/scenes/LogoScene.h"
#include "app/views/login/LoginRoadFixture.h"
#include "app/views/login/AccountList.h"
#include "support/ScreenshotCheck.h"

namespace {

using platform::Json;

// Runs the login screens through their states and compares each picture with a stored PNG. The
// first test stays in one scene and switches views, so each picture shows what the steps before it
// left behind. The others stop on the open account list, on role creation and on the splash.
// Picture names are bare: looksLike adds the folder and the ending.
class LoginScreensTest : public LoginRoadFixture {
protected:
    ::testing::AssertionResult looksLike(platform::test::ScreenshotCheck& shots, const std::string& name) {
        return shots.matches("tests/fixtures/screens/" + name + ".png");
    }
};

TEST_F(LoginScreensTest, EachOwnAccountStateMatchesItsPicture) {
    platform::test::ScreenshotCheck shots;
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    EXPECT_TRUE(looksLike(shots, "login_home"));
    cp->showView("login");
    type(*cp->_pswdbox, "secret");
    EXPECT_TRUE(looksLike(shots, "login_form"));
    cp->showView("register");
    EXPECT_TRUE(looksLike(shots, "login_register"));
    // A desktop has no notice page to show: registration leads straight to the server.
    cp->registGame("ann", "pw", "pw");
    // Registration is answered by the server, so the state changes only after some pumping. The
    // ASSERT ends the test if confirmsvr is not reached, since the pictures after it build on that
    // state.
    ASSERT_TRUE(world.pumpUntil([&] { return cp->state() == "confirmsvr"; }, 5));
    EXPECT_TRUE(looksLike(shots, "login_confirm"));
    // Fills the lists before they are shown. Recent servers are 1, 2 and 1 again, and a role is
    // known for server 1 only, so the picture holds cells with and without a role line. Nothing is
    // chosen here, hence the empty callback.
    cp->svrList()->updateList(g_http->getGameSvrList(), [](int64_t) {}, Json::array({1, 2, 1}),
                              Json{{"1", {{"roleName", "Ann"}, {"level", 5}}}});
    cp->showView("selectsvr");
    EXPECT_TRUE(looksLike(shots, "login_select"));
}

TEST_F(LoginScreensTest, TheReturningPlayerWithTheAccountListMatchesItsPicture) {
    // The accounts are stored before the scene is entered, so that the login view comes up as for
    // a returning player.
    g_localShare->updateAccountList("ann", platform::Md5::hex("a", true));
    g_localShare->updateAccountList("bob", platform::Md5::hex("b", true));
    platform::test::ScreenshotCheck shots;
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    auto button = scene->findByName("cp_btn_list");
    ASSERT_TRUE(button);
    world.harness().tap(*button);
    EXPECT_TRUE(cp->isShowList());
    // Each stored name is followed by its "x" label; the closing entry for another account has
    // none.
    EXPECT_EQ(platform::test::Harness::labelTexts(*cp->accountList()->list()),
              (std::vector<std::string>{"ann", "x", "bob", "x", g_clientDB->getTextByID(LoginView_CP::TEXT_OTHER_ACCOUNT)}));
    EXPECT_TRUE(looksLike(shots, "login_accounts"));
}

TEST_F(LoginScreensTest, RoleCreationAndTheSplashMatchTheirPictures) {
    // Seeded before the scenes are built, so that draws from this generator come out alike on each
    // run and the pictures can be compared.
    platform::Random::current().seed(7);
    platform::test::ScreenshotCheck shots;
    g_sceneManager->changeScene(RoleScene::NAME);
    world.pump();
    EXPECT_TRUE(looksLike(shots, "login_role"));
    g_sceneManager->changeScene(LogoScene::NAME);
    // Two seconds lies well inside the splash: the shortest one measured by LogoSplashTest moves
    // on to login at four.
    world.harness().advance(2);
    EXPECT_TRUE(looksLike(shots, "login_splash"));
}

}  // namespace
