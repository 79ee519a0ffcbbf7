// The city's home screen: what each button opens, the fold-out menus and their timing,
// the guide pet and its lines, the reward-centre icon, and the tutorial's targets.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/layer/LayerFixture.h"
#include "app/layer/l_City/awardCenter.h"
#include "app/scenes/CityScene.h"
#include "app/views/main/MainView.h"
#include "engine/ConfigTable.h"
#include "managers/ChatManager.h"
#include "managers/GuideManager.h"
#include "app/utility/Local.h"
#include "config/ConfigLoader.h"
#include "app/network/Http.h"
#include "platform/anim/Armature.h"
#include "platform/anim/ArmatureAnimation.h"
#include "platform/core/JsonField.h"
#include "platform/core/Random.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/WidgetImage.h"
#include "serviceModel/EventNames.h"
#include "support/ScreenGeometry.h"

namespace {

using platform::Json;
using Menu = MainView::Menu;

// Shared ground for the tests of MainView, which run it outside a city: the view is put straight
// on the fixture's scene, and what it asks for is read back from the recorded view events and from
// the texts floating in the tips layer. The base is a parameter so that the behaviour tests and
// the picture tests use the same set-up and helpers. Tests change levels, tables or the tutorial
// before calling open() when the view has to start from them.
template <class Base>
class MainViewOn : public LayerFixtureOn<Base> {
protected:
    // The base set-up goes first, because the lines after it use what it prepares. Level 60 lies
    // above the level gates tested here (13, 15 and 20), so a test of a closed feature lowers the
    // level itself.
    void SetUp() override {
        LayerFixtureOn<Base>::SetUp();
        this->_singletons->create({&g_localShare, &g_http, &g_chatManager});
        g_selfModel->setRoleData({{"roleID", 10001}, {"level", 60}});
    }
    std::shared_ptr<MainView> open() {
        auto view = platform::ui::create<MainView>();
        this->_scene->addChild(view);
        return view;
    }
    std::vector<std::string> shownTexts() { return platform::test::Harness::labelTexts(*this->tips()); }
    // Compares whole label texts, not parts of them, so the caller has to build the complete
    // message, numbers included.
    bool flies(const std::string& text) {
        auto texts = shownTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // A tutorial of `steps` waiting steps on the main view, so that each advance runs one.
    void guideOnTheMainView(int steps) {
        // The IDs run from 5001 to 5000 + steps, in one group and all naming the same target. A
        // caller needs more steps than it expects to use, or a count that stands still could just
        // mean that the table has run out.
        ConfigTable table = ConfigTable::list();
        for (int i = 1; i <= steps; ++i)
            table.append({{"ID", 5000 + i}, {"groupID", 1}, {"condType", 1}, {"condParam", 1}, {"dialogType", 6},
                          {"name", "views.main.MainView"}, {"UIID", 0}});
        g_clientDB->setTable("guide", std::move(table));
        g_guideManager->setNewbie(true);
        g_guideManager->setUp(Json::array());
    }
};
using MainViewTest = MainViewOn<ToolkitFixture>;

// An event without a view gives an empty string, so a comparison fails with a readable message.
std::string viewOf(const Json& event) { return platform::JsonField::textOr(event, "view", ""); }

TEST_F(MainViewTest, EachButtonOpensItsFeatureBySystemID) {
    auto view = open();
    const struct {
        int64_t id;
        const char* view;
        Json data;
    } cases[] = {
        {200, "GeniusView", {{"posEffect", true}}},
        {300, "EquipView", {{"posEffect", true}}},
        {400, "HolyView", {{"posEffect", true}}},     // through the view table
        {1000, "constellationView", Json()},
        {1100, "RecycleSystemView", {{"selViewIndex", 1}}},
        {1500, "FriendView", Json::object()},
        {3900, "TitleView", {{"index", 1}}},
        {2800, "PopRankView", Json()},
    };
    // The recorded events are emptied for each case, so the size check also catches a button that
    // asks for two views. Data missing from the event reads as null, which is what 1000 and 2800
    // expect; 1500 has to send an empty object, which is not equal to null.
    for (const auto& c : cases) {
        views.clear();
        view->mainButtonClick(c.id);
        ASSERT_EQ(views.size(), 1u) << c.id;
        EXPECT_EQ(viewOf(views[0]), c.view) << c.id;
        EXPECT_EQ(views[0].value("data", Json()), c.data) << c.id;
    }
    // The titles start from an empty return record.
    g_sceneManager->recordLastLayerInfo({{"folder", "bag"}, {"view", "BagView"}});
    // The record filled just before gives this click something to clear; without it the null
    // folder below would prove nothing.
    view->mainButtonClick(3900);
    EXPECT_EQ(g_sceneManager->getLastLayerInfo().value("folder", Json()), Json());

    // The handbook opens over the main view, which stays.
    views.clear();
    view->mainButtonClick(2100);
    EXPECT_TRUE(views.empty());
    EXPECT_TRUE(tips()->getChildByName("l_HandBookLayer") || tips()->getChildrenCount() > 0);
    EXPECT_TRUE(view->getParent());
}

TEST_F(MainViewTest, TheStarChartAndTheGuildBelowTheirLevelsOnlySayWhen) {
    // Level 10 is below both gates, 13 for the star chart and 20 for the guild.
    g_selfModel->setLevel(10);
    auto view = open();
    view->mainButtonClick(1000);
    // The star chart's message is its level followed by the text, while the guild's text takes its
    // level as a parameter.
    EXPECT_TRUE(flies("13" + text(MainView::kTextStarLevel)));
    view->mainButtonClick(MainView::kGuildID);
    EXPECT_TRUE(flies(g_clientDB->getTextByID(MainView::kTextGuildLevel, 20)));
    // The events are not cleared between the two clicks, so this one check covers both.
    EXPECT_TRUE(views.empty());
}

TEST_F(MainViewTest, AMenuButtonAdvancesTheTutorialTwiceABuildingOnceAndTheShopNot) {
    // Eight steps leave some over: the taps below end at step 5, so the shop's unchanged count
    // cannot come from a finished tutorial.
    guideOnTheMainView(8);
    auto view = open();
    harness().step();
    ASSERT_EQ(g_guideManager->getCurrentStep(), 1);  // the view's own target ran the first step

    view->onToggle(Menu::More);  // the toggle advances once itself
    EXPECT_EQ(g_guideManager->getCurrentStep(), 2);
    // The entries have scale 0 until they unfold, so the tap has to wait for the menu.
    harness().advance(1);
    ASSERT_TRUE(harness().tap(*view->btn(1500)));
    // From 2 to 4: the single tap on a menu entry counts twice, where the building below adds one,
    // from 4 to 5.
    EXPECT_EQ(g_guideManager->getCurrentStep(), 4);
    EXPECT_EQ(viewOf(views.back()), "FriendView");

    const platform::Vec2 guild = view->btn(MainView::kGuildID)->convertToWorldSpace({0, 0});
    harness().tap(guild);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 5);

