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
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"

namespace {

using platform::Json;
using platform::JsonField;

struct Role {
    int64_t star = 10;
    int64_t stones = 5;
    Json choose = Json::object();
};

class ConstellationWorldTest : public ViewWorldFixture {
protected:
    explicit ConstellationWorldTest(Role role = {})
        : ViewWorldFixture([role](Json& data) {
              data["roleDB"]["level"] = 30;
              data["starDB"] = {{"star", role.star}, {"choose", role.choose}};
              data["itemDB"]["45051"] = role.stones;
          }) {}
    std::shared_ptr<constellationView> open() { return openView<constellationView>(); }
    // The stars of the page that carry the next-star marker.
    static std::vector<int64_t> marked(const constellationView& view) {
        std::vector<int64_t> ids;
        for (int64_t page = 1; page <= view.pageCount(); ++page)
            if (auto cell = view.pageOf(page))
                for (int i = 1; i <= 5; ++i)
                    if (auto star = cell->star(i); star && star->hasMarker()) ids.push_back(star->starID());
        return ids;
    }
    void pressLight(constellationView& view) {
        view.handlerlightClick();
        harness().advance(0.25);  // past the touch guard
    }
    size_t lights() const { return received("active"); }
    Json lastLight() const {
        auto request = const_cast<ConstellationWorldTest*>(this)->world.server().lastRequest("active");
        return request ? Json::parse(request->paramsText, nullptr, false) : Json();
    }
    bool tipsShow(const std::string& text) const {
        const auto all = platform::test::Harness::labelTexts(*g_sceneManager->getTipsLayer(), true);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
};

TEST_F(ConstellationWorldTest, NothingLitOpensPageOneWithTheMarkerOnTheFirstStar) {
    auto view = open();
    EXPECT_EQ(view->currentPage(), 1);
    EXPECT_TRUE(view->pageOf(1) && view->pageOf(2));
    EXPECT_FALSE(view->pageOf(3)) << "only the page and its neighbours are built";
    EXPECT_EQ(marked(*view), std::vector<int64_t>{11});
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(view->pageOf(1)->star(i)->isLit()) << i;
    EXPECT_TRUE(view->part("panelLight")->isVisible());
    EXPECT_EQ(textOf(view->part("lblCost")), "5/1");
    EXPECT_EQ(constellationView::calCurAttr(), Json::array());
}

TEST_F(ConstellationWorldTest, AnAttributeStarFloatsItsWordAndHoldsBackTheNextUntilThePulseEnds) {
    auto view = open();
    pressLight(*view);
    ASSERT_TRUE(world.pumpUntil([&] { return g_selfModel->getRoleStar() == 11; }));
    harness().advance(0.1);
    EXPECT_EQ(lastLight()["starID"], 11);
    EXPECT_EQ(lastLight()["objectID"], 0);
    EXPECT_TRUE(view->isFloating());
    EXPECT_TRUE(view->getChildByName("floatWord"));
    EXPECT_TRUE(view->pageOf(1)->star(1)->isLit());
    EXPECT_EQ(marked(*view), std::vector<int64_t>{12});
    pressLight(*view);
    world.pumpFor(0.5);
    EXPECT_EQ(lights(), 1u) << "the word is still in flight";
    world.pumpFor(4.0);
    EXPECT_FALSE(view->isFloating());
    pressLight(*view);
    ASSERT_TRUE(world.pumpUntil([&] { return g_selfModel->getRoleStar() == 12; }));
    EXPECT_EQ(lights(), 2u);
}

class ConstellationLackingTest : public ConstellationWorldTest {
protected:
    ConstellationLackingTest() : ConstellationWorldTest(Role{10, 0}) {}
};

TEST_F(ConstellationLackingTest, TooFewStonesFloatTheMessageAndSendNothing) {
    auto view = open();
    pressLight(*view);
    EXPECT_TRUE(tipsShow(texts::get(constellationView::kTextLacking)));
    world.pumpFor(0.5);
    EXPECT_EQ(lights(), 0u);
}

class ConstellationFifthTest : public ConstellationWorldTest {
protected:
    ConstellationFifthTest() : ConstellationWorldTest(Role{14, 5}) {}
};

TEST_F(ConstellationFifthTest, AFixedFifthStarSendsItsRewardAndScrollsToTheNextPage) {
    auto view = open();
    EXPECT_EQ(view->currentPage(), 1);
    pressLight(*view);
    ASSERT_TRUE(world.pumpUntil([&] { return g_selfModel->getRoleStar() == 15; }));
    EXPECT_EQ(lastLight()["objectID"], 40531);
    world.pumpFor(1.0);
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_FALSE(view->isFloating()) << "no floating word for a reward star";
    EXPECT_EQ(marked(*view), std::vector<int64_t>{21});
    view->setPageStatus(1);
    EXPECT_EQ(textOf(view->part("lblStatus")), texts::get(constellationView::kTextPageLit));
}

class ConstellationChosenTest : public ConstellationWorldTest {
protected:
    ConstellationChosenTest() : ConstellationWorldTest(Role{24, 5, {{"40531", 2}, {"43001", 5000}}}) {}
};

TEST_F(ConstellationChosenTest, AChosenFifthStarSendsThePickedReward) {
    auto view = open();
    EXPECT_EQ(view->currentPage(), 2);
    pressLight(*view);
    auto choice = tipOf<l_RewardChoose>();
    ASSERT_TRUE(choice);
    EXPECT_EQ(lights(), 0u);
    choice->confirm();
    EXPECT_TRUE(tipsShow(texts::get(l_RewardChoose::kNoPickText)));
    choice->pick(2);
    choice->confirm();
    ASSERT_TRUE(world.pumpUntil([&] { return g_selfModel->getRoleStar() == 25; }));
    EXPECT_EQ(lastLight()["objectID"], 43001);
}

class ConstellationPetTest : public ConstellationWorldTest {
protected:
    ConstellationPetTest() : ConstellationWorldTest(Role{34, 5}) {}
};

TEST_F(ConstellationPetTest, APetAsFirstDropOpensTheNewPetView) {
    int rewardDialogs = 0;
    TipManager::setOpener("STipGetReward", [&](const TipManager::TipArgs&) {
        ++rewardDialogs;
        return platform::Node::create();
    });
    auto view = open();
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
    TipManager::setOpener("STipGetReward", nullptr);
}

class ConstellationCompleteTest : public ConstellationWorldTest {
protected:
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
    tip->removeFromParent();
    harness().advance(0.3);
    Json nine = Json::array();
    for (int type = 1; type <= 9; ++type) nine.push_back({{"effectType", type}, {"effectValue", 10}, {"isPercent", false}});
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
    EXPECT_EQ(g_selfModel->getLitAttributeStars(), (std::vector<int64_t>{11, 12, 13, 14, 21, 22, 23}));
    auto view = open();
    EXPECT_EQ(view->currentPage(), 2);
    EXPECT_EQ(textOf(view->part("lblCost")), "0/2");
}

TEST(ConstellationRules, PagesStatusesOffsetsAndAmounts) {
    struct Start {
        int64_t star, page;
    };
    for (const Start& c : {Start{10, 1}, Start{15, 2}, Start{23, 2}, Start{25, 3}, Start{35, 1}})
        EXPECT_EQ(constellationView::startPage(c.star, 35), c.page) << c.star;

    struct Status {
        int64_t page, star;
        bool allLit;
        std::optional<int64_t> panel;
    };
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
    EXPECT_FLOAT_EQ(*constellationView::listOffsetFor(5, 0), -112 * (5 - 4.732142857142857));
    EXPECT_FLOAT_EQ(*constellationView::listOffsetFor(2, -224), -112);
    EXPECT_EQ(constellationView::listOffsetFor(3, -224), std::nullopt);

    struct Amount {
        int64_t type;
        double value;
        const char* chart;
        const char* tip;
    };
    for (const Amount& c : {Amount{51, 300, "3%", "+3%"}, Amount{1, 300, "300", "+300"}, Amount{51, 250, "2.5%", "+2%"},
                            Amount{1, 1200, "1200", "+1200"}}) {
        EXPECT_EQ(constellationView::amountText({{"effectType", c.type}, {"effectValue", c.value}}), c.chart);
        EXPECT_EQ(AttrAdd::amountText({{"effectType", c.type}, {"effectValue", c.value}, {"isPercent", c.type > 50}}),
                  c.tip);
    }
}

}  // namespace
