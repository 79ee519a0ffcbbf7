// The star chart against a copy of the sample world, whose role is edited to a star value,
// its choices and its star stones: the page it opens on, the next-star marker and the lit
// stars, the light button's requests for attribute, fixed, chosen and pet stars, the
// floating word that holds back the next attribute star, the complete chart, and the
// chart's rules (next page, the page's status, the page list's offset, written amounts).
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/layer/l_RewardChoose.h"
#include "app/scene/s_newPetShow.h"
#include "app/tips/constellationAttrAdd/AttrAdd.h"
#include "app/views/ViewWorldFixture.h"
#include "app/views/constellation/StarNode.h"
#include "app/views/constellation/constellationPageCell.h"
#include "app/views/constellation/constellationView.h"
#include "config/Texts.h"
#include "engine/ConfigTable.h"
#include "managers/GuideManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::JsonField;

// The part of the sample role that a test varies. A star value is the page times ten plus the last
// lit star on that page, five stars to a page: 10 is nothing lit, 14 is four stars of page 1, 35
// is all three pages. The defaults are an unlit chart with stones in hand.
struct Role {
    int64_t star = 10;
    int64_t stones = 5;
    Json choose = Json::object();
    int64_t level = 30;
};

class ConstellationWorldTest : public ViewWorldFixture {
protected:
    // The role is captured by value because the edit is handed to the base fixture, while the
    // parameter ends with this constructor. Derived fixtures choose their starting point only
    // through this argument.
    explicit ConstellationWorldTest(Role role = {})
        : ViewWorldFixture([role](Json& data) {
              data["roleDB"]["level"] = role.level;
              data["starDB"] = {{"star", role.star}, {"choose", role.choose}};
              data["itemDB"]["45051"] = role.stones;
          }) {}
    std::shared_ptr<constellationView> open() { return openView<constellationView>(); }
    // The stars of the page that carry the next-star marker.
    static std::vector<int64_t> marked(const constellationView& view) {
        // A list rather than a single id, so that a second marker or a missing one shows up in the
        // comparison. Pages that are not built give no cell and are skipped.
        std::vector<int64_t> ids;
        for (int64_t page = 1; page <= view.pageCount(); ++page)
            if (auto cell = view.pageOf(page))
                for (int i = 1; i <= 5; ++i)
                    if (auto star = cell->star(i); star && star->hasMarker()) ids.push_back(star->starID());
        return ids;
    }
    // Calls the handler directly instead of sending a touch. The wait afterwards lets the next
    // press in the same test count as a new one.
    void pressLight(constellationView& view) {
        view.handlerlightClick();
        harness().advance(0.25);  // past the touch guard
    }
    // Counts the light requests that reached the test server; a press that is held back or refused
    // leaves it unchanged.
    size_t lights() const { return received("active"); }
    Json lastLight() const {
        // The cast is needed because this helper is const while the server is reached through a
        // mutable world. With no request yet the result is a null Json, so a test comparing a
        // field fails instead of reading a missing request.
        auto request = const_cast<ConstellationWorldTest*>(this)->world.server().lastRequest("active");
        return request ? Json::parse(request->paramsText, nullptr, false) : Json();
    }
    bool tipsShow(const std::string& text) const {
        // The whole text of a label has to match, not just a part of it.
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(ConstellationWorldTest, NothingLitOpensPageOneWithTheMarkerOnTheFirstStar) {
    auto view = open();
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_TRUE(view->pageOf(1) && view->pageOf(2));
    EXPECT_FALSE(view->pageOf(3)) << "only the page and its neighbours are built";
    // The star value is 10, so the next star is 10 + 1 = 11.
    EXPECT_EQ(marked(*view), std::vector<int64_t>{11});
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(view->pageOf(1)->star(i)->isLit()) << i;
    EXPECT_TRUE(view->part("panelLight")->isVisible());
    // Stones held, then the price of the next star: the role has 5 and star 11 costs 1.
    EXPECT_EQ(textOf(view->part("lblCost")), "5/1");
    EXPECT_EQ(constellationView::calCurAttr(), Json::array());
}

TEST_F(ConstellationWorldTest, AnAttributeStarFloatsItsWordAndHoldsBackTheNextUntilThePulseEnds) {
    auto view = open();
    pressLight(*view);
    // The role's star moves only once the server's answer has been handled, so the test waits for
    // the value and not for a fixed time.
    ASSERT_TRUE(world.pumpUntil([&] { return g_selfModel->getRoleStar() == 11; }));
    harness().advance(0.1);
    EXPECT_EQ(lastLight()["starID"], 11);
    // An attribute star has no reward to name, so its request carries 0; reward stars send an item
    // id here.
    EXPECT_EQ(lastLight()["objectID"], 0);
    EXPECT_TRUE(view->isFloating());
    EXPECT_TRUE(view->getChildByName("floatWord"));
    EXPECT_TRUE(view->pageOf(1)->star(1)->isLit());
    EXPECT_EQ(marked(*view), std::vector<int64_t>{12});
    pressLight(*view);
    world.pumpFor(0.5);
    EXPECT_EQ(lights(), 1u) << "the word is still in flight";
    // Long enough for the word to finish. The press after it must raise the count to 2, which
    // shows that the earlier one was dropped and not queued.
    world.pumpFor(4.0);
    EXPECT_FALSE(view->isFloating());
    pressLight(*view);
    ASSERT_TRUE(world.pumpUntil([&] { return g_selfModel->getRoleStar() == 12; }));
    EXPECT_EQ(lights(), 2u);
}

// The opening on the virtual clock: the page list slides in from beyond the right edge,
// then the page view is built and slides in, then the status panel; only after the third
// slide are the chart, its light button and its page view named to the tutorial, which a
// press of the light button advances; the names go when the chart leaves.
TEST_F(ConstellationWorldTest, TheOpeningSlidesInThreeTimesAndThenNamesItsTutorialTargets) {
    // Three steps of one group, each waiting for one of the chart's names in the order view, light
    // button, page view. The current step therefore tells which names the chart has given out so
    // far.
    ConfigTable guide = ConfigTable::list();
    const char* targets[] = {constellationView::kGuideView, constellationView::kGuideLight,
                             constellationView::kGuidePage};
    for (int i = 0; i < 3; ++i)
        guide.append({{"ID", 7001 + i}, {"groupID", 70}, {"condType", 1}, {"condParam", 1}, {"dialogType", 6},
                      {"name", targets[i]}, {"UIID", 0}});
    g_clientDB->setTable("guide", std::move(guide));
    g_guideManager->uninstall();
    g_guideManager->setEnabled(true);
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());

    // The view is created by hand instead of through open(), because the resting places of its
    // parts have to be read before it joins the scene and the opening moves them.
    auto view = platform::ui::create<constellationView>();
    const float right = platform::Director::getInstance().getVisibleSize().width;
    auto list = view->part("listHolder"), pages = view->part("pageHolder"), panel = view->part("panelStatus");
    ASSERT_TRUE(list && pages && panel);
    const platform::Vec2 listHome = list->getPosition(), pagesHome = pages->getPosition();
    platform::Director::getInstance().getRunningScene()->addChild(view);
    // A single frame shows the starting positions. The checks after it fall at about 0.1, 0.3, 0.5
    // and 0.75 seconds, so the three slides are seen in turn: each check finds one part home and
    // the next one on its way.
    harness().step();
    EXPECT_GE(panel->getPositionX(), right) << "the status panel waits beyond the right edge";
    EXPECT_GT(list->getPositionX(), listHome.x + 300);
    EXPECT_FALSE(view->pageView()) << "the page view is built once the list is in";
    harness().advance(0.1);
    EXPECT_GT(list->getPositionX(), listHome.x);
    EXPECT_LT(list->getPositionX(), right);

    harness().advance(0.2);  // the list is in, the page view slides
    EXPECT_FLOAT_EQ(list->getPositionX(), listHome.x);
    ASSERT_TRUE(view->pageView());
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_TRUE(view->pageOf(1) && view->pageOf(2));
    EXPECT_GT(pages->getPositionX(), pagesHome.x + 100);
    EXPECT_LT(pages->getPositionX(), right);
    EXPECT_GE(panel->getPositionX(), right);

    harness().advance(0.2);  // the page view is in, the panel slides
    EXPECT_FLOAT_EQ(pages->getPositionX(), pagesHome.x);
    EXPECT_GT(panel->getPositionX(), 120);
    EXPECT_LT(panel->getPositionX(), right);
    EXPECT_FALSE(view->isOpened());
    EXPECT_EQ(g_guideManager->getCurrentStep(), 0) << "no tutorial name before the opening ends";

    harness().advance(0.25);
    // The panel's resting x is written out as 120 here, while the list and the page view are
    // compared with the positions read before the opening.
    EXPECT_FLOAT_EQ(panel->getPositionX(), 120);
    EXPECT_TRUE(view->isOpened());
    EXPECT_EQ(g_guideManager->getCurrentStep(), 1) << "the chart names itself";
    view->handlerlightClick();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 2) << "the light button is named and its press advances";
    g_guideManager->nextStep();
    EXPECT_EQ(g_guideManager->getCurrentStep(), 3) << "the page view is named";