    views.clear();
    const platform::Vec2 shop = view->btn(MainView::kShopID)->convertToWorldSpace({0, 0});
    harness().tap(shop);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 5);
    // The recorded view proves that the tap landed; otherwise an unchanged step could simply mean
    // a miss.
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(viewOf(views[0]), "NewShopView");
}

TEST_F(MainViewTest, ABuildingTouchedAndLeftElsewhereStillOpens) {
    auto view = open();
    auto star = view->btn(1000);
    const platform::Vec2 at = star->convertToWorldSpace({0, 0});
    bool scaledWhileHeld = false;
    // The scale is read in the callback while the finger is still down, because it is back to 1
    // after the release.
    harness().hold(at, 0.1, [&] { scaledWhileHeld = star->getScale() == MainView::kPressedScale; });
    EXPECT_TRUE(scaledWhileHeld);
    // Drops whatever the hold itself has opened, so that the one view counted below comes from the
    // drag.
    views.clear();
    // The finger lifts 250 to the left of and 300 below the point it pressed, and the building
    // still has to open.
    harness().drag(at, {at.x - 250, at.y - 300});
    EXPECT_EQ(star->getScale(), 1);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(viewOf(views[0]), "constellationView");
}

TEST_F(MainViewTest, AClosedSystemsButtonIsGreyWithoutARedPointAndStillAnswers) {
    g_selfModel->setLevel(10);  // the relics open at 15
    auto view = open();
    auto relics = std::dynamic_pointer_cast<platform::ui::Button>(view->btn(400));
    ASSERT_TRUE(relics);
    EXPECT_TRUE(relics->isDrawnGrey());
    EXPECT_FALSE(view->redPointOf(400)->isVisible());
    // The button 200 keeps its colour at the same level 10, so the grey follows each system's own
    // gate and not the menu as a whole.
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::ui::Button>(view->btn(200))->isDrawnGrey());

    view->onToggle(Menu::Develop);
    harness().advance(1);
    ASSERT_TRUE(harness().tap(*relics));
    EXPECT_TRUE(views.empty());
    EXPECT_FALSE(shownTexts().empty());  // the closed-system message
}

