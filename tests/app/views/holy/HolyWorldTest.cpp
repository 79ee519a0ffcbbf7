// The relic pages against the strict sample world, logged in as its sample account (level
// 5, 5000 gold; relic 301 of 60001 worn by pet 101 at level 3, relics 302 of 60011 and 303
// of 60021 free). Enhance and refine go through the real link; the world's answers are
// scripted where a case needs a refusal.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/tips/HolyInfo.h"
#include "app/tips/TipConfirm.h"
#include "app/views/holy/FuncsView.h"
#include "app/views/holy/PurifyFunc.h"
#include "app/views/holy/StrongFunc.h"
#include "app/views/team/TeamView.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "data/Item.h"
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
#include "managers/MiJingManager.h"
#include "managers/ModelBinding.h"
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Director.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

namespace {

using holy::FuncsView;
using holy::PurifyFunc;
using holy::StrongFunc;

// Runs the enhance page, the refine page and the take-off button against a sample server, with
// requests going through the real link. The constructor loads the tables, creates the managers and
// logs in, so a test starts with the account's own relics. A test then presses a button, pumps the
// world until a condition holds, and compares the request the server got with what the managers
// and the page now say. Pumping carries messages and time together, while harness().advance is
// used to play out an animation once the reply is in.
class HolyWorldTest : public ServerLinkFixture {
protected:
    // The order counts: the tables and the managers must be there before the login reply, which
    // fills the managers with the account's data.
    HolyWorldTest() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_guideManager,
                           &g_battleManager, &g_levelManager, &g_dungeonManager, &g_guildManager, &g_eliteManager,
                           &g_miJingManager, &g_audioManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battleReportManager, &g_titleManager, &g_obtainManager});
        c_Base::install();
        HolyInfo::installOpener();
        // View changes are recorded rather than carried out, so the page under test stays in
        // place.
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        // EXPECT rather than ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        // Set after the login, whose role data would otherwise put level 5 back. Level 40 opens
        // the refine tab; the server's own account is not touched.
        g_selfModel->setLevel(40);
    }
    // The view goes first, while the binding and the managers it uses still exist; the base
    // destructor runs after this one.
    ~HolyWorldTest() override {
        if (_view) _view->removeFromParent();
        ModelBinding::uninstall();
    }
    platform::test::Harness& harness() { return world.harness(); }
    // _view keeps the page alive and lets the destructor remove it. It is a plain node pointer
    // because the take-off test stores a TeamView there.
    std::shared_ptr<FuncsView> host(const Json& data) {
        if (_view) _view->removeFromParent();
        auto view = platform::ui::create<FuncsView>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        view->receive(data);
        _view = view;
        harness().advance(0.35);
        return view;
    }
    // The parameters of the latest request of that act, without the two routing fields, so a test
    // can compare just what the page put in. Null when no such request was made.
    Json sent(const std::string& act) {
        auto request = world.server().lastRequest(act);
        if (!request) return nullptr;
        Json params = Json::parse(request->paramsText);
        params.erase("mod");
        params.erase("act");
        return params;
    }
    // Looks through the tips layer for a confirm box and returns null if none is open, which
    // callers test before tapping it.
    std::shared_ptr<TipConfirm> confirmShown() const {
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<TipConfirm>(child)) return tip;
        return nullptr;
    }
    std::vector<Json> views;
    std::shared_ptr<platform::Node> _view;
};

TEST_F(HolyWorldTest, APreciousFeedAsksFirstThenGoesInPlaceOrderAndTheResultEndsWithEmptyPlaces) {
    auto view = host(Json{{"selViewIndex", 1}, {"data", 301}, {"addition", {303, 0, 302, 0, 0}}});
    auto* page = dynamic_cast<StrongFunc*>(view->currentPage().get());
    ASSERT_NE(page, nullptr);
    // 60021 gives 100, 60011 500: 600 exp for 600 gold at level 3; need(3) of quality 3 is 400.
    EXPECT_EQ(page->chosenExp(), 600);
    // Of the 600 exp, 400 pay for the step from level 3 to 4; the 200 left over do not reach the
    // next level.
    EXPECT_EQ(page->levels(), 1);
    page->onCmd("grd");
    auto confirm = confirmShown();
    ASSERT_TRUE(confirm) << "precious food asks first";
    // Time for a request sent too early to reach the server; without the wait a count of 0 would
    // prove nothing.
    world.pumpFor(0.3);
    EXPECT_EQ(world.server().requestCount("holyEnhance"), 0u);
    harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn2"));
    // The result plays once the reply has been applied, so the manager checks that follow need no
    // further waiting.
    ASSERT_TRUE(world.pumpUntil([&] { return page->isAnimating(); }));
    // The empty places are dropped and the rest keep their order: {303, 0, 302, 0, 0} is sent as
    // {303, 302}.
    EXPECT_EQ(sent("holyEnhance"), (Json{{"holyID", 301}, {"material", {303, 302}}}));
    EXPECT_EQ(g_holyManager->getHoly(302), nullptr);
    EXPECT_EQ(g_holyManager->getHoly(303), nullptr);
    EXPECT_EQ(g_holyManager->getHoly(301)->getEnhance(), 4);
    EXPECT_EQ(g_selfModel->getGold(), 5000 - 600);
    // Pressed while the result is still playing. The automatic choice must not fill the places
    // now, or the end of the animation would meet food the player chose in between.
    page->onCmd("auto");
    EXPECT_TRUE(page->placesJson() == (Json{0, 0, 0, 0, 0})) << "the buttons wait for the result";
    // A little past the result's length, so the page has ended it and redrawn for level 4 with
    // nothing chosen.
    harness().advance(StrongFunc::kResultSeconds + 0.2);
    EXPECT_FALSE(page->isAnimating());
    EXPECT_EQ(page->placesJson(), (Json{0, 0, 0, 0, 0}));
    EXPECT_EQ(page->textOf("lbllv"), "4/60");
    EXPECT_EQ(page->textOf("lblGold"), "0");
}