    // Step 2 belongs to the light button. With the chart gone its name has no node behind it, so
    // the call that follows must leave the step at 3.
    view->removeFromParent();
    g_guideManager->nextStep(2);
    EXPECT_EQ(g_guideManager->getCurrentStep(), 3) << "the light button's name left with the chart";
    // The guide manager is a global, so it is switched off again before other tests run.
    g_guideManager->setEnabled(false);
}

// The bag's star item goes in through the system-id route: at the opening level it opens
// the chart, below it the closed-system message floats and nothing opens.
struct WayIn {
    int64_t level;
    bool opens;
};
class ConstellationWayInTest : public ConstellationWorldTest, public testing::WithParamInterface<WayIn> {
protected:
    // GetParam() can be used this early because gtest sets the parameter before it constructs the
    // fixture.
    ConstellationWayInTest() : ConstellationWorldTest(Role{10, 5, Json::object(), GetParam().level}) {}
};

TEST_P(ConstellationWayInTest, TheBagsStarItemOpensTheChartOnlyFromItsLevel) {
    // A missing setting becomes 0 and fails the next check with a readable number, instead of
    // reading an empty optional.
    const int64_t opening = g_clientDB->getCtrlWhole("starlist_level").value_or(0);
    ASSERT_EQ(opening, 13) << "the sample chart opens at team level 13";
    g_sceneManager->changeViewBySysID(1000);
    harness().step();
    if (GetParam().opens) {
        // An assertion and not an expectation, since the lines below index the first recorded
        // view.
        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].value("view", Json()), constellationView::VIEW);
        EXPECT_EQ(views[0].value("folder", Json()), constellationView::FOLDER);
        return;
    }
    // The streamed part is evaluated only when the check fails, that is when there is a first view
    // to print; on success front() is not called on the empty list.
    EXPECT_TRUE(views.empty()) << views.front().dump();
    const auto shown = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& text) {
        // Only the number is looked for, so the wording of the message may change without breaking
        // the test.
        return text.find(std::to_string(opening)) != std::string::npos;
    })) << "the closed-system message names the opening level";
}