TEST_F(MainViewTest, MenusFoldOutAndInOnTheirTimes) {
    auto view = open();
    const std::vector<int64_t> develop{200, 300, 400, 5200};
    for (int64_t id : develop) EXPECT_EQ(view->btn(id)->getScale(), 0) << id;

    view->onToggle(Menu::Develop);
    EXPECT_TRUE(view->isOpen(Menu::Develop));
    EXPECT_EQ(view->toggleEft(Menu::Develop)->getAnimation().getCurrentMovementID(), "eft_ui_yc_2");
    // Opening, entry k starts at 0.25 + 0.04k s and grows for 0.1 s. For k 0 that is 0.25 to 0.35,
    // for k 3 it is 0.37 to 0.47, so the checks at 0.24, 0.36 and 0.48 s fall just outside these
    // spans. A change to either delay or to the duration moves all three.
    harness().advance(0.24);
    EXPECT_EQ(view->btn(200)->getScale(), 0);  // each waits 0.25 + 0.04k s
    harness().advance(0.12);                    // 0.36: the first grew in its 0.1 s
    EXPECT_FLOAT_EQ(view->btn(200)->getScale(), 1);
    EXPECT_EQ(view->btn(5200)->getScale(), 0);  // k 3 waits until 0.37
    harness().advance(0.12);
    EXPECT_FLOAT_EQ(view->btn(5200)->getScale(), 1);

    view->onToggle(Menu::Develop);
    EXPECT_FALSE(view->isOpen(Menu::Develop));
    EXPECT_EQ(view->toggleEft(Menu::Develop)->getAnimation().getCurrentMovementID(), "eft_ui_yc_3");
    // Closing is much quicker: k 3 starts at 0.072 s and is gone by 0.082, so it is still full
    // size at 0.02 s and has vanished at 0.10 s.
    harness().advance(0.02);  // k 0 shrinks at once in 0.01 s
    EXPECT_FLOAT_EQ(view->btn(200)->getScale(), 0);
    EXPECT_FLOAT_EQ(view->btn(5200)->getScale(), 1);  // k 3 waits 0.072 s
    harness().advance(0.08);
    EXPECT_FLOAT_EQ(view->btn(5200)->getScale(), 0);
}

TEST_F(MainViewTest, WithoutBattlePetsTheDevelopMenuUnfoldsThreeButtons) {
    // The switch is turned off before the view opens, and its value is the text "0", not a number.
    row("control", 26)["value"] = "0";  // is_open_animal_system
    auto view = open();
    view->onToggle(Menu::Develop);
    harness().advance(1);
    for (int64_t id : {200, 300, 400}) EXPECT_FLOAT_EQ(view->btn(id)->getScale(), 1) << id;
    // With the system on, this entry would be full size after 0.47 s, so a scale of 0 after a
    // whole second means it was left out and is not merely late.
    EXPECT_EQ(view->btn(5200)->getScale(), 0);
}

TEST_F(MainViewTest, TheGuidePetLeavesWhileAMenuIsOpenAndComesBackWithTheLast) {
    auto view = open();
    auto pet = view->ydPet();
    // Taken before the first toggle, since the last check wants the pet back at exactly this
    // place.
    const platform::Vec2 home = pet->getPosition();
    view->onToggle(Menu::Develop);
    harness().advance(0.6);
    EXPECT_FLOAT_EQ(pet->getPositionX(), MainView::kPetAwayX);
    view->onToggle(Menu::More);  // the second menu: the pet stays away
    harness().advance(0.6);
    EXPECT_FLOAT_EQ(pet->getPositionX(), MainView::kPetAwayX);
    // Develop was opened first and is closed first, leaving only More open. A pet that came back
    // on any closing, or that followed just one of the menus, would fail here.
    view->onToggle(Menu::Develop);  // one of two closed: still away
    harness().advance(0.6);
    EXPECT_FLOAT_EQ(pet->getPositionX(), MainView::kPetAwayX);
    view->onToggle(Menu::More);
    harness().advance(0.6);
    EXPECT_EQ(pet->getPosition(), home);
}