TEST_F(HolyWorldTest, TheRefineLockFreesAfterTheRedrawAndAfterAnErrorReply) {
    // Four are held and one refine takes two, so the count at the end shows that exactly one
    // refine was paid for.
    g_itemManager->setItemDB(Json{{"45041", 4}});
    auto view = host(Json{{"selViewIndex", 2}, {"data", 302}});
    auto* page = dynamic_cast<PurifyFunc*>(view->currentPage().get());
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->error(), PurifyFunc::kNone);
    // The world refuses once: the page is free again.
    world.server().onAct("holyRefine", [](const Json&, const devserver::Request&) {
        // The page itself saw no shortage, so the press goes out and the refusal comes from the
        // server alone. This is the path on which no result plays, and the lock has to be freed by
        // the error reply.
        return devserver::Reply::error("role_gold_not_enough");
    });
    page->onPurify();
    EXPECT_TRUE(page->locked());
    ASSERT_TRUE(world.pumpUntil([&] { return !page->locked(); }));
    // A refused refine changes nothing on the relic.
    EXPECT_EQ(g_holyManager->getHoly(302)->getRefine(), 0);
    // Then a success: the relic refines, the result plays, the redraw frees the page.
    world.server().onAct("holyRefine", [](const Json&, const devserver::Request&) {
        // The reply lists what was spent and the relic's new state. holyExpend is an empty array,
        // as the first refine takes no copy.
        return devserver::Reply::success({{"goldExpend", 1000},
                                          {"itemExpend", {{"45041", 2}}},
                                          {"holyExpend", Json::array()},
                                          {"holyData", {{"id", 60011}, {"enhance", 1}, {"refine", 1}, {"owner", 0}, {"exp", 0}}}});
    });
    page->onPurify();
    ASSERT_TRUE(world.pumpUntil([&] { return g_holyManager->getHoly(302)->getRefine() == 1; }));
    EXPECT_EQ(sent("holyRefine"), (Json{{"holyID", 302}}));
    // The manager already has refine 1 here, but the lock outlasts the data: it is held until the
    // result has played and the page is redrawn.
    EXPECT_TRUE(page->locked()) << "the result plays";
    page->onPurify();
    // One request was refused and one succeeded; the press made under the lock sent no third.
    EXPECT_EQ(world.server().requestCount("holyRefine"), 2u) << "presses wait";
    harness().advance(PurifyFunc::kResultSeconds + 0.2);
    EXPECT_FALSE(page->locked());
    EXPECT_EQ(page->textOf("lblCurLevel"), texts::get(PurifyFunc::kTextLevel, 1));
    // Four held less the two in the reply's itemExpend.
    EXPECT_EQ(g_itemManager->getMyItemByTypeID(45041)->getCount(), 2);
}

TEST_F(HolyWorldTest, TheRealTipsTakeOffButtonTakesTheRelicOffThroughTheTeamScreen) {
    g_selfModel->setLevel(15);
    auto team = platform::ui::create<TeamView>();
    platform::Director::getInstance().getRunningScene()->addChild(team);
    // Handed to _view so that the fixture's destructor takes the team screen out of the scene.
    _view = team;
    world.pump();
    ASSERT_EQ(g_holyManager->getHoly(301)->getOwner(), 101);
    team->onEquipBtnClicked(5);
    // The tip is looked up by type in the tips layer, as the click does not return it.
    std::shared_ptr<HolyInfo> tip;
    for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
        if (auto found = std::dynamic_pointer_cast<HolyInfo>(child)) tip = found;
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->slot(), 5);
    tip->onUnEquipBtnClick();
    // The owner turns to 0 when the server's answer has been handled, not at the click, so the
    // world is pumped until it does.
    ASSERT_TRUE(world.pumpUntil([&] { return g_holyManager->getHoly(301)->getOwner() == 0; }));
}

}  // namespace