// 12 and 13 sit on either side of the opening level, and 30 is the level the other chart tests
// use.
INSTANTIATE_TEST_SUITE_P(Levels, ConstellationWayInTest,
                         testing::Values(WayIn{12, false}, WayIn{13, true}, WayIn{30, true}),
                         [](const testing::TestParamInfo<WayIn>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // and they must be unique; the level provides both.
                             return "Level" + std::to_string(info.param.level);
                         });

class ConstellationLackingTest : public ConstellationWorldTest {
protected:
    // Star 11 costs one stone and the role has none, so the press fails on price alone.
    ConstellationLackingTest() : ConstellationWorldTest(Role{10, 0}) {}
};

TEST_F(ConstellationLackingTest, TooFewStonesFloatTheMessageAndSendNothing) {
    auto view = open();
    pressLight(*view);
    EXPECT_TRUE(tipsShow(texts::get(constellationView::kTextLacking)));
    // The message appears at once, but a request would need time to arrive; the wait makes the
    // zero count meaningful.
    world.pumpFor(0.5);
    EXPECT_EQ(lights(), 0u);
}

class ConstellationFifthTest : public ConstellationWorldTest {
protected:
    // With 14 the next star is 15, the last of page 1, so lighting it also completes a page.
    ConstellationFifthTest() : ConstellationWorldTest(Role{14, 5}) {}
};