TEST_F(MainViewTest, TheRewardCentreIconFollowsTheAwardList) {
    auto view = open();
    EXPECT_FALSE(view->btn(MainView::kAwardCenterID));
    // The award arrives after the view has opened, so the icon has to appear through the change of
    // the list and not through the building of the view.
    g_selfModel->setAwardCenterDB(Json::array({{{"awardID", 4}, {"awardFrom", 6}, {"objs", {{"43001", 10}}}}}));
    auto icon = view->btn(MainView::kAwardCenterID);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getPosition(), platform::Vec2(580, 440));
    EXPECT_TRUE(view->redPointOf(MainView::kAwardCenterID)->isVisible());
    // This takes the only award, and the empty list removes the icon. The pointer held here keeps
    // the node alive, so its missing parent can still be checked.
    g_selfModel->takeAwardCenter(4);
    EXPECT_FALSE(view->btn(MainView::kAwardCenterID));
    EXPECT_FALSE(icon->getParent());
}

TEST_F(MainViewTest, TheGuidePetSpeaksALineOfTheActorTableAndChangesItEveryTenSeconds) {
    g_clientDB->setTable("actorDialog", ConfigTable::list());
    auto silent = open();
    EXPECT_EQ(silent->petLine()->getString(), "");  // no row at all: an empty bubble
    silent->removeFromParent();

    ConfigTable table = ConfigTable::list();
    // The loader gives the line's text in place of its text id.
    const std::string line = "Nice weather for training!";
    // With a single row, open from level 0, the draw can give only this line.
    table.append({{"id", 1}, {"openLv", 0}, {"dialog", line}});
    g_clientDB->setTable("actorDialog", std::move(table));
    auto view = open();
    EXPECT_EQ(view->petLine()->getString(), line);
    // The next line drawn will be the same one, so the label is blanked by hand to make the change
    // visible.
    view->petLine()->setString("");
    // The checks follow one change of line: at 10.1 s the bubble is shrinking, by 10.5 s the new
    // text is in, and by 11.1 s the bubble is back to full size.
    harness().advance(10.1);
    EXPECT_LT(view->bubble()->getScale(), 1);  // shrinking
    harness().advance(0.4);
    EXPECT_EQ(view->petLine()->getString(), line);
    harness().advance(0.6);
    EXPECT_FLOAT_EQ(view->bubble()->getScale(), 1);
}

// The guide pet's bubble is drawn as large as the box its line is written in, so the
// line reads on the bubble and not over the picture around it.
TEST_F(MainViewTest, TheGuidePetsLineStandsInsideItsBubble) {
    ConfigTable table = ConfigTable::list();
    table.append({{"id", 1}, {"openLv", 0}, {"dialog", "Train your pets every day and they will grow strong."}});
    g_clientDB->setTable("actorDialog", std::move(table));
    auto view = open();
    auto line = view->petLine();
    ASSERT_TRUE(line && view->bubble());
    // Makes sure the sample line really wraps, as a single short line would fit without testing
    // the bubble's height.
    ASSERT_GT(line->getStringNumLines(), 1u);
    using platform::test::ScreenGeometry;
    const platform::Rect bubble = ScreenGeometry::worldRect(*view->bubble());
    for (const platform::Rect& words : {ScreenGeometry::worldRect(*line), ScreenGeometry::textRect(*line)})
        EXPECT_TRUE(ScreenGeometry::inside(words, bubble))
            << ScreenGeometry::describe(words) << " outside the bubble " << ScreenGeometry::describe(bubble);
    // The words could lie inside a bubble that itself runs off the screen, so the bubble is
    // checked against the screen too.
    EXPECT_TRUE(ScreenGeometry::inside(bubble, ScreenGeometry::screen())) << ScreenGeometry::describe(bubble);
}

TEST_F(MainViewTest, ThePetHidesWhenTheTutorialIsAboutToShowAFinger) {
    ConfigTable table = ConfigTable::list();
    // The row names a target inside the view, its develop icon, and has dialogType 0, where the
    // waiting steps of guideOnTheMainView have 6.
    table.append({{"ID", 5101}, {"groupID", 1}, {"condType", 1}, {"condParam", 1}, {"dialogType", 0},
                  {"name", "views.main.MainView.developIcon"}, {"UIID", 0}, {"delay", 0}});
    g_clientDB->setTable("guide", std::move(table));
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    // No time passes between opening and the check, so the pet has to be hidden from the start.
    EXPECT_FALSE(open()->ydPet()->isVisible());
    g_guideManager->setEnabled(false);
}

