// The login road's smaller pieces: the server choice's groups and taps, the account list,
// the typing boxes' lock-out, the logo splash and the prologue, on the virtual clock.
#include "app/scenes/LogoScene.h"
#include "app/views/login/AccountList.h"
#include "app/views/login/GuideView.h"
#include "app/views/login/LogoView.h"
#include "app/views/login/LoginRoadFixture.h"
#include "app/views/login/SvrListCell.h"
#include "platform/input/EventDispatcher.h"
#include "serviceModel/EventNames.h"

namespace {

using platform::Json;

// Checks the smaller login views by calling them directly or by tapping through the harness, then
// reading labels, states and the running scene. The server choice and account tests reach their
// lists through the login view of an entered scene, while the splash and prologue tests build
// their own views. Time passes only when a test pumps or advances it, so the timed tests look just
// before and just after the moment they expect.
class ServerChoiceTest : public LoginRoadFixture {};

// Three recent servers fill two rows, two cells then one at the left; a recent server the
// list no longer holds leaves no gap; the all list keeps the list's order.
TEST_F(ServerChoiceTest, RecentCellsRunTwoToARowAndSkipServersNoLongerListed) {
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp && cp->svrList());
    std::vector<int64_t> chosen;
    const Json roles = {{"1", {{"roleName", "Ann"}, {"level", 7}}}};
    // Of the recent ids 1, 99, 2 and 1, the unlisted 99 is dropped and the repeated 1 is kept,
    // which leaves three cells. The callback is not expected to run here; the test looks at layout
    // and labels.
    cp->svrList()->updateList(g_http->getGameSvrList(), [&](int64_t id) { chosen.push_back(id); },
                              Json::array({1, 99, 2, 1}), roles);
    auto recent = cp->svrList()->recentList();
    ASSERT_TRUE(recent);
    // The recent cells share a single list item, so the item count stays 1 and the cells are
    // counted as its children. Three cells at two to a row need two rows, which gives the height
    // checked below.
    ASSERT_EQ(recent->getItemCount(), 1u);
    auto item = recent->getItem(0);
    ASSERT_EQ(item->getChildrenCount(), 3u);
    EXPECT_FLOAT_EQ(item->getContentSize().height, 2 * SvrList::kRecentRowHeight);
    const auto& cells = item->getChildren();
    // Cells 0 and 1 share a row, left and right. Cell 2 goes back to the x of cell 0 on the row
    // beneath; y grows upwards, so lower on the screen means a smaller y.
    EXPECT_LT(cells[0]->getPositionX(), cells[1]->getPositionX());
    EXPECT_FLOAT_EQ(cells[0]->getPositionY(), cells[1]->getPositionY());
    EXPECT_FLOAT_EQ(cells[2]->getPositionX(), cells[0]->getPositionX());
    EXPECT_LT(cells[2]->getPositionY(), cells[0]->getPositionY());
    // The role is looked up by the server's id as a string key: "1" yields Ann at level 7, and the
    // level is put into the text 200012.
    EXPECT_EQ(platform::test::Harness::labelTexts(*cells[0]),
              (std::vector<std::string>{"S1.Harbour", "Ann(" + g_clientDB->getTextByID(200012, 7) + ")"}));
    EXPECT_EQ(platform::test::Harness::labelTexts(*cells[1]), std::vector<std::string>{"S2.Meadow"})
        << "no role there: an empty role line";
    // The first cell is S2.Meadow, so the all list keeps the order it is given and does not sort
    // by id.
    auto all = cp->svrList()->allList()->getItem(0);
    ASSERT_EQ(all->getChildrenCount(), 2u);
    EXPECT_EQ(platform::test::Harness::labelTexts(*all->getChildren()[0]),
              (std::vector<std::string>{"S2.Meadow", g_clientDB->getTextByID(100020)}));
}