TEST_F(ConstellationFifthTest, AFixedFifthStarSendsItsRewardAndScrollsToTheNextPage) {
    auto view = open();
    EXPECT_EQ(view->currentPage(), 1);
    pressLight(*view);
    ASSERT_TRUE(world.pumpUntil([&] { return g_selfModel->getRoleStar() == 15; }));
    // The reward of this star is fixed, so its id goes out without a dialog, unlike the chosen
    // star on page 2.
    EXPECT_EQ(lastLight()["objectID"], 40531);
    world.pumpFor(1.0);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_FALSE(view->isFloating()) << "no floating word for a reward star";
    EXPECT_EQ(marked(*view), std::vector<int64_t>{21});
    // The view has moved on to page 2, so the status of page 1 is asked for directly to read its
    // text for a fully lit page.
    view->setPageStatus(1);
    EXPECT_EQ(textOf(view->part("lblStatus")), texts::get(constellationView::kTextPageLit));
}

class ConstellationChosenTest : public ConstellationWorldTest {
protected:
    // The next star is 25, which offers a choice. Each entry of the choices is an item id with its
    // amount.
    ConstellationChosenTest() : ConstellationWorldTest(Role{24, 5, {{"40531", 2}, {"43001", 5000}}}) {}
};

TEST_F(ConstellationChosenTest, AChosenFifthStarSendsThePickedReward) {
    auto view = open();
    EXPECT_EQ(view->currentPage(), 2);
    pressLight(*view);
    auto choice = tipOf<l_RewardChoose>();
    ASSERT_TRUE(choice);
    // The press only opens the dialog; the request waits until a reward has been picked and
    // confirmed.
    EXPECT_EQ(lights(), 0u);
    // Confirming with nothing picked floats a message, and the dialog stays usable for the real
    // pick below.
    choice->handlerBtn();
    EXPECT_TRUE(tipsShow(texts::get(l_RewardChoose::kNoPickText)));
    // Picks count from 1, so 2 is the second of the two entries, item 43001.
    choice->ChooseItem(2);
    choice->handlerBtn();
    ASSERT_TRUE(world.pumpUntil([&] { return g_selfModel->getRoleStar() == 25; }));
    EXPECT_EQ(lastLight()["objectID"], 43001);
}

class ConstellationPetTest : public ConstellationWorldTest {
protected:
    // With 34 the next star is 35, the last of the chart, whose reward brings a pet.
    ConstellationPetTest() : ConstellationWorldTest(Role{34, 5}) {}
};