TEST_F(MainViewTest, ItNamesItsTargetsWhileOnTheStageAndLeavesItselfAsTheLastLayer) {
    guideOnTheMainView(2);
    auto view = open();
    harness().step();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1);  // "views.main.MainView" was registered
    // A target added to or removed from the view changes this count.
    EXPECT_EQ(MainView::guideTargets().size(), 17u);
    view->removeFromParent();
    // The second step names the same target, which is no longer registered, so the tutorial cannot
    // move on and stays at 1.
    g_guideManager->nextStep();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1) << "the target left with the view";
    const Json last = g_sceneManager->getLastLayerInfo();
    EXPECT_EQ(last.value("folder", Json()), "main");
    EXPECT_EQ(last.value("view", Json()), "MainView");
}

TEST_F(MainViewTest, TheMenusRedPointsFollowTheirShownButtons) {
    auto view = open();
    view->updateRedPoint(std::nullopt);
    // Nothing of the sample player asks for attention.
    EXPECT_FALSE(view->toggleRedPoint(Menu::Develop)->isVisible());
    EXPECT_FALSE(view->toggleRedPoint(Menu::More)->isVisible());
    // The answer is replaced after the view has opened, so the points change only with the update
    // that follows.
    g_systemModelManager->setFeatureQuery("petManager.isPetCanUpgrade", [](const Json&) { return Json(true); });
    view->updateRedPoint(std::nullopt);
    // The expected value comes from the model and is not a fixed true: the entry and its toggle
    // have to agree with it, whichever way it answers.
    EXPECT_EQ(view->redPointOf(200)->isVisible(), g_systemModelManager->isRedPoint(200));
    EXPECT_EQ(view->toggleRedPoint(Menu::Develop)->isVisible(), g_systemModelManager->isRedPoint(200));
    // The pets' entry belongs to the develop menu, so the other toggle stays dark.
    EXPECT_FALSE(view->toggleRedPoint(Menu::More)->isVisible());
}

// In a running city: the city opens the main view when nothing names another, and the
// reward-centre icon opens the award centre over it through the view table.
TEST_F(MainViewTest, InTheCityTheRewardIconOpensTheAwardCentreOverTheMainView) {
    // The award is set before the city is made, so the icon is already there when the main view
    // opens.
    g_selfModel->setAwardCenterDB(Json::array({{{"awardID", 4}, {"awardFrom", 6}, {"objs", {{"43001", 10}}}}}));
    auto city = CityScene::create(Json::object());
    harness().runScene(city);
    g_sceneManager->addTopLayers(*city);
    harness().advance(0.6);
    auto main = std::dynamic_pointer_cast<MainView>(city->mainView());
    ASSERT_TRUE(main);
    auto icon = main->btn(MainView::kAwardCenterID);
    ASSERT_TRUE(icon);
    ASSERT_TRUE(harness().tap(*icon));
    harness().advance(0.5);
    std::shared_ptr<platform::Node> panel;
    // The panel is recognised by the view class behind the node, so the search depends neither on
    // a node name nor on its order among the tips.
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        if (c_Base::viewOf<awardCenter>(child.get())) panel = child;
    ASSERT_TRUE(panel);
    EXPECT_EQ(city->mainView(), main) << "the main view stays under it";
}

using MainViewScreen = MainViewOn<ScreenFixture>;

TEST_F(MainViewScreen, TheCityWithItsGuidePetSpeakingAndAnAwardWaiting) {
    // Seeded before open(), because the view draws its first line while opening.
    platform::Random::current().seed(27);  // the pet's line is a draw
    g_selfModel->setAwardCenterDB(Json::array({{{"awardID", 4}, {"awardFrom", 6}, {"objs", {{"43001", 10}}}}}));
    auto view = open();
    harness().advance(1);
    auto w = view->petLine()->convertToWorldSpace({0, 0});
    EXPECT_TRUE(looksLike("main_view"));
}

TEST_F(MainViewScreen, TheDevelopMenuUnfoldedLeftOfItsToggle) {
    auto view = open();
    view->onToggle(Menu::Develop);
    // One second is well past the 0.47 s at which the last entry stops growing, so the picture
    // shows the menu at rest.
    harness().advance(1);
    EXPECT_TRUE(looksLike("main_view_develop"));
}

}  // namespace