TEST_F(ServerChoiceTest, AClosedServerIsRefusedAndAMaintainedOneChosenThenRefusedAtEnter) {
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    std::vector<int64_t> chosen;
    // Both cells carry gameID 5, so a single 5 in chosen proves that just one of the two states
    // reaches the callback. The other leaves only the floating text checked at the end.
    for (int64_t state : {0, 4}) {
        auto cell = SvrListCell::create({{"gameID", 5}, {"name", "X"}, {"state", state}},
                                        [&](int64_t id) { chosen.push_back(id); }, std::nullopt);
        ASSERT_TRUE(cell);
        // create returns a node that holds the view; viewOf gets the view behind it, so btnClicked
        // can be called without a tap.
        auto* view = c_Base::viewOf<SvrListCell>(cell.get());
        ASSERT_TRUE(view);
        view->btnClicked(5, state);
    }
    EXPECT_EQ(chosen, std::vector<int64_t>{5});
    EXPECT_TRUE(floats(SvrListCell::TEXT_CLOSED));
}

TEST_F(ServerChoiceTest, ADragOnACellChoosesNothingAndATapChooses) {
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    cp->showView("confirmsvr");
    cp->showView("selectsvr");
    std::vector<int64_t> chosen;
    cp->svrList()->updateList(g_http->getGameSvrList(), [&](int64_t id) { chosen.push_back(id); }, Json::array(),
                              Json::object());
    world.pump();
    // Child 1 of the all list is server 1, because the list begins with server 2.
    auto cell = cp->svrList()->allList()->getItem(0)->getChildren()[1];
    auto button = platform::test::Harness::find(cell, "btn");
    ASSERT_TRUE(button);
    // The drag comes before the tap, and chosen is checked in between. The single 1 found at the
    // end can therefore come only from the tap.
    world.harness().drag(*button, {0, 12});
    EXPECT_TRUE(chosen.empty());
    world.harness().tap(*button);
    EXPECT_EQ(chosen, std::vector<int64_t>{1});
}

class AccountListTest : public LoginRoadFixture {};

TEST_F(AccountListTest, SelectingDeletingAndTheLastAccountLeavingForTheForm) {
    g_localShare->updateAccountList("ann", platform::Md5::hex("a", true));
    g_localShare->updateAccountList("bob", platform::Md5::hex("b", true));
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp && cp->accountList());
    EXPECT_FALSE(cp->isNewPlayer());
    // The account stored last is the one preselected: bob was added after ann.
    EXPECT_EQ(cp->selAccount(), "bob");
    ASSERT_EQ(cp->accountList()->list()->getItemCount(), 3u) << "two names and another account";
    // Entries count from 0 in stored order: ann is 0, bob is 1 and another account is 2. Choosing
    // one also closes the list.
    cp->accountList()->lstTouchListener(0);
    EXPECT_EQ(cp->selAccount(), "ann");
    EXPECT_FALSE(cp->isShowList());
    cp->onDeleteAccount("ann");
    EXPECT_EQ(cp->selAccount(), "ann") << "the shown account stays until another is chosen";
    EXPECT_EQ(g_localShare->getAccountList(), std::vector<std::string>{"bob"});
    // With bob gone no account is left, so the view falls back to the login form. Index 0, which
    // was ann earlier, now means another account and leads to the same form.
    cp->onDeleteAccount("bob");
    EXPECT_EQ(cp->state(), "login");
    cp->accountList()->lstTouchListener(0);  // only "another account" is left
    EXPECT_EQ(cp->state(), "login");
}

TEST_F(AccountListTest, AWrongPasswordRemembersNothingAndTheNoticeLocksTheBoxes) {
    world.server().logIn("ann");
    auto scene = enterLogin();
    LoginView_CP* cp = view(scene);
    ASSERT_TRUE(cp);
    cp->showView("login");
    cp->startGame("ann", "wrong");
    world.pumpFor(1);
    EXPECT_EQ(cp->state(), "login");
    // A refused login stores no account, so the name does not turn up in the list next time.
    EXPECT_TRUE(g_localShare->getAccountList().empty());
    // A name of blanks alone counts as empty and is answered with the floating text.
    cp->startGame("  ", "x");
    EXPECT_TRUE(floats(LoginView_CP::TEXT_EMPTY_LOGIN));
    // The notice is dispatched by hand, so no real network error is needed. The payload is a Json
    // inside std::any, and a listener has to take it out as that same type.
    platform::Director::getInstance().getEventDispatcher().dispatchCustomEvent(NETWORK_MSG::ERRORTIP,
                                                                               std::any(Json{{"errorType", 1}}));
    // One box of the login form and one of the registration form are checked: the lock covers both
    // forms, not just the one on show.
    EXPECT_FALSE(cp->_inputbox->isEnabled());
    EXPECT_FALSE(cp->_pswdbox_reg->isEnabled());
}