TEST_F(ConstellationPetTest, APetAsFirstDropOpensTheNewPetView) {
    int rewardDialogs = 0;
    // The usual reward dialog is replaced by a counter, so the test can tell that the new-pet view
    // came instead of it and not on top of it.
    TipManager::setOpener("STipGetReward", [&](const TipManager::TipArgs&) {
        ++rewardDialogs;
        return platform::Node::create();
    });
    auto view = open();
    // Taken before the press, because the answer itself adds the pet to the list.
    const size_t pets = g_petManager->getPetList().size();
    pressLight(*view);
    ASSERT_TRUE(world.pumpUntil([&] { return g_selfModel->getRoleStar() == 35; }));
    harness().advance(0.1);
    bool shown = false;
    for (const auto& child : g_sceneManager->getTipsLayer()->getChildren())
        shown = shown || c_Base::viewOf<s_newPetShow>(child.get()) != nullptr;
    EXPECT_TRUE(shown);
    EXPECT_EQ(rewardDialogs, 0);
    EXPECT_EQ(g_petManager->getPetList().size(), pets + 1);
    // The replacement refers to a local counter, so it has to be removed before the test function
    // returns.
    TipManager::setOpener("STipGetReward", nullptr);
}

class ConstellationCompleteTest : public ConstellationWorldTest {
protected:
    // Nine stones are plenty, so a missing request can only come from the chart being complete.
    ConstellationCompleteTest() : ConstellationWorldTest(Role{35, 9}) {}
};

TEST_F(ConstellationCompleteTest, ACompleteChartOpensOnPageOneAndSendsNothing) {
    auto view = open();
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_TRUE(marked(*view).empty());
    EXPECT_FALSE(view->part("panelLight")->isVisible());
    EXPECT_EQ(textOf(view->part("lblStatus")), texts::get(constellationView::kTextPageLit));
    pressLight(*view);
    world.pumpFor(0.5);
    EXPECT_EQ(lights(), 0u);
    // The bonus tip: the chart's bonuses by type, at most eight lines.
    // Six types over the three pages: 1, 2, 3, 4 and the per-cent 51 and 52.
    EXPECT_EQ(constellationView::calCurAttr().size(), 6u);
    view->openAttr();
    auto tip = tipOf<AttrAdd>();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->contentNode()->findByName("attrName6")->isVisible());
    EXPECT_FALSE(tip->contentNode()->findByName("attrName7")->isVisible());
    // The first tip has to be gone before the second opens, otherwise tipOf could return the old
    // one.
    tip->removeFromParent();
    harness().advance(0.3);
    Json nine = Json::array();
    // Nine bonuses are one more than the tip has lines for; the eighth line must still be filled.
    for (int type = 1; type <= 9; ++type) nine.push_back({{"effectType", type}, {"effectValue", 10}, {"isPercent", false}});
    // The outer array is the argument list, and its single argument is the list of nine bonuses.
    g_tipManager->showTipLayerWithParams("AttrAdd", Json::array({nine}));
    auto full = tipOf<AttrAdd>();
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->contentNode()->findByName("attrName8")->isVisible());
    EXPECT_EQ(textOf(full->contentNode()->findByName("attr8")), "+10");
}

class ConstellationPartTest : public ConstellationWorldTest {
protected:
    ConstellationPartTest() : ConstellationWorldTest(Role{23, 0}) {}
};

TEST_F(ConstellationPartTest, TheBonusSummaryIsWhatThePetsAdd) {
    // Stars 11 to 14 and 21 to 23: the same stars the pets' attribute sum reads.
    EXPECT_EQ(constellationView::calCurAttr(), Json::parse(R"([
        {"effectType": 1, "effectValue": 80.0, "isPercent": false},
        {"effectType": 2, "effectValue": 120.0, "isPercent": false},
        {"effectType": 3, "effectValue": 120.0, "isPercent": false},
        {"effectType": 4, "effectValue": 60.0, "isPercent": false},
        {"effectType": 51, "effectValue": 550.0, "isPercent": true}])"));
    // Eight stars are lit up to 23, but 15 gives a reward and no attribute, so it is left out and
    // seven remain.
    EXPECT_EQ(g_selfModel->getLitAttributeStars(), (std::vector<int64_t>{11, 12, 13, 14, 21, 22, 23}));
    auto view = open();
    EXPECT_EQ(view->currentPage(), 2);
    // The next star is 24, which costs two stones, and the role holds none.
    EXPECT_EQ(textOf(view->part("lblCost")), "0/2");
}

// The rules are static functions that take plain values, so no world or scene is set up.
TEST(ConstellationRules, PagesStatusesOffsetsAndAmounts) {
    struct Start {
        int64_t star, page;
    };
    // A finished page opens the next one: 15 completes page 1 and gives page 2, while 23 stays on
    // 2. When the value equals the last star, 35, there is no next page and the chart goes back to
    // page 1.
    for (const Start& c : {Start{10, 1}, Start{15, 2}, Start{23, 2}, Start{25, 3}, Start{35, 1}})
        EXPECT_EQ(constellationView::startPage(c.star, 35), c.page) << c.star;

    // The expected panel is the star offered for lighting, or nothing when the page has no star
    // that can be lit now.
    struct Status {
        int64_t page, star;
        bool allLit;
        std::optional<int64_t> panel;
    };
    // At 23, page 1 is fully lit, page 2 offers 24, and page 3 is unlit but offers nothing because
    // its turn has not come. At 25 the next star is 31, not 26, as a page ends with its fifth
    // star.
    const std::vector<Status> statuses = {{1, 23, true, std::nullopt},  {2, 23, false, 24},
                                          {3, 23, false, std::nullopt}, {2, 25, true, std::nullopt},
                                          {3, 25, false, 31},           {1, 10, false, 11}};
    for (const Status& c : statuses) {
        const auto got = constellationView::pageStatus(c.page, c.star);
        EXPECT_EQ(got.allLit, c.allLit) << c.page << "@" << c.star;
        EXPECT_EQ(got.panelStar, c.panel) << c.page << "@" << c.star;
    }

    // The list shows cells from 1 - round(x / 112); pages before it or 4 past it move it.
    EXPECT_EQ(constellationView::listOffsetFor(1, 0), std::nullopt);
    EXPECT_EQ(constellationView::listOffsetFor(4, 0), std::nullopt);
    // At offset 0 the list begins with page 1, so page 5 lies 4 past it. The list moves by 112 *
    // 0.267857, which is 30, just far enough to bring the last cell in.
    EXPECT_FLOAT_EQ(*constellationView::listOffsetFor(5, 0), -112 * (5 - 4.732142857142857));
    // At -224 the list begins with 1 + 2 = page 3. Page 2 lies before it, so the list moves to
    // -112, where page 2 comes first; page 3 itself needs no move.
    EXPECT_FLOAT_EQ(*constellationView::listOffsetFor(2, -224), -112);
    EXPECT_EQ(constellationView::listOffsetFor(3, -224), std::nullopt);

    struct Amount {
        int64_t type;
        double value;
        const char* chart;
        const char* tip;
    };
    // Per-cent bonuses are kept in hundredths: 300 is 3%. For 250 the chart writes 2.5% while the
    // tip shows a whole number, +2%. Plain amounts are written as they are, without separators, as
    // 1200 shows.
    for (const Amount& c : {Amount{51, 300, "3%", "+3%"}, Amount{1, 300, "300", "+300"}, Amount{51, 250, "2.5%", "+2%"},
                            Amount{1, 1200, "1200", "+1200"}}) {
        EXPECT_EQ(constellationView::amountText({{"effectType", c.type}, {"effectValue", c.value}}), c.chart);
        // The tip is told by a flag whether the amount is a per-cent, while the chart's own text
        // works it out from the type alone.
        EXPECT_EQ(AttrAdd::amountText({{"effectType", c.type}, {"effectValue", c.value}, {"isPercent", c.type > 50}}),
                  c.tip);
    }
}

}  // namespace