class LogoSplashTest : public LoginRoadFixture {};

TEST_F(LogoSplashTest, TheMakersLogoAloneTakesFourSecondsTheChannelsFirstEight) {
    // One run of the splash: the data given to the scene, the second at which login takes over,
    // and how many logos have started loading by then. A loadStarts of 2 also tells the test to
    // expect a channel logo.
    struct Case {
        Json data;
        double loginAt;
        int loadStarts;
    };
    // Without "skip" the maker's logo runs alone for 4 s. With "skip" false the channel's logo
    // goes first and each takes 4 s, so login comes at 8.
    const Case cases[] = {{Json::object(), 4, 1}, {Json{{"skip", false}}, 8, 2}};
    for (const Case& c : cases) {
        g_sceneManager->changeScene(LogoScene::NAME, c.data);
        world.pump();
        auto scene = std::dynamic_pointer_cast<LogoScene>(platform::Director::getInstance().getRunningScene());
        ASSERT_TRUE(scene);
        auto* logo = c_Base::viewOf<LogoView>(scene->loginView().get());
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->logoSDK() != nullptr, c.loadStarts == 2);
        // Brackets the change of scene: at 3.9 s (or 7.9) the splash still runs, and 0.2 s later,
        // at 4.1 (or 8.1), login does.
        world.harness().advance(c.loginAt - 0.1);
        EXPECT_EQ(running(), LogoScene::NAME) << c.data.dump();
        EXPECT_EQ(logo->loadStarts(), c.loadStarts);
        EXPECT_TRUE(logo->hasLoad());
        world.harness().advance(0.2);
        EXPECT_EQ(running(), LoginScene::NAME) << c.data.dump();
    }
}

class PrologueTest : public LoginRoadFixture {};

TEST_F(PrologueTest, CutTextKeepsLinesAndCharactersWhole) {
    using V = std::vector<std::string>;
    EXPECT_EQ(GuideView::cutText("ab|c", '|'), (V{"ab", "c"}));
    EXPECT_EQ(GuideView::cutText("abc", '|'), (V{"abc"}));
    // A separator at the end adds no empty piece. The next case shows that characters of several
    // bytes come through the cut untouched.
    EXPECT_EQ(GuideView::cutText("ab|", '|'), (V{"ab"}));
    EXPECT_EQ(GuideView::cutText("\xE4\xB8\x80|\xE4\xB8\x80", '|'), (V{"\xE4\xB8\x80", "\xE4\xB8\x80"}));
}

TEST_F(PrologueTest, LinesStartWhenTheOnesBeforeAreTypedAndStepTwoEntersTheCity) {
    world.harness().runScene();
    auto holder = GuideView::create(1);
    world.harness().scene()->addChild(holder);
    auto* guide = c_Base::viewOf<GuideView>(holder.get());
    ASSERT_TRUE(guide);
    bool done = false;
    const size_t before = guide->textLabel().size();
    // Typing takes 0.1 s a character: "abc" is done at 0.3 s, when the second line gets its label,
    // and "de" at 0.5 s, when the callback runs. The checks fall at 0.25, 0.35, 0.45 and 0.55 s,
    // each clear of those moments.
    guide->showText("abc|de", 0, [&] { done = true; }, false);
    world.harness().advance(0.25);
    EXPECT_EQ(guide->textLabel().size(), before + 1);
    world.harness().advance(0.1);
    EXPECT_EQ(guide->textLabel().size(), before + 2) << "the second line starts at 0.3 s";
    world.harness().advance(0.1);
    EXPECT_FALSE(done);
    world.harness().advance(0.1);
    EXPECT_TRUE(done) << "the callback at 0.5 s";
    EXPECT_EQ(guide->textLabel().back()->getString(), "de");

    auto two = GuideView::create(2);
    world.harness().scene()->addChild(two);
    // Step two enters the city by itself between 5.9 and 6.1 s after it is added.
    world.harness().advance(5.9);
    EXPECT_NE(running(), SceneManager::CITY_SCENE);
    world.harness().advance(0.2);
    EXPECT_EQ(running(), SceneManager::CITY_SCENE);
}

}  // namespace
